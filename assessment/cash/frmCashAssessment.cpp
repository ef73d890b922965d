#include "assessment/cash/frmCashAssessment.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentListColumns.h"
#include "assessment/AssessmentSaveSteps.h"
#include "charges/window/PostedChargesModel.h"
#include "platform/ui/MsgBox.h"
#include "receivables/frmCashCM.h"
#include "requests/RequestGlobals.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/settings/HospitalSettings.h"

namespace assessment {

namespace {

using frmCashAssessmentForm = session::FormInstance<frmCashAssessment>;

bool ConfirmLeaveCash(const QString& text)
{
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), text) == ui::Button::Yes;
}

}  // namespace

frmCashAssessment::frmCashAssessment()
{
    itemgrid::CashAssessmentWork work;
    work.item = [this](itemgrid::ItemEntryGrid& grid) { return ItemEntered(grid); };
    work.quantity = [this](itemgrid::ItemEntryGrid& grid) { return QuantityEntered(grid); };
    work.unitPrice = [this](itemgrid::ItemEntryGrid& grid) { return UnitPriceEntered(grid); };
    entry = new itemgrid::ItemEntryGrid(itemgrid::CashAssessmentPolicy(itemgrid::CurrentCashAssessmentOptions, work), *this);
    BuildLayout();
    connect(lvwDepartments, &QTreeWidget::itemDoubleClicked, this, [this] { lvwDepartments_DblClick(); });
    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(cmdCashCM, &QPushButton::clicked, this, [this] { modGlobals::Trap([this] { cmdCashCM_Click(); }); });
    ConnectList();
}

frmCashAssessment::~frmCashAssessment() = default;

frmCashAssessment& frmCashAssessment::Instance()
{
    const bool fresh = !frmCashAssessmentForm::Loaded();
    frmCashAssessment& form = frmCashAssessmentForm::Get();
    if (fresh)
        form.Form_Load();
    return form;
}

bool frmCashAssessment::Loaded() { return frmCashAssessmentForm::Loaded(); }
void frmCashAssessment::Unload() { frmCashAssessmentForm::Unload(); }

void frmCashAssessment::SetHeader(const session::PatientHeader& header) { frame3->SetHeader(header); }
session::PatientHeader frmCashAssessment::Header() const { return frame3->Header(); }

bool frmCashAssessment::HasTypedLines() const
{
    for (int row = 1; row < entry->Grid().Rows(); ++row)
        if (entry->QualifiedRow(row))
            return true;
    return false;
}

void frmCashAssessment::Form_Load()
{
    modGlobals::Trap([this] {
        SlipNumberTaken = false;
        entry->txtEntry->clear();
        requests::Requests().RequestingDoctorCode.clear();
        requests::Requests().RequestingDoctorName.clear();
        // The settings first: the grid's price columns show or hide by them.
        LoadHospitalSettings();
        entry->SetUpEntryGrid();
        mshflexList->setEnabled(false);
        if (session::App().site.SiteCode == QLatin1String("BRLO"))
            frame3->LayOutBRLO();
    });
}

void frmCashAssessment::Form_Activate()
{
    // Ticks chosen for a revocation survive the validation windows it opens.
    if (revoking_)
        return;
    modGlobals::Trap([this] { LoadAssessmentStatus(); });
}

void frmCashAssessment::lvwDepartments_DblClick()
{
    PickDepartment(*this, *entry, itemgrid::cashassessment::Department);
}

void frmCashAssessment::Command1_Click(int index)
{
    modGlobals::Trap([&] {
        switch (index) {
        case 0:
            SaveAssessment();
            break;
        case 1:
            // The grid starts again as loaded: one blank line numbered 1.
            entry->SetUpEntryGrid();
            entry->txtEntry->setFocus();
            break;
        case 2:
            if (ConfirmLeave()) {
                leaving_ = true;
                close();
            }
            break;
        case 3:
            LoadAssessmentStatus();
            break;
        case 4:
            DeleteLine();
            break;
        default:
            break;
        }
    });
}

void frmCashAssessment::cmdCashCM_Click()
{
    const int row = mshflexList->currentIndex().row();
    receivables::frmCashCM::Show(frame3->txtId->text(), frame3->txtPatient->text(),
                                 row >= 0 ? ListText(row, list::Status).trimmed() : QString());
}

bool frmCashAssessment::ConfirmLeave()
{
    return ConfirmLeaveCash(QStringLiteral("Are you sure you want to leave Cash Assessment?"));
}

// The close box asks as "Close" does: typed lines are never lost without the question.
void frmCashAssessment::closeEvent(QCloseEvent* event)
{
    if (!leaving_ && !ConfirmLeave()) {
        event->ignore();
        return;
    }
    leaving_ = false;
    event->accept();
    frmCashAssessmentForm::UnloadLater();
}

bool frmCashAssessment::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

// No apostrophe reaches any box of the window.
void frmCashAssessment::keyPressEvent(QKeyEvent* e)
{
    if (e->text() == QLatin1String("'"))
        return;
    QWidget::keyPressEvent(e);
}

void frmCashAssessment::DeleteLine()
{
    DeleteAssessmentLine(*entry, QStringLiteral("Are you sure to delete the request?"), false);
}

}  // namespace assessment
