// The embedded server publishes the parameters of its procedures as the hospital server does, and checks
// access codes at one cost whoever asks.
#include "components/AccessCodeCipher.h"
#include "platform/server/AccessCodes.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"

namespace {

using ProcedureCatalogTest = ErTest;

TEST_F(ProcedureCatalogTest, InformationSchemaCountsDeclaredParametersPerDatabase)
{
    auto count = [&](const QString& database, const QString& procedure) {
        Db().Execute(QStringLiteral("USE ") + database);
        return Db().Open(QStringLiteral("SELECT COUNT(1) as ParamCount FROM information_schema.parameters WHERE specific_name=?"),
                         {procedure}).Int(QStringLiteral("ParamCount"));
    };
    EXPECT_EQ(count(QStringLiteral("PATIENT_DATA"), QStringLiteral("ER_NewIDNum")), 1);
    EXPECT_EQ(count(QStringLiteral("PATIENT_DATA"), QStringLiteral("er_newidnum")), 1);
    EXPECT_EQ(count(QStringLiteral("STATION"), QStringLiteral("ER_NewIDNum")), 0);
    EXPECT_EQ(count(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_NoSuchProcedure")), 0);
    EXPECT_EQ(Db().CurrentDatabase(), "PATIENT_DATA");
}

// The list is made when first asked for; a transaction that asked first and was rolled back takes it along.
TEST_F(ProcedureCatalogTest, TheParameterListStaysWhateverTheTransactionThatFirstAskedForItDoes)
{
    auto count = [](db::Connection& conn) {
        conn.Execute(QStringLiteral("USE PATIENT_DATA"));
        return conn.Open(QStringLiteral("SELECT COUNT(1) FROM information_schema.parameters WHERE specific_name = 'ER_NewIDNum'"))
            .Int(0);
    };
    {
        db::Transaction abandoned(Db());
        EXPECT_EQ(count(Db()), 1);
    }
    EXPECT_EQ(count(Db()), 1);

    auto other = OpenSecondWorkstation();
    {
        db::Transaction outer(*other);
        {
            db::Transaction kept(*other);
            EXPECT_EQ(count(*other), 1);
            kept.Commit();
        }
        db::Transaction undone(*other);
        undone.Rollback();
    }
    EXPECT_EQ(count(*other), 1);
}

TEST_F(ProcedureCatalogTest, EveryRegisteredProcedureIsNamedWithItsDatabase)
{
    for (const db::ProcedureDef* def : server::Procedures()->All()) {
        SCOPED_TRACE(def->name.toStdString());
        EXPECT_TRUE(def->name.contains(QLatin1String("..")));
        EXPECT_TRUE(def->body);
    }
}

// A refusal costs the same for a known user with a wrong code as for a user the server does not know, so the
// time it takes tells no valid user IDs apart.
TEST_F(ProcedureCatalogTest, EveryRefusedAccessCheckCostsAsMuchAsAKnownUsersCheck)
{
    const QString enciphered = components::EncipheredAccessCode(TestAccessKey(), QStringLiteral("right-code"));
    InsertRow(QStringLiteral("PASSWORD..tbPasswordMain"), {{"EmployeeID", "N0042"}, {"OriginalDepartment", "33"},
                                                            {"AccessCodeHash", server::HashAccessCode(enciphered)}});
    const QString wrong = components::EncipheredAccessCode(TestAccessKey(), QStringLiteral("wrong-code"));
    const struct {
        const char* name;
        QVariantList args;
        bool accepted;
    } checks[] = {
        {"known user, right code", {"N0042", enciphered, "33"}, true},
        {"known user, wrong code", {"N0042", wrong, "33"}, false},
        {"unknown user", {"NOBODY", wrong, "33"}, false},
        {"known user, other department", {"N0042", enciphered, "21"}, false},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.name);
        const quint64 before = server::AccessCodeRoundsRun();
        const db::ProcResult result = Db().Call(QStringLiteral("STATION..sp_Check_User_Department_Access"), check.args);
        EXPECT_EQ(!result.rows.Eof(), check.accepted);
        EXPECT_EQ(server::AccessCodeRoundsRun() - before, quint64(server::kAccessCodeIterations));
    }
}

}  // namespace
