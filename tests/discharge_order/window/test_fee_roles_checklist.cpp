// The fee grids' editing rules, the doctors' PhilHealth roles and their menu, the billing checklist with
// the remarks it keeps, the free texts' keys and the operation entry box.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>

#include "components/codes/CodeFinder.h"
#include "discharge_order/rules/CheckListRules.h"
#include "tests/discharge_order/CaseRateWindowFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/Keys.h"

using discharge_order::CheckMark;
using discharge_order::FeeGridKind;

namespace {

class FeeRolesTest : public CaseRateWindowTest {
protected:
    void SetUp() override
    {
        CaseRateWindowTest::SetUp();
        auto search = std::make_shared<CodeFinder::clsCodeSearch>();
        search->Connection = &Db();
        search->SearchMode = false;
        session::App().components.CodeSearch = search;
    }
    void AddRoles()
    {
        Db().Execute("INSERT INTO STATION..tbPHICDxRole (RoleID, Role, RoleColor, Status) VALUES "
                     "('1', 'Surgeon', '255', 'Y'), ('2', 'Attending', '16711680', 'Y'), ('3', 'Anesthesiologist', '&H8000', 'Y'), "
                     "('4', 'Referral', '4210752 (grey)', 'Y'), ('5', 'Co-management', '8388736', 'Y'), ('6', 'Assistant', '32896', 'Y'), "
                     "('7', 'Resident', '12632256', 'N')");
    }
    QString Text(const QTableWidget& grid, int row, int column) const { return grid.item(row, column) ? grid.item(row, column)->text() : QString(); }
    QColor TextColour(const QTableWidget& grid, int row) const { return grid.item(row, 0)->foreground().color(); }
};

// Which cell a click opens the grid's box on: the code always, the name of a "0" doctor, the amount of a
// named row; the main grid takes no click once the order is sent, the case-rate grids still do.
TEST_F(FeeRolesTest, ClickOpensTheBoxWhereTypingIsAllowed)
{
    const struct {
        FeeGridKind kind;
        const char* code;
        const char* name;
        int column;
        bool sent;
        bool shown;
    } cases[] = {
        {FeeGridKind::Others, "D101", "REYES, ANA", 0, false, true},
        {FeeGridKind::Others, "D101", "REYES, ANA", 1, false, false},
        {FeeGridKind::Others, "0", "DR. TYPED", 1, false, true},
        {FeeGridKind::Others, "0", "", 2, false, false},
        {FeeGridKind::Others, "0", "DR. TYPED", 2, false, true},
        {FeeGridKind::Others, "D101", "REYES, ANA", 2, true, false},
        {FeeGridKind::Others, "", "", 0, true, false},
        {FeeGridKind::CaseRate1, "D101", "REYES, ANA", 2, true, true},
        {FeeGridKind::CaseRate2, "D101", "REYES, ANA", 1, true, false},
        {FeeGridKind::CaseRate2, "", "", 0, true, true},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.code << "/" << c.name << " column " << c.column << (c.sent ? " sent" : ""));
        W().Command1[1]->setEnabled(!c.sent);
        QTableWidget& grid = W().FeeGrid(c.kind);
        Doctor(grid, 0, c.code, c.name, "1,000");
        // The other grids' boxes stand open, this grid's is put away.
        for (FeeGridKind other : {FeeGridKind::Others, FeeGridKind::CaseRate1, FeeGridKind::CaseRate2})
            W().FeeEditor(other).setVisible(other != c.kind);
        grid.setCurrentCell(0, c.column);
        W().FeeGridClicked(c.kind);
        QLineEdit& box = W().FeeEditor(c.kind);
        EXPECT_EQ(box.isVisibleTo(&grid), c.shown);
        if (c.shown) {
            EXPECT_EQ(box.text(), Text(grid, 0, c.column));
            EXPECT_EQ(box.width(), grid.columnWidth(c.column));
            EXPECT_EQ(box.cursorPosition(), box.text().size());
        }
        // At most one box stands: the other grids' are put away by a click that counts.
        if (!(c.kind == FeeGridKind::Others && c.sent)) {
            for (FeeGridKind other : {FeeGridKind::Others, FeeGridKind::CaseRate1, FeeGridKind::CaseRate2}) {
                if (other != c.kind) {
                    EXPECT_FALSE(W().FeeEditor(other).isVisibleTo(&W().FeeGrid(other)));
                }
            }
        }
    }
}

// Amount keys: digits only, nine at most, shown "#,###" in the box and the cell after each key; "0" stays,
// "00" is no amount. Capitals in the other columns whatever the site's letter-case switch says.
TEST_F(FeeRolesTest, AmountKeysAndTotals)
{
    SetSwitch("DisableAutoUCaseHBPS", "1");
    Open();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"1234", "1,234"}, {"1a2.3-4", "1,234"}, {"0", "0"}, {"00", ""}, {"1234567890", "123,456,789"}};
    for (const auto& c : cases) {
        Doctor(*W().mshflxPF, 0, "D101", "REYES, ANA", "");
        W().mshflxPF->setCurrentCell(0, 2);
        W().FeeGridClicked(FeeGridKind::Others);
        Type(*W().txtEntry, QString::fromLatin1(c.typed));
        EXPECT_EQ(W().txtEntry->text(), c.shown) << c.typed;
        EXPECT_EQ(Text(*W().mshflxPF, 0, 2), c.shown) << c.typed;
    }
    Doctor(*W().mshflxPF, 0, "0", "", "");
    W().mshflxPF->setCurrentCell(0, 1);
    W().FeeGridClicked(FeeGridKind::Others);
    Type(*W().txtEntry, "dr. o'hara 2");
    EXPECT_EQ(Text(*W().mshflxPF, 0, 1), "DR. O'HARA 2");

    Doctor(*W().flxCaseRate1Dr, 0, "D101", "REYES, ANA", "1,500");
    Doctor(*W().flxCaseRate1Dr, 1, "D102", "LIM, ANA", "");
    Doctor(*W().flxCaseRate1Dr, 2, "D103", "CRUZ, ANA", "2,000");
    EXPECT_EQ(frmHBPSCaseRate::ComputeTotalPF(*W().flxCaseRate1Dr), 3500);
    for (int row = 0; row < 3; ++row)
        Doctor(*W().flxCaseRate1Dr, row, "D10" + QString::number(row), "X", "999,999,999");
    EXPECT_EQ(frmHBPSCaseRate::ComputeTotalPF(*W().flxCaseRate1Dr), 2999999997LL) << "beyond 32 bits";
}

// A changed code empties the row at once, but the row keeps its role and its colour.
TEST_F(FeeRolesTest, ChangedCodeEmptiesTheRowButKeepsItsRole)
{
    Open();
    Doctor(*W().mshflxPF, 0, "D101", "REYES, ANA", "1,000");
    Put(*W().mshflxPF, 0, 3, "SURGEON");
    for (int column = 0; column < 4; ++column)
        W().mshflxPF->item(0, column)->setForeground(QColor(Qt::red));
    W().mshflxPF->setCurrentCell(0, 0);
    W().FeeGridClicked(FeeGridKind::Others);
    Press(*W().txtEntry, Qt::Key_Backspace, "\b");
    EXPECT_EQ(W().txtEntry->text(), "D10");
    EXPECT_EQ((QStringList{Text(*W().mshflxPF, 0, 0), Text(*W().mshflxPF, 0, 1), Text(*W().mshflxPF, 0, 2), Text(*W().mshflxPF, 0, 3)}),
              (QStringList{"", "", "", "SURGEON"}));
    EXPECT_EQ(TextColour(*W().mshflxPF, 0), QColor(Qt::red));
}

// Roles load only where the case-rate grids are hidden and roles shown: one menu item per active role in
// name order, the first five as the legend in their colours; none keeps the placeholder.
TEST_F(FeeRolesTest, RolesMenuAndLegend)
{
    SetSwitch("HideCaseRateOptions", "1");
    SetSwitch("NurseShowDoctorRoles", "1");
    const QStringList sorted{"Anesthesiologist", "Assistant", "Attending", "Co-management", "Referral", "Surgeon"};
    Open();
    ASSERT_EQ(W().mnuRoles.size(), 1);
    EXPECT_EQ(W().mnuRoles[0]->text(), "Doctor Role");
    EXPECT_FALSE(W().RolesLoaded);

    AddRoles();
    Open();
    QStringList items, legend;
    for (QAction* item : W().mnuRoles)
        items << item->text();
    for (QLabel* label : W().lblRoles)
        legend << (label->isVisibleTo(&W()) ? label->text() : QString());
    EXPECT_EQ(items, sorted);
    EXPECT_EQ(legend, sorted.mid(0, 5));
    EXPECT_EQ(W().lblRoles[0]->palette().color(QPalette::WindowText), QColor(0, 128, 0)) << "&H8000";
    EXPECT_EQ(W().lblRoles[4]->palette().color(QPalette::WindowText), QColor(64, 64, 64)) << "the number a text begins with";
    EXPECT_EQ(W().GetRoleColor("Surgeon"), 255);
    EXPECT_EQ(W().GetRoleColor("Nobody"), 0);
    EXPECT_TRUE(BoxTexts().isEmpty());

    // A role without a colour is reported, and shows black.
    Db().Execute("UPDATE STATION..tbPHICDxRole SET RoleColor = NULL WHERE Role = 'Surgeon'");
    Ui().Answer(ui::Button::Ok);
    EXPECT_EQ(W().GetRoleColor("Surgeon"), 0);
    EXPECT_EQ(BoxTexts().size(), 1);
}

// The role menu is offered on a doctor of the main grid; its choice colours the row and names the role,
// unless the order is sent.
TEST_F(FeeRolesTest, RoleMenuOnADoctorRow)
{
    SetSwitch("HideCaseRateOptions", "1");
    SetSwitch("NurseShowDoctorRoles", "1");
    AddRoles();
    Open();
    Doctor(*W().mshflxPF, 0, "D101", "REYES, ANA", "1,000");
    W().mshflxPF->setRowCount(2);
    W().mshflxPF->setCurrentCell(0, 2);
    W().mnuRoles_Click(int(W().mnuRoles.size()) - 1);  // "Surgeon"
    EXPECT_EQ(Text(*W().mshflxPF, 0, 3), "SURGEON");
    EXPECT_EQ(TextColour(*W().mshflxPF, 0), QColor(255, 0, 0));
    EXPECT_EQ(W().mshflxPF->currentColumn(), 0);

    W().Command1[1]->setEnabled(false);
    Ui().Answer(ui::Button::Ok);
    W().mnuRoles_Click(0);
    EXPECT_EQ(Text(*W().mshflxPF, 0, 3), "SURGEON");
    EXPECT_EQ(BoxTexts(), QStringList{"Sorry, discharge order was already sent. You can no longer modify the data."});

    // Offered only over a row that names a doctor.
    W().mshflxPF->show();
    Put(*W().mshflxPF, 1, 1, "");
    const QPoint emptyRow = W().mshflxPF->visualItemRect(W().mshflxPF->item(1, 1)).center();
    W().mshflxPF_MouseDown(emptyRow);
    EXPECT_FALSE(W().mnuRolesMenu->isVisible());
    const QPoint doctorRow = W().mshflxPF->visualItemRect(W().mshflxPF->item(0, 1)).center();
    W().mshflxPF_MouseDown(doctorRow);
    EXPECT_TRUE(W().mnuRolesMenu->isVisible());
    W().mnuRolesMenu->hide();
}

// At BRLO a doctor entered into the main grid takes his usual PhilHealth role, or none (black) without one.
TEST_F(FeeRolesTest, DoctorTakesHisUsualRoleAtBrlo)
{
    AddRoles();
    session::App().site.SiteCode = "BRLO";
    build::AddDoctor(Db(), {.DoctorID = "D101", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "B"});
    build::AddDoctor(Db(), {.DoctorID = "D102", .LastName = "LIM", .FirstName = "ANA", .MiddleName = "B"});
    Db().Execute("UPDATE BUILD_FILE..tbCoDoctor SET PHICRole = '3' WHERE DoctorID = 'D101'");
    const struct {
        const char* code;
        const char* role;
        QColor colour;
    } cases[] = {{"D101", "ANESTHESIOLOGIST", QColor(0, 128, 0)}, {"D102", "", QColor(Qt::black)}};
    for (const auto& c : cases) {
        Open();
        W().mshflxPF->setCurrentCell(0, 0);
        W().txtEntry->setText(c.code);
        W().EnterDoctor(Qt::Key_Return, FeeGridKind::Others);
        EXPECT_EQ(Text(*W().mshflxPF, 0, 0), c.code);
        EXPECT_EQ(Text(*W().mshflxPF, 0, 3), c.role) << c.code;
        EXPECT_EQ(TextColour(*W().mshflxPF, 0), c.colour) << c.code;
    }
}

// A click on an item: status, and for items 1 to 5 the remarks.
TEST(CheckListRules, ToggleAndLoad)
{
    using discharge_order::ToggleCheckListItem;
    const struct {
        const char* name;
        const char* status;
        int item;
        const char* remarks;
        const char* newStatus;
        const char* newRemarks;
    } cases[] = {
        {"pending item 3 removes every occurrence", "1", 3, " LAB  X LAB Y LAB ", "2", "X  Y"},
        {"removal is case-sensitive", "1", 3, "lab LAB", "2", "lab"},
        {"pending item 7 keeps the remarks", "1", 7, "LAB", "2", "LAB"},
        {"done item 1 into empty remarks", "2", 1, "", "1", "LAB"},
        {"unmarked item 2 after a blank", "0", 2, "FORMS", "1", "FORMS LAB"},
        {"other status counts as not pending", "9", 5, "", "1", "LAB"},
        {"item 7 marked pending keeps the remarks", "0", 7, "", "1", ""},
    };
    for (const auto& c : cases) {
        const auto click = ToggleCheckListItem(c.status, c.item, " LAB ", c.remarks);
        EXPECT_EQ(click.Status, c.newStatus) << c.name;
        EXPECT_EQ(click.Remarks, c.newRemarks) << c.name;
    }
    EXPECT_EQ(discharge_order::MarkOfStatus(" 0 "), CheckMark::Unchecked);
    EXPECT_EQ(discharge_order::MarkOfStatus("1"), CheckMark::Crossed);
    EXPECT_EQ(discharge_order::MarkOfStatus("X"), CheckMark::Checked);
}

class CheckListTest : public CaseRateWindowTest {
protected:
    void SetUp() override
    {
        CaseRateWindowTest::SetUp();
        session::DischargeOrder().IsAllowBillingCheckListEntry = true;
        Db().Execute("INSERT INTO STATION..tbNurse_BillingCheckListItem (ItemID, Description, DefaultStatus, Status) VALUES "
                     "(1, 'Medicines returned', '0', '1'), (3, 'Results released', '1', '1'), (4, 'PhilHealth forms completed', '1', '1'), "
                     "(5, 'Clinical abstract signed', '1', '1'), (7, 'Take-home medicines issued', '0', '1')");
        Db().Execute("INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemID, UserID) VALUES (?, 1, 'ERNURSE')", {idNum});
    }
    void SaveNotice(const QString& remarks)
    {
        Db().Execute("INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, RECORDSTATUS, Remarks, NOTICEDATE) VALUES (?, 'P', ?, ?)",
                     {idNum, remarks, FixedNow()});
    }
    QStringList Items()
    {
        QStringList items;
        for (int row = 0; row < W().mshFlexCheckList->rowCount(); ++row) {
            const auto cell = [&](int column) { return W().mshFlexCheckList->item(row, column)->text().trimmed(); };
            const QImage mark = W().mshFlexCheckList->item(row, 1)->icon().pixmap(16, 16).toImage();
            QString shown = "?";
            for (const auto& [kind, name] : {std::pair{CheckMark::Unchecked, "unchecked"}, std::pair{CheckMark::Crossed, "crossed"},
                                             std::pair{CheckMark::Checked, "checked"}})
                if (mark == frmHBPSCaseRate::CheckMarkPicture(kind).pixmap(16, 16).toImage())
                    shown = name;
            items << cell(3) + u'|' + cell(4) + u'|' + shown;
        }
        return items;
    }
};

// Loading: the marks by status; an order without remarks takes the first pending item 4 or 5; remarks
// already written stay; without checklist entry the list is empty and disabled.
TEST_F(CheckListTest, LoadingMarksTheItemsAndFillsEmptyRemarks)
{
    const struct {
        const char* remarks;  // nullptr: a new order
        const char* shown;
    } cases[] = {{nullptr, "PhilHealth forms completed"}, {"", "PhilHealth forms completed"}, {"SEEN BY DR. CRUZ", "SEEN BY DR. CRUZ"}};
    for (const auto& c : cases) {
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?", {idNum});
        if (c.remarks)
            SaveNotice(c.remarks);
        Open();
        EXPECT_EQ(Items(), (QStringList{"1|2|checked", "3|1|crossed", "4|1|crossed", "5|1|crossed", "7|0|unchecked"}));
        EXPECT_EQ(W().txtRemarks->toPlainText(), c.shown) << (c.remarks ? c.remarks : "new order");
        EXPECT_EQ(W().mshFlexCheckList->columnWidth(2), 3400 / 15);
    }
    session::DischargeOrder().IsAllowBillingCheckListEntry = false;
    Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?", {idNum});
    Open();
    EXPECT_EQ(W().mshFlexCheckList->rowCount(), 0);
    EXPECT_FALSE(W().mshFlexCheckList->isEnabled());
    EXPECT_EQ(W().txtRemarks->toPlainText(), "");
    W().mshFlexCheckList_Click(0);
    EXPECT_TRUE(BoxTexts().isEmpty());
}

// Clicks toggle pending and done and keep the remarks; a sent order refuses them, and its remarks take no key.
TEST_F(CheckListTest, ClicksToggleUntilTheOrderIsSent)
{
    Open();
    ASSERT_EQ(W().txtRemarks->toPlainText(), "PhilHealth forms completed");
    W().mshFlexCheckList_Click(2);  // item 4, pending: done
    W().mshFlexCheckList_Click(0);  // item 1, done: pending
    W().mshFlexCheckList_Click(4);  // item 7, not marked: pending
    EXPECT_EQ(Items(), (QStringList{"1|1|crossed", "3|1|crossed", "4|2|checked", "5|1|crossed", "7|1|crossed"}));
    EXPECT_EQ(W().txtRemarks->toPlainText(), "Medicines returned");

    W().Command1[1]->setEnabled(false);
    Ui().Answer(ui::Button::Ok);
    W().mshFlexCheckList_Click(0);
    EXPECT_EQ(BoxTexts(), QStringList{"Sorry, discharge order was already sent. You can no longer modify the data."});
    EXPECT_EQ(Items().value(0), "1|1|crossed");
    Type(*W().txtRemarks, "x");
    Press(*W().txtRemarks, Qt::Key_Backspace, "\b");
    EXPECT_EQ(W().txtRemarks->toPlainText(), "Medicines returned");
}

// The free texts take an apostrophe as a backquote and letters as capitals, whatever the letter-case switch.
TEST_F(CheckListTest, FreeTextKeys)
{
    SetSwitch("DisableAutoUCaseHBPS", "1");
    Open();
    W().txtRemarks->clear();
    for (QWidget* box : std::initializer_list<QWidget*>{W().txtMedDiagnosis, W().txtMedicalFees, W().txtOperation, W().txtRemarks}) {
        box->setEnabled(true);
        Type(*box, "o'neil ñ");
        const QString text = qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->text() : qobject_cast<QPlainTextEdit*>(box)->toPlainText();
        EXPECT_EQ(text, "O`NEIL Ñ") << box->objectName().toStdString();
    }
}

// The operation entry box: Enter takes an operating room item into the current row and adds a row after
// the last; any other key, and a code not found, empty the row.
TEST_F(FeeRolesTest, OperationEntryBox)
{
    Db().Execute("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, Status) VALUES "
                 "('OR01', 'APPENDECTOMY', 'OR', '1'), ('ER01', 'SUTURING', 'ER', '1')");
    Open();
    QTableView& grid = *W().flxRVS;
    session::RecordListModel& rows = *W().OperationRows;
    ASSERT_EQ(rows.rowCount(), 1);  // no operation posted: one blank row
    grid.setCurrentIndex(rows.index(0, 0));
    W().txtOREntry->setText("OR01");
    W().txtOREntry->show();
    W().txtOREntry_KeyDown(Qt::Key_Return);
    EXPECT_EQ(rows.Text(0, 0) + u'|' + rows.Text(0, 1), "OR01|APPENDECTOMY");
    EXPECT_EQ(grid.model()->data(rows.index(0, 1)).toString(), "APPENDECTOMY");
    EXPECT_FALSE(W().txtOREntry->isVisibleTo(&grid));
    EXPECT_EQ(rows.rowCount(), 2);

    for (const auto& [key, typed] : {std::pair{Qt::Key_Return, "ER01"}, std::pair{Qt::Key_A, "OR01"}}) {
        for (int column = 0; column <= 5; ++column)
            rows.SetText(0, column, "X");
        grid.setCurrentIndex(rows.index(0, 0));
        W().txtOREntry->setText(typed);
        W().txtOREntry_KeyDown(key);
        QStringList row;
        for (int column = 0; column <= 6; ++column)
            row << rows.Text(0, column);
        EXPECT_EQ(row.join(u'|'), "||||||") << typed;
    }
}

}  // namespace
