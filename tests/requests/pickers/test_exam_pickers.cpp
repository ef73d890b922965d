#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

#include "requests/details/frmRemarks.h"
#include "requests/pickers/ExamPickers.h"
#include "requests/pickers/frmExamPicker.h"
#include "session/orders/CatalogueLine.h"
#include "session/orders/CatalogueListModel.h"
#include "session/orders/OrderBasket.h"
#include "tests/requests/RequestsFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using orders::DepartmentList;

struct Catalogue {
    DepartmentList list;
    const char* table;
    const char* key;
    const char* nameColumn;
    const char* code;
    double rateA;
    double rateF;
};

// One exam in each picker's catalogue, its special rate apart from its rate A.
const Catalogue kCatalogues[] = {
    {DepartmentList::Audiometry, "tbCoAudioExam", "AudioExamID", "AudioExam", "AU01", 800, 640},
    {DepartmentList::HeartStation, "tbCoHSExam", "HSExamID", "HSExam", "HS001", 350, 281},
    {DepartmentList::Nuclear, "tbCoNucExam", "NucExamID", "NucExam", "NU001", 3800, 3041},
    {DepartmentList::PT, "tbCoPTExam", "PTExamID", "PTExam", "PT001", 500, 401},
    {DepartmentList::Pulmonary, "tbCoRTSExam", "RTSExamID", "RTSExam", "RT001", 250, 201},
    {DepartmentList::CT, "tbCoCTExam", "CTExamID", "CTExam", "CT001", 4500, 3601},
    {DepartmentList::Neurology, "tbCoNeuroExam", "NeuroExamID", "NeuroExam", "NE01", 2500, 2001},
};

// The pickers over a visit, the chart's basket and its other-departments list, with each department's
// line ticked as the chart leaves it when it opens the picker.
class ExamPickerTest : public RequestsTest {
protected:
    void SetUp() override
    {
        RequestsTest::SetUp();
        for (const Catalogue& c : kCatalogues) {
            InsertRow(QStringLiteral("BUILD_FILE..") + QLatin1String(c.table),
                      {{c.key, c.code}, {c.nameColumn, "EXAM OF " + QString::fromLatin1(c.key)}, {"RateA", c.rateA}, {"RateF", c.rateF}});
            const requests::PickerMember& member = requests::MemberOf(c.list);
            orders::ExamList(c.list).SetLines({orders::ExamLine(QStringLiteral("EXAM OF ") + QLatin1String(c.key),
                                                                QLatin1String(member.department), QLatin1String(c.code))});
            departments.AddLine(orders::DepartmentLine(QLatin1String(member.caption), QLatin1String(member.department)));
        }
        for (int i = 0; i < departments.Count(); ++i)
            departments.SetTicked(i, true);
    }
    void TearDown() override
    {
        requests::UnloadExamPickers();
        RequestsTest::TearDown();
    }

    // Opens the picker; while it is up, steps run on it, then its exit button closes it.
    void Open(DepartmentList list, const QString& idNum, const std::function<void(frmExamPicker&)>& steps, bool va = false)
    {
        const requests::PickerMember& member = requests::MemberOf(list);
        const QString line = departments.Line(departments.Find(
            orders::DepartmentLine(QLatin1String(member.caption), QLatin1String(member.department))));
        Ui().OnModal(QLatin1String(member.window), [steps](QDialog& dialog) {
            auto& picker = static_cast<frmExamPicker&>(dialog);
            steps(picker);
            picker.cmdExit->click();
        });
        // The rate letter of the chart that opens the picker.
        requests::OpenExamPicker(list, line, {idNum, QStringLiteral("ER/OPD"), va, QStringLiteral("A")}, {&basket, &departments});
    }
    static void Click(frmExamPicker& picker, int line = 0)
    {
        orders::CatalogueListModel& list = picker.List();
        list.setData(list.index(line), list.IsTicked(line) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    void Continue(bool stat = false)
    {
        Ui().OnModal(QStringLiteral("frmRemarks"), [stat](QDialog& dialog) {
            auto& remarks = static_cast<frmRemarks&>(dialog);
            remarks.Option1[stat ? 1 : 0]->setChecked(true);
            remarks.Command1_Click();
        });
    }
    QString SpecialRateVisit()
    {
        const QString company = build::AddCompany(Db(), {.Class = "S"});
        return build::AddErVisit(Db(), {.visit = {.AccountNum = company}});
    }
    bool DepartmentTicked(DepartmentList list)
    {
        const requests::PickerMember& member = requests::MemberOf(list);
        return departments.IsTicked(
            departments.Find(orders::DepartmentLine(QLatin1String(member.caption), QLatin1String(member.department))));
    }

    orders::OrderBasketModel basket;
    orders::CatalogueListModel departments;
};

// Each member's names, its special rate from its own catalogue (neurology's too), audiometry's row with no
// price but the STAT the nurse chose, and the exit button that unticks the chart's department line.
TEST_F(ExamPickerTest, EachMemberShowsItsOwnNamesPricesFromItsOwnCatalogueAndUnticksItsLineOnExit)
{
    const QString visit = SpecialRateVisit();
    for (const Catalogue& c : kCatalogues) {
        const requests::PickerMember& member = requests::MemberOf(c.list);
        SCOPED_TRACE(member.window);
        basket.Clear();
        Continue(true);
        QString caption, exitCaption, listName, boxName;
        Open(c.list, visit, [&](frmExamPicker& picker) {
            caption = picker.windowTitle();
            exitCaption = picker.cmdExit->text();
            listName = picker.lstList->objectName();
            boxName = picker.txtDepartment->objectName();
            Click(picker);
        });
        EXPECT_EQ(caption, QLatin1String(member.caption));
        EXPECT_EQ(exitCaption, c.list == DepartmentList::Neurology ? QStringLiteral("&Exit") : QStringLiteral("&Close"));
        EXPECT_EQ(listName, orders::ExamListName(c.list));
        EXPECT_EQ(boxName, QLatin1String(member.departmentBox));
        ASSERT_FALSE(basket.IsEmpty());
        const orders::OrderRow& row = basket.Row(0);
        EXPECT_EQ(row.Dept, QLatin1String(member.department));
        EXPECT_EQ(row.Code, QLatin1String(c.code));
        EXPECT_EQ(row.Stat, QStringLiteral("Y"));
        EXPECT_EQ(row.List, listName);
        EXPECT_EQ(row.Amount, member.priced ? QString::number(c.rateF) : QString());
        EXPECT_TRUE(orders::ExamList(c.list).IsTicked(0));  // the tick stays until the chart refills the list
        EXPECT_FALSE(DepartmentTicked(c.list));
    }
}

// At site JXP an admission whose department flag is off may not have a restricted exam; the departments
// without a restriction, other sites and ER visits make no such test.
TEST_F(ExamPickerTest, ARestrictedExamIsRefusedOnlyWhereTheDepartmentRestrictsIt)
{
    for (const Catalogue& c : kCatalogues)
        Db().Execute(QStringLiteral("UPDATE BUILD_FILE..") + QLatin1String(c.table) + QStringLiteral(" SET Unrestricted = 0"));
    const QString person = build::AddPatient(Db());
    const QString admission = build::AddAdmission(
        Db(), {.HospNum = person, .patient2 = {{"OkeyCT", 0}, {"OkeyHS", 0}, {"OkeyPT", 0}, {"OkeyRTS", 0}, {"OkeyNU", 0}, {"OkeyAU", 0}}});
    const QString visit = build::AddErVisit(Db());
    struct Case {
        const char* site;
        bool inPatient;
        DepartmentList list;
        bool refused;
    };
    const Case cases[] = {
        {"JXP", true, DepartmentList::CT, true},         {"JXP", true, DepartmentList::HeartStation, true},
        {"JXP", true, DepartmentList::PT, true},         {"JXP", true, DepartmentList::Pulmonary, true},
        {"JXP", true, DepartmentList::Nuclear, false},   {"JXP", true, DepartmentList::Neurology, false},
        {"JXP", true, DepartmentList::Audiometry, false}, {"JXP", false, DepartmentList::CT, false},
        {"BRLO", true, DepartmentList::CT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + requests::MemberOf(c.list).window + (c.inPatient ? " admission" : " visit"));
        session::App().site.SiteCode = QLatin1String(c.site);
        session::App().patient.CurrentPatient(PickKeyForTests()).PatientType = c.inPatient ? QStringLiteral("I") : QStringLiteral("O");
        basket.Clear();
        orders::ExamList(c.list).SetTicked(0, false);
        if (c.refused)
            Ui().Answer(ui::Button::Ok);
        else
            Continue();
        const int boxes = int(Ui().Boxes().size());
        Open(c.list, c.inPatient ? admission : visit, [](frmExamPicker& picker) { Click(picker); });
        EXPECT_EQ(basket.IsEmpty(), c.refused);
        EXPECT_EQ(orders::ExamList(c.list).IsTicked(0), !c.refused);
        if (c.refused) {
            ASSERT_EQ(int(Ui().Boxes().size()), boxes + 1);
            EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Restricted"));
        }
    }
}

TEST_F(ExamPickerTest, AnExamIsOrderedOnceAndUntickingTakesItsRowOut)
{
    const QString visit = build::AddErVisit(Db());
    Continue();
    Open(DepartmentList::CT, visit, [&](frmExamPicker& picker) {
        Click(picker);
        ASSERT_EQ(basket.Count(), 1);
        EXPECT_EQ(basket.Row(0).Amount, QStringLiteral("4500"));
        // Ticked again while its row stands (the chart left the row): no dialog, no second row.
        picker.List().SetTicked(0, false);
        Click(picker);
        EXPECT_EQ(basket.Count(), 1);
        EXPECT_TRUE(picker.List().IsTicked(0));
        Click(picker);
    });
    EXPECT_TRUE(basket.IsEmpty());
    EXPECT_EQ(basket.Count(), 1);  // the only row blanked
    EXPECT_FALSE(orders::ExamList(DepartmentList::CT).IsTicked(0));
}

TEST_F(ExamPickerTest, ARefusedOrFailedTickLeavesTheLineUntickedAndTheBasketAsItWas)
{
    const QString visit = build::AddErVisit(Db());
    InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
              {{"IDNum", visit}, {"RevenueID", "HS"}, {"ItemID", "HS001"}, {"RequestDate", FixedNow().addSecs(-600)}, {"RecordStatus", ""}});
    Ui().Answer(ui::Button::Ok);
    Open(DepartmentList::HeartStation, visit, [](frmExamPicker& picker) { Click(picker); });
    EXPECT_TRUE(Ui().Boxes().last().text.startsWith(QStringLiteral("The same exam had been requested at ")));

    Ui().OnModal(QStringLiteral("frmRemarks"), [](QDialog&) {});  // closed without Continue
    Open(DepartmentList::PT, visit, [](frmExamPicker& picker) { Click(picker); });

    {
        FailingStatements failing(Db(), QStringLiteral("Nurse_GetExamAmount"));
        Continue();
        Ui().Answer(ui::Button::Ok);
        Open(DepartmentList::Nuclear, visit, [](frmExamPicker& picker) { Click(picker); });
        EXPECT_TRUE(Ui().Boxes().last().text.contains(FailingStatements::Text()));
    }
    EXPECT_TRUE(basket.IsEmpty());
    for (DepartmentList list : {DepartmentList::HeartStation, DepartmentList::PT, DepartmentList::Nuclear})
        EXPECT_FALSE(orders::ExamList(list).IsTicked(0)) << requests::MemberOf(list).window;
}

}  // namespace
