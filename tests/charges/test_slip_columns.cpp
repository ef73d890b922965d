// What one line of each kind writes, column by column, so that a value sent in the wrong place or not at
// all is seen; the slip's lines keyed as the catalogue keys them; and quantities and amounts that are no
// numbers refused before anything is written, by the save and by the server alike.
#include <QLabel>
#include <cmath>
#include <limits>

#include "charges/posting/SlipPosting.h"
#include "charges/window/frmCharge.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "tests/charges/ExpectRow.h"
#include "tests/charges/SlipSaveFixture.h"

namespace {

using charges::frmCharge;

class SlipColumns : public SlipSaveTest {
protected:
    void ExpectRow(const QString& sql, const QVariantList& params, const QList<std::pair<const char*, QVariant>>& columns)
    {
        ::ExpectRow(Db(), sql, params, columns);
    }
};

// A service with its AR code and mark-up, a supply of a package, oxygen by tank reading and a heart-station
// procedure, on a visit whose room is not the station's name: each table's row read whole.
TEST_F(SlipColumns, EachWrittenColumnOfOneLineOfEachKind)
{
    frmCharge& form = Open();
    form.txtRoom->setText(QStringLiteral("ER-3"));
    Type({{"ER", "E001", "SUTURING, SIMPLE", "2", "1650"},
          {"CS", "S0001", "IV CANNULA", "3", "285", "21", "IPK01"},
          {"OX", "OX01", "OXYGEN, PER HOUR", "100", "8000", "", "", "", "1"},
          {"ER", "E005", "ECG, O'NEILL READING", "2", "800"}});
    Grid().Grid().SetTextMatrix(1, col::ARCode, QStringLiteral("1120-ER"));
    Grid().Grid().SetTextMatrix(1, col::MarkUp, QStringLiteral(" 10%"));
    AnswerSave(true);
    Save();
    const QString slip = QStringLiteral("C1234T");
    const QDateTime now = FixedNow();

    ExpectRow("SELECT * FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E001'", {},
              {{"HospNum", hospNum}, {"IDNum", idNum}, {"ItemID", "E001"}, {"Amount", 1650.0}, {"Quantity", 2.0}, {"TransDate", now},
               {"RevenueID", "ER"}, {"UserID", TestUser()}, {"Description", "SUTURING, SIMPLE"}, {"PatientType", "O"},
               {"RoomID", "ER-3"}, {"StationID", "ER"}, {"DoctorID", "D001"}, {"RefNum", slip}, {"ARCode", "1120-ER"},
               {"PackageID", ""}, {"MarkUp", 10.0}});
    ExpectRow("SELECT * FROM INVENTORY..tbInvStockcard WHERE ItemId = 'S0001'", {},
              {{"HospNum", hospNum}, {"IDNum", idNum}, {"ItemId", "S0001"}, {"TransDate", now}, {"RefNum", slip}, {"Quantity", 3.0},
               {"QuantityIssued", 0.0}, {"Amount", 285.0}, {"UserID", TestUser()}, {"DosageID", ""}, {"LocationID", "21"},
               {"RoomID", "ER-3"}, {"RevenueID", "CS"}, {"DepartmentID", "CS"}, {"TransType", ""}, {"PatientType", "O"},
               {"PackageID", "IPK01"}});
    ExpectRow("SELECT * FROM PATIENT_DATA..tbERChargePrint WHERE ItemID = 'S0001' AND Workstation = ?", {db::WorkstationName()},
              {{"RevenueID", "CS"}, {"Description", "IV CANNULA"}, {"Quantity", 3.0}, {"Amount", 285.0}});
    ExpectRow("SELECT * FROM STATION..tbOxygenMonitoring", {},
              {{"IDNum", idNum}, {"ChargeSlip", slip}, {"ItemID", "OX01"}, {"InitialReading", 120.0}, {"LastReading", 20.0},
               {"Quantity", 100.0}, {"Amount", 8000.0}, {"TankNo", "T-7"}, {"UserID", TestUser()}, {"StationID", "ER"},
               {"TransDate", now}});
    ExpectRow("SELECT * FROM STATION..tbCardioMasterfile", {},
              {{"HospNum", hospNum}, {"IDNum", idNum}, {"ItemID", "E005"}, {"Amount", 800.0}, {"TransDate", now}, {"DoctorID", "D001"},
               {"UserID", TestUser()}, {"ChargeSlip", slip}, {"Quantity", 2.0}, {"PatientType", "O"}});
}

// The catalogue keys an item by its section and code: one code in two departments is two lines of the
// bill, and both reach it.
TEST_F(SlipColumns, OneCodeInTwoDepartmentsIsTwoLines)
{
    InsertRow("BUILD_FILE..tbCoHSExam", {{"HSExamID", "E001"}, {"HSExam", "EXERCISE STRESS TEST"}, {"RateA", 400}, {"FixRate", "Y"}});
    Open();
    Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}, {"HS", "E001", "EXERCISE STRESS TEST", "1", "400"}});
    AnswerSave(true);
    Save();
    db::Recordset lines = Db().Open("SELECT RevenueID, Amount FROM BILLING..tbBillOPDailyOut WHERE RefNum = 'C1234T' ORDER BY RevenueID");
    ASSERT_EQ(lines.RecordCount(), 2);
    EXPECT_EQ(lines.Text(0), "ER");
    lines.MoveNext();
    EXPECT_EQ(lines.Text(0), "HS");
    EXPECT_EQ(Db().Open("SELECT SUM(Amount) FROM BILLING..tbBillOPDailyOut WHERE RefNum = 'C1234T'").Number(0), 1200);
}

// A quantity or amount that is no one number stops the slip before its number is drawn, naming the line;
// read by its leading number it would have been posted as 1 or 2.
TEST_F(SlipColumns, AQuantityOrAmountThatIsNoNumberPostsNothing)
{
    const struct {
        const char* quantity;
        const char* amount;
        QString cause;
    } cases[] = {{"1", "1,250.50", "The amount \"1,250.50\" is not a number."},
                 {"2/3", "533.33", "The quantity \"2/3\" is not a number."},
                 {"nan", "800", "The quantity \"nan\" is not a number."},
                 {"1", "inf", "The amount \"inf\" is not a number."},
                 {"1", "", "The amount \"\" is not a number."}};
    const QList<int> before = SaveTables();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity + std::string(" ") + c.amount);
        charges::SlipPostingInput in;
        in.hospNum = hospNum;
        in.idNum = idNum;
        in.user = TestUser();
        charges::SlipLine service;
        service.row = 2;
        service.department = QStringLiteral("ER");
        service.itemCode = QStringLiteral("E001");
        service.description = QStringLiteral("SUTURING, SIMPLE");
        service.quantity = QLatin1String(c.quantity);
        service.amount = QLatin1String(c.amount);
        in.lines = {service};
        try {
            charges::PostChargeSlip(Db(), in);
            ADD_FAILURE() << "posted";
        } catch (const charges::SlipLineError& error) {
            EXPECT_EQ(error.row, 2);
            EXPECT_EQ(QString::fromStdString(error.what()), c.cause);
        }
        EXPECT_EQ(SaveTables(), before);
    }
}

// The hospital's server refuses to convert what its numeric parameters cannot hold; so does the embedded
// one, for the charge line, the stock revocation and the request quantities alike. Empty counts as 0, as
// the server converts it.
TEST_F(SlipColumns, TheServerRefusesNumbersItsParametersCannotHold)
{
    const auto charge = [&](const QVariant& amount, const QVariant& quantity) {
        Db().Call("STATION..Nurse_AppendCharging",
                  {hospNum, idNum, "E001", amount, quantity, FixedNow(), "ER", "X", TestUser(), "SUTURING, SIMPLE", "O", "D", "ER", "ER",
                   "", "C9001T", "", "", "", QVariant(), 0});
    };
    const struct {
        QVariant amount, quantity;
        const char* error;  // empty: stored
    } cases[] = {{"1,250.50", 1, "Error converting data type varchar to numeric."},
                 {800, "2/3", "Error converting data type varchar to numeric."},
                 {"nan", 1, "Error converting data type varchar to numeric."},
                 {std::numeric_limits<double>::quiet_NaN(), 1, "Arithmetic overflow"},
                 {800, std::numeric_limits<double>::infinity(), "Arithmetic overflow"},
                 {"1e999", 1, "Arithmetic overflow"},
                 {" 1250.50 ", "2", ""},
                 {1250.5, 2.5, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount.toString().toStdString() + " x " + c.quantity.toString().toStdString());
        const int lines = CountRows("BILLING..tbBillOPDailyOut");
        try {
            charge(c.amount, c.quantity);
            EXPECT_STREQ(c.error, "") << "stored";
            EXPECT_EQ(CountRows("BILLING..tbBillOPDailyOut"), lines + 1);
        } catch (const db::DbError& error) {
            EXPECT_TRUE(error.ServerText().startsWith(QLatin1String(c.error)) && *c.error) << qPrintable(error.ServerText());
            EXPECT_EQ(CountRows("BILLING..tbBillOPDailyOut"), lines);
        }
    }
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE Amount IS NULL OR Quantity IS NULL").Int(0), 0);
}

}  // namespace
