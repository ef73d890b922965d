// The chief-complaint code rows: the look-up by Enter or "...", what other keys do to a code box, and the
// error box of the key handler.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tests/nursing/profile/ProfileFixture.h"
#include "tests/support/Keys.h"

namespace {

class ChiefComplaintTest : public ProfileTest {
protected:
    nursing::profile::ProfilePage& OpenErVisit()
    {
        CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
        search.Connection = &*session::App().session.connection;
        search.Initialize_Classes();
        InsertRow(QStringLiteral("BUILD_FILE..tbCoChiefComplaint"), {{"ChiefComplaintID", "CC01"}, {"ChiefComplaint", "FEVER"}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoOtherRevenue"),
                  {{"OtherRevenueID", "ER01"}, {"OtherSectionID", "ER"}, {"OtherRevenue", "ER FEE"}});
        const QString hospNum = build::AddPatient(Db());
        const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
        nursing::profile::ProfilePage& page = OpenProfile(hospNum, idNum);
        page.cmdUpdate_Click();
        return page;
    }
};

// Enter in a code box and "..." beside it look the code up in the chief-complaint catalogue, the one the
// chart's header labels the codes from:
// a code found replaces what was typed, shows its description and moves the focus on; one not found tells
// the nurse and leaves the row as it was.
TEST_F(ChiefComplaintTest, EnterOrTheButtonLooksTheCodeUpInTheChiefComplaintSection)
{
    nursing::profile::ProfilePage& page = OpenErVisit();
    page.window()->show();
    page.window()->activateWindow();
    struct Case {
        const char* typed;
        bool byButton;
        bool found;
    } const cases[] = {
        {"CC01  ", false, true},
        {"CC01", true, true},
        {"ZZ99", false, false},
        {"ER01", true, false},  // an item of another catalogue is no chief complaint
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit& code = *page.txtChiefID[2];
        QLabel& description = *page.lblChiefID[2];
        code.setText(QString::fromLatin1(c.typed));
        description.setText(QStringLiteral(" BEFORE"));
        const int boxesBefore = int(Ui().Boxes().size());
        if (!c.found)
            Ui().Answer(ui::Button::Ok);
        if (c.byButton) {
            page.cmdChiefIDSearch[2]->setFocus();
            page.cmdChiefIDSearch[2]->click();
        } else {
            code.setFocus();
            Press(code, Qt::Key_Return, QStringLiteral("\r"));
        }
        QWidget* const focusBefore = QApplication::focusWidget();
        QCoreApplication::processEvents();
        if (c.found) {
            EXPECT_EQ(code.text(), QStringLiteral("CC01"));
            EXPECT_EQ(description.text(), QStringLiteral(" FEVER"));
            EXPECT_EQ(int(Ui().Boxes().size()), boxesBefore);
            EXPECT_NE(QApplication::focusWidget(), focusBefore) << "the focus moves on as a Tab would";
        } else {
            ASSERT_EQ(int(Ui().Boxes().size()), boxesBefore + 1);
            EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Notification"));
            EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("Chief complaint code does not exist."));
            EXPECT_EQ(code.text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(description.text(), QStringLiteral(" BEFORE"));
            EXPECT_EQ(QApplication::focusWidget(), focusBefore);
        }
    }
}

// Typed keys other than Enter: an apostrophe becomes a backquote, Backspace empties the box and the
// description, the rest reach the box as typed (no upper-casing).
TEST_F(ChiefComplaintTest, KeysOtherThanEnterReachTheCodeBoxAsTheRowNeeds)
{
    nursing::profile::ProfilePage& page = OpenErVisit();
    struct Case {
        int key;
        int reaches;
        bool emptiesRow;
    } const cases[] = {{'\'', '`', false}, {8, 8, true}, {'a', 'a', false}, {'7', '7', false}, {' ', ' ', false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        page.txtChiefID[0]->setText(QStringLiteral("CC01"));
        page.lblChiefID[0]->setText(QStringLiteral(" FEVER"));
        int key = c.key;
        page.txtChiefID_KeyPress(0, key);
        EXPECT_EQ(key, c.reaches);
        EXPECT_EQ(page.txtChiefID[0]->text().isEmpty(), c.emptiesRow);
        EXPECT_EQ(page.lblChiefID[0]->text().isEmpty(), c.emptiesRow);
    }
    // Typed through the window as the keyboard would: no apostrophe ever lands in a code box.
    page.txtChiefID[1]->clear();
    Type(*page.txtChiefID[1], QStringLiteral("o'k"));
    EXPECT_FALSE(page.txtChiefID[1]->text().contains(u'\''));
    EXPECT_TRUE(page.txtChiefID[1]->text().startsWith(u'o'));
}

// A failure of the look-up itself is shown in the handler's own box and leaves the row as typed.
TEST_F(ChiefComplaintTest, AFailingLookUpShowsTheHandlersWarningAndKeepsTheRow)
{
    nursing::profile::ProfilePage& page = OpenErVisit();
    Db().Execute(QStringLiteral("DROP TABLE BUILD_FILE..tbCoChiefComplaint"));
    page.txtChiefID[0]->setText(QStringLiteral("CC01"));
    Ui().Answer(ui::Button::Ok);
    Press(*page.txtChiefID[0], Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_FALSE(Ui().Boxes().isEmpty());
    const ui::BoxRecord& box = Ui().Boxes().last();
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_EQ(box.title, QStringLiteral("Warning"));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("txtChiefID_KeyPress  "))) << box.text.toStdString();
    EXPECT_GT(box.text.size(), QStringLiteral("txtChiefID_KeyPress  ").size());
    EXPECT_EQ(page.txtChiefID[0]->text(), QStringLiteral("CC01"));
}

// A code typed over the one looked up, and not looked up again, stands beside no description: the profile's
// save refuses, naming the row, before anyone signs, and the visit's codes stay as stored.
TEST_F(ChiefComplaintTest, ACodeTypedOverALookedUpOneIsRefusedAtTheSave)
{
    nursing::profile::ProfilePage& page = OpenErVisit();
    page.window()->show();
    page.txtChiefID[0]->setFocus();
    page.txtChiefID[0]->setText(QStringLiteral("CC01"));
    Press(*page.txtChiefID[0], Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(page.lblChiefID[0]->text(), QStringLiteral(" FEVER"));
    page.txtChiefID[0]->setFocus();
    page.txtChiefID[0]->selectAll();
    Type(*page.txtChiefID[0], QStringLiteral("CC99"));
    EXPECT_TRUE(page.lblChiefID[0]->text().isEmpty()) << "the name went at the first key";
    const qsizetype modals = Ui().ModalsRun().size();
    Ui().Answer(ui::Button::Ok);
    page.cmdSaveprofile_Click();
    ASSERT_FALSE(Ui().Boxes().isEmpty());
    EXPECT_EQ(Ui().Boxes().last().text,
              QStringLiteral("The code in Chief Complaints 1. was not looked up. Please press Enter in Chief Complaints 1. to look it up, or erase it."));
    EXPECT_EQ(Ui().ModalsRun().size(), modals) << "nobody was asked to sign";
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatientHistory WHERE ChiefComplaintID1 = 'CC99'")).Int(0), 0);
}

}  // namespace
