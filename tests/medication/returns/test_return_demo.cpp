// The demo hospital's returns: visit 2600006B was issued on two slips, ceftriaxone on both, its paracetamol
// part-returned under the number the counter shows next, and a request for C1003T's ceftriaxone pending.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/server/EmbeddedServer.h"
#include "medication/returns/frmListPosted.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/medication/returns/ReturnsFixture.h"

namespace {

using namespace medication::returns;

// The demo hospital with the family's components as start-up makes them.
class DemoHospital : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        server::LoadDemoData(Db());
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
    }

    QString idNum = QStringLiteral("2600006B");
};

using ReturnDemoTest = ReturnWindowOn<DemoHospital>;

TEST_F(ReturnDemoTest, TheDemoVisitReturnsFromBothSlipsAndSkipsTheNumberAlreadyUsed)
{
    frmReturn& w = OpenReturns();
    EXPECT_EQ(w.lblPatInfo[5]->text(), " CM000002") << "the number it will post: CM000001 is on the stock card already";
    QStringList listed;
    Ui().OnModal(QStringLiteral("frmIssuedMedicines"), [&listed](QDialog& dialog) {
        auto& list = static_cast<components::frmPickList&>(dialog);
        for (int row = 0; row < list.Rows(); ++row)
            listed << list.Text(row, 0) + " " + list.Text(row, 1) + " " + list.Text(row, 3);
        list.reject();
    });
    Press(*w.txtEntry, Qt::Key_Return);
    EXPECT_EQ(listed, (QStringList{"C1003T M0004 2", "C1008T M0001 8", "C1008T M0004 1"})) << "the paracetamol's 2 returned are not offered again";

    PickAndReturn(w, "C1008T", "M0004", "1");
    PickAndReturn(w, "C1008T", "M0001", "3");
    EXPECT_EQ(w.lblPatInfo[6]->text(), " 458.00");
    SignWithReason("SHIFTED TO ORAL");
    CloseSlip();
    w.cmdPrintSave_Click();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(" | ").toStdString();
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(Reports().Openings()[0].values[7], "CM000002") << "CM000001 is on the stock card already";
    EXPECT_EQ(w.lblPatInfo[5]->text(), " CM000003");

    // The ceftriaxone of C1003T has a request pending: it is refused even where returns are posted directly.
    ScriptPick("C1003T", "M0004");
    Press(*w.txtEntry, Qt::Key_Return);
    EnterText(w, "1");
    SignWithReason("NOT USED");
    Ui().Answer(ui::Button::Ok);
    w.cmdPrintSave_Click();
    EXPECT_EQ(BoxTexts().last(), "Row  1 (M0004) can't be saved. Pending return request was detected for this item with the same chargeslip.");
    EXPECT_EQ(w.Entry->Grid().TextMatrix(1, Code), "M0004");
}

}  // namespace

namespace {

TEST_F(ReturnDemoTest, TheDemoVisitsPostedMedicinesReprintTheirCreditMemo)
{
    frmListPosted& w = frmListPosted::Instance();
    w.IdNum = idNum;
    w.Form_Load();
    // Issued 880 + 440 + 60 + 80, the paracetamol's 12 returned, the salbutamol's 80 adjusted off.
    EXPECT_EQ(QStringList({w.lblTotalPosted->text(), w.lblTotalReturn->text(), w.lblAdjusted->text(), w.lblTotal->text()}),
              QStringList({"1,460.00", "12.00", "80.00", "1,368.00"}));
    int returned = -1;
    for (int row = 0; row < w.flexMSHList->rowCount(); ++row)
        if (w.flexMSHList->item(row, frmListPosted::KindColumn)->text() == "Returned")
            returned = row;
    ASSERT_GE(returned, 0);
    w.flexMSHList->setCurrentCell(returned, 1);
    w.flexMSHList_Click();
    CloseSlip();
    w.cmdPrint_Click();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(" | ").toStdString();
    ASSERT_EQ(Reports().Openings().size(), 1);
    const QVariantList values = Reports().Openings()[0].values;
    EXPECT_EQ(values.mid(4, 4), (QVariantList{"REYES, ANA MARIE", "REYES, ANA MARIE", "ERTEST", "CM000001"}));
    EXPECT_EQ(values[10], "NOT USED");
    frmListPosted::Unload();
}

}  // namespace
