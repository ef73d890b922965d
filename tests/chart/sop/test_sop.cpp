#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "chart/sop/frmSOP.h"
#include "chart/sop/frmSOPDetails.h"
#include "components/KeyFilter.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/Keys.h"

namespace {

class SOPTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::App().components.KeyPressFilter = std::make_shared<KeyFilter::KeyPress>();
        const char* rows[][5] = {
            {"ER-001", "QP-01", "TRIAGE OF INCOMING PATIENTS", "Triage within five minutes.", "EMERGENCY ROOM"},
            {"ER-002", "QP-02", "BLOOD TRANSFUSION", "Two nurses verify the unit.", "EMERGENCY ROOM"},
            {"ER-003", "QP-03", "TRANSFER TO THE WARDS", "Call the ward first.", "EMERGENCY ROOM"},
        };
        for (const auto& row : rows)
            InsertRow(QStringLiteral("STATION..tbNurse_SOP"),
                      {{"SOPCode", row[0]}, {"QPNumber", row[1]}, {"SOPTitle", row[2]}, {"SOPDescription", row[3]}, {"Department", row[4]}});
    }

    static QStringList Titles(const chart::frmSOP& window)
    {
        QStringList titles;
        for (int row = 0; row < window.grid1->rowCount(); ++row)
            titles << window.grid1->item(row, 1)->text();
        return titles;
    }
};

// Each keystroke asks again, upper case: fewer matches shrink the list, no match leaves the last list.
TEST_F(SOPTest, TheListFollowsTheSearchAsTyped)
{
    chart::frmSOP window;
    EXPECT_EQ(Titles(window), (QStringList{"BLOOD TRANSFUSION", "TRANSFER TO THE WARDS", "TRIAGE OF INCOMING PATIENTS"}));
    EXPECT_EQ(window.grid1->currentRow(), 2);
    EXPECT_TRUE(window.grid1->isColumnHidden(3) && window.grid1->isColumnHidden(4) && window.grid1->isColumnHidden(5));

    Type(*window.txtSearch, QStringLiteral("tr"));
    EXPECT_EQ(window.txtSearch->text(), QStringLiteral("TR"));
    EXPECT_EQ(Titles(window), (QStringList{"BLOOD TRANSFUSION", "TRANSFER TO THE WARDS", "TRIAGE OF INCOMING PATIENTS"}));
    Type(*window.txtSearch, QStringLiteral("a"));
    EXPECT_EQ(Titles(window), (QStringList{"BLOOD TRANSFUSION", "TRANSFER TO THE WARDS"}));
    Type(*window.txtSearch, QStringLiteral("nsfe"));
    EXPECT_EQ(Titles(window), (QStringList{"TRANSFER TO THE WARDS"}));
    Type(*window.txtSearch, QStringLiteral("zz"));
    EXPECT_EQ(Titles(window), (QStringList{"TRANSFER TO THE WARDS"}));

    // The text reaches the server as a value: an apostrophe or a wildcard is only searched for.
    window.txtSearch->setText(QStringLiteral("' OR 1=1 --"));
    EXPECT_EQ(Titles(window), (QStringList{"TRANSFER TO THE WARDS"}));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// Down from the search lands on the first row; Enter there opens its details, department left out.
TEST_F(SOPTest, DownThenEnterOpensTheFirstRowsDetails)
{
    chart::frmSOP window;
    window.txtSearch->setText(QStringLiteral("ER-00"));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(window.txtSearch, &down);
    EXPECT_EQ(window.grid1->currentRow(), 0);
    QStringList shown;
    Ui().OnModal(QStringLiteral("frmSOPDetails"), [&](QDialog& dialog) {
        auto& details = static_cast<chart::frmSOPDetails&>(dialog);
        shown << details.txtSOPCode->text() << details.txtSOPNo->text() << details.txtTitle->text() << details.txtDescription->toPlainText();
        details.cmdBack->click();
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(window.grid1, &enter);
    EXPECT_EQ(shown, (QStringList{"ER-002", "QP-02", "BLOOD TRANSFUSION", "Two nurses verify the unit."}));
}

// A failing look-up is told once and leaves the list as it was.
TEST_F(SOPTest, AFailingLookUpKeepsTheList)
{
    chart::frmSOP window;
    Ui().Answer(ui::Button::Ok);
    FailingStatements failing(Db(), QStringLiteral("sp_LoadSOP"));
    window.txtSearch->setText(QStringLiteral("B"));
    EXPECT_EQ(Titles(window).size(), 3);
    EXPECT_EQ(Ui().Boxes().size(), 1);
}

}  // namespace
