// The OR staff picker: department '33' narrowed by last name or an exact code as the search text changes,
// and the pick handed back in SelectedStaffCode and SelectedStaffName.
#include <QTableWidget>

#include "operating_room/OperatingRoomData.h"
#include "tests/operating_room/OperatingRoomFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

using operating_room::frmStaff;
using operating_room::OperatingRoom;

class StaffPickerTest : public OperatingRoomTest {
protected:
    static QStringList Codes(const frmStaff& picker)
    {
        QStringList codes;
        for (int row = 0; row < picker.MSHFlexGrid1->rowCount(); ++row)
            codes << picker.MSHFlexGrid1->item(row, 1)->text();
        return codes;
    }
    // Shows the picker for the text; the handler acts on it while it is shown.
    void PickFor(const QString& searchKey, std::function<void(frmStaff&)> handler)
    {
        Ui().OnModal(QStringLiteral("frmStaff"), [handler](QDialog& dialog) { handler(static_cast<frmStaff&>(dialog)); });
        frmStaff::Pick(searchKey);
    }
};

struct SearchCase {
    const char* text;
    QStringList codes;
};

// The test user (DELA CRUZ) is of department '33' too; the ward nurse BAUTISTA, ELISA is not.
TEST_F(StaffPickerTest, TheListIsDepartment33NarrowedByLastNameOrExactCode)
{
    const SearchCase cases[] = {
        {"", {"ORN03", "ORN01", "ERTEST", "ORN02"}},
        {"   ", {"ORN03", "ORN01", "ERTEST", "ORN02"}},
        {"BAU", {"ORN03", "ORN01"}},
        {" bau ", {"ORN03", "ORN01"}},
        {"ORN02", {"ORN02"}},
        {" ORN02", {}},
        {"WARD01", {}},
        {"%", {"ORN03", "ORN01", "ERTEST", "ORN02"}},
        {"X' OR 'A'='A", {}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.text);
        QStringList codes;
        for (db::Recordset rs = operating_room::data::SearchORStaff(Db(), QLatin1String(c.text)); !rs.Eof(); rs.MoveNext())
            codes << rs.Text(QStringLiteral("CODE"));
        EXPECT_EQ(codes, c.codes);
    }
    db::Recordset lea = operating_room::data::SearchORStaff(Db(), QStringLiteral("ORN03"));
    EXPECT_EQ(lea.Text(QStringLiteral("ER STAFF")), QStringLiteral("BAUTISTA, LEA "));
}

// The picker opens on the box's text, narrows at each keystroke, and Enter on a row takes it.
TEST_F(StaffPickerTest, TypingNarrowsTheListAndEnterOnARowPicksIt)
{
    PickFor(QStringLiteral("V"), [](frmStaff& picker) {
        EXPECT_EQ(Codes(picker), QStringList({"ORN02"}));
        picker.Text1->clear();
        EXPECT_EQ(Codes(picker).size(), 4);
        Type(*picker.Text1, QStringLiteral("b'a"));
        EXPECT_EQ(picker.Text1->text(), QStringLiteral("BA"));
        EXPECT_EQ(Codes(picker), QStringList({"ORN03", "ORN01"}));
        Press(*picker.Text1, Qt::Key_Down);
        EXPECT_EQ(picker.focusWidget(), picker.MSHFlexGrid1);
        picker.MSHFlexGrid1->setCurrentCell(0, 1);
        Press(*picker.MSHFlexGrid1, Qt::Key_Return, QStringLiteral("\r"));
    });
    EXPECT_EQ(OperatingRoom().SelectedStaffCode, QStringLiteral("ORN03"));
    EXPECT_EQ(OperatingRoom().SelectedStaffName, QStringLiteral("BAUTISTA, LEA "));
}

// Exit, or a pick on an empty list, hands back nothing; an earlier pick does not linger.
TEST_F(StaffPickerTest, ExitOrAnEmptyListHandsBackNothing)
{
    OperatingRoom().SelectedStaffCode = QStringLiteral("ORN01");
    OperatingRoom().SelectedStaffName = QStringLiteral("BAUTISTA, ROSARIO CRUZ");
    PickFor(QStringLiteral("ORN01"), [](frmStaff& picker) { picker.cmdExit->click(); });
    EXPECT_TRUE(OperatingRoom().SelectedStaffCode.isEmpty());
    EXPECT_TRUE(OperatingRoom().SelectedStaffName.isEmpty());

    PickFor(QStringLiteral("NOBODY"), [](frmStaff& picker) {
        EXPECT_EQ(picker.MSHFlexGrid1->rowCount(), 0);
        picker.MSHFlexGrid1_DblClick();
    });
    EXPECT_TRUE(OperatingRoom().SelectedStaffCode.isEmpty());
}

// A query that fails keeps the list the picker showed, with the standard box.
TEST_F(StaffPickerTest, AFailingQueryKeepsTheListShown)
{
    PickFor(QStringLiteral("BAU"), [this](frmStaff& picker) {
        FailingStatements failing(Db(), QStringLiteral("tbpasswordmain"));
        Ui().Answer(ui::Button::Ok);
        picker.Text1->setText(QStringLiteral("VIL"));
        EXPECT_EQ(Codes(picker), QStringList({"ORN03", "ORN01"}));
        picker.cmdExit->click();
    });
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].startsWith(FailingStatements::Text()));
}

}  // namespace
