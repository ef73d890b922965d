#pragma once
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "chart/window/frmFinal.h"
#include "er_record/discharge/frmDischargeMenu.h"
#include "patients/list/frmSearch.h"
#include "platform/ui/Script.h"
#include "receivables/frmSearchRecievable.h"
#include "receivables/update/frmRecievable.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/core/FormInstance.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/Keys.h"

// The nurse's moves between the Patient List and the chart, as she makes them: the list's options and rows
// clicked, a row double-clicked to open its chart, the chart's bar buttons. Shared by the tests that leave
// one patient's window open while another patient is picked and loaded.
namespace stay_walk {

inline frmSearch& List() { return ShownPatientList(); }

// The row of the stay in the shown list; a test fails when it is not listed.
inline int RowOf(const QString& idNum)
{
    const int row = ListRowOf(idNum);
    EXPECT_GT(row, 0) << idNum.toStdString() << " is not listed";
    return row;
}

// The list's "In Patient" (true) or "ER" option, clicked.
inline void ListShows(bool inPatients) { List().optPatientType[inPatients ? 0 : 1]->click(); }

inline void ClickRow(const QString& idNum) { grid_input::Press(*List().mshflexList, RowOf(idNum)); }

inline chart::frmFinal& Chart() { return chart::frmFinal::Instance(); }

// The chart's one-shot header load, run as its timer would run it.
inline void RunHeaderLoad()
{
    if (chart::frmFinal::Loaded() && Chart().Timer1->isActive())
        Chart().Timer1_Timer();
}

// A double click on the stay's row; the chart that opens runs its header load. A chart already open on
// another stay asks first whether to leave it: the user answers Yes.
inline void OpenChartOf(ui::Script& user, const QString& idNum)
{
    const int row = RowOf(idNum);
    ASSERT_GT(row, 0);
    if (chart::frmFinal::Loaded())
        user.Answer(ui::Button::Yes);
    grid_input::DoubleClick(*List().mshflexList, row);
    ASSERT_TRUE(chart::frmFinal::Loaded());
    RunHeaderLoad();
    ASSERT_EQ(Chart().ChartIdNum(), idNum);
}

// A button of the chart's bar, clicked: 5 Post Charges, 6 discharge order, 7 cash assessment, 8 hemodialysis
// notice.
inline void ClickBar(int index)
{
    QPushButton& button = *Chart().cmdNextPatient[std::size_t(index)];
    ASSERT_TRUE(button.isEnabled()) << index;
    button.click();
}

// The department and the item typed on a charge grid's first line, Enter after each; answers the line's
// unit price.
inline QString PricedLine(itemgrid::ItemEntryGrid& grid, int departmentColumn, int itemColumn, int priceColumn,
                          const QString& department, const QString& item)
{
    for (const auto& [column, text] : {std::pair{departmentColumn, department}, std::pair{itemColumn, item}}) {
        grid.SetCurrentCell(1, column);
        grid.mshflexEntry_EnterCell();
        grid.txtEntry->setText(text);
        Press(*grid.txtEntry, Qt::Key_Return);
    }
    return grid.Grid().TextMatrix(1, priceColumn);
}

// Receivable Update opened from the menu; its search finds `idNum` among the in-patients (option 0) or
// the ER patients (option 1), the row is picked and the window shows the account.
inline void ReceivableUpdateShows(session::mdiERMenu& menu, ui::Script& user, int patientType, const QString& idNum)
{
    menu.Click(QStringLiteral("mnuRecvbles"));
    ASSERT_TRUE(receivables::frmRecievable::Loaded());
    user.OnModal(QStringLiteral("frmSearchRecievable"), [&](QDialog& dialog) {
        auto& search = static_cast<receivables::frmSearchRecievable&>(dialog);
        search.optPatientType[patientType]->click();
        search.txtSearch[2]->setText(idNum);
        search.Command1_Click();
        ASSERT_EQ(search.TextMatrix(1, receivables::frmSearchRecievable::AdmissionNumber), idNum);
        search.MSHFlexList->setCurrentIndex(search.MSHFlexList->model()->index(0, 1));
        search.MSHFlexList_DblClick();
    });
    receivables::frmRecievable::Instance().Command1_Click(3);
    ASSERT_EQ(receivables::frmRecievable::Instance().txtId->text(), idNum);
}

// The station discharge window, as it opens: the first disposition and result, the discharge confirmed and
// its outcome acknowledged.
inline void DischargeWhenItOpens(ui::Script& user)
{
    user.OnModal(QStringLiteral("frmDischargeMenu"), [&user](QDialog& dialog) {
        auto& window = static_cast<er_record::frmDischargeMenu&>(dialog);
        window.optDisposition_Click(0);
        window.optResults_Click(0);
        user.Answer(ui::Button::Yes);
        user.Answer(ui::Button::Ok);
        window.cmdOptions_Click(0);
    });
}

}  // namespace stay_walk
