#include "chart/ChartRules.h"

#include <QDateTime>
#include <algorithm>

#include "session/shared/access/UserRights.h"

namespace chart {

const std::vector<ButtonDesign>& ButtonBarDesign()
{
    static const std::vector<ButtonDesign> design = {
        {4, QStringLiteral("Precautions"), true, false},
        {1, QStringLiteral("&Pharmacy"), false, false},
        {2, QStringLiteral("&Central Supply"), false, false},
        {3, QStringLiteral("Change &Diet"), false, false},
        {5, QStringLiteral("Post Charges"), false, false},
        {7, QStringLiteral("CASH Assessment Entry"), false, false},
        {6, QStringLiteral("Send Discharge Order"), false, true},
        {10, QStringLiteral("Assessment for Clinical Dept"), false, false},
        {0, QStringLiteral("Height and Weight"), false, true},
        {8, QStringLiteral("Notification for Hemodialysis"), true, false},
        {9, QStringLiteral("Cytology && Surg. Pathology Exam"), true, false},
        {11, QStringLiteral("Reprint Laboratory Requests"), true, false},
        {12, QStringLiteral("Phihealth CF4 Entries"), true, false},
    };
    return design;
}

QString TabCaption(int tab, const QString& siteCode)
{
    static const char* const captions[] = {"&Send Requests", "Nurses Activity Request", "&View  Results", "Vita&L Signs",
                                           "&Nurses Notes",  "Patient Pro&File",        "&Clinical Summary",
                                           "Schedule Operation"};
    if (tab == 1 && siteCode == QLatin1String("NYBOR"))
        return QStringLiteral("Request Status");
    return tab >= 0 && tab < 8 ? QLatin1String(captions[tab]) : QString();
}

bool TabShownAtSite(int tab, const QString& siteCode, bool seafarer, bool showSOP)
{
    if (tab == 7)
        return showSOP;
    if ((tab == 3 || tab == 4) && siteCode == QLatin1String("NYBOR"))
        return false;
    if ((tab == 4 || tab == 6) && (siteCode == QLatin1String("TOVE") || seafarer))
        return false;
    return true;
}

TabRight RightOfTab(int tab)
{
    switch (tab) {
    case 2:
        return {modGlobals::Rights::ViewResults, QStringLiteral("Sorry, you don't have access right to View Results.")};
    case 3:
        return {modGlobals::Rights::ViewVitalSigns, QStringLiteral("Sorry you don't have access right to view Vital Signs.")};
    case 5:
        return {modGlobals::Rights::ProfileAndClinicalSummary,
                QStringLiteral("Sorry, you don't have access right to update Patient Profile.")};
    case 6:
        return {modGlobals::Rights::ProfileAndClinicalSummary,
                QStringLiteral("Sorry, you don't have access right to view Clinical Summary.")};
    default:
        return {};
    }
}

ModeSetUp ModeSetUpFor(const ModeSettings& s)
{
    ModeSetUp m;
    if (s.inPatient) {
        const bool open = !s.inpatientViewOnly;
        m.commonExamsEnabled = open;
        m.notesButtonsEnabled = open;
        m.vitalSignsSaveEnabled = open;
        m.profileButtonsEnabled = open;
        m.buttonsEnabled = open;
        m.changeDietEnabled = open;
        m.revokeVisible = s.multiRevokePending && open;
        m.chiefComplaintsVisible = false;
        m.cashAssessmentEnabled = open && !s.disableERCash;
        m.dischargeOrderEnabled = open && !s.erHideClearanceIn;
        return m;
    }
    m.notesButtonsEnabled = s.erEditNotes;
    m.vitalSignsSaveEnabled = false;
    m.changeDietEnabled = false;
    m.revokeVisible = s.multiRevokePending;
    m.chiefComplaintsVisible = true;
    m.cashAssessmentEnabled = !s.disableERCash;
    m.dischargeOrderEnabled = s.enableDischargeOrderOPD;
    return m;
}

QColor PrecautionBlinkColour(int phase)
{
    // OLE colours are blue-green-red; the table runs light to dark and back.
    static const unsigned ole[] = {0xC0FFFF, 0x80FFFF, 0xFFFF, 0xC0C0, 0x8080, 0x4040};
    const int step = phase < 6 ? phase : 11 - phase;
    const unsigned value = ole[std::clamp(step, 0, 5)];
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

bool IsVisitNumber(const QString& idNum)
{
    return idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
}

QString VisitNumberForRates(const QString& idNum)
{
    QString number = idNum.trimmed();
    if (!number.isEmpty())
        number[number.size() - 1] = number.back().toUpper();
    return number;
}

QString PhilhealthLabel(bool visitRule, const QString& philhealth)
{
    const QString value = philhealth.trimmed();
    if (!visitRule)
        return value.isEmpty() ? QStringLiteral("NON-PHIC") : value;
    return value.isEmpty() || value == QLatin1String("0") ? QStringLiteral("NON-PHIC") : QStringLiteral("WITH-PHIC");
}

QString HeaderDateTime(const QDateTime& value)
{
    return value.isValid() ? value.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")) : QString();
}

QString HeaderTime(const QDateTime& value)
{
    return value.isValid() ? value.toString(QStringLiteral("hh:mm:ss AP")) : QString();
}

QString HeaderDate(const QDateTime& value)
{
    return value.isValid() ? value.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString CurrentPatientDate(const QDateTime& value)
{
    return value.isValid() ? value.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")) : QString();
}

}  // namespace chart
