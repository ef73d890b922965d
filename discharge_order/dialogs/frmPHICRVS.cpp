// The RVS search: its statement, the grid it fills and the choice it hands back.
#include "discharge_order/dialogs/frmPHICRVS.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "discharge_order/data/CaseRateLookups.h"
#include "discharge_order/window/GridCells.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/GridBinding.h"

using namespace discharge_order;

frmPHICRVS::frmPHICRVS()
{
    Design();
    // Every key typed into the search box is a capital, whatever the site's letter-case switch says.
    modGlobals::OnKeyPress(*txtKey, [](int& keyAscii) { keyAscii = modGlobals::UpperCaseKey(keyAscii); });
    connect(txtKey, &QLineEdit::returnPressed, this, [this] { cmdSearch_Click(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(mshflexEntry, &QTableWidget::cellDoubleClicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmPHICRVS::Choice frmPHICRVS::Choose(const QString& key)
{
    frmPHICRVS search;
    search.SetKey(key);
    search.Form_Load();
    ui::RunModal(search);
    return search.choice_;
}

void frmPHICRVS::SetKey(const QString& key)
{
    key_ = key;
    txtKey->setText(key);
}

void frmPHICRVS::Form_Load()
{
    Search();
}

void frmPHICRVS::cmdSearch_Click()
{
    key_ = txtKey->text();
    Search();
}

void frmPHICRVS::LayOutGrid()
{
    mshflexEntry->setUpdatesEnabled(true);
    mshflexEntry->clear();
    mshflexEntry->setColumnCount(6);
    mshflexEntry->setRowCount(1);
    mshflexEntry->setHorizontalHeaderLabels({QString(), QStringLiteral("PHIC Code"), QStringLiteral("Description"), QStringLiteral("Unit"),
                                             QStringLiteral("Hosp. Fee"), QStringLiteral("Prof. Fee")});
    modGlobals::SetColumnWidthsInTwips(*mshflexEntry, {0, 1100, 6500, 1000, 1200, 1200});
    mshflexEntry->setColumnHidden(0, true);
}

void frmPHICRVS::Search()
{
    LayOutGrid();
    modGlobals::Trap([this] {
        const QList<data::ProcedureMatch> matches = data::SearchProcedures(session::Db(), key_);
        if (matches.isEmpty()) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Sorry, no match for code or description was found."));
            return;
        }
        // The fees shown are always the package's first-case-rate split. The rows are made at once, the
        // trailing empty one included, as a long list would otherwise be grown a row at a time; the cells
        // are then set as one change rather than thousands.
        mshflexEntry->setUpdatesEnabled(false);
        mshflexEntry->setRowCount(int(matches.size()) + 1);
        const modGlobals::GridBatch batch(*mshflexEntry);
        for (int row = 0; row < matches.size(); ++row) {
            const data::ProcedureMatch& match = matches[row];
            const PackageFigures package{match.Amount, match.PF, QVariant(), QVariant(), QVariant()};
            const FeeSplit split = SplitPackage(&package, 1);
            const QString cells[] = {match.RVSCode, match.Description.toUpper(), match.Unit, split.HospitalFee, split.ProfessionalFee};
            for (int column = 1; column <= 5; ++column)
                mshflexEntry->setItem(row, column, new QTableWidgetItem(cells[column - 1]));
        }
        mshflexEntry->setUpdatesEnabled(true);
    });
}

void frmPHICRVS::cmdSelect_Click()
{
    const int row = mshflexEntry->currentRow();
    choice_ = row < 0 ? Choice{} : Choice{Cell(*mshflexEntry, row, 1), Cell(*mshflexEntry, row, 2), Cell(*mshflexEntry, row, 3)};
    accept();
}

void frmPHICRVS::cmdClose_Click()
{
    choice_ = {};
    reject();
}
