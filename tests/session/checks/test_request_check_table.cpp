// The request, exam and charge checks that ask the database, as a table: each found, with nothing found,
// and on an error.
#include <QRadioButton>
#include <QTableWidget>

#include "platform/db/Connection.h"
#include "session/checks/ExamChecks.h"
#include "session/checks/ProfileChecks.h"
#include "session/checks/RequestChecks.h"
#include "tests/session/checks/CheckFixture.h"
#include "session/checks/CheckValues.h"

using namespace modGlobals;
using build::InsertRow;

namespace {

const QString kTableVisit = QStringLiteral("2612345B");
const QDateTime kNow = QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0));  // the fixture's server clock

void Request(db::Connection& conn, const QVariantMap& values)
{
    QVariantMap row{{"IDNum", kTableVisit}, {"RevenueID", "LB"}, {"ItemID", "L001"}, {"RequestDate", kNow.addSecs(-600)},
                    {"StationID", "ER"}, {"RecordStatus", ""}};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.insert(it.key(), it.value());
    InsertRow(conn, "STATION..tbNurseCommunicationFile", row);
}

std::function<void(db::Connection&)> RequestRow(const QVariantMap& values)
{
    return [values](db::Connection& conn) { Request(conn, values); };
}

std::function<void(db::Connection&)> Rows(const char* table, QList<QVariantMap> rows)
{
    return [table, rows](db::Connection& conn) {
        for (const QVariantMap& row : rows)
            InsertRow(conn, QString::fromLatin1(table), row);
    };
}

// The Routine and STAT buttons after the preset, starting from Routine selected and both enabled.
QVariant StatButtonsAfterPreset(const QString& examCode)
{
    QWidget window;
    QRadioButton routine(&window);
    QRadioButton stat(&window);
    routine.setChecked(true);
    SetLabStatOption(examCode, routine, stat);
    if (routine.isChecked() && !stat.isChecked())
        return QStringLiteral("buttons unchanged");
    return QStringLiteral("%1 %2").arg(routine.isChecked() ? "Routine" : "-", stat.isChecked() ? "STAT" : "-");
}

const QList<CheckCase>& RequestCheckCases()
{
    static const QList<CheckCase> cases = {
        {"WarnPendingExamRequest", RequestRow({}), [] { return QVariant(WarnPendingExamRequest(kTableVisit, "L001", "LB")); },
         "True", {ui::Button::Ok}},
        {"ConfirmExamPostedToday", RequestRow({{"RecordStatus", "X"}, {"ProcessDate", kNow.addSecs(-300)}}),
         [] { return QVariant(ConfirmExamPostedToday(kTableVisit, "L001", "LB")); }, "True", {ui::Button::No}},
        {"ConfirmItemPostedToday",
         Rows("BILLING..tbBillOPDailyOut",
              {{{"IDNum", kTableVisit}, {"RefNum", "C1001T"}, {"RevenueID", "CS"}, {"ItemID", "S0002"}, {"TransDate", kNow.addSecs(-60)}}}),
         [] { return QVariant(ConfirmItemPostedToday(kTableVisit, "S0002", "CS")); }, "True", {ui::Button::No}},
        {"GetExamProfileList",
         Rows("BUILD_FILE..tbCoLabProfile", {{{"ProfileID", "P001"}, {"LabExamID", "L013"}}, {{"ProfileID", "P001"}, {"LabExamID", "L014"}}}),
         [] {
             QTableWidget members(1, 5);
             return QVariant(GetExamProfileList("P001", members));
         },
         "True"},
        {"GetLabExamMaxQty",
         Rows("BUILD_FILE..tbCoLabExam", {{{"LabExamID", "L050"}, {"Isprocedure", 1}, {"Openquantity", 1}, {"MaxQty", 2}}}),
         [] { return QVariant(GetLabExamMaxQty(" L050 ")); }, "2"},
        {"GetXrayExamMaxQty",
         Rows("BUILD_FILE..tbCoXrayExam", {{{"XrayExamID", "X030"}, {"Isprocedure", 1}, {"Openquantity", 1}, {"MaxQty", 3}}}),
         [] { return QVariant(GetXrayExamMaxQty("X030")); }, "3"},
        {"GetUltraExamMaxQty",
         Rows("BUILD_FILE..tbCoultraExam", {{{"UltraExamID", "U010"}, {"Isprocedure", 1}, {"Openquantity", 1}, {"MaxQty", 4}}}),
         [] { return QVariant(GetUltraExamMaxQty("U010")); }, "4"},
        {"GetLabExamSpecimen",
         [](db::Connection& conn) {
             InsertRow(conn, "BUILD_FILE..tbCoSpecimen", {{"SpecimenID", "S02"}, {"Specimen", "SERUM"}});
             InsertRow(conn, "BUILD_FILE..tbCoLabExamSpecimen", {{"LabExamID", "L012"}, {"SpecimenID", "S02"}});
         },
         [] {
             QString code;
             return QVariant(GetLabExamSpecimen("L012", code));
         },
         "SERUM"},
        {"SetLabStatOption", Rows("BUILD_FILE..tbCoLabExam", {{{"LabExamID", "L060"}, {"stat", "Y"}}}),
         [] { return StatButtonsAfterPreset("L060"); }, "- STAT"},
        {"ShowRequestStatusMessage", RequestRow({{"RequestNum", 7}, {"StationID", "2F"}}),
         [] {
             QString item = QStringLiteral("CBC");
             return QVariant(ShowRequestStatusMessage(" 7 ", item));
         },
         "True", {ui::Button::Ok}},
        {"IsDepartmentCleared",
         Rows("STATION..tbNurseDepartmentClearance", {{{"IDNum", kTableVisit}, {"RevenueID", "PH"}, {"ClearDate", kNow}}}),
         [] { return QVariant(IsDepartmentCleared(kTableVisit, "PH")); }, "True"},
        {"HasOpenNurseRequest", RequestRow({{"RecordStatus", " "}}), [] { return QVariant(HasOpenNurseRequest(kTableVisit)); },
         "True"},
        {"HasPendingDischargeNotice", Rows("STATION..tbNurseDischargeNotice", {{{"IDNUM", kTableVisit}, {"RECORDSTATUS", "P"}}}),
         [] { return QVariant(HasPendingDischargeNotice(" " + kTableVisit)); }, "True"},
        {"HasActiveCashAssessment", Rows("BILLING..tbCashAssessment", {{{"IDNum", kTableVisit}, {"AssessNum", "ER1001"}}}),
         [] { return QVariant(HasActiveCashAssessment(kTableVisit)); }, "True"},
        {"HasUnpaidAssessments",
         Rows("BILLING..tbCashAssessment", {{{"IDNum", kTableVisit}, {"AssessNum", "ER1001"}, {"StationID", "ER"}, {"RecordStatus", ""}}}),
         [] { return QVariant(HasUnpaidAssessments(kTableVisit, "ER")); }, "True"},
        {"HasPendingReturnRequests",
         Rows("INVENTORY..TBPHARMACOMMUNICATION", {{{"IDNum", kTableVisit}, {"RevenueID", "PC"}, {"ItemID", "M0004"}, {"RecordStatus", ""}}}),
         [] { return QVariant(HasPendingReturnRequests(kTableVisit)); },
         "True", {ui::Button::Ok}},
        {"CommunicationToInclude", RequestRow({{"RequestNum", 12}, {"toinclude", 1}}),
         [] { return QVariant(CommunicationToInclude("12")); }, "True"},
        {"HasNotAdministeredMeds",
         RequestRow({{"RevenueID", "PH"}, {"ItemID", "M0004"}, {"Quantity", 2}, {"RecordStatus", "X"},
                     {"ProcessDate", kNow.addSecs(-3600)}, {"Administered", 0}}),
         [] { return QVariant(HasNotAdministeredMeds(kTableVisit, "M0004", 2)); }, "True"},
    };
    return cases;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(RequestChecks, CheckTableTest, ::testing::ValuesIn(RequestCheckCases()), CaseName);

TEST(RequestCheckTable, HasOneCasePerCheckThatAsksTheDatabase)
{
    ExpectOneCasePerRule(RequestCheckCases(), checks::RequestChecks());
}
