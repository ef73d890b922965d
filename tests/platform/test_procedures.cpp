// The embedded server publishes the parameters of its procedures as the hospital server does, and checks
// access codes at one cost whoever asks, and reads their arguments as the hospital server converts them.
#include "components/login/AccessCodeCipher.h"
#include "platform/server/AccessCodes.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/server/SavepointReasons.h"
#include "tests/support/Builders.h"
#include "tests/support/ErTest.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcedureMarks.h"
#include <QSet>
#include <functional>
#include <limits>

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
        // The laboratory's result list is called as the hospital names it, in the connection's database.
        if (def->name != QLatin1String("Lab_view_patientexams")) {
            EXPECT_TRUE(def->name.contains(QLatin1String("..")));
        }
        EXPECT_TRUE(def->body);
    }
}

// Inside a caller's transaction a writer runs within a savepoint of its own unless its whole work is one
// statement or its callers roll back whole; every writer that keeps one says why, and no reason stands for
// a procedure that keeps none.
TEST_F(ProcedureCatalogTest, EveryWriterIsOneStatementOrSaysWhyItKeepsASavepoint)
{
    const QHash<QString, QString>& reasons = server::SavepointReasons();
    QStringList unexplained, needless;
    QSet<QString> registered;
    for (const db::ProcedureDef* def : server::Procedures()->All()) {
        const QString name = db::ProcedureRegistry::NormalName(def->name);
        registered.insert(name);
        const bool keepsSavepoint =
            !def->reads && !def->OneStatementFor(def->params.size()) && !db::RegisteredAsCallersRollBackWhole(*def);
        if (keepsSavepoint && reasons.value(name).trimmed().isEmpty())
            unexplained << name;
        else if (!keepsSavepoint && reasons.contains(name))
            needless << name;
    }
    for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
        if (!registered.contains(it.key()))
            needless << it.key();
    EXPECT_EQ(unexplained, QStringList());
    EXPECT_EQ(needless, QStringList());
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

namespace {

// A value the hospital server would refuse for a procedure's int or date argument, or a text it could not
// keep as sent, is refused with the server's error, and the procedure writes nothing.
TEST_F(ProcedureCatalogTest, ArgumentsTheServerCannotConvertAreRefusedNotStored)
{
    const auto registration = [](int index, const QVariant& value) {
        QVariantList args(37, QString());
        args[0] = QStringLiteral("H1");
        args[1] = QStringLiteral("1B");
        args[3] = QStringLiteral("2026-12-14 09:00:00");
        args[index] = value;
        return args;
    };
    constexpr int kDate = 3, kInt = 32, kText = 16;
    const char* const intRefused = "Conversion failed when converting the varchar value";
    const char* const intOverflow = "overflowed an int column";
    const char* const dateRefused = "Conversion failed when converting date and/or time from character string.";
    const char* const dateRange = "resulted in an out-of-range value";
    struct Case {
        int index;
        QVariant value;
        const char* error;
    };
    const Case cases[] = {
        {kInt, QStringLiteral("abc"), intRefused},
        {kInt, QStringLiteral("2.9"), intRefused},
        {kInt, QStringLiteral("1e10"), intRefused},
        {kInt, QStringLiteral("nan"), intRefused},
        {kInt, QStringLiteral("inf"), intRefused},
        {kInt, QStringLiteral("12345678901234567890"), intOverflow},
        {kInt, QStringLiteral("2147483648"), intOverflow},
        {kInt, std::numeric_limits<double>::quiet_NaN(), "Arithmetic overflow"},
        {kInt, 1e10, "Arithmetic overflow"},
        {kDate, QStringLiteral("2023-02-29"), dateRefused},
        {kDate, QStringLiteral("0000-01-01"), dateRefused},
        {kDate, QStringLiteral("10000-01-01"), dateRefused},
        {kDate, QStringLiteral("2026-12-14 09:00:00 and more"), dateRefused},
        {kDate, QStringLiteral("1752-12-31"), dateRange},
        {kDate, QDateTime(QDate(1700, 1, 1), QTime(0, 0)), dateRange},
        {kText, QStringLiteral("CHEST ") + QChar(0xD83D) + QStringLiteral(" PAIN"), "lone UTF-16 surrogate"},
        {kText, QString(QChar(0xDE00)), "lone UTF-16 surrogate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString() + " at " + std::to_string(c.index));
        try {
            Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateMaster"), registration(c.index, c.value));
            ADD_FAILURE() << "stored";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.ServerText().contains(QLatin1String(c.error))) << e.what();
        }
        EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient")).Int(0), 0);
    }
    // What the server converts goes through: blanks around digits, an empty text as 0, a whole surrogate pair.
    Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateMaster"), registration(kInt, QStringLiteral(" 7 ")));
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT Tesnova FROM PATIENT_DATA..tbOutPatient WHERE IDNum = '1B'")).Int(0), 7);
    const QString pair = QStringLiteral("PAIN ") + QChar(0xD83D) + QChar(0xDE00);
    Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateMaster"), registration(kText, pair));
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT ChiefComplaints FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = '1B'")).Text(0),
              pair);
}

// A procedure that writes into a visit's further-data row and finds none makes it as the hospital's own
// systems do: billing has placed nothing under cash basis, so the row never reads as the cash basis that
// only billing places (OkeyER 0); what the call writes is in it.
TEST_F(ProcedureCatalogTest, AFurtherDataRowAProcedureMakesIsOpenForERCharges)
{
    const struct {
        const char* procedure;
        std::function<db::Params(const QString& idNum, const QString& hospNum)> args;
        const char* column;
        const char* written;
    } cases[] = {
        {"STATION..sp_Nurse_Update_OtherInfo", [](const QString& id, const QString&) { return db::Params{id, "1", "2", "I"}; },
         "TransplantID", "1"},
        {"STATION..Nurse_AppendDiet",
         [](const QString& id, const QString& hosp) {
             return db::Params{id, hosp, "DT01", "12/14/2026 09:30:00 AM", "SOFT", "REYES, ANA", "", ""};
         },
         "DietID", "DT01"},
        {"STATION..Nurse_UpdatePatientHistory", [](const QString& id, const QString&) { return db::Params{id, "DT02", "FEVER", "COUGH"}; },
         "DietID", "DT02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        const QString hospNum = build::AddPatient(Db());
        const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
        Db().Call(QLatin1String(c.procedure), c.args(idNum, hospNum));
        const db::Recordset row = Db().Open(
            QStringLiteral("SELECT OkeyER, %1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?").arg(QLatin1String(c.column)), {idNum});
        ASSERT_FALSE(row.Eof());
        EXPECT_EQ(row.Int(0), 1);
        EXPECT_EQ(row.Text(1), QLatin1String(c.written));
    }
}

}  // namespace
