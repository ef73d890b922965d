// Repeat requests, request status, clearance, the requesting doctor and what is open on a visit: the
// messages the user sees and the rows that count.
#include "session/itemgrid/ItemGridModel.h"

#include "session/checks/RequestChecks.h"
#include "session/checks/ValueConversions.h"
#include "tests/session/checks/CheckFixture.h"
#include "session/settings/HospitalSettings.h"

using namespace modGlobals;

namespace {

const QString kVisit = QStringLiteral("2612345B");

class RequestCheckTest : public CheckTest {
protected:
    void Request(const QVariantMap& values)
    {
        AddRequest(With({{"IDNum", kVisit}, {"RevenueID", "LB"}, {"ItemID", "L001"}}, values));
    }
    // A date and time as this workstation writes them.
    static QString Regional(const QDateTime& moment)
    {
        return checks::RegionalDateTime(moment);
    }
};

TEST_F(RequestCheckTest, PendingExamIsToldWithItsRequestDate)
{
    const QDateTime requested = FixedNow().addSecs(-600);
    Request({{"RequestDate", requested}});
    Request({{"ItemID", "L002"}, {"RecordStatus", "R"}});
    Request({{"ItemID", "L003"}, {"RecordStatus", "X"}});
    Request({{"IDNum", "2699999B"}, {"ItemID", "L004"}});

    Ui().Answer(ui::Button::Ok);
    EXPECT_TRUE(WarnPendingExamRequest(" " + kVisit, "L001 ", " LB"));
    EXPECT_FALSE(WarnPendingExamRequest(kVisit, "L001", "XR"));  // another department's exam
    EXPECT_FALSE(WarnPendingExamRequest(kVisit, "L002", "LB"));  // revoked
    EXPECT_FALSE(WarnPendingExamRequest(kVisit, "L003", "LB"));  // processed
    EXPECT_FALSE(WarnPendingExamRequest(kVisit, "L004", "LB"));  // another visit's

    ASSERT_EQ(Ui().Boxes().size(), 1);
    const ui::BoxRecord& box = Ui().Boxes()[0];
    EXPECT_EQ(box.icon, ui::Icon::None);
    EXPECT_EQ(box.buttons, ui::Buttons::OkOnly);
    EXPECT_EQ(box.title, "Message ");
    EXPECT_EQ(box.text, "The same exam had been requested at " + Regional(requested) + "   and it is Pending.");
}

TEST_F(RequestCheckTest, PostedTodayAsksWhetherToRepeat)
{
    const QDateTime processed = FixedNow().addSecs(-300);
    Request({{"RecordStatus", "X"}, {"ProcessDate", processed}});
    Request({{"ItemID", "L002"}, {"RecordStatus", "X"}, {"ProcessDate", FixedNow().addDays(-1)}});
    InsertRow(QStringLiteral("BILLING..tbBillOPDailyOut"),
              {{"IDNum", kVisit}, {"RefNum", "C1001T"}, {"RevenueID", "CS"}, {"ItemID", "S0002"}, {"TransDate", processed}});

    Ui().Answer(ui::Button::No);
    EXPECT_TRUE(ConfirmExamPostedToday(kVisit, "L001", "LB"));
    Ui().Answer(ui::Button::Yes);
    EXPECT_FALSE(ConfirmExamPostedToday(kVisit, "L001", "LB"));
    EXPECT_FALSE(ConfirmExamPostedToday(kVisit, "L002", "LB"));  // processed yesterday
    Ui().Answer(ui::Button::No);
    EXPECT_TRUE(ConfirmItemPostedToday(kVisit, "S0002", "CS"));

    ASSERT_EQ(Ui().Boxes().size(), 3);
    EXPECT_EQ(Ui().Boxes()[0].text, "This request has been PROCESSED TODAY AT " + Regional(processed) +
                                        ". Do you wish to REPEAT it ?");
    EXPECT_EQ(Ui().Boxes()[2].text, "This Item has been POSTED TODAY AT " + Regional(processed) +
                                         ". Do you wish to REPEAT it ?");
    for (const ui::BoxRecord& box : Ui().Boxes()) {
        EXPECT_EQ(box.icon, ui::Icon::Critical);
        EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(box.title, "Message ");
    }
}

TEST_F(RequestCheckTest, RequestStatusTellsWhyARequestCannotBeRevoked)
{
    Request({{"RequestNum", 1}});
    Request({{"RequestNum", 2}, {"RecordStatus", "R"}, {"RevokeBy", "NURSE2"},
             {"RevokeDate", QDateTime(QDate(2026, 12, 14), QTime(9, 20, 0))}});
    Request({{"RequestNum", 3}, {"RecordStatus", "X"}, {"ProcessBy", "LABTECH1"},
             {"ProcessDate", QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9))}});
    Request({{"RequestNum", 4}, {"StationID", "2F"}, {"RecordStatus", "R"}});
    Request({{"RequestNum", 5}, {"StationID", "2F"}});

    struct Case {
        const char* what;
        const char* requestNum;
        bool revokeOtherStation;
        const char* itemBefore;
        bool refused;
        const char* itemAfter;
        const char* message;  // nullptr: none
    };
    const Case cases[] = {
        {"no such request", "99", false, "", false, "", nullptr},
        {"open, the station's own", "1", false, "CBC", false, "CBC", nullptr},
        {"found with no item text", " 1 ", false, "", false, "Item(s)/exam(s) requested", nullptr},
        {"revoked", "2", false, "CBC", true, "CBC", "CBC has been revoked by: NURSE2 at 12/14/2026 09:20:00 AM"},
        {"processed", "3", false, "", true, "Item(s)/exam(s) requested",
         "Item(s)/exam(s) requested has been processed by: LABTECH1 at 03/07/2026 02:05:09 PM"},
        {"another station's, even when revoked", "4", false, "CBC", true, "CBC",
         "You can't revoke CBC requested from station: 2F"},
        {"another station's, allowed and revoked", "4", true, "CBC", true, "CBC", "CBC has been revoked by:  at "},
        {"another station's, allowed and open", "5", true, "CBC", false, "CBC", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session::SiteSettings().ERRevokeOtherStation = c.revokeOtherStation;
        const qsizetype before = Ui().Boxes().size();
        if (c.message)
            Ui().Answer(ui::Button::Ok);
        QString item = QString::fromLatin1(c.itemBefore);
        EXPECT_EQ(ShowRequestStatusMessage(QString::fromLatin1(c.requestNum), item), c.refused);
        EXPECT_EQ(item, c.itemAfter);
        ASSERT_EQ(Ui().Boxes().size(), before + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(Ui().Boxes().last().text, c.message);
            EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Information);
            EXPECT_EQ(Ui().Boxes().last().title, "Notification");
        }
    }
}

TEST_F(RequestCheckTest, ClearanceNeedsAClearDate)
{
    InsertRow(QStringLiteral("STATION..tbNurseDepartmentClearance"), {{"IDNum", kVisit}, {"RevenueID", "PH"}, {"ClearDate", FixedNow()}});
    InsertRow(QStringLiteral("STATION..tbNurseDepartmentClearance"), {{"IDNum", kVisit}, {"RevenueID", "LB"}, {"ClearDate", QVariant()}});
    EXPECT_TRUE(IsDepartmentCleared(kVisit + " ", " PH"));
    EXPECT_FALSE(IsDepartmentCleared(kVisit, "LB"));
    EXPECT_FALSE(IsDepartmentCleared(kVisit, "CS"));
}

TEST_F(RequestCheckTest, OnlyPendingAndFinalDischargeNoticesCount)
{
    InsertRow(QStringLiteral("STATION..tbNurseDischargeNotice"), {{"IDNUM", "2600001B"}, {"RECORDSTATUS", "F"}});
    InsertRow(QStringLiteral("STATION..tbNurseDischargeNotice"), {{"IDNUM", "2600002B"}, {"RECORDSTATUS", "P"}});
    InsertRow(QStringLiteral("STATION..tbNurseDischargeNotice"), {{"IDNUM", "2600003B"}, {"RECORDSTATUS", "R"}});
    EXPECT_TRUE(HasPendingDischargeNotice("2600001B"));
    EXPECT_TRUE(HasPendingDischargeNotice(" 2600002B "));
    EXPECT_FALSE(HasPendingDischargeNotice("2600003B"));
}

TEST_F(RequestCheckTest, OpenRequestsAndAssessmentsOfTheVisit)
{
    Request({{"RecordStatus", "X"}});
    Request({{"ItemID", "L002"}, {"RecordStatus", "R"}});
    EXPECT_FALSE(HasOpenNurseRequest(kVisit));
    Request({{"ItemID", "L003"}, {"RecordStatus", QVariant()}});
    EXPECT_TRUE(HasOpenNurseRequest(kVisit));

    InsertRow(QStringLiteral("BILLING..tbCashAssessment"), {{"IDNum", kVisit}, {"AssessNum", "ER1"}, {"RecordStatus", "R"}});
    EXPECT_FALSE(HasActiveCashAssessment(kVisit));
    InsertRow(QStringLiteral("BILLING..tbCashAssessment"), {{"IDNum", kVisit}, {"AssessNum", "ER2"}, {"RecordStatus", QVariant()}});
    EXPECT_TRUE(HasActiveCashAssessment(kVisit));
}

TEST_F(RequestCheckTest, UnpaidAssessmentsAreTheStationsOwnThatStandUnpaid)
{
    const auto assessment = [&](const char* number, const char* station, const QVariant& status, const QVariant& receipt) {
        InsertRow(QStringLiteral("BILLING..tbCashAssessment"), {{"IDNum", kVisit}, {"AssessNum", number}, {"StationID", station},
                                                               {"RecordStatus", status}, {"ORNumber", receipt}});
    };
    assessment("ER1", "ER", "", "OR-1001");
    assessment("ER2", "ER", "R", QVariant());
    assessment("ER3", "2F", "", QVariant());
    EXPECT_FALSE(HasUnpaidAssessments(kVisit, "ER"));
    assessment("ER4", "ER", QVariant(), QVariant());
    EXPECT_TRUE(HasUnpaidAssessments(kVisit, "ER"));
}

TEST_F(RequestCheckTest, PendingReturnsOfTheChartVisitHoldTheDischargeOrder)
{
    InsertRow(QStringLiteral("INVENTORY..TBPHARMACOMMUNICATION"), {{"IDNum", kVisit}, {"RevenueID", "PC"}, {"RecordStatus", "R"}});
    InsertRow(QStringLiteral("INVENTORY..TBPHARMACOMMUNICATION"), {{"IDNum", "2699999B"}, {"RevenueID", "PC"}, {"RecordStatus", ""}});
    // No visit: nothing is found.
    EXPECT_FALSE(HasPendingReturnRequests(QString()));
    EXPECT_FALSE(HasPendingReturnRequests(kVisit + " "));

    InsertRow(QStringLiteral("INVENTORY..TBPHARMACOMMUNICATION"), {{"IDNum", kVisit}, {"RevenueID", "CC"}, {"RecordStatus", QVariant()}});
    Ui().Answer(ui::Button::Ok);
    EXPECT_TRUE(HasPendingReturnRequests(kVisit + " "));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Information);
    EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
    EXPECT_EQ(Ui().Boxes()[0].text,
              "You can't send discharge order at this time. There are still pending requests for returned items.");
}

TEST_F(RequestCheckTest, MedicineIssuedButNotGivenInTheLastDays)
{
    const auto issued = [&](const char* item, const QDateTime& when, const QVariant& given) {
        Request({{"RevenueID", "PH"}, {"ItemID", item}, {"Quantity", 2}, {"RecordStatus", "X"}, {"ProcessDate", when},
                 {"Administered", given}});
    };
    issued("M0004", FixedNow().addSecs(-3600), 0);
    issued("M0003", FixedNow().addSecs(-3600), 1);
    issued("M0001", FixedNow().addDays(-3), QVariant());
    EXPECT_TRUE(HasNotAdministeredMeds(kVisit, "M0004", 2));
    EXPECT_FALSE(HasNotAdministeredMeds(kVisit, "M0003", 2));
    EXPECT_FALSE(HasNotAdministeredMeds(kVisit, "M0001", 2));  // issued before the last two days
    EXPECT_FALSE(HasNotAdministeredMeds(kVisit, "M0009", 2));  // never issued: Unused is Null
}

TEST_F(RequestCheckTest, CommunicationToIncludeReadsTheRequestsFlag)
{
    Request({{"RequestNum", 21}, {"toinclude", 1}});
    Request({{"RequestNum", 22}, {"toinclude", QVariant()}});
    EXPECT_TRUE(CommunicationToInclude("21"));
    EXPECT_FALSE(CommunicationToInclude("22"));
}

TEST_F(RequestCheckTest, RequestingDoctorIsAskedForTheERAndTheNamedDepartment)
{
    const auto grid = [](const QStringList& departments) {
        auto lines = std::make_unique<itemgrid::ItemGridModel>();
        lines->Reset(QStringLiteral("#|Dept|Code|Item"), 4);
        for (int row = 1; row <= departments.size(); ++row) {
            if (row > 1)
                lines->AddItem();
            lines->SetTextMatrix(row, 1, departments[row - 1]);
        }
        return lines;
    };
    struct Case {
        const char* what;
        const char* named;  // switch ERRevenueForRequestingDoctor
        QStringList departments;
        bool asks;
    };
    const Case cases[] = {
        {"an ER line", "", {"LB", " ER "}, true},
        {"no switch, blank lines", "", {"LB", "", "  "}, false},
        {"the named department", "OR", {"LB", "OR"}, true},
        {"the named department in other letters", "OR", {"or"}, false},
        {"lower-case er", "", {"er"}, false},
        {"a blank line with a department named", "OR", {""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSwitch(QStringLiteral("ERRevenueForRequestingDoctor"), QString::fromLatin1(c.named));
        EXPECT_EQ(GridHasRequestingDoctorRevenue(*grid(c.departments)), c.asks);
    }
}

}  // namespace

namespace {

// When the server cannot answer, the discharge guards hold: the error box, then True.
TEST_F(RequestCheckTest, DischargeGuardsHoldWhenTheServerFails)
{
    Db().Execute(QStringLiteral("DROP TABLE BILLING..tbCashAssessment"));
    Db().Execute(QStringLiteral("DROP TABLE INVENTORY..TBPHARMACOMMUNICATION"));

    Ui().Answer(ui::Button::Ok);
    EXPECT_TRUE(HasUnpaidAssessments(kVisit, "ER"));
    Ui().Answer(ui::Button::Ok);
    EXPECT_TRUE(HasPendingReturnRequests(kVisit));

    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_EQ(Ui().Boxes()[0].text, "Invalid object name 'BILLING..tbCashAssessment'.\n\nPlease notify your IT department.");
    EXPECT_EQ(Ui().Boxes()[1].text, "Invalid object name 'INVENTORY..TBPHARMACOMMUNICATION'.\n\nPlease notify your IT department.");
    for (const ui::BoxRecord& box : Ui().Boxes())
        EXPECT_EQ(box.title, "Notification");
}

}  // namespace
