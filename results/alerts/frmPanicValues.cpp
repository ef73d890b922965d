#include "results/alerts/frmPanicValues.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "components/login/CurrentUser.h"
#include "components/visits/ResultBrowser.h"
#include "platform/ui/EscapeKey.h"
#include "results/alerts/AlertGrids.h"
#include "results/alerts/ResultAlertsData.h"
#include "results/alerts/ViewerPatient.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/WindowHelpers.h"

namespace {

// The list's columns; column k shows the procedure's field k.
namespace paniccol {
enum Column { HospNum = 1, IdNum = 2, LastName = 3, FirstName = 4, MiddleName = 5, RefNum = 6, Result = 9, RequestNum = 12 };
}  // namespace paniccol

const results::alert_grids::GridLayout kPanicLayout{
    13,
    {"# ", "Hospital No. ", "Adm. No. ", "Lastname ", "Firstname ", "Middlename ", "Ref. No.", "Exam    ", "Panic Value    ", "Result ",
     "Unit ", "Result Date", ""},
    {0, 1200, 1000, 1200, 1200, 1200, 1000, 2000, 1500, 1000, 800, 1600, 0}};

}  // namespace

frmPanicValues::frmPanicValues()
{
    setObjectName(QStringLiteral("frmPanicValues"));
    setWindowTitle(QStringLiteral("Laboratory Results with Panic Values"));
    auto* frame = new QGroupBox(this);
    mshPx = modGlobals::NewListGrid(frame, QStringLiteral("mshPx"));
    (new QVBoxLayout(frame))->addWidget(mshPx);
    cmdViewResult = modGlobals::CommandButton(QStringLiteral("&View Result"), QStringLiteral("cmdViewResult"), this);
    cmdRefresh = modGlobals::CommandButton(QStringLiteral("&Refresh"), QStringLiteral("cmdRefresh"), this);
    cmdClose = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(modGlobals::ButtonRow({cmdViewResult, cmdRefresh, cmdClose}));
    resize(1100, 420);

    connect(mshPx, &QTableWidget::cellClicked, this, &frmPanicValues::mshPx_Click);
    connect(mshPx, &QTableWidget::cellDoubleClicked, this, &frmPanicValues::mshPx_DblClick);
    connect(cmdViewResult, &QPushButton::clicked, this, &frmPanicValues::cmdViewResult_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmPanicValues::cmdRefresh_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmPanicValues::cmdClose_Click);
    ui::OnEscape(*this, *cmdClose);
}

frmPanicValues& frmPanicValues::Instance()
{
    return session::FormInstance<frmPanicValues>::Get();
}

void frmPanicValues::Show()
{
    session::FormInstance<frmPanicValues>::ShowModal([](frmPanicValues& form) { form.Form_Load(); });
}

void frmPanicValues::Form_Load()
{
    cmdViewResult->setEnabled(false);
    modGlobals::Trap([this] {
        LoadPanicValues();
        StripeGridRows();
    });
}

void frmPanicValues::LoadPanicValues()
{
    results::alert_grids::LayOut(*mshPx, kPanicLayout);
    results::alert_grids::Fill(*mshPx, kPanicLayout, results::alerts_data::PanicValues(), 1);
}

void frmPanicValues::StripeGridRows()
{
    results::alert_grids::StripeRows(*mshPx, 1, paniccol::Result);
}

void frmPanicValues::SetPanicValuePrint(bool value)
{
    // An older viewer without the member still opens the result.
    try {
        results::LabViewer().SetERPanicValuePrint(value);
    } catch (...) {
    }
}

bool frmPanicValues::RowCanOpen() const
{
    const int row = mshPx->currentRow();
    return row >= 0 && !modGlobals::CellText(*mshPx, row, paniccol::RequestNum).trimmed().isEmpty() &&
           !modGlobals::CellText(*mshPx, row, paniccol::RefNum).trimmed().isEmpty();
}

void frmPanicValues::mshPx_Click()
{
    if (RowCanOpen())
        cmdViewResult->setEnabled(true);
}

void frmPanicValues::mshPx_DblClick()
{
    if (!RowCanOpen())
        return;
    // The list is every patient's; a result itself is shown only to those who may view results.
    if (!modGlobals::UserMay(modGlobals::Rights::ViewResults))
        return;
    modGlobals::Trap([this] {
        const int row = mshPx->currentRow();
        const auto cell = [&](int column) { return modGlobals::CellText(*mshPx, row, column); };
        ResultBrowser::Labresultviewer& viewer = results::LabViewer();
        viewer.CSNumber = cell(paniccol::RefNum);
        viewer.RequestNum = cell(paniccol::RequestNum);
        viewer.AutoPrint = true;
        viewer.ViewMode = 0;
        viewer.SQLConnection = &session::Db();
        viewer.IdNumber = cell(paniccol::IdNum).trimmed();
        results::GiveRowPatient(viewer, cell(paniccol::HospNum).trimmed(),
                                cell(paniccol::LastName).trimmed() + QStringLiteral(", ") + cell(paniccol::FirstName).trimmed() + u' ' +
                                    cell(paniccol::MiddleName).trimmed());
        viewer.UserID = session::App().session.CurrentUser->EmployeeCode();
        viewer.StationID = QStringLiteral("ER");
        SetPanicValuePrint(true);
        viewer.Show_Results();
    });
}

void frmPanicValues::cmdViewResult_Click()
{
    cmdViewResult->setEnabled(false);
    mshPx_DblClick();
    cmdRefresh_Click();
}

void frmPanicValues::cmdRefresh_Click()
{
    cmdRefresh->setEnabled(false);
    modGlobals::Trap([this] {
        LoadPanicValues();
        StripeGridRows();
    });
    cmdRefresh->setEnabled(true);
    cmdViewResult->setEnabled(false);
}

void frmPanicValues::cmdClose_Click()
{
    reject();
}
