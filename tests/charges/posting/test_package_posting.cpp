// A slip posted after a package whose items were partly left out: the left-out items are recorded with
// the slip, inside the slip's own transaction.
#include <QTableWidget>

#include "charges/dialogs/frmListPackage.h"
#include "tests/charges/SlipSaveFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

class PackagePosting : public SlipSaveTest {
protected:
    void SetUp() override
    {
        SlipSaveTest::SetUp();
        const struct {
            const char *dept, *item, *name;
            double quantity, amount;
        } items[] = {{"CS", "S0001", "IV CANNULA", 1, 95}, {"PH", "M0001", "PARACETAMOL", 4, 22}, {"ER", "E002", "WOUND DRESSING", 1, 300}};
        for (const auto& i : items)
            InsertRow("INVENTORY..tbInvPackageItems", {{"PackageID", "IPK01"}, {"RevenueID", i.dept}, {"ItemID", i.item},
                                                       {"Description", i.name}, {"Quantity", i.quantity}, {"Amount", i.amount}});
    }
    QStringList Unused()
    {
        QStringList rows;
        for (db::Recordset rs = Db().Open("SELECT IDNum, LocationID, RevenueID, ItemID, Quantity, UnitPrice, Amount, UserID, ChargeSlip "
                                          "FROM STATION..tbERPackageItemsUnused");
             !rs.Eof(); rs.MoveNext()) {
            QStringList values;
            for (int column = 0; column < 9; ++column)
                values << rs.Text(column);
            rows << values.join(u'|');
        }
        return rows;
    }
};

TEST_F(PackagePosting, APostingAfterAPackageWithLeftOutItemsRecordsThem)
{
    charges::frmCharge& form = Open();
    Ui().OnModal("frmListPackage", [](QDialog& dialog) {
        auto& list = static_cast<charges::frmListPackage&>(dialog);
        list.mshflexPackage_Click(0);
        list.mshflexPackageItems_Click(1);  // the paracetamol is left out
        list.cmdOption_Click(1);
    });
    form.Command1_Click(1);
    ASSERT_EQ(form.mshflexPackageItems->rowCount(), 1);

    // A failure while recording them takes the whole slip back.
    const QList<int> before = SaveTables();
    AnswerSave(true, std::nullopt);
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_Save_PackageItems_Unused"), FailingStatements::Transactions::Pass);
        Save();
        EXPECT_GE(failing.Failures(), 1);
    }
    EXPECT_EQ(Ui().Boxes().last().title, "Warning");
    EXPECT_EQ(SaveTables(), before);
    EXPECT_TRUE(Unused().isEmpty());

    AnswerSave(true);
    Save();
    EXPECT_EQ(form.SlipNumber, "C1234T");
    EXPECT_EQ(Unused(), QStringList({idNum + "|20|PH|M0001|4|5.5|22|" + TestUser() + "|C1234T"}));
}

}  // namespace
