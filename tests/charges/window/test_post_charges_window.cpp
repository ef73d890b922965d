// Post Charges as the chart opens it: the refusals before it shows, what it loads, the visit it follows,
// closing, deleting and clearing lines.
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "session/settings/HospitalSettings.h"
#include "charges/window/PostedChargesModel.h"
#include <QTreeWidget>

#include "tests/charges/PostChargesFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using charges::frmCharge;

class PostChargesWindowTest : public PostChargesTest {};

TEST_F(PostChargesWindowTest, RefusalsBeforeTheWindowShows)
{
    const QString cleared = QStringLiteral("Patient is already cleared by (ER Department). If you have charges to make, notify "
                                           "the Billing staff immediately for further instructions.");
    const QString cash = QStringLiteral("The patient's account has been placed under cash basis for ( ER Charges ) by the "
                                        "Billing Officer. Please advise the patient/watcher to see the Billing staff "
                                        "immediately for further instructions.");
    const QString opdCash = QStringLiteral("The patient's OPD registration is tag as OPD Cash. Please use the Cash Assessment "
                                           "Entry option to enter charges.");
    struct Case {
        const char* what;
        std::function<QString()> visit;
        bool disableERCash;
        QString message;  // empty: the window opens
    };
    const Case cases[] = {
        {"cleared by the ER", [&] { const QString v = AddVisit();
             InsertRow("STATION..tbNurseDepartmentClearance", {{"IDNum", v}, {"RevenueID", "ER"}, {"ClearDate", FixedNow()}});
             return v; }, true, cleared},
        {"cash basis", [&] { const QString v = AddVisit(); InsertRow("PATIENT_DATA..tbPatient2", {{"IDNum", v}, {"OkeyER", 0}});
             return v; }, false, cash},
        {"cash basis, cash checks off", [&] { const QString v = AddVisit();
             InsertRow("PATIENT_DATA..tbPatient2", {{"IDNum", v}, {"OkeyER", 0}}); return v; }, true, {}},
        {"OPD cash", [&] { return build::AddErVisit(Db(), {.PatientClassification = "W"}); }, false, opdCash},
        {"OPD cash, cash checks off", [&] { return build::AddErVisit(Db(), {.PatientClassification = "W"}); }, true, {}},
        {"a pay patient's visit", [&] { return AddVisit(); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmCharge::Unload();
        const QString visit = c.visit();
        Db().Execute("DELETE FROM STATION..tbNursing_Settings");
        InsertRow("STATION..tbNursing_Settings", {{"DisableERCash", c.disableERCash ? 1 : 0}});
        LoadHospitalSettings();
        const qsizetype before = Ui().Boxes().size();
        if (!c.message.isEmpty())
            Ui().Answer(ui::Button::Ok);
        charges::OpenChargePosting(HeaderOf(visit));
        if (c.message.isEmpty()) {
            EXPECT_EQ(Ui().Boxes().size(), before);
            ASSERT_TRUE(frmCharge::Loaded());
            EXPECT_EQ(Form().txtId->text(), visit);
        } else {
            ASSERT_EQ(Ui().Boxes().size(), before + 1);
            EXPECT_EQ(Ui().Boxes().last().text, c.message);
            EXPECT_FALSE(frmCharge::Loaded());
        }
    }
}

TEST_F(PostChargesWindowTest, OpensWithTheDepartmentsTheHeaderAndThePostedList)
{
    InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", idNum}, {"RefNum", "C1000T"}, {"RevenueID", "ER"}, {"ItemID", "E001"},
                                            {"Quantity", 1}, {"Amount", 800}, {"TransDate", FixedNow().addSecs(-600)}, {"UserID", "ERTEST"}});
    InsertRow("INVENTORY..tbInvStockcard", {{"IDNum", idNum}, {"RefNum", "C1000T"}, {"RevenueID", "PH"}, {"ItemId", "M0001"},
                                            {"LocationID", "20"}, {"Quantity", 2}, {"Amount", 12}, {"TransDate", FixedNow().addSecs(-300)}});
    InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", AddVisit()}, {"RefNum", "C1001T"}, {"RevenueID", "ER"}, {"ItemID", "E002"}});
    frmCharge& form = Open();
    EXPECT_EQ(form.windowTitle(), "POST CHARGES");
    EXPECT_EQ(form.lblDeptCode->text(), "ER");
    QStringList departments;
    for (int i = 0; i < form.lvwDepartments->topLevelItemCount(); ++i)
        departments << form.lvwDepartments->topLevelItem(i)->text(0) + "=" + form.lvwDepartments->topLevelItem(i)->text(1);
    EXPECT_EQ(departments, QStringList({"CS=CENTRAL SUPPLY", "ER=EMERGENCY ROOM", "HS=HEART STATION", "MD=DOCTORS FEES",
                                        "OX=OXYGEN", "PH=PHARMACY", "SN=SPECIAL NURSE"}));
    EXPECT_EQ(form.txtPatient->text(), "SANTOS, JUAN REYES");
    EXPECT_EQ(form.txtPno->text(), hospNum);
    ASSERT_EQ(form.postedCharges->rowCount(), 2);
    EXPECT_EQ(form.postedCharges->Text(0, 3), "SUTURING, SIMPLE");
    EXPECT_EQ(form.postedCharges->Text(1, 3), "PARACETAMOL");
    EXPECT_EQ(form.postedCharges->Text(1, 6), "C1000T");
    EXPECT_EQ(form.mshflexList->model()->headerData(6, Qt::Horizontal).toString(), "ChargeSlip #");
    // Every column shown past it (the posting's time and user) has a heading: its field's name.
    for (int column = 7; column < form.postedCharges->columnCount(); ++column) {
        if (!form.mshflexList->isColumnHidden(column) && form.mshflexList->columnWidth(column) > 0) {
            EXPECT_FALSE(form.mshflexList->model()->headerData(column, Qt::Horizontal).toString().trimmed().isEmpty()) << column;
        }
    }
    EXPECT_TRUE(form.txtMessage->isHidden());
    EXPECT_TRUE(form.mshflexList->isEnabled());
    EXPECT_EQ(Line(1), "|||||");
    EXPECT_TRUE(form.cmdCDF->isHidden());

    Open(AddVisit());  // nothing typed: no question, the new visit's empty list
    EXPECT_FALSE(form.txtMessage->isHidden());
    EXPECT_EQ(form.postedCharges->rowCount(), 2);
    EXPECT_EQ(form.postedCharges->Text(0, 3), "");
    EXPECT_FALSE(form.mshflexList->isEnabled());
}

// Typed lines belong to the visit they were typed for: opening for another visit asks before clearing
// them, and the VA flag and the CDF button follow the window's visit, not the Patient List's pick.
TEST_F(PostChargesWindowTest, AnotherVisitAsksBeforeTypedLinesAreCleared)
{
    SetSwitch("VAMarkUp", "1");
    const QString other = AddVisit();
    const QString otherHospNum = Db().Open("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {other}).Text(0);
    InsertRow("BILLING..tbParsCDFTransaction", {{"HospNum", otherHospNum}, {"TransType", "F"}, {"Amount", 5000}});
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = other;  // the list's pick is not the window's visit
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = otherHospNum;
    Open();
    EXPECT_TRUE(Form().cmdCDF->isHidden());
    Item(1, "ER", "E001");
    ASSERT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");

    Ui().Answer(ui::Button::No);
    Open(other);
    EXPECT_EQ(BoxTexts().last(), "Entered data will be cleared. Do you want to continue?");
    EXPECT_EQ(Form().txtId->text(), idNum);
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");

    Open();  // the same visit again: no question, the lines stay
    EXPECT_EQ(BoxTexts().size(), 1);
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");

    Ui().Answer(ui::Button::Yes);
    Open(other);
    EXPECT_EQ(Form().txtId->text(), other);
    EXPECT_EQ(Line(1), "|||||");
    EXPECT_EQ(Grid().Grid().Rows(), 2);
    EXPECT_FALSE(Form().cmdCDF->isHidden());
}

// A fund the server cannot work out is told; the window opens all the same, without the CDF button.
TEST_F(PostChargesWindowTest, AFailingFundLeavesTheButtonHidden)
{
    InsertRow("BILLING..tbParsCDFTransaction", {{"HospNum", hospNum}, {"Amount", 5000}});
    FailingStatements failing(Db(), QStringLiteral("UtilizedCDF"));
    Ui().Answer(ui::Button::Ok);
    Open();
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].startsWith(FailingStatements::Text()));
    EXPECT_EQ(Form().txtId->text(), idNum);
    EXPECT_TRUE(Form().cmdCDF->isHidden());
}

TEST_F(PostChargesWindowTest, CloseAndTheCloseBoxBothAsk)
{
    Open();
    Item(1, "ER", "E001");
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Close");
        Ui().Answer(ui::Button::No);
        if (closeBox)
            Form().close();
        else
            Form().Command1_Click(2);
        EXPECT_EQ(BoxTexts().last(), "Are you sure you want to leave Post Charges?");
        ASSERT_TRUE(frmCharge::Loaded());
        EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
    }
    Ui().Answer(ui::Button::Yes);
    Form().close();
    EXPECT_FALSE(frmCharge::Loaded());
}

TEST_F(PostChargesWindowTest, DeleteRenumbersAndIgnoreAllStartsAfresh)
{
    Open();
    Item(1, "ER", "E001");
    Item(2, "ER", "E002");
    Item(3, "HS", "H001");
    Grid().SetCurrentCell(2, col::Department);
    Ui().Answer(ui::Button::Yes);
    Form().Command1_Click(4);
    EXPECT_EQ(BoxTexts().last(), "Are you sure to delete the request?");
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
    EXPECT_EQ(Line(2), "HS|H001|ECG, 12 LEADS|1|400|400");
    QStringList numbers;
    for (int row = 1; row < Grid().Grid().Rows(); ++row)
        numbers << Grid().Grid().TextMatrix(row, col::Number);
    EXPECT_EQ(numbers, QStringList({"1", "2", "3"}));

    Grid().SetCurrentCell(3, col::Department);  // the blank line
    Ui().Answer(ui::Button::Ok);
    Form().Command1_Click(4);
    EXPECT_EQ(BoxTexts().last(), "Row cannot be deleted because there are no entries yet.");

    Ui().Answer(ui::Button::No);
    Form().Command1_Click(5);
    EXPECT_EQ(BoxTexts().last(), "Entered data will be cleared. Do you want to continue?");
    EXPECT_EQ(Grid().Grid().Rows(), 4);
    Ui().Answer(ui::Button::Yes);
    Form().Command1_Click(5);
    EXPECT_EQ(Grid().Grid().Rows(), 2);
    EXPECT_EQ(Line(1), "|||||");
}

}  // namespace
