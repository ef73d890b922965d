#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// Every statement of the bedside forms, on the connection given (the session's, or a save's).
namespace bedside::data {

// The doctors window.

// The admission's further doctors from the server's doctor list: at most one row of ADr3Code/ADr3Name to
// ADr25Code/ADr25Name, any of them missing.
db::Recordset LoadPxDoctors(db::Connection& conn, const QString& idNum);
// The same from the admission's own columns when the server has no doctor list: ADr3 to ADr5 only,
// read from the third to fifth attending doctors (has3rd4th) or from the fifth to seventh.
db::Recordset InlineDoctorList(db::Connection& conn, const QString& idNum, bool has3rd4th);
// The catalogue cellphone of the doctor; empty when there is no such doctor.
QString DoctorCellphone(db::Connection& conn, const QString& doctorCode);
// The stay's row of the doctors' update log (DR2 to DR27); no row when none was written.
db::Recordset DoctorUpdateLogs(db::Connection& conn, const QString& idNum);
// Sends the stay's codes in slot order; a NULL leaves its slot as stored.
void UpdatePatientDoctors(db::Connection& conn, const QString& idNum, const QVariantList& codes);
// The admission's attending 1 and 2, admitting and referring doctors as stored, in that order.
QStringList StoredAdmissionDoctors(db::Connection& conn, const QString& idNum);
// The visit's doctors 1 to 5 as stored.
QStringList StoredVisitDoctors(db::Connection& conn, const QString& idNum);
// Queues the SMS notice for the gateway.
void SendSMSNotice(db::Connection& conn, const QString& doctorName, const QString& header, const QString& idNum,
                   const QString& cellphone, const QString& user);

// One line of the station log through the server's procedure, inside the caller's transaction.
void SaveStationLog(db::Connection& conn, const QString& idNum, const QString& remarks, const QString& user, const QString& station);

// Height and weight: the stay's history row (tbOutPatientHistory for a visit ending in "B", else
// tbPatientHistory); nothing when the stay has no history row.
struct HeightWeight {
    QString height;
    QString weight;
};
std::optional<HeightWeight> StoredHeightWeight(db::Connection& conn, const QString& idNum);
void SaveHeightWeight(db::Connection& conn, const QString& idNum, const QString& height, const QString& weight);

// The stay's current diet in tbPatient2; nothing when the stay has no row there.
struct CurrentDiet {
    QString dietId;
    QString remarks;
    QString diet;  // the diet's name in the catalogue
};
std::optional<CurrentDiet> LoadCurrentDiet(db::Connection& conn, const QString& idNum);
struct DietPost {
    QString idNum;
    QString hospNum;
    QString dietId;
    QString postedAt;  // "MM/dd/yyyy hh:mm:ss AP"
    QString remarks;
    QString userName;
    QString extraMeal;  // "Y" or ""
};
void AppendDiet(db::Connection& conn, const DietPost& post);

// The stay's history table: a visit's ("B") or an admission's.
QString HistoryTableOf(const QString& idNum);

// The precautions of the stay's history row; nothing when there is no row.
std::optional<QString> StoredPrecautions(db::Connection& conn, const QString& idNum);
// Answers the rows changed: 0 when the stay has no history row.
int UpdatePrecautions(db::Connection& conn, const QString& idNum, const QString& text);

// The stay's room (an admission's), account number and the account's company; nothing when there is no
// such stay.
struct StayAccount {
    QString room;
    QString accountNumber;
    QString company;
};
std::optional<StayAccount> ReadStayAccount(db::Connection& conn, const QString& idNum, bool admission);

// Fluid intake and output: the visit's rows of a day ("MM/dd/yyyy"), in the order stored.
db::Recordset FluidRows(db::Connection& conn, const QString& idNum, const QString& day);
// The seven quantities of a shift's column, in the rows' order: Oral, Parenteral, InputTotal, Urine,
// Drainage, Others, OutputTotal.
QStringList FluidColumnNames();
// Replaces the visit's row of that day and shift (0 to 3) with the seven texts, signed by the user.
void ReplaceFluidRow(db::Connection& conn, const QString& idNum, const QString& day, int shift, const QStringList& texts,
                     const QString& user);

}  // namespace bedside::data
