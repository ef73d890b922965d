#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace db {
class Recordset;
}

// The doctors window's 27 slots and its layouts, as data: what each slot is called at each site, where
// its doctor comes from, which column dates its last change, and which rows and columns each layout shows.
namespace bedside {

constexpr int kDoctorSlots = 27;

struct DoctorSlot {
    const char* caption;
    const char* brloCaption;    // nullptr: the caption stands at BRLO too
    const char* wimberCaption;  // nullptr: the caption stands at WIMBER too
    const char* admissionSource;  // a member of the loaded admission, or the doctor list's ADrN prefix
    const char* visitSource;      // Doctor1 to Doctor5 of the loaded visit; nullptr: hidden for a visit
    const char* logColumn;        // of STATION..TBUPDATEDRLOGS; nullptr for the first slot
};

const std::array<DoctorSlot, kDoctorSlots>& DoctorSlotTable();

enum class DoctorsLayout { SMS, Dated, Plain };

// What the window shows for a mode, a site and a kind of stay.
struct DoctorsSetup {
    DoctorsLayout layout = DoctorsLayout::Plain;
    int widthTwips = 6300;
    int heightTwips = 8055;
    bool dateColumn = false;    // lblDateEncoded
    bool smsColumns = false;    // txtCPNo and cmdSend
    bool smsLogsButton = false;
    bool loadsDates = false;    // LoadDoctorUpdateLogs at load
    bool firstSlotBlue = false;  // else red
    bool compactFrame = false;   // the "Doctors" frame 6075 twips high, the buttons right below it
    QStringList captions;        // per slot
    QList<int> rows;             // the slots shown, top to bottom
};

DoctorsSetup SetUpDoctors(bool smsMode, const QString& siteCode, bool visit);

// An IdNum that reads as a number is an in-patient admission; any other is an ER or out-patient visit.
bool IsAdmission(const QString& idNum);

// How many slot codes the save sends, by the parameters the server's update procedure declares (IdNum
// among them): 10 up to 17, 17 up to 27, 27 from 28.
int CodesToSend(int paramCount);

// The station log's remarks of a doctors save: every slot's code trimmed, joined by "," and " - DOCTORS".
QString DoctorsLogRemarks(const QStringList& codes);

// The slot each column of the update log dates, in the order the dates are read: DR2 to DR15, DR18 to
// DR27, DR16, DR17.
QList<int> LogColumnOrder();

// A doctor the doctor list gives a slot: slots 2 to 4 always (their names after one blank), slots 7 to 26
// only where the list has the column (ADr6 to ADr25, names compared without case); NULL reads as "".
struct ListedDoctor {
    int slot;
    QString code;
    QString name;
    bool hasCode = true;  // false: the list has no code column for the slot, which keeps what it holds
    bool hasName = true;
};
QList<ListedDoctor> ReadDoctorList(const db::Recordset& row);

}  // namespace bedside
