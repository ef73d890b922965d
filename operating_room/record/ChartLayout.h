#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/ui/CaptionColour.h"

// How the operation chart lays itself out when it opens, by site and switch: which tabs, buttons and
// options it shows, what the category list offers, and which captions are red (required) or black.
namespace operating_room {

// The site and the settings the chart follows, read when it opens.
struct ChartSetup {
    QString SiteCode;
    bool ORCategoryAuto = false;
    bool HideOpenHeartCategory = false;
    bool HideMediumCategory = false;
    bool isORTechPrint = false;
    bool ClinicalOperationWithNoPostCharge = false;
    bool DontRequirePHICCOde = false;
    bool ShowAnesthesiaDone = false;
    bool ShowCompleteInc = false;
    bool RequireChartCategory = false;
    bool DontRequireAnes = false;
    bool DontRequireScrub = false;
    bool DontRequireCirc = false;
};

// The setup the settings and switches hold now.
ChartSetup CurrentChartSetup();

// The note tabs of the "Others" tab, by index.
enum NoteTab {
    kPrepOperativeCondition = 2,
    kPostOperativeCondition = 3,
    kPathologicalFindings = 6,
    kSpecificDescription = 9,
};

// The captions whose colour carries the requirement, by their text.
namespace captions {
inline const QString Surgeons = QStringLiteral("Surgeons");
inline const QString Anesthesiologists = QStringLiteral("Anesthesiologists");
inline const QString ScrubNurses = QStringLiteral("Scrub Nurses");
inline const QString CirculatingNurses = QStringLiteral("Circulating Nurses");
inline const QString DateTime = QStringLiteral("Date/Time of Operation");
inline const QString Procedure = QStringLiteral("Procedure");
inline const QString Room = QStringLiteral("OR Rm#. :");
inline const QString AnesthesiaType = QStringLiteral("Anesthesia Type");
inline const QString RVSCode = QStringLiteral("RVS Code (PHIC)");
inline const QString RVSDescription = QStringLiteral("RVS Description");
inline const QString RVSPoints = QStringLiteral("RVS Points");
inline const QString Category = QStringLiteral("Category");
}  // namespace captions

struct ChartLayout {
    QStringList categories;        // what cboCategory offers, in order
    bool categoryEnabled = true;
    bool printShown = false;
    QList<int> hiddenNoteTabs;     // tabs of SSTab1
    bool spongeCompleteCaptions = false;  // optSponge reads "Complete"/"Incomplete" instead of "Yes"/"No"
    bool arodShown = true;
    bool anesthesiaRecordShown = false;   // SSTab2's "Anesthesia Record Entry" and "&Anesthesia Record"
    bool procedureLocked = true;
    bool anesDoneShown = false;
    bool completeIncShown = false;        // SSTab2's "Complete/Incomplete"; the Yes/No sponge count otherwise
    QHash<QString, ui::CaptionColour> captionColours;  // by caption text (captions::)
};

ChartLayout LayoutFor(const ChartSetup& setup);

}  // namespace operating_room
