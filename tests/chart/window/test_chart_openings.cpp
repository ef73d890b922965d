// Charts opened one after another: the window the Patient List opens for a stay, built while the program
// was idle after the last chart was left, shows that stay only, exactly as a window made at the opening.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTableWidget>

#include "session/orders/CatalogueListModel.h"
#include "session/orders/OrderBasket.h"
#include "tests/chart/ChartFixture.h"

namespace {

QString CellsOf(const QAbstractItemModel& model)
{
    QString cells;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex at = model.index(row, column);
            cells += QStringLiteral(" (%1,%2 %3 %4)").arg(row).arg(column).arg(at.data().toString()).arg(at.data(Qt::CheckStateRole).toInt());
        }
    return cells;
}

// Everything a nurse sees or the chart's handlers read: each control's state, in the window's own order,
// the lists' and the basket's lines with their ticks, and the chart's own values.
QStringList StateOf(chart::frmFinal& chart)
{
    QStringList state;
    for (QWidget* control : chart.findChildren<QWidget*>()) {
        QString line = QStringLiteral("%1 %2 hidden=%3 enabled=%4")
                           .arg(QLatin1String(control->metaObject()->className()), control->objectName())
                           .arg(control->isHidden())
                           .arg(control->isEnabled());
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            line += QStringLiteral(" text=%1 readOnly=%2").arg(edit->text()).arg(edit->isReadOnly());
        else if (auto* label = qobject_cast<QLabel*>(control))
            line += QStringLiteral(" text=%1").arg(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            line += QStringLiteral(" text=%1 checked=%2").arg(button->text()).arg(button->isChecked());
        else if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->model())
            line += QStringLiteral(" rows=%1 current=%2").arg(view->model()->rowCount()).arg(view->currentIndex().row()) + CellsOf(*view->model());
        state << line;
    }
    for (int tab = 0; tab < chart.tabSSTab1->count(); ++tab)
        state << QStringLiteral("tab %1 %2 shown=%3 built=%4")
                     .arg(tab)
                     .arg(chart.tabSSTab1->tabText(tab))
                     .arg(chart.tabSSTab1->isTabVisible(tab))
                     .arg(chart.TabPage(tab)->findChildren<QWidget*>().size());
    state << QStringLiteral("current=%1 title=%2 inPatient=%3 va=%4 account=%5 transfer=%6 exam=%7 ordered=%8 timers=%9")
                 .arg(chart.tabSSTab1->currentIndex())
                 .arg(chart.windowTitle())
                 .arg(chart.InPatientMode())
                 .arg(chart.IsVAPatient)
                 .arg(chart.ChartAccountNumber)
                 .arg(chart.RoomTransferFound)
                 .arg(chart.CurrentExamCode)
                 .arg(chart.ExamAlreadyOrdered)
                 .arg(chart.Timer1->isActive());
    return state;
}

class ChartOpeningsTest : public ChartTest {
protected:
    // Leaves the chart as the nurse does, then lets the program be idle, when the next window is built.
    void Leave(chart::frmFinal& chart)
    {
        Ui().Answer(ui::Button::Yes);
        ASSERT_TRUE(chart.cmdExit_Click());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // A window waits in the chart's place, built and not loaded: no chart is open.
    static void ExpectWaitingWindow()
    {
        EXPECT_TRUE(session::FormInstance<chart::frmFinal>::Loaded());
        EXPECT_FALSE(chart::frmFinal::Loaded());
    }
};

// A visit opened in a fresh window, then an admission in the window built ahead, left with a line ticked, a
// basket row unsent, tab 1 built and the chart's values changed, then the visit again in the next window
// built ahead: it shows what the fresh window showed.
TEST_F(ChartOpeningsTest, AStayOpenedAfterAnotherShowsNothingOfIt)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"), {{"LabExamID", "L001"}, {"LabExam", "GLUCOSE"}, {"LabSectionID", "CHM"}});
    InsertRow(QStringLiteral("STATION..tbNurse_CommonExams"), {{"RevenueID", "LB"}, {"ExamID", "L001"}, {"Common", "Y"}});
    const QString hospNum = build::AddPatient(Db());
    const QString visit = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    const QString admission = build::AddAdmission(Db(), {.HospNum = build::AddPatient(Db())});

    ListShows(false);
    const QStringList fresh = StateOf(Open(hospNum, visit));
    ASSERT_TRUE(fresh.filter(QStringLiteral("lstListLaboratory")).join(QString()).contains(QStringLiteral("Glucose")));
    Leave(chart::frmFinal::Instance());
    ExpectWaitingWindow();

    ListShows(true);
    const QString admissionHospNum = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {admission}).Text(0);
    chart::frmFinal& other = Open(admissionHospNum, admission);
    EXPECT_EQ(other.ChartIdNum(), admission);
    EXPECT_TRUE(other.InPatientMode());
    ShowTab(other, chart::kTabRequestStatus);
    other.LaboratoryList().SetTicked(0, true);
    orders::OrderRow row;
    row.Dept = QStringLiteral("LB");
    row.Code = QStringLiteral("L001");
    other.Basket().Add(row);
    other.IsVAPatient = true;
    other.CurrentExamCode = QStringLiteral("L001");
    other.txtPatient->setText(QStringLiteral("TYPED OVER"));
    Ui().OnModal(QStringLiteral("frmMessageAlert"), [](QDialog& alert) { alert.reject(); });
    Leave(other);
    ExpectWaitingWindow();

    ListShows(false);
    const QStringList again = StateOf(Open(hospNum, visit));
    EXPECT_EQ(again.size(), fresh.size());
    for (int line = 0; line < std::max(fresh.size(), again.size()); ++line)
        EXPECT_EQ(again.value(line).toStdString(), fresh.value(line).toStdString());
    // Only the two questions to leave: the waiting window was never taken for an open chart to leave first.
    EXPECT_EQ(BoxTexts(), QStringList(2, QStringLiteral("Do you want to exit?")));
}

// The Patient List's first showing readies the chart's window; a reset of the program's state drops it.
TEST_F(ChartOpeningsTest, TheListsFirstShowingBuildsTheWindowAndAResetDropsIt)
{
    patients::ShowPatientList();
    QCoreApplication::processEvents();
    ExpectWaitingWindow();
    session::ResetProgramState();
    EXPECT_FALSE(session::FormInstance<chart::frmFinal>::Loaded());

    // A build asked for just before a reset never comes.
    chart::frmFinal::BuildAhead();
    session::ResetProgramState();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session::FormInstance<chart::frmFinal>::Loaded());
}

}  // namespace
