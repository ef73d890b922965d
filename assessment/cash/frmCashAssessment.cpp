#include "assessment/cash/frmCashAssessment.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentListColumns.h"
#include "charges/window/PostedChargesModel.h"
#include "platform/ui/EscapeKey.h"
#include "receivables/frmCashCM.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/EntryWindow.h"

namespace assessment {

namespace {

using frmCashAssessmentForm = session::FormInstance<frmCashAssessment>;

const AssessmentKind& CashKind()
{
    static const AssessmentKind kind{
        {QStringLiteral("Cash Assessment"), QStringLiteral("List of Cash Assessment Entered"),
         QStringLiteral("Note :  To cancel assessment, click on the List of Cash Assessment Entered.Use the Arrow Keys to choose and then "
                        "press the Enter Key or Double Click the Assessment."),
         {QStringLiteral("Reprint"), QStringLiteral("Revoke")},
         list::Count,
         list::Headings()},
        QStringLiteral("Are you sure to delete the request?"),
        false};
    return kind;
}

}  // namespace

frmCashAssessment::frmCashAssessment() : AssessmentWindow(*this, CashKind())
{
    setObjectName(QStringLiteral("frmCashAssessment"));
    itemgrid::CashAssessmentWork work;
    work.item = [this](itemgrid::ItemEntryGrid& grid) { return ItemEntered(grid); };
    work.quantity = [this](itemgrid::ItemEntryGrid& grid) { return QuantityEntered(grid); };
    work.unitPrice = [this](itemgrid::ItemEntryGrid& grid) { return UnitPriceEntered(grid); };
    QHBoxLayout* buttons = Create(itemgrid::CashAssessmentPolicy(itemgrid::CurrentCashAssessmentOptions, work));
    cmdCashCM = new QPushButton(QStringLiteral("Cash Credit Memo"), this);
    cmdCashCM->setObjectName(QStringLiteral("cmdCashCM"));
    buttons->addWidget(cmdCashCM);
    connect(cmdCashCM, &QPushButton::clicked, this, [this] { modGlobals::Trap([this] { cmdCashCM_Click(); }); });
    // Agreed: closed, and not asked again while the program's shutdown closes what is left.
    ui::OnExitQuestion(*this, [this] { return ConfirmLeave(); }, [this] {
        CloseForVisitChange();
        leaving_ = true;
    });
}

frmCashAssessment::~frmCashAssessment() = default;

frmCashAssessment& frmCashAssessment::Instance() { return itemgrid::LoadedInstance<frmCashAssessment>(); }
bool frmCashAssessment::Loaded() { return frmCashAssessmentForm::Loaded(); }
void frmCashAssessment::Unload() { frmCashAssessmentForm::Unload(); }

void frmCashAssessment::SetHeader(const session::PatientHeader& header) { frame3->SetHeader(header); }
session::PatientHeader frmCashAssessment::Header() const { return frame3->Header(); }

QString frmCashAssessment::ShownVisit() const { return frame3->txtId->text(); }

void frmCashAssessment::TakeVisitValues(const session::PatientHeader& header) { SetHeader(header); }

void frmCashAssessment::CloseForVisitChange()
{
    leaving_ = true;
    session::CloseWindowOrFrame(*this);
}

void frmCashAssessment::BeforeLoad()
{
    SlipNumberTaken = false;
}

void frmCashAssessment::AfterLoad()
{
    if (session::App().site.SiteCode == QLatin1String("BRLO"))
        frame3->LayOutBRLO();
}

// As Post Charges: read again only when another window may have changed the list, keeping the ticks.
void frmCashAssessment::Form_Activate()
{
    // Ticks chosen for a revocation survive the validation windows it opens.
    if (revoking_ || !assessmentList->MayHaveChanged())
        return;
    modGlobals::Trap([this] { assessmentList->KeepingTicks([this] { LoadAssessmentStatus(); }); });
}

void frmCashAssessment::CloseAsked()
{
    if (ConfirmLeave()) {
        leaving_ = true;
        close();
    }
}

void frmCashAssessment::cmdCashCM_Click()
{
    const int row = mshflexList->currentIndex().row();
    receivables::frmCashCM::Show(frame3->txtId->text(), frame3->txtPatient->text(),
                                 row >= 0 ? ListText(row, list::Status).trimmed() : QString());
}

bool frmCashAssessment::ConfirmLeave()
{
    return itemgrid::AskedToLeave(QStringLiteral("Are you sure you want to leave Cash Assessment?"));
}

void frmCashAssessment::closeEvent(QCloseEvent* event)
{
    if (itemgrid::CloseAgreed(*event, leaving_, [this] { return ConfirmLeave(); }))
        frmCashAssessmentForm::UnloadLater();
}

bool frmCashAssessment::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

void frmCashAssessment::keyPressEvent(QKeyEvent* e)
{
    if (!itemgrid::DroppedKey(*e))
        QWidget::keyPressEvent(e);
}

}  // namespace assessment
