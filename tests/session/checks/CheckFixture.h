#pragma once
#include <QVariant>
#include <functional>

#include "session/checks/CheckRules.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"

// The request checks and the price and stock look-ups run against the embedded server's own procedures;
// a test adds the catalogue and request rows it needs.
class CheckTest : public ErTest {
protected:
    // A catalogue row of an exam or service, priced at `a` for every rate class unless `more` says otherwise.
    void AddLabExam(const QString& code, const QString& name, const QVariantMap& more = {})
    {
        InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"), With({{QStringLiteral("LabExamID"), code},
                                                                   {QStringLiteral("LabExam"), name}},
                                                                  more));
    }
    void AddRequest(const QVariantMap& values)
    {
        InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
                  With({{QStringLiteral("RequestDate"), FixedNow().addSecs(-600)},
                        {QStringLiteral("StationID"), QStringLiteral("ER")},
                        {QStringLiteral("RecordStatus"), QStringLiteral("")}},
                       values));
    }
    // Every later statement fails: the session has lost its connection to the server.
    void LoseConnection() { session::App().session.connection = nullptr; }

    static QVariantMap With(QVariantMap values, const QVariantMap& more)
    {
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
        return values;
    }
};

// One row of a check table's test: what makes the check find something, the call, and its answer then.
struct CheckCase {
    const char* name;
    std::function<void(db::Connection&)> arrange;
    std::function<QVariant()> call;
    QString found;                        // the answer, written as the rule tables write answers
    QList<ui::Button> answers = {};       // the user's answers to the boxes the found case shows
};

// An answer written as the rule tables write them: "True"/"False", numbers and texts as they are.
inline QString Written(const QVariant& answer)
{
    if (answer.typeId() == QMetaType::Bool)
        return answer.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (answer.typeId() == QMetaType::Double)
        return QString::number(answer.toDouble(), 'g', 15);
    return answer.toString();
}

// Runs one row of a check table three times: before its rows exist (the nothing-found answer of the check's
// rule), after (the case's answer), and with the connection lost (the rule's error handling).
class CheckTableTest : public CheckTest, public ::testing::WithParamInterface<CheckCase> {};

// Every rule of the table has its case, and every case its rule.
void ExpectOneCasePerRule(const QList<CheckCase>& cases, const QList<modGlobals::checks::CheckDef>& rules);

// For INSTANTIATE_TEST_SUITE_P: the case's name as the test's.
inline std::string CaseName(const ::testing::TestParamInfo<CheckCase>& info)
{
    return info.param.name;
}
