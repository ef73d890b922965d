#include "results/alerts/frmLBAbnormal.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ui/EscapeKey.h"
#include "results/alerts/AlertGrids.h"
#include "results/alerts/ResultAlertsData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "platform/ui/WindowHelpers.h"

namespace {

constexpr int kResultColumn = 5;
const results::alert_grids::GridLayout kAbnormalLayout{
    10,
    {"# ", "Hosp. No. ", "ID No. ", "Patient ", "Exam   ", "Result ", "Min. Value", "Max. Value ", "Unit    ", "Result Date"},
    {0, 1000, 1000, 2500, 3000, 1000, 1000, 1200, 1000, 2000}};

}  // namespace

frmLBAbnormal::frmLBAbnormal()
{
    setObjectName(QStringLiteral("frmLBAbnormal"));
    setWindowTitle(QStringLiteral("Patients w/ Abnormal Laboratory Results"));
    auto* frame = new QGroupBox(this);
    mshPx = modGlobals::NewListGrid(frame, QStringLiteral("mshPx"));
    (new QVBoxLayout(frame))->addWidget(mshPx);
    lblNote = new QLabel(QStringLiteral("Please check official results from the laboratory department."), this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    cmdClose = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addWidget(lblNote);
    layout->addLayout(modGlobals::ButtonRow({cmdClose}));
    resize(1000, 400);
    connect(cmdClose, &QPushButton::clicked, this, &frmLBAbnormal::cmdClose_Click);
    ui::OnEscape(*this, *cmdClose);
}

frmLBAbnormal& frmLBAbnormal::Instance()
{
    return session::FormInstance<frmLBAbnormal>::Get();
}

void frmLBAbnormal::Show()
{
    session::FormInstance<frmLBAbnormal>::ShowModal([](frmLBAbnormal& form) { form.Form_Load(); });
}

void frmLBAbnormal::Form_Load()
{
    results::alert_grids::LayOut(*mshPx, kAbnormalLayout);
    // The result is shown as it comes, under its own names.
    modGlobals::Trap([this] { modGlobals::BindGrid(*mshPx, results::alerts_data::PanicValues(), 1, 1); });
    results::alert_grids::StripeRows(*mshPx, 1, kResultColumn);
}

void frmLBAbnormal::cmdClose_Click()
{
    reject();
}
