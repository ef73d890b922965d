// The embedded server publishes the parameters of its procedures as the hospital server does.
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

TEST_F(ProcedureCatalogTest, EveryRegisteredProcedureIsNamedWithItsDatabase)
{
    for (const db::ProcedureDef* def : server::Procedures()->All()) {
        SCOPED_TRACE(def->name.toStdString());
        EXPECT_TRUE(def->name.contains(QLatin1String("..")));
        EXPECT_TRUE(def->body);
    }
}

}  // namespace
