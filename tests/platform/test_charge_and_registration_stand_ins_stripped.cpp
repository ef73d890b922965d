// The registration's and the charge slip's stand-in procedures on a hospital's file without the assumed
// names: each still writes the columns the hospital is documented to hold, with the values it was sent, so
// that the save that called it goes on. A stand-in that dropped a documented column along with the assumed
// ones beside it (the septic-shock tag among the sepsis flags, the slip number of a print line) shows here.
#include <functional>

#include "platform/db/Connection.h"
#include "tests/support/ErTest.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

const QString kVisit = QStringLiteral("2600090B");
const QString kAdmission = QStringLiteral("2650090");
const QString kSlip = QStringLiteral("C7001T");

// The 44 values of a registration with the sepsis screening, the septic-shock box ticked.
QVariantList Registration()
{
    QVariantList args(44, QString());
    args[0] = QStringLiteral("H90");
    args[1] = kVisit;
    args[2] = QStringLiteral("ER-0090");
    args[3] = QStringLiteral("12/14/2026 09:30:00 AM");
    args[4] = QStringLiteral("A90");
    args[5] = QStringLiteral("E");
    args[6] = QStringLiteral("N");
    args[13] = QStringLiteral("120/80");
    args[16] = QStringLiteral("FEVER");
    args[17] = QStringLiteral("D");
    args[18] = QStringLiteral("MOTHER");
    args[19] = QStringLiteral("W");
    args[21] = QStringLiteral("D001");
    args[31] = QStringLiteral("P1");
    args[32] = QStringLiteral("1");
    args[33] = QStringLiteral("0");
    args[34] = QStringLiteral("LOA-9");
    args[36] = QStringLiteral("CITY HOSPITAL");
    args[37] = QStringLiteral("NULL");
    for (int index = 38; index < 44; ++index)
        args[index] = QStringLiteral("1");
    return args;
}

// One charge line: 17 values (the registration's ER fee) or 21 (Post Charges).
QVariantList ChargeLine(const QString& idNum, bool slipLine)
{
    QVariantList args = {QStringLiteral("H90"), idNum, QStringLiteral("ECG"), QStringLiteral("350"), QStringLiteral("1"),
                         QStringLiteral("12/14/2026 09:30:00 AM"), QStringLiteral("HS"), QStringLiteral("X"), QStringLiteral("ERTEST"),
                         QStringLiteral("ELECTROCARDIOGRAM"), QStringLiteral("O"), QStringLiteral("D"), QString(), QStringLiteral("ER"),
                         QStringLiteral("D001"), kSlip, QStringLiteral("AR1")};
    if (slipLine)
        args << QStringLiteral("DR. REYES") << QString() << QVariant() << QStringLiteral("0");
    return args;
}

// The reversal of a posted line (15 values).
QVariantList Reversal()
{
    return {QStringLiteral("H90"), kVisit, QStringLiteral("ECG"), QStringLiteral("350.00"), QStringLiteral("1"),
            QStringLiteral("12/14/2026 09:30:00 AM"), QStringLiteral("HS"), QStringLiteral("ERTEST"), QStringLiteral("O"),
            QStringLiteral("C"), QStringLiteral("ER"), kSlip, QStringLiteral("AR1"), QString(), QStringLiteral("Allowed")};
}

class ChargeAndRegistrationStandInsStrippedTest : public ErTest {
protected:
    // The value of the column in the row the key finds; "no row" where there is none.
    QVariant Read(const QString& table, const QString& keyColumn, const QString& key, const QString& column)
    {
        const db::Recordset rs = Db().Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(column, table, keyColumn), {key});
        return rs.Eof() ? QVariant(QStringLiteral("no row")) : rs.Value(0);
    }
};

TEST_F(ChargeAndRegistrationStandInsStrippedTest, EachWritesTheDocumentedColumnsWithTheValuesSent)
{
    struct Written {
        const char* table;
        const char* keyColumn;
        QString key;
        const char* column;
        QVariant expected;
    };
    struct Case {
        const char* name;
        std::function<void()> call;
        QList<Written> written;
    };
    const Case cases[] = {
        {"the registration's visit rows",
         [&] { Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateMaster"), Registration()); },
         {{"PATIENT_DATA..tbOutPatient", "IDNum", kVisit, "HospNum", "H90"},
          {"PATIENT_DATA..tbOutPatient", "IDNum", kVisit, "AccountNum", "A90"},
          {"PATIENT_DATA..tbOutPatient", "IDNum", kVisit, "OPDType", "N"},
          {"PATIENT_DATA..tbOutPatient", "IDNum", kVisit, "AdmType", "P1"},
          {"PATIENT_DATA..tbOutPatient", "IDNum", kVisit, "PatientType", "P1"},
          {"PATIENT_DATA..tbOutPatient", "IDNum", kVisit, "Tesnova", 1},
          {"PATIENT_DATA..tbOutPatient", "IDNum", kVisit, "LOANum", "LOA-9"},
          {"PATIENT_DATA..tbOutPatient", "IDNum", kVisit, "ReferredBy", "CITY HOSPITAL"},
          {"PATIENT_DATA..tbOutPatient", "IDNum", kVisit, "RecordStatus", ""},
          {"PATIENT_DATA..tbOutPatientHistory", "IDNum", kVisit, "BloodPressure", "120/80"},
          {"PATIENT_DATA..tbOutPatientHistory", "IDNum", kVisit, "ChiefComplaints", "FEVER"},
          {"PATIENT_DATA..tbOutPatientHistory", "IDNum", kVisit, "HowAdm", "D"},
          {"PATIENT_DATA..tbOutPatientHistory", "IDNum", kVisit, "IsSepticShock", "1"},
          {"PATIENT_DATA..tbERMaster", "IDNum", kVisit, "ERNum", "ER-0090"},
          {"PATIENT_DATA..tbERMaster", "IDNum", kVisit, "PatientClassification", "W"}}},
        {"a slip's charge line of a visit and its print line",
         [&] { Db().Call(QStringLiteral("STATION..Nurse_AppendCharging"), ChargeLine(kVisit, true)); },
         {{"BILLING..tbBillOPDailyOut", "RefNum", kSlip, "RefNum", kSlip},
          {"PATIENT_DATA..tbERChargePrint", "ChargeSlip", kSlip, "IDNum", kVisit}}},
        {"the ER fee of an admission",
         [&] { Db().Call(QStringLiteral("STATION..Nurse_AppendCharging"), ChargeLine(kAdmission, false)); },
         {{"BILLING..tbBillDailyBill", "RefNum", kSlip, "RefNum", kSlip},
          {"PATIENT_DATA..tbERChargePrint", "ChargeSlip", kSlip, "IDNum", "no row"}}},
        {"the reversal of a posted line",
         [&] { Db().Call(QStringLiteral("STATION..Nurse_UpdateCharging"), Reversal()); },
         {{"BILLING..tbBillOPDailyOut", "RefNum", kSlip, "RefNum", kSlip}}},
        {"the reprint of a slip's stock line",
         [&] {
             InsertRow(QStringLiteral("INVENTORY..tbInvStockcard"),
                       {{"IDNum", kVisit}, {"ItemId", "PARA500"}, {"RefNum", kSlip}, {"SequenceNumber", 1}});
             Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_ReprintChargeSlip"), {kSlip});
         },
         {{"PATIENT_DATA..tbERChargePrint", "ChargeSlip", kSlip, "IDNum", kVisit}}},
    };
    build::StripAssumedNames(Db());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's rows go when its transaction is rolled back, at the end of the case.
        db::Transaction trans(Db());
        try {
            c.call();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "stopped: " << error.what();
            continue;
        }
        for (const Written& w : c.written)
            EXPECT_EQ(Read(QLatin1String(w.table), QLatin1String(w.keyColumn), w.key, QLatin1String(w.column)).toString(),
                      w.expected.toString())
                << w.table << "." << w.column;
    }
    // The slip's stock line posted from the window, where the buffer keeps none of its columns, still makes
    // one line of the buffer.
    const int before = CountRows(QStringLiteral("PATIENT_DATA..tbERChargePrint"));
    Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_SaveChargePrint"),
              {QStringLiteral("PARA500"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("PH"), QStringLiteral("PARACETAMOL ")});
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbERChargePrint")), before + 1);
}

}  // namespace
