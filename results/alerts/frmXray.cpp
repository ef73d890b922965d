#include "results/alerts/frmXray.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/ui/EscapeKey.h"
#include "results/alerts/AlertGrids.h"
#include "results/alerts/ResultAlertValues.h"
#include "results/alerts/ResultAlertsData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/Stay.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/WindowHelpers.h"

ER_PICK_OPENER(XrayInquiry)

namespace {

constexpr int kInterpretationColumn = 8;
const results::alert_grids::GridLayout kXrayLayout{9, {}, {1, 1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500}};

struct Inquiry {
    const char* command;
    const char* kind;
    const char* caption;
    const char* procedure;  // no database name: it runs in the connection's current database
};

const Inquiry kInquiries[] = {
    {"ShowXrayInquiry", "XR", "Xray Examination Inquiry", "Nurse_GetXray"},
    {"ShowUltrasoundInquiry", "US", "Ultrasound Examination Inquiry", "Nurse_GetUltra"},
    {"ShowCTInquiry", "CT", "Ct-Scan Examination Inquiry", "Nurse_GetCT"},
};

const Inquiry* InquiryOfKind(const QString& kind)
{
    for (const Inquiry& inquiry : kInquiries)
        if (kind == QLatin1String(inquiry.kind))
            return &inquiry;
    return nullptr;
}

}  // namespace

frmXray::frmXray()
{
    setObjectName(QStringLiteral("frmXray"));
    fraXrayList = new QGroupBox(QStringLiteral("List of Examinations with Results"), this);
    mshflexXray = modGlobals::NewListGrid(fraXrayList, QStringLiteral("mshflexXray"));
    (new QVBoxLayout(fraXrayList))->addWidget(mshflexXray);
    fraXray = new QGroupBox(QStringLiteral("INTERPRETATIONS"), this);
    txtXrayInterp = new QTextEdit(fraXray);
    txtXrayInterp->setObjectName(QStringLiteral("txtXrayInterp"));
    txtXrayInterp->setReadOnly(true);
    (new QVBoxLayout(fraXray))->addWidget(txtXrayInterp);
    cmdOption[1] = modGlobals::CommandButton(QStringLiteral("&Exit"), QStringLiteral("cmdOption(1)"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraXrayList, 3);
    layout->addWidget(fraXray, 2);
    layout->addLayout(modGlobals::ButtonRow({cmdOption[1]}));
    resize(1000, 560);
    connect(mshflexXray, &QTableWidget::cellClicked, this, &frmXray::mshflexXray_Click);
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { cmdOption_Click(1); });
    ui::OnEscape(*this, *cmdOption[1]);
}

frmXray& frmXray::Instance()
{
    return session::FormInstance<frmXray>::Get();
}

void frmXray::ShowInquiry(const QString& kind, const QString& caption)
{
    results::AlertWindows().RadiologyInquiryKind = kind;
    const QString hospNum = session::StayOfCurrentPatient(session::openers::XrayInquiry::Key(), false).HospNum;
    session::FormInstance<frmXray>::ShowModal([&](frmXray& form) {
        form.HospNum = hospNum;
        form.setWindowTitle(caption);
        form.Form_Load();
    });
}

void frmXray::Form_Load()
{
    results::alert_grids::LayOut(*mshflexXray, kXrayLayout);
    const Inquiry* inquiry = InquiryOfKind(results::AlertWindows().RadiologyInquiryKind);
    if (!inquiry)
        return;
    modGlobals::Trap([&] {
        const db::Recordset result = results::alerts_data::PatientExaminations(QLatin1String(inquiry->procedure),
                                                                               HospNum);
        modGlobals::BindGrid(*mshflexXray, result, 1, 0);
    });
}

void frmXray::mshflexXray_Click()
{
    const int row = mshflexXray->currentRow();
    if (mshflexXray->rowCount() > 0 && row >= 0)
        txtXrayInterp->setPlainText(modGlobals::CellText(*mshflexXray, row, kInterpretationColumn));
}

void frmXray::cmdOption_Click(int index)
{
    if (index == 1)
        reject();
}

namespace results {

void WireRadiologyInquiries()
{
    for (const Inquiry& inquiry : kInquiries) {
        const QString kind = QLatin1String(inquiry.kind);
        const QString caption = QLatin1String(inquiry.caption);
        session::WireCommand(QLatin1String(inquiry.command), [kind, caption] { frmXray::ShowInquiry(kind, caption); });
    }
}

}  // namespace results
