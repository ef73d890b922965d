#include <QLineEdit>
#include <QTableView>

#include "chart/ordering/BasketPricing.h"
#include "requests/entry/frmRequest.h"
#include "session/mainwindow/FamilyComponents.h"
#include "requests/pickers/frmExamPicker.h"
#include "tests/chart/OrderingFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using chart::DepartmentOpens;
using orders::DepartmentList;

// What each department line opens, and what a refusal of it says.
TEST(OtherDepartments, EachCodeOpensItsOwnWindowWithItsCaptionAndRefusal)
{
    struct Case {
        const char* code;
        DepartmentOpens opens;
        DepartmentList picker;
        const char* clearedName;
        const char* requestCaption;  // nullptr: the line's name
        const char* phrase;
    };
    const Case cases[] = {
        {"PT", DepartmentOpens::Picker, DepartmentList::PT, "Physical Therapy", nullptr, "for ( Physical Therapy Charges ) "},
        {"CT", DepartmentOpens::Picker, DepartmentList::CT, "CT-Scan ", "CT Request Entry", "for ( CT-SCAN Charges ) "},
        {"NU", DepartmentOpens::Picker, DepartmentList::Nuclear, "Nuclear Medicine", nullptr, "for ( Nuclear Charges ) "},
        {"NE", DepartmentOpens::Picker, DepartmentList::Neurology, "Neurology", nullptr, nullptr},
        {"HS", DepartmentOpens::Picker, DepartmentList::HeartStation, "Heart Station", nullptr, "for ( Heart Station Charges ) "},
        {"AU", DepartmentOpens::Picker, DepartmentList::Audiometry, "Audiometry", nullptr,
         "for ( Audiometry Charges ) by the Credit & Collection Officer. "},
        {"PA", DepartmentOpens::Picker, DepartmentList::Pulmonary, "Pulmonary", nullptr, "for ( Pulmonary Charges ) "},
        {"MI", DepartmentOpens::RequestWindow, DepartmentList::PT, "MAGNETIC RESONANCE IMAGING", "MRI Request Entry", nullptr},
        {"MR", DepartmentOpens::RequestWindow, DepartmentList::PT, "MAGNETIC RESONANCE IMAGING", "MRI Request Entry", nullptr},
        {"WC", DepartmentOpens::RequestWindow, DepartmentList::PT, "CENTRE FOR WOMEN", "Centre for Women Request Entry", nullptr},
        {"OR", DepartmentOpens::RequestWindow, DepartmentList::PT, "Operating Room", "Operating Room", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString line = orders::DepartmentLine(QStringLiteral("Operating Room"), QLatin1String(c.code));
        const chart::OtherDepartmentRules& rules = chart::OtherDepartmentOf(QLatin1String(c.code));
        EXPECT_EQ(rules.opens, c.opens);
        if (c.opens == DepartmentOpens::Picker) {
            EXPECT_EQ(rules.picker, c.picker);
        }
        EXPECT_EQ(chart::DepartmentName(rules, line), QLatin1String(c.clearedName));
        if (c.requestCaption) {
            EXPECT_EQ(chart::RequestCaption(rules, line), QLatin1String(c.requestCaption));
        }
        EXPECT_EQ(rules.flag == nullptr, c.phrase == nullptr);
        if (c.phrase) {
            EXPECT_TRUE(QLatin1String(rules.cashBasisPhrase).startsWith(QLatin1String(c.phrase)));
        }
    }
    EXPECT_EQ(QLatin1String(chart::OtherDepartmentOf(QStringLiteral("AU")).cashBasisClosing),
              QLatin1String("Please refer to Credit & Collection Department for further instructions."));
}

class DepartmentOrderingTest : public OrderingTest {
protected:
    // The window a ticked department line opened: its name, caption, department and VA flag.
    struct Opened {
        QString window;
        QString caption;
        QString department;
        bool vaPatient = false;
    };
    void ExpectWindow(const QString& name, Opened& opened)
    {
        Ui().OnModal(name, [&opened, name](QDialog& dialog) {
            opened.window = name;
            opened.caption = dialog.windowTitle();
            if (auto* request = qobject_cast<frmRequest*>(&dialog)) {
                opened.department = request->txtDept->text();
                opened.vaPatient = request->VAPatient;
            } else if (auto* picker = qobject_cast<frmExamPicker*>(&dialog)) {
                opened.department = picker->txtDepartment->text();
                opened.vaPatient = picker->Visit.VAPatient;
                picker->cmdExit_Click();
            }
        });
    }
};

TEST_F(DepartmentOrderingTest, ATickedDepartmentOpensItsPickerOrTheRequestWindowWithTheChartsVaFlag)
{
    chart::frmFinal& chart = OpenVisit();
    chart.IsVAPatient = true;
    orders::CatalogueListModel& others = chart.OthersList();

    Opened ct;
    ExpectWindow(QStringLiteral("frmCTfile"), ct);
    Click(others, QStringLiteral("CT"));
    EXPECT_EQ(ct.caption, QStringLiteral("CT Scan Examinations"));
    EXPECT_EQ(ct.department, others.Line(LineOf(others, QStringLiteral("CT"))));
    EXPECT_TRUE(ct.vaPatient);
    EXPECT_FALSE(Ticked(others, QStringLiteral("CT")));  // unticked by the picker's exit

    Opened mri;
    ExpectWindow(QStringLiteral("frmRequest"), mri);
    Click(others, QStringLiteral("MI"));
    EXPECT_EQ(mri.caption, QStringLiteral("MRI Request Entry"));
    EXPECT_EQ(mri.department, QStringLiteral("MI"));
    EXPECT_TRUE(mri.vaPatient);
    EXPECT_FALSE(Ticked(others, QStringLiteral("MI")));  // the request window's line comes back unticked

    // With the search switch on, CT is asked for through the request window too.
    SetSwitch(QStringLiteral("ERSearchOtherExamRequests"), QStringLiteral("1"));
    chart.IsVAPatient = false;
    Opened search;
    ExpectWindow(QStringLiteral("frmRequest"), search);
    Click(others, QStringLiteral("CT"));
    EXPECT_EQ(search.caption, QStringLiteral("CT Request Entry"));
    EXPECT_FALSE(search.vaPatient);
    EXPECT_FALSE(Ticked(others, QStringLiteral("CT")));
    EXPECT_TRUE(Ui().PendingModals().isEmpty());
}

// Only an admission's own flags refuse a department; an ER visit passes whatever admission the patient
// component still holds from an earlier look-up.
TEST_F(DepartmentOrderingTest, ADepartmentFlagRefusesAnAdmissionOnlyWithItsOwnPhrase)
{
    const QString otherPerson = build::AddPatient(Db());
    const QString other = build::AddAdmission(Db(), {.HospNum = otherPerson, .patient2 = {{"OkeyCT", 0}, {"OkeyHS", 0}, {"OkeyAU", 0}}});
    session::App().components.PatientSearch(PickKeyForTests())->ValidateAdmission(other);
    chart::frmFinal& chart = OpenVisit();
    Opened ct;
    ExpectWindow(QStringLiteral("frmCTfile"), ct);
    Click(chart.OthersList(), QStringLiteral("CT"));
    EXPECT_EQ(ct.window, QStringLiteral("frmCTfile"));
    session::FormInstance<chart::frmFinal>::Unload();

    auto& current = session::App().patient.CurrentPatient(PickKeyForTests());
    current.IdNum = other;
    current.PatientType = QStringLiteral("I");
    chart::frmFinal& admission = Open(otherPerson, other);
    Ok(3);
    for (const char* code : {"HS", "AU", "CT"})
        Click(admission.OthersList(), QLatin1String(code));
    const QString billing = QStringLiteral("Please advise the patient/watcher to see the Billing staff immediately for further instructions.");
    EXPECT_EQ(BoxTexts(),
              (QStringList{QStringLiteral("The patient's account has been placed under cash basis for ( Heart Station Charges ) by the "
                                          "Billing Officer. ") + billing,
                           QStringLiteral("The patient's account has been placed under cash basis for ( Audiometry Charges ) by the Credit "
                                          "& Collection Officer. Please refer to Credit & Collection Department for further instructions."),
                           QStringLiteral("The patient's account has been placed under cash basis for ( CT-SCAN Charges ) by the "
                                          "Billing Officer. ") + billing}));
    for (const char* code : {"HS", "AU", "CT"})
        EXPECT_FALSE(Ticked(admission.OthersList(), QLatin1String(code))) << code;
}

TEST_F(DepartmentOrderingTest, ARefusedDepartmentLineIsUntickedAgainClosedAccountIncluded)
{
    chart::frmFinal& chart = OpenVisit({.visit = {.outPatient = {{"BillingDate", FixedNow()}}}});
    Ok();
    Click(chart.OthersList(), QStringLiteral("NE"));
    EXPECT_FALSE(Ticked(chart.OthersList(), QStringLiteral("NE")));
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].startsWith(QStringLiteral("The patient's account has already been closed.")));

    session::FormInstance<chart::frmFinal>::Unload();
    chart::frmFinal& open = OpenVisit();
    SetRights(QStringLiteral("|3"));
    Ok();
    Click(open.OthersList(), QStringLiteral("HS"));
    EXPECT_FALSE(Ticked(open.OthersList(), QStringLiteral("HS")));
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Sorry, you don't have access right to request exams."));
}

// The search buttons give the request window the chart's VA flag at every opening.
TEST_F(DepartmentOrderingTest, TheSearchButtonsOpenTheRequestWindowForTheirDepartment)
{
    chart::frmFinal& chart = OpenVisit();
    const struct {
        void (chart::frmFinal::*click)();
        const char* caption;
        const char* department;
        bool va;
    } buttons[] = {{&chart::frmFinal::cmdLabMore_Click, "Laboratory Request Entry", "LB", true},
                   {&chart::frmFinal::cmdUltraMore_Click, "Ultrasound Request Entry", "US", false},
                   {&chart::frmFinal::cmdXrayMore_Click, "Xray Request Entry", "XR", true}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.caption);
        chart.IsVAPatient = button.va;
        Opened opened;
        ExpectWindow(QStringLiteral("frmRequest"), opened);
        (chart.*button.click)();
        EXPECT_EQ(opened.caption, QLatin1String(button.caption));
        EXPECT_EQ(opened.department, QLatin1String(button.department));
        EXPECT_EQ(opened.vaPatient, button.va);
    }
}

// Deleting a basket row gives its exam back to the list it came from, wherever that line now stands, and
// takes the profile's member rows with it.
TEST_F(DepartmentOrderingTest, DeletingARowUnticksTheLineItCameFromAndNothingElse)
{
    chart::frmFinal& chart = OpenVisit();
    Continue();
    Click(chart.LaboratoryList(), QStringLiteral("P001"));
    Continue();
    Click(chart.XrayList(), QStringLiteral("X001"));
    // A picker's row, and one the request window copied in.
    orders::CatalogueListModel& ct = orders::ExamList(DepartmentList::CT);
    ASSERT_GT(ct.Count(), 0);
    ct.SetTicked(0, true);
    orders::OrderRow picked;
    picked.Dept = QStringLiteral("CT");
    picked.Code = QStringLiteral("CT001");
    picked.Description = QStringLiteral("Ct scan, head");
    picked.List = QStringLiteral("lstListCT");
    picked.String = ct.Line(0);
    Basket().Add(picked);
    orders::OrderRow copied;
    copied.Dept = QStringLiteral("MI");
    copied.Code = QStringLiteral("MI001");
    copied.Description = QStringLiteral("MRI, BRAIN (PLAIN)");
    Basket().Add(copied);
    ASSERT_EQ(BasketCodes(), (QStringList{"P001", "X001", "CT001", "MI001"}));

    const auto remove = [&](const QString& code, ui::Button answer) {
        for (int row = 0; row < Basket().Count(); ++row)
            if (Basket().Row(row).Code == code)
                chart.mshflexOrders->setCurrentIndex(Basket().index(row, orders::kBasketCode));
        Ui().Answer(answer);
        chart.cmdDelete_Click();
    };
    remove(QStringLiteral("X001"), ui::Button::No);
    EXPECT_EQ(BasketCodes().size(), 4);
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("This transaction will remove CHEST PA from the list. \r\n\r\nAre you sure you want to continue?"));

    remove(QStringLiteral("P001"), ui::Button::Yes);
    EXPECT_FALSE(Ticked(chart.LaboratoryList(), QStringLiteral("P001")));
    EXPECT_TRUE(ProfileMembers().isEmpty());
    EXPECT_TRUE(Ticked(chart.XrayList(), QStringLiteral("X001")));
    remove(QStringLiteral("CT001"), ui::Button::Yes);
    EXPECT_FALSE(ct.IsTicked(0));
    EXPECT_TRUE(Ticked(chart.XrayList(), QStringLiteral("X001")));
    remove(QStringLiteral("MI001"), ui::Button::Yes);
    EXPECT_EQ(BasketCodes(), QStringList{"X001"});
    remove(QStringLiteral("X001"), ui::Button::Yes);
    EXPECT_FALSE(Ticked(chart.XrayList(), QStringLiteral("X001")));
    EXPECT_TRUE(Basket().IsEmpty());
    EXPECT_EQ(Basket().Count(), 1);

    // The blank row asks nothing.
    const int boxes = int(Ui().Boxes().size());
    chart.mshflexOrders->setCurrentIndex(Basket().index(0, orders::kBasketCode));
    chart.mshflexOrders_DblClick();
    EXPECT_EQ(int(Ui().Boxes().size()), boxes);
}

TEST_F(DepartmentOrderingTest, OfTwoRowsOfOneCodeTheFirstIsTakenOut)
{
    chart::frmFinal& chart = OpenVisit();
    for (const char* remarks : {"FIRST", "SECOND"}) {
        orders::OrderRow row;
        row.Dept = QStringLiteral("LB");
        row.Code = QStringLiteral("L013");
        row.Remarks = QLatin1String(remarks);
        Basket().Add(row);
    }
    chart.CurrentExamCode = QStringLiteral(" L013");
    chart.IsCodeInOrders();
    EXPECT_TRUE(chart.ExamAlreadyOrdered);
    chart.RemoveOrderByCode();
    ASSERT_EQ(Basket().Count(), 1);
    EXPECT_EQ(Basket().Row(0).Remarks, QStringLiteral("SECOND"));
}

}  // namespace

namespace {

// When its header loads again at a new letter (as after a room transfer) the chart prices its basket again,
// each row by the rule of the window that added it: a picker's row as its picker prices it at the chart's
// new letter, a request-window line as that window prices it, and a row whose exam is gone keeps its price.
TEST_F(DepartmentOrderingTest, BasketRowsArePricedAgainByTheWindowThatAddedThem)
{
    chart::frmFinal& chart = OpenVisit();
    session::SetUpCodeSearch();
    session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
    Db().Execute(QStringLiteral("UPDATE BUILD_FILE..tbCoCTExam SET RateH = 5200 WHERE CTExamID = 'CT001'"));
    Db().Execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET RateH = 280 WHERE LabExamID = 'L013'"));
    // Billing has put the visit under an HMO since the chart opened: the next header load gives the letter "H".
    SetSwitch(QStringLiteral("EnableERHMORate"), QStringLiteral("1"));
    const QString hmo = build::AddCompany(Db(), {.Class = "P"});
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = ? WHERE IDNum = ?"), {hmo, idNum});
    chart.LoadPatientHeader();
    ASSERT_EQ(chart.StayValuesOf().RoomClassID, QStringLiteral("H"));
    struct Case {
        const char* list;
        const char* dept;
        const char* code;
        const char* quantity;
        std::optional<QString> amount;
    };
    const Case cases[] = {
        {"lstListCT", "CT", "CT001", "1", QStringLiteral("5200")},
        {"lstListCT", "CT", "CT404", "1", QString()},    // no longer in the catalogue: no price
        {"lstListAudio", "AU", "A001", "1", QString()},  // audiometry prices nothing
        {"", "LB", "L013", "2", QStringLiteral("560")},  // the request window's line: quantity x price
        {"", "MI", "MI001", "1", std::nullopt},          // gone from its catalogue: the row keeps its price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        orders::OrderRow row;
        row.List = QString::fromLatin1(c.list);
        row.Dept = QString::fromLatin1(c.dept);
        row.Code = QString::fromLatin1(c.code);
        row.Qty = QString::fromLatin1(c.quantity);
        const chart::RowPricing rule = chart::RowPricingFor(row.List);
        ASSERT_TRUE(rule);
        EXPECT_EQ(rule(chart, row), c.amount);
    }
}

}  // namespace
