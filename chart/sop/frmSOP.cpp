#include "chart/sop/frmSOP.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart/sop/SOPData.h"
#include "chart/sop/frmSOPDetails.h"
#include "components/KeyFilter.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Named.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

namespace chart {

using ui::Named;

namespace {

// Grid columns: 0 fixed and empty, 1 title, 2 code, then the hidden number, description and department.
enum Column { kTitle = 1, kCode = 2, kNumber = 3, kDescription = 4, kDepartment = 5, kColumns = 6 };

int SopPixels(int twips)
{
    return twips / 15;
}

}  // namespace

frmSOP::frmSOP()
{
    setObjectName(QStringLiteral("frmSOP"));
    setWindowTitle(QStringLiteral("STANDARD OPERATING PROCEDURE"));
    txtSearch = Named(new QLineEdit(this), QStringLiteral("txtSearch"));
    grid1 = Named(new QTableWidget(this), QStringLiteral("grid1"));
    grid1->verticalHeader()->hide();
    grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdSelect = Named(new QPushButton(QStringLiteral("&SELECT"), this), QStringLiteral("cmdSelect"));
    cmdClose = Named(new QPushButton(QStringLiteral("&CLOSE"), this), QStringLiteral("cmdClose"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search:"), this));
    search->addWidget(txtSearch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grid1, 1);
    layout->addLayout(buttons);
    resize(SopPixels(9000), 440);

    // The search is upper case as typed.
    modGlobals::OnKeyPress(*txtSearch, [](int& key) {
        if (auto& filter = session::App().components.KeyPressFilter) {
            qint16 code = qint16(key);
            key = filter->AllUppers(code);
        } else {
            key = modGlobals::UpperCaseKey(key);
        }
    });
    txtSearch->installEventFilter(this);
    grid1->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    connect(grid1, &QTableWidget::cellDoubleClicked, this, [this] { cmdSelect_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    ui::OnEscape(*this, *cmdClose);
    Form_Load();
}

void frmSOP::Form_Load()
{
    SetUpSOPGrid();
    LoadSOPList();
}

void frmSOP::SetUpSOPGrid()
{
    grid1->clear();
    grid1->setRowCount(0);
    grid1->setColumnCount(kColumns);
    grid1->setHorizontalHeaderLabels({QString(), QStringLiteral("SOP Title "), QStringLiteral("SOP Code "), QString(), QString(), QString()});
    const int widths[kColumns] = {0, 6000, 1800, 0, 0, 0};
    for (int column = 0; column < kColumns; ++column) {
        grid1->setColumnWidth(column, SopPixels(widths[column]));
        grid1->setColumnHidden(column, widths[column] == 0);
    }
}

void frmSOP::LoadSOPList()
{
    // A failed look-up leaves the list as it was; the next keystroke asks again.
    modGlobals::Trap([this] {
        db::Recordset rs = data::LoadSOP(txtSearch->text());
        const QList<QVariantList> rows = rs.Rows();
        if (rows.isEmpty())
            return;
        grid1->setRowCount(int(rows.size()));
        for (int row = 0; row < rows.size(); ++row) {
            for (int field = 0; field < 5; ++field) {
                auto* item = new QTableWidgetItem(db::Recordset::ToText(rows[row].value(field)));
                item->setTextAlignment(field == 1 ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignVCenter);
                grid1->setItem(row, kTitle + field, item);
            }
        }
        grid1->selectRow(int(rows.size()) - 1);
    });
}

void frmSOP::txtSearch_Change()
{
    LoadSOPList();
}

void frmSOP::txtSearch_KeyDown(int keyCode)
{
    if (keyCode != Qt::Key_Down || grid1->rowCount() == 0)
        return;
    grid1->setFocus();
    grid1->selectRow(0);
}

void frmSOP::grid1_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        cmdSelect_Click();
}

void frmSOP::cmdSelect_Click()
{
    const int row = grid1->currentRow();
    if (row < 0)
        return;
    const auto cell = [&](int column) { return grid1->item(row, column) ? grid1->item(row, column)->text() : QString(); };
    frmSOPDetails details;
    details.txtSOPCode->setText(cell(kCode));
    details.txtSOPNo->setText(cell(kNumber));
    details.txtTitle->setText(cell(kTitle));
    details.txtDescription->setPlainText(cell(kDescription));
    ui::RunModal(details);
}

bool frmSOP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == txtSearch && key == Qt::Key_Down) {
            txtSearch_KeyDown(key);
            return true;
        }
        if (watched == grid1 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            grid1_KeyPress(13);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace chart
