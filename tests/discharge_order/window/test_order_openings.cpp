// Openings one after another: the order window the chart opens for a visit shows that visit's order only,
// whatever the order opened before it held.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>

#include "tests/discharge_order/CaseRateWindowFixture.h"

namespace {

QString Colour(const QBrush& brush)
{
    return brush.style() == Qt::NoBrush ? QStringLiteral("none") : brush.color().name();
}

// A colour a row model gives for a cell, as a colour or a brush.
QString Colour(const QVariant& role)
{
    if (!role.isValid())
        return QStringLiteral("none");
    return role.typeId() == QMetaType::QColor ? role.value<QColor>().name() : Colour(role.value<QBrush>());
}

// Everything a user sees or the order's handlers read: each control's state (in the window's own order)
// and the window's flags.
QStringList StateOf(frmHBPSCaseRate& window)
{
    QStringList state;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QString line = QStringLiteral("%1 %2 hidden=%3 enabled=%4 style=%5")
                           .arg(QLatin1String(control->metaObject()->className()), control->objectName())
                           .arg(control->isHidden())
                           .arg(control->isEnabled())
                           .arg(control->styleSheet());
        if (auto* grid = qobject_cast<QTableWidget*>(control)) {
            line += QStringLiteral(" rows=%1 columns=%2 current=%3,%4").arg(grid->rowCount()).arg(grid->columnCount()).arg(grid->currentRow()).arg(grid->currentColumn());
            for (int column = 0; column < grid->columnCount(); ++column)
                line += QStringLiteral(" [%1 %2 %3]")
                            .arg(grid->horizontalHeaderItem(column) ? grid->horizontalHeaderItem(column)->text() : QString())
                            .arg(grid->isColumnHidden(column))
                            .arg(grid->columnWidth(column));
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    if (const QTableWidgetItem* item = grid->item(row, column))
                        line += QStringLiteral(" (%1,%2 %3 %4 %5)")
                                    .arg(row)
                                    .arg(column)
                                    .arg(item->text(), Colour(item->foreground()), Colour(item->background()));
        } else if (auto* view = qobject_cast<QTableView*>(control)) {
            // A grid over a row model: every cell the model gives something to draw.
            const QAbstractItemModel& rows = *view->model();
            line += QStringLiteral(" rows=%1 columns=%2 current=%3,%4")
                        .arg(rows.rowCount())
                        .arg(rows.columnCount())
                        .arg(view->currentIndex().row())
                        .arg(view->currentIndex().column());
            for (int column = 0; column < rows.columnCount(); ++column)
                line += QStringLiteral(" [%1 %2 %3]")
                            .arg(rows.headerData(column, Qt::Horizontal).toString())
                            .arg(view->isColumnHidden(column))
                            .arg(view->columnWidth(column));
            for (int row = 0; row < rows.rowCount(); ++row)
                for (int column = 0; column < rows.columnCount(); ++column) {
                    const QModelIndex cell = rows.index(row, column);
                    const QString text = rows.data(cell).toString();
                    const QVariant fore = rows.data(cell, Qt::ForegroundRole), back = rows.data(cell, Qt::BackgroundRole);
                    if (!text.isEmpty() || fore.isValid() || back.isValid())
                        line += QStringLiteral(" (%1,%2 %3 %4 %5)").arg(row).arg(column).arg(text, Colour(fore), Colour(back));
                }
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            line += QStringLiteral(" text=%1 readOnly=%2").arg(edit->text()).arg(edit->isReadOnly());
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
            line += QStringLiteral(" text=%1 readOnly=%2").arg(text->toPlainText()).arg(text->isReadOnly());
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            line += QStringLiteral(" text=%1").arg(label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            line += QStringLiteral(" text=%1 checked=%2").arg(button->text()).arg(button->isChecked());
        } else if (auto* picker = qobject_cast<QDateTimeEdit*>(control)) {
            line += QStringLiteral(" value=%1 from=%2 to=%3")
                        .arg(picker->dateTime().toString(Qt::ISODate), picker->minimumDateTime().toString(Qt::ISODate),
                             picker->maximumDateTime().toString(Qt::ISODate));
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            line += QStringLiteral(" height=%1..%2").arg(frame->minimumHeight()).arg(frame->maximumHeight());
        }
        state << line;
    }
    for (int row = 0; row < window.mshflxICD->rowCount(); ++row)
        state << QStringLiteral("tag %1 %2").arg(row).arg(int(window.Tag(row)));
    for (const QAction* role : window.mnuRoles)
        state << QStringLiteral("role %1").arg(role->text());
    state << QStringLiteral("notice=%1 exists=%2 doctor=%3 amend=%4 override=%5 instructions=%6 minimums=%7,%8 menu=%9")
                 .arg(window.NoticeState)
                 .arg(window.OrderExists)
                 .arg(window.DoctorEntryMode)
                 .arg(window.DoctorAmendmentOpen)
                 .arg(window.OneDayStayOverride)
                 .arg(window.RequireDcrInstructionsBeforeClearance)
                 .arg(window.CaseRate1MinimumPF)
                 .arg(window.CaseRate2MinimumPF)
                 .arg(window.CaseRateMenuChoice);
    state << QStringLiteral("canceled=%1 roles=%2 visit=%3 name=%4 timers=%5,%6")
                 .arg(window.blnCanceled)
                 .arg(window.RolesLoaded)
                 .arg(window.IdNum(), window.PName())
                 .arg(window.Timer1->isActive())
                 .arg(window.tmrServerDateTime->isActive());
    return state;
}

// A sent order with doctors in the three grids, tagged diagnoses, a posted operation and checklist marks,
// then a visit without an order: the second opening shows exactly what it shows when opened first.
TEST_F(CaseRateWindowTest, AnOrderOpenedAfterAnotherShowsNothingOfIt)
{
    session::DischargeOrder().IsAllowBillingCheckListEntry = true;
    Db().Execute("INSERT INTO STATION..tbNurse_BillingCheckListItem (ItemID, Description, DefaultStatus, Status) VALUES "
                 "(1, 'Medicines returned', '0', '1'), (4, 'PhilHealth forms completed', '1', '1'), (5, 'Clinical abstract signed', '1', '1')");
    const QString next = build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addDays(-2)}});
    discharge_order::WriteDischargeOrder(Db(), Order("S"));
    Db().Execute("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'F' WHERE IDNUM = ?", {idNum});
    InsertRow("STATION..tbORMasterFile", {{"IDNUM", idNum}, {"PHICCODE", "44950"}});
    const auto open = [this](const QString& visit) {
        auto state = std::make_shared<QStringList>();
        Ui().OnModal(QStringLiteral("frmHBPSCaseRate"), [state](QDialog& dialog) {
            *state = StateOf(static_cast<frmHBPSCaseRate&>(dialog));
            dialog.reject();
        });
        session::StayValues stay;
        stay.IdNum = visit;
        frmHBPSCaseRate::Open(stay, QStringLiteral("SANTOS, JUAN REYES"));
        // The program is idle again: the window for the next opening is made now.
        QCoreApplication::processEvents();
        return *state;
    };

    const QStringList alone = open(next);
    const QStringList sent = open(idNum);
    const QStringList after = open(next);
    ASSERT_FALSE(alone.isEmpty());
    ASSERT_TRUE(sent.contains(QStringLiteral("notice=F exists=1 doctor=0 amend=0 override=0 instructions=0 minimums=4500,3000 menu=5")))
        << sent.filter(QStringLiteral("notice=")).join(u'\n').toStdString();
    EXPECT_EQ(after.size(), alone.size());
    for (int line = 0; line < std::max(alone.size(), after.size()); ++line)
        EXPECT_EQ(after.value(line).toStdString(), alone.value(line).toStdString());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'\n').toStdString();
}

}  // namespace
