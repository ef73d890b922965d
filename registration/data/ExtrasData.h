#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/db/Recordset.h"

// The statements of the registration's extra fields: the columns of the patient and visit tables that the
// registration window loads and saves one at a time, and the further master data of the person. Every
// value is bound; a database error throws DbError to the caller.
namespace registration::data {

// Which number addresses a table's row: the person's hospital number or the visit's number.
enum class ExtraKey { Person, Visit };

// One column of a table that one box of the registration window shows, by the box's control name.
struct ExtraColumn {
    QString box;
    QString table;  // DATABASE..table
    QString column;
    ExtraKey key;
    // Only written while the table has the column: older hospital databases may lack it.
    bool guarded = false;
};

// The simple text extras, each group read by one statement and written by one statement per table.
extern const QList<ExtraColumn> kOxygenAndWaist;
extern const QList<ExtraColumn> kAdmittingDiagnosis;
extern const QList<ExtraColumn> kWorkingDiagnosis;
extern const QList<ExtraColumn> kEducationalAttainment;
// The PhilHealth numbers and membership, education, religion, title and suffix.
extern const QList<ExtraColumn> kMasterAndVisitExtras;
extern const QList<ExtraColumn> kBroughtBy;
extern const QList<ExtraColumn> kUrgencyAndMedications;

// The columns' values (NULL as empty) of the row the key addresses, in the columns' order; none when
// there is no row. The columns are of one table.
std::optional<QStringList> ReadExtraTexts(const QList<ExtraColumn>& columns, const QString& key);
// Writes the values into the columns of the rows the keys address: one UPDATE per table, in the order
// the tables first appear, so each row is written once. A guarded column the table lacks is left out (one
// read asks for all of them). A missing row changes nothing: answers the boxes holding something that a
// missing row left unstored, in the columns' order.
QStringList WriteExtraValues(const QList<ExtraColumn>& columns, const QVariantList& values, const QString& hospNum,
                             const QString& idNum);

// The person's PhilHealth number: tbMaster's own number, else tbMaster2's; none without a tbMaster2 row.
std::optional<QString> PhilHealthNumber(const QString& hospNum);
struct VisitPhilHealth {
    QString careOffNumber;
    QString membership;
    QString membershipDescription;
};
std::optional<VisitPhilHealth> VisitPhilHealthOf(const QString& idNum);

struct MssInfo {
    QString number;
    QDate expiry;  // invalid when none
};
std::optional<MssInfo> MssInfoOf(const QString& hospNum);

// The additional ER information of a visit.
enum class VisitTable { ErMaster, History };
// One column of the visit's ER master or history row as text (NULL as empty); none when there is no row.
std::optional<QString> ReadVisitColumn(VisitTable table, const QString& column, const QString& idNum);
struct ArrivalAndSeen {
    QDateTime arrived;  // invalid when none
    QDateTime seen;
};
std::optional<ArrivalAndSeen> ArrivalAndSeenOf(const QString& idNum);

// One flag column of the visit's ER master or history row, written as a number.
void WriteVisitFlag(VisitTable table, const QString& column, int value, const QString& idNum);
void WritePwdCardNumber(const QString& hospNum, const QString& number);
void WriteArrivalAndSeen(const QDateTime& arrived, const QDateTime& seen, const QString& idNum);

// PATIENT_DATA..SaveAdditionalInformation with its 32 values in order.
void SaveAdditionalInformation(const QVariantList& values);

// Patient_data..sp_Get_Other_Master_Info: the person's further master data; an empty recordset when
// the server has none.
db::Recordset OtherMasterInfo(const QString& hospNum);

}  // namespace registration::data
