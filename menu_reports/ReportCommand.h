#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/shared/Stay.h"

class QWidget;

// The report commands as data: each row names the control that runs it, the period picker it asks, the
// right it tests, a work table it fills first, the template it opens with which values, and the viewer.
// One runner (RunReportCommand) carries every row out the same way.
namespace menu_reports {

enum class Picker { None, Report, ReportDate, ReportMonth, ReportYear, ReportRange, ReportWithTime };

// frmReportDate's mode when the row sets none: the picker keeps the mode the previous command left.
constexpr int kModeNotSet = -1;

struct PickerStep {
    Picker kind = Picker::None;
    QString caption{};       // frmReport, frmReportRange, frmReportwithTime; empty keeps the design caption
    int mode = kModeNotSet;  // frmReportDate
    // A button of the holding window whose caption follows the caption above after a blank, read as the
    // command runs, so the picker says what the button says now.
    QString captionFrom{};
};

// When the command takes the picker as cancelled. The date-and-shift picker leaves the end date empty, so its
// commands stop only when the shift is empty too.
enum class StopWhen {
    BothDatesEmpty,
    DateFromEmpty,
    EitherDateEmpty,
    DatesAndShiftEmpty,
};

// A value handed to a report or to a staging call.
struct Value {
    enum class Kind {
        DateFrom, DateTo, TimeFrom, TimeTo, Shift,  // the picker's answers as they stand
        DateFromMdy, DateToMdy,                     // read as a date and formatted "mm/dd/yyyy" anew
        HospitalName, HospitalAddress,
        EmployeeCode, EmployeeName,                 // the signed-in user
        StationCode,
        IsShowAmount,                               // Boolean
        Literal,                                    // a text or a number, as given
        Patient,                                    // a field of the stay the command runs for
        ListColumn,                                 // a Patient List column of its current row
        ServerDay,                                  // ServerNow as "mm/dd/yyyy"
        ServicePick,                                // the service code of the last service look-up
        Given,                                      // a value the window running the row gives (by index)
    };
    Kind kind = Kind::Literal;
    QVariant literal{};
    QString session::StayValues::*field = nullptr;
    int column = 0;
    bool trimmed = false;
};

// The values by name, for rows that read as the command reads.
namespace v {
inline Value Of(Value::Kind kind, QVariant literal = {}, QString session::StayValues::*field = nullptr, int column = 0,
                bool trimmed = false)
{
    Value value;
    value.kind = kind;
    value.literal = std::move(literal);
    value.field = field;
    value.column = column;
    value.trimmed = trimmed;
    return value;
}
inline Value DateFrom() { return Of(Value::Kind::DateFrom); }
inline Value DateTo() { return Of(Value::Kind::DateTo); }
inline Value TimeFrom() { return Of(Value::Kind::TimeFrom); }
inline Value TimeTo() { return Of(Value::Kind::TimeTo); }
inline Value Shift() { return Of(Value::Kind::Shift); }
inline Value DateFromMdy() { return Of(Value::Kind::DateFromMdy); }
inline Value DateToMdy() { return Of(Value::Kind::DateToMdy); }
inline Value HospitalName() { return Of(Value::Kind::HospitalName); }
inline Value HospitalAddress() { return Of(Value::Kind::HospitalAddress); }
inline Value EmployeeCode() { return Of(Value::Kind::EmployeeCode); }
inline Value EmployeeName() { return Of(Value::Kind::EmployeeName); }
inline Value StationCode() { return Of(Value::Kind::StationCode); }
inline Value IsShowAmount() { return Of(Value::Kind::IsShowAmount); }
inline Value Text(const QString& text) { return Of(Value::Kind::Literal, text); }
inline Value Number(int number) { return Of(Value::Kind::Literal, number); }
inline Value Patient(QString session::StayValues::*field, bool trimmed) { return Of(Value::Kind::Patient, {}, field, 0, trimmed); }
inline Value ListColumn(int column, bool trimmed = false) { return Of(Value::Kind::ListColumn, {}, nullptr, column, trimmed); }
inline Value ServerDay() { return Of(Value::Kind::ServerDay); }
inline Value ServicePick() { return Of(Value::Kind::ServicePick); }
inline Value Given(int index) { return Of(Value::Kind::Given, {}, nullptr, index); }
}  // namespace v

// A statement run before the report to fill the work table its template reads: a procedure with bound values.
struct Staging {
    QString procedure{};
    QList<Value> values{};
};

struct Subreport {
    QString name{};
    QList<Value> values{};
};

struct Viewer {
    QString title{};
    bool groupTree = false;
    bool directPrint = false;
    bool medicationSheet = false;  // the modal frmReportMedicationsheet in place of frmReportViewer
    qint16 zoom = 125;
};

struct ReportOpening {
    QString file{};  // in the program folder's Reports, as the command spells it
    QList<Value> values{};
    Viewer viewer{};
    QList<Subreport> subreports{};
};

using Switch = bool (session::clsParameters::*)() const;

struct ReportCommand {
    // The control that runs it: a menu item as the menu tree names it ("mnuSubAbsconded(2)"), or a
    // window's control as "window.control".
    QString control{};
    // The sites where this row applies; a row without sites applies where no other row of its control does.
    QStringList sites{};
    // Asks for a service from the list of every service before the period; no choice ends the command.
    bool picksService = false;
    PickerStep picker{};
    bool clearsDates = false;  // empties ReportDateFrom and ReportDateTo before the picker
    StopWhen stop = StopWhen::BothDatesEmpty;
    QString right{};    // tested for the signed-in user; empty: none
    QString refusal{};  // the text shown when the right is missing
    bool refreshesClock = false;  // reads the server clock before the values are built
    std::optional<Staging> staging{};
    ReportOpening report{};
    // A second report opened after the first viewer, always or only while the switch is on.
    std::optional<ReportOpening> second{};
    Switch secondOnlyWhen = nullptr;
    bool closesWindow = false;  // the window holding the control closes after the report
};

// Runs the command: the right, the picker, the stop test, the staging call, the report and its subreports,
// the viewer, a second report, then the holding window's closing. The holder is the window whose control
// runs the row; given, the values it hands over (its own date, its choice). A patient's values are those of
// the Patient List's pick as the command starts: a pick made while its picker is open changes none of them.
// Any error shows the standard error box and ends the command without a viewer; nothing reaches the caller.
void RunReportCommand(const ReportCommand& command, QWidget* holder = nullptr, const QVariantList& given = {});

// The values a row hands over for the stay, as the program-wide values and the given ones stand now. A date
// that is not a date (an empty answer re-formatted) throws.
QVariantList BuildValues(const QList<Value>& values, const session::StayValues& stay, const QVariantList& given = {});

}  // namespace menu_reports
