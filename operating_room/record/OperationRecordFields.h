#pragma once
#include <QList>
#include <QString>

// The operation record field by field: what the save sends for each of the 47 values of
// STATION..sp_Save_ORDiagnosis and for each column it writes after the call, where the value comes from and
// in which form, and the name STATION..sp_Get_ORDiagnosis gives it back under. The save and the load both
// walk these tables, so a column is named in one place.
namespace operating_room {

// How a value is taken from its source.
enum class ValueForm {
    Text,          // the box's text as it stands
    FreeText,      // the text with every apostrophe a backquote
    PickerText,    // a date picker as "MM/dd/yyyy", a time picker as "hh:mm:ss AP"
    Formatted,     // the picker's value in the field's format
    Number,        // the operating number, a whole number
    CategoryCode,  // "1" Medium, "2" Minor, "3" Major, "4" Open Heart, else ""
    CountCode,     // "Y" complete, "N" incomplete, "" neither (a frame of two options)
    TransferCode,  // PostOPTO: "0" RR, "1" WARD, "2" ICU, "5" none
};

// The sources that are no control of the window.
namespace sources {
inline const QString HospNum = QStringLiteral("txtPno");
inline const QString IdNum = QStringLiteral("txtId");
inline const QString SaveTime = QStringLiteral("ServerNow");
inline const QString User = QStringLiteral("ValidatedEmployeeCode");
inline const QString PatientType = QStringLiteral("CurrentPatient.PatientType");
inline const QString Station = QStringLiteral("StationCode");
inline const QString RefNum = QStringLiteral("RefNum");
inline const QString OperatingNum = QStringLiteral("CurrentOperatingNum");
inline const QString SpongeCount = QStringLiteral("SC");  // optSpongeCount or optSponge, by ShowCompleteInc
}  // namespace sources

struct ProcedureValue {
    int position;        // 1 to 47
    QString source;      // a control's name, or one of sources::
    ValueForm form;
    QString format;      // for Formatted
    QString returnedAs;  // the column sp_Get_ORDiagnosis gives it back under; "" when nothing reads it back
    QString column;      // the column of STATION..tbORMasterFile that keeps it
    QString trailing = {};  // text sent after the value
};

enum class UpdateWhen { Always, ShowCompleteInc, ShowAnesthesiaDone, AnesthesiaRecord };

struct UpdateColumn {
    QString column;  // as the statement spells it: ProphyLaxis, [Maintenance]
    QString source;
    ValueForm form;
    QString format;
    UpdateWhen when;
    QString returnedAs;
};

// The 47 values of the procedure call, in order.
const QList<ProcedureValue>& ProcedureValues();
// The 30 columns written one by one after the call, in order.
const QList<UpdateColumn>& UpdateColumns();
// Whether the text is the column of one of UpdateColumns (the only column names a statement may take).
bool IsUpdateColumn(const QString& column);
// A column name without its brackets, as the table and the read-back name it.
QString PlainColumn(const QString& column);
// The caption of a typed box the field tables name as a source (ProcedureValues, UpdateColumns), as the
// chart shows it; empty for a source that is no typed box (a picker, a code looked up, a value of the save).
QString TypedBoxCaption(const QString& source);

// The codes the save writes.
QString CategoryCode(const QString& categoryText);
// A frame's count code with ShowCompleteInc on: option 0 chosen "Y", option 1 "N", neither "".
QString CountCode(bool completeChosen, bool incompleteChosen);
// The sponge count with ShowCompleteInc off: "Y" with "Yes" chosen, otherwise "N".
QString YesNoSpongeCode(bool yesChosen);
// The transfer option chosen (0 RR, 1 WARD, 2 ICU, -1 none) as PostOPTO.
QString TransferCode(int chosen);

}  // namespace operating_room
