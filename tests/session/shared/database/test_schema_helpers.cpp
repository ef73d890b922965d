// Helpers for databases of different ages: columns, procedure parameters and recordset fields.
#include "session/core/ProgramState.h"
#include "session/shared/database/SchemaHelpers.h"
#include "tests/support/ErTest.h"

namespace {

using SchemaHelpersTest = ErTest;

TEST_F(SchemaHelpersTest, ColumnExistsAnswersOneTwoOrZero)
{
    EXPECT_EQ(modGlobals::ColumnExists(QStringLiteral("tbERCounter"), QStringLiteral("LastNumber")), 0)
        << "switch EREnableColumnChecking off: not asked";
    SetSwitch(QStringLiteral("EREnableColumnChecking"), QStringLiteral("1"));
    struct Case {
        const char* table;
        const char* column;
        int answer;
    };
    const Case cases[] = {
        {"tbERCounter", "LastNumber", 1},
        {"TBERCOUNTER", "lastnumber", 1},
        {"tbERCounter", "EmergencyLevel", 2},
        {"tbNoSuchTable", "LastNumber", 2},
        {"STATION..tbStationLogs", "Remarks", 2},  // only PATIENT_DATA's tables
        {"tbERCounter'; DROP TABLE x; --", "LastNumber", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modGlobals::ColumnExists(QString::fromUtf8(c.table), QString::fromUtf8(c.column)), c.answer)
            << c.table << "." << c.column;
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(SchemaHelpersTest, ProcedureParamCountIsTheDatabasesDeclaredCount)
{
    EXPECT_EQ(modGlobals::GetProcedureParamCount(QStringLiteral("STATION"), QStringLiteral("sp_Check_User_Department_Access")), 3);
    EXPECT_EQ(modGlobals::GetProcedureParamCount(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Get_CMRemarks")), 1);
    EXPECT_EQ(modGlobals::GetProcedureParamCount(QStringLiteral("STATION"), QStringLiteral("sp_NoSuchProcedure")), 0);
    EXPECT_EQ(modGlobals::GetProcedureParamCount(QStringLiteral("STATION"), QStringLiteral("x' OR '1'='1")), 0);
    EXPECT_EQ(modGlobals::GetProcedureParamCount(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Check_User_Department_Access")), 0);
    EXPECT_EQ(Db().CurrentDatabase(), "PATIENT_DATA") << "the connection stays in the database last asked about";
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(SchemaHelpersTest, ProcedureParamCountRefusesADatabaseThatIsNoPlainName)
{
    Ui().Answer(ui::Button::Ok);
    EXPECT_EQ(modGlobals::GetProcedureParamCount(QStringLiteral("STATION; DROP TABLE STATION..tbStationLogs"),
                                                 QStringLiteral("sp_Nurse_Get_CMRemarks")),
              0);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.endsWith(QLatin1String("\n\nPlease notify your IT department.")));
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);
    EXPECT_EQ(Db().CurrentDatabase(), "");
}

TEST_F(SchemaHelpersTest, RecordsetFieldsAreFoundWhateverTheirLetterCase)
{
    db::Recordset rs = Db().Open(QStringLiteral("SELECT 1 AS ADr6Code, 2 AS Diet"));
    EXPECT_TRUE(modGlobals::RecordsetHasFieldCI(rs, QStringLiteral("ADR6CODE")));
    EXPECT_TRUE(modGlobals::RecordsetHasFieldCI(rs, QStringLiteral("diet")));
    EXPECT_FALSE(modGlobals::RecordsetHasFieldCI(rs, QStringLiteral("ADr7Code")));
    EXPECT_TRUE(modGlobals::RecordsetHasField(rs, QStringLiteral("adr6code")));
    EXPECT_FALSE(modGlobals::RecordsetHasField(rs, QStringLiteral("Prophylaxis")));
    EXPECT_FALSE(modGlobals::RecordsetHasField(rs, QString()));
    EXPECT_FALSE(modGlobals::RecordsetHasField(db::Recordset(), QStringLiteral("SpecificDesc")));
}

}  // namespace
