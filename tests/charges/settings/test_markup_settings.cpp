// Mark Up Settings: who may open it, adding and editing types through the server's procedures, the
// search, and the entries refused; and the mark-up dialog that offers the active types.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "charges/ChargeGlobals.h"
#include "charges/dialogs/frmMarkUp.h"
#include "charges/settings/frmMarkupSettings.h"
#include "platform/db/Connection.h"
#include "platform/ui/OptionButtons.h"
#include "session/shared/MenuCommands.h"
#include "charges/settings/ChargeDialogCommands.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

namespace {

class MarkupSettingsTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        InsertRow("STATION..tbERMarkUp", {{"Description", "HOLIDAY"}, {"MarkUp", 0.3}, {"Operation", "*"}, {"Status", "A"}});
        InsertRow("STATION..tbERMarkUp", {{"Description", "HOME SERVICE FEE"}, {"MarkUp", 500}, {"Operation", "+"}, {"Status", "A"}});
        charges::WireChargeDialogCommands();
    }
    // The rows of the table, "code|mark-up|description|status|operation", by code.
    QStringList Rows()
    {
        QStringList rows;
        for (db::Recordset rs = Db().Open("SELECT MarkupID, Markup, Description, Status, Operation FROM STATION..tbERMarkUp ORDER BY MarkupID");
             !rs.Eof(); rs.MoveNext())
            rows << QStringList({rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3), rs.Text(4)}).join(u'|');
        return rows;
    }
    static QStringList Listed(const charges::frmMarkupSettings& form)
    {
        QStringList codes;
        for (int row = 0; row < form.grdListing->rowCount(); ++row)
            codes << form.grdListing->item(row, 2)->text();
        return codes;
    }
    void InSettings(std::function<void(charges::frmMarkupSettings&)> step)
    {
        ScriptValidation(true);
        Ui().OnModal("frmMarkupSettings", [step](QDialog& dialog) { step(static_cast<charges::frmMarkupSettings&>(dialog)); });
        session::WiredCommand(QStringLiteral("mnuMarkUp"))();
    }
};

// The settings change prices, so the menu signs the user in and asks for the build-file right.
TEST_F(MarkupSettingsTest, OpenedOnlyWithTheBuildFileRight)
{
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    session::WiredCommand(QStringLiteral("mnuMarkUp"))();
    EXPECT_EQ(Ui().Boxes().last().text, "Sorry, you don't have access right for Mark Up Settings.");

    ScriptValidation(false);
    const auto boxes = Ui().Boxes().size();
    session::WiredCommand(QStringLiteral("mnuMarkUp"))();
    EXPECT_EQ(Ui().Boxes().size(), boxes);

    GrantRights(TestUser(), "|26");
    bool opened = false;
    InSettings([&](charges::frmMarkupSettings& form) {
        opened = true;
        EXPECT_EQ(Listed(form), QStringList({"HOLIDAY", "HOME SERVICE FEE"}));
        form.cmdExit_Click();
    });
    EXPECT_TRUE(opened);
}

TEST_F(MarkupSettingsTest, AddEditSearchAndRefusals)
{
    GrantRights(TestUser(), "|26");
    InSettings([&](charges::frmMarkupSettings& form) {
        EXPECT_FALSE(form.txtDesc->isEnabled());
        form.cmdAdd_Click();
        EXPECT_EQ(form.txtCode->text(), "NEW");
        EXPECT_FALSE(form.grdListing->isEnabled());
        Type(*form.txtDesc, "night o'surcharge");
        EXPECT_EQ(form.txtDesc->text(), "NIGHT O'SURCHARGE");
        // A mark-up that is no number of 0 or more is refused before anything is written.
        for (const char* bad : {"abc", "-0.1", ""}) {
            form.txtMarkup->setText(QLatin1String(bad));
            Ui().Answer(ui::Button::Yes);
            Ui().Answer(ui::Button::Ok);
            form.cmdSave_Click();
            EXPECT_EQ(Ui().Boxes().last().text, "The mark up should be a number of 0 or more.") << bad;
        }
        form.txtMarkup->setText("0.15");
        form.optMarkup[0]->setChecked(true);
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        form.cmdSave_Click();
        EXPECT_EQ(Ui().Boxes().last().text, "Mark up successfully saved.");
        EXPECT_EQ(Listed(form), QStringList({"HOLIDAY", "HOME SERVICE FEE", "NIGHT O'SURCHARGE"}));
        EXPECT_TRUE(form.grdListing->isEnabled());

        // Edit: the row's own code is kept; clearing "Active" and no option chosen save "I" and "+".
        form.grdListing->setCurrentCell(0, 0);
        form.cmdEdit_Click();
        EXPECT_EQ(form.txtDesc->text(), "HOLIDAY");
        EXPECT_TRUE(form.optMarkup[0]->isChecked());
        form.chkActive->setChecked(false);
        ui::SetChosen(*form.optMarkup[0], false);
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        form.cmdSave_Click();

        // Add with a blank description is refused and stays open.
        form.cmdAdd_Click();
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        form.cmdSave_Click();
        EXPECT_EQ(Ui().Boxes().last().text, "Can't save blank description.");
        EXPECT_TRUE(form.txtDesc->isEnabled());
        Ui().Answer(ui::Button::No);
        form.cmdSave_Click();

        // The search is a prefix of the description; a text matching nothing keeps the listing; a % is
        // only a character.
        for (const auto& [text, listed] : {std::pair{"HO", QStringList({"HOLIDAY", "HOME SERVICE FEE"})},
                                           std::pair{"ZZ", QStringList({"HOLIDAY", "HOME SERVICE FEE"})},
                                           std::pair{"%", QStringList({"HOLIDAY", "HOME SERVICE FEE"})},
                                           std::pair{"NIGHT O'", QStringList({"NIGHT O'SURCHARGE"})}}) {
            form.txtSearch->setText(QLatin1String(text));
            form.Search();
            EXPECT_EQ(Listed(form), listed) << text;
        }
        form.grdListing->setCurrentCell(-1, -1);
        form.load_Normalvalues();
        Ui().Answer(ui::Button::Ok);
        form.cmdEdit_Click();
        EXPECT_EQ(Ui().Boxes().last().text, "Sorry, no code to edit.");
        form.cmdExit_Click();
    });
    EXPECT_EQ(Rows(), QStringList({"1|0.3|HOLIDAY|I|+", "2|500|HOME SERVICE FEE|A|+", "3|0.15|NIGHT O'SURCHARGE|A|*"}));
}

// The mark-up dialog offers the active types only and starts from no mark-up at each showing.
TEST_F(MarkupSettingsTest, TheMarkUpDialogStartsFromNothing)
{
    SetSwitch("UseNewERMarkUp", "1");
    InsertRow("STATION..tbERMarkUp", {{"Description", "OLD RATE"}, {"MarkUp", 50}, {"Operation", "+"}, {"Status", "I"}});
    charges::Charges().MarkUpValue = 0.5;
    charges::Charges().MarkUpOperation = 1;
    Ui().OnModal("frmMarkUp", [](QDialog& dialog) {
        auto& form = static_cast<charges::frmMarkUp&>(dialog);
        EXPECT_EQ(form.grdMarkUp->rowCount(), 2);
        EXPECT_FALSE(form.cmdOK->isEnabled());
        EXPECT_FALSE(form.grdMarkUp->isEnabled());
        form.cmdOK_Click();  // as if OK were pressed with the box clear
    });
    const pricing::MarkUpAnswer clear = charges::frmMarkUp::Ask();
    EXPECT_EQ(clear.value, 0);
    EXPECT_EQ(clear.operation, 0);
    Ui().OnModal("frmMarkUp", [](QDialog& dialog) {
        auto& form = static_cast<charges::frmMarkUp&>(dialog);
        form.chkMarkUp->setChecked(true);
        EXPECT_TRUE(form.cmdOK->isEnabled());
        form.cmdOK_Click();  // the first row is current
    });
    const pricing::MarkUpAnswer first = charges::frmMarkUp::Ask();
    EXPECT_DOUBLE_EQ(first.value, 0.3);
    EXPECT_EQ(first.operation, 1);
}

}  // namespace
