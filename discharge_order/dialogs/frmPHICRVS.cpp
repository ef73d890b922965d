// The RVS search: its statement, the grid it fills and the choice it hands back.
#include "discharge_order/dialogs/frmPHICRVS.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "discharge_order/data/CaseRateLookups.h"
#include "discharge_order/rules/CaseRateFigures.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/lists/RecordListModel.h"

using namespace discharge_order;

frmPHICRVS::frmPHICRVS()
{
    Design();
    // Every key typed into the search box is a capital, whatever the site's letter-case switch says.
    modGlobals::OnKeyPress(*txtKey, [](int& keyAscii) { keyAscii = modGlobals::UpperCaseKey(keyAscii); });
    connect(txtKey, &QLineEdit::returnPressed, this, [this] { cmdSearch_Click(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(mshflexEntry, &QTableView::doubleClicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    ui::OnEscape(*this, *cmdClose);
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
    rows_->Bind(db::Recordset(), 1);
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
        // The fees shown are always the package's first-case-rate split. The grid reads the rows as it
        // draws them, and an empty row follows them.
        QList<QVariantList> shown;
        shown.reserve(matches.size());
        for (const data::ProcedureMatch& match : matches) {
            const PackageFigures package{match.Amount, match.PF, QVariant(), QVariant(), QVariant()};
            const FeeSplit split = SplitPackage(&package, 1);
            shown.append({match.RVSCode, match.Description, match.Unit, split.HospitalFee, split.ProfessionalFee});
        }
        rows_->Bind(db::Recordset({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Unit"), QStringLiteral("HospitalFee"),
                                   QStringLiteral("ProfessionalFee")},
                                  std::move(shown)),
                    1);
    });
}

void frmPHICRVS::cmdSelect_Click()
{
    const int row = mshflexEntry->currentIndex().row();
    choice_ = row < 0 ? Choice{} : Choice{rows_->Text(row, 1), rows_->Text(row, 2), rows_->Text(row, 3)};
    accept();
}

void frmPHICRVS::cmdClose_Click()
{
    choice_ = {};
    reject();
}
