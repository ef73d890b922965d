#include "patients/lookups/frmPastConsultation.h"

#include <QScopeGuard>
#include "platform/ui/Modal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "patients/lookups/RegisteredPatientsData.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/WindowHelpers.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/ProgramState.h"
#include "platform/ui/FormConstants.h"

namespace {

using ui::kTwipsPerPixel;
const QStringList kConsultationHeadings = {QString(), QStringLiteral("ADM Number"), QStringLiteral("ER Number"),
                               QStringLiteral("Consultation Date"), QStringLiteral("Service"), QStringLiteral("Doctor's Name")};

}  // namespace

frmPastConsultation::frmPastConsultation()
{
    setObjectName(QStringLiteral("frmPastConsultation"));
    setWindowTitle(QStringLiteral("List of Past Consultations"));
    auto* frame = new QGroupBox(QStringLiteral("Past Consultations"), this);
    mshflexPast = modGlobals::NewListGrid(frame, QStringLiteral("mshflexPast"));
    mshflexPast->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(mshflexPast);
    cmdOption[0] = modGlobals::CommandButton(QStringLiteral("&Select"), QStringLiteral("cmdOption(0)"), this);
    cmdOption[1] = modGlobals::CommandButton(QStringLiteral("&Cancel"), QStringLiteral("cmdOption(1)"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(modGlobals::ButtonRow({cmdOption[0], cmdOption[1]}));
    connect(cmdOption[0], &QPushButton::clicked, this, [this] { cmdOption_Click(0); });
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { cmdOption_Click(1); });
    ui::OnEscape(*this, *cmdOption[1]);
    resize(820, 400);
    connect(mshflexPast, &QTableWidget::cellDoubleClicked, this, [this] { cmdOption_Click(0); });
}

frmPastConsultation& frmPastConsultation::Instance()
{
    return session::FormInstance<frmPastConsultation>::Get();
}

std::optional<QString> frmPastConsultation::Pick(const QString& hospNum)
{
    frmPastConsultation& form = Instance();
    const auto unload = qScopeGuard([] { session::FormInstance<frmPastConsultation>::Unload(); });
    form.hospNum_ = hospNum;
    form.Form_Load();
    ui::RunModal(form);
    return form.picked_;
}

void frmPastConsultation::Form_Load()
{
    modGlobals::ClearGrid(*mshflexPast, 0, kConsultationHeadings);
    const double width = mshflexPast->width() * kTwipsPerPixel;
    const int first = int(std::lround(width / 13 + 500));
    const int second = int(std::lround(width / 13 + 400));
    modGlobals::SetColumnWidthsInTwips(*mshflexPast, {1, first, second, first + 1200, first + 1200, 3 * first});
    // The list is of the person whose ER record the caller has open.
    picked_.reset();
    modGlobals::Trap([&] {
        modGlobals::BindGrid(*mshflexPast, patients::PastConsultations(hospNum_), 1);
        mshflexPast->setHorizontalHeaderLabels(kConsultationHeadings);
        if (mshflexPast->rowCount() > 0)
            mshflexPast->setCurrentCell(0, 1);
    });
}

void frmPastConsultation::cmdOption_Click(int index)
{
    const int row = mshflexPast->currentRow();
    if (index == 0 && row >= 0)
        picked_ = modGlobals::CellText(*mshflexPast, row, 1);
    if (index == 0)
        accept();
    else
        reject();
}
