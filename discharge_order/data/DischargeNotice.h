#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantList>

#include "discharge_order/rules/OrderRows.h"
#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The discharge notice that carries an order to billing (STATION..Nurse_SendDcrNotice), composed from the
// order's grids, boxes and pickers at every click.
namespace discharge_order {

// What the notice is made of, as the window holds it.
struct NoticeInputs {
    QString IdNum;
    QString ValidatedEmployeeCode;
    QString PName;
    QString PatientType;  // the current patient's, "I" for an in-patient
    QDateTime Ordered;    // "Date Ordered" with "Time Ordered"
    QDateTime BillUpTo;
    QDateTime Operation;  // "Operation Date" with "Operation Time"
    QString FinalDiagnosisBox;
    QString MedicalFeesBox;
    QString OperationBox;
    QString Remarks;
    bool WithOperation = false;
    QString Mode;  // "S" Save, "F" Send Final

    bool UseICDNurseDischarge = false;
    // An order with case rates (ERDOrderCaseRate): the fee grids are written and make the fees text, the
    // coded rows the procedures text; false: the "Professional Fees" and operation boxes.
    bool FeesFromGrids = true;
    bool HideCaseRateOptions = false;
    bool Brlo = false;
    bool AutoSavingDateTime = false;  // IsAutoSavingOfDischargeOrderDateTime

    FeeGrids Fees;
    QList<CodedRow> Coded;
};

// One line per listed doctor (Case Rate 1, Case Rate 2, then the others) joined by CR LF: the name,
// fifteen blanks and the amount as shown; at BRLO an other doctor's line is the name, three blanks, the
// amount, three blanks and the role in parentheses. The case-rate grids give none while hidden.
QString MedicalFeesText(const NoticeInputs& in);
// The coded rows' descriptions (column 0 for a row with an RVS code) joined by "; ", or the box's text.
QString FinalDiagnosisText(const NoticeInputs& in);
// Outside BRLO the RVS rows as "description(code)" joined by "; "; at BRLO (and for a send without case
// rates) the operation box with "Yes", else "" on Save and "NONE" on Send Final.
QString ProceduresText(const NoticeInputs& in);

// The dates of the notice, one fixed format whatever the workstation's regional settings.
QString NoticeDateText(const QDateTime& when);

// The notice's values in order: fifteen for the order with case rates, the first thirteen for the one
// without. serverNow is the server's clock read just before the call.
QVariantList NoticeArguments(const NoticeInputs& in, const QDateTime& serverNow, bool fifteen = true);

// The refusal of a notice whose diagnosis, operation, fees or remarks hold a damaged character or a text
// longer than the notice keeps, naming that box; empty when the notice can be stored. Either window's
// arguments.
QString NoticeTextRefusal(db::Connection& conn, const QVariantList& arguments);
// The notice's typed boxes among the arguments, with the columns of the notice they are kept in.
QList<modGlobals::SavedBox> NoticeBoxes(const QVariantList& arguments);

}  // namespace discharge_order
