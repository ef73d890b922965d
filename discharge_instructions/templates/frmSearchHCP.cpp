#include "discharge_instructions/templates/frmSearchHCP.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "discharge_instructions/data/PlanData.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Named.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "platform/ui/FormConstants.h"

using namespace discharge_instructions;
using ui::Named;

namespace {

using ui::kTwipsPerPixel;

}  // namespace

frmSearchHCP::frmSearchHCP(HomeCarePlanTarget& target) : target_(target)
{
    setObjectName(QStringLiteral("frmSearchHCP"));
    setWindowTitle(QStringLiteral("Search Home Care Plan"));
    resize(560, 420);
    lblHeading = Named(new QLabel(QStringLiteral("Home Care Plan Templates"), this), QStringLiteral("lblHeading"));
    lblHeading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    txtSearchStr = Named(new QLineEdit(this), QStringLiteral("txtSearchStr"));
    fraRecords = Named(new QGroupBox(QStringLiteral("Records List"), this), QStringLiteral("fraRecords"));
    grdDispWindow = Named(new QTableWidget(fraRecords), QStringLiteral("grdDispWindow"));
    grdDispWindow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDispWindow->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDispWindow->verticalHeader()->hide();
    (new QVBoxLayout(fraRecords))->addWidget(grdDispWindow);
    lblHint = Named(new QLabel(QStringLiteral("Double-Click on Table to Select, Cancel to abort"), this), QStringLiteral("lblHint"));
    cmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("cmdCancel"));
    // Enter in the box starts nothing: no button takes it.
    cmdCancel->setAutoDefault(false);
    auto* foot = new QHBoxLayout;
    foot->addWidget(lblHint, 1);
    foot->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addWidget(txtSearchStr);
    layout->addWidget(fraRecords, 1);
    layout->addLayout(foot);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::OnEscape(*this, *cmdCancel);
    connect(grdDispWindow, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { modGlobals::Trap([&] { grdDispWindow_DblClick(row); }); });
}

void frmSearchHCP::Open(HomeCarePlanTarget& target)
{
    frmSearchHCP window(target);
    window.txtSearchStr->setText(target.TemplateSearchText());
    if (modGlobals::Trap([&] { window.SearchHCPTemplates(); }))
        ui::RunModal(window);
}

void frmSearchHCP::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void frmSearchHCP::SearchHCPTemplates()
{
    QTableWidget& grid = *grdDispWindow;
    grid.clear();
    grid.setColumnCount(9);
    grid.setHorizontalHeaderLabels({QString(), QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Status")});
    const int twips[] = {80, 0, 5000, 1000, 0, 0, 0, 0, 0};
    for (int column = 0; column < 9; ++column) {
        grid.setColumnHidden(column, twips[column] == 0);
        if (twips[column] > 0)
            grid.setColumnWidth(column, twips[column] / kTwipsPerPixel);
    }
    const QList<PlanTemplate> found =
        data::SearchTemplates(session::Db(), session::App().session.StationCode, txtSearchStr->text());
    grid.setRowCount(found.size());
    for (int row = 0; row < found.size(); ++row) {
        const PlanTemplate& t = found[row];
        const QString cells[] = {QString(), t.Code, t.Description, t.Status, t.ActivityLevel, t.DietInstruction, t.Treatment,
                                 t.WhatToObserve, t.Consideration};
        for (int column = 0; column < 9; ++column)
            grid.setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    grid.setEnabled(!found.isEmpty());
}

void frmSearchHCP::grdDispWindow_DblClick(int row)
{
    const QTableWidgetItem* code = grdDispWindow->item(row, 1);
    if (!code)
        return;
    const std::optional<PlanTemplate> chosen = data::TemplateByCode(session::Db(), code->text());
    if (!chosen) {
        // The plan keeps what was typed: a template removed meanwhile has nothing to give.
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("This template is no longer on file. Please search again."));
        return;
    }
    target_.ApplyTemplate(*chosen);
    accept();
}
