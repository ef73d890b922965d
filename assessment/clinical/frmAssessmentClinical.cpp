// The clinical departments' assessment window around its grid: opening for the chart's visit, what its
// load and buttons do of their own, the key filter and the close question. The save is in
// frmAssessmentClinical_Save.cpp, the list in frmAssessmentClinical_List.cpp.
#include "assessment/clinical/frmAssessmentClinical.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentListColumns.h"
#include "charges/window/PostedChargesModel.h"
#include "platform/ui/EscapeKey.h"
#include "session/core/Errors.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/EntryWindow.h"

namespace assessment {

namespace {

using frmAssessmentClinicalForm = session::FormInstance<frmAssessmentClinical>;

const AssessmentKind& ClinicalKind()
{
    static const AssessmentKind kind{
        {QStringLiteral("Assessment Entry For Clinical Departments"), QStringLiteral("List of Assessments Entered"),
         QStringLiteral("Note: To revoke item, use arrow keys to select it then press Enter key or double-click on item."),
         {QStringLiteral("Re&print"), QStringLiteral("Re&voke")},
         list::ClinicalCount,
         list::ClinicalHeadings()},
        // The lines are numbered again from 1.
        QStringLiteral("Are you sure to delete this item?"),
        true};
    return kind;
}

}  // namespace

frmAssessmentClinical::frmAssessmentClinical() : AssessmentWindow(*this, ClinicalKind())
{
    setObjectName(QStringLiteral("frmAssessmentClinical"));
    const itemgrid::CashAssessmentWork work{[this](itemgrid::ItemEntryGrid& grid) { return ItemEntered(grid); },
                                            [this](itemgrid::ItemEntryGrid& grid) { return QuantityEntered(grid); },
                                            [this](itemgrid::ItemEntryGrid& grid) { return UnitPriceEntered(grid); }};
    Create(itemgrid::ClinicalAssessmentPolicy(itemgrid::CurrentCashAssessmentOptions, work));
    ui::OnEscape(*this, [this] { CloseAsked(); });
    ui::OnCloseBox(*this, [this] { CloseAsked(); });
    // The program's Exit asks what the window's close asks; the program's shutdown then closes it.
    ui::OnExitQuestion(*this, [] { return itemgrid::AskedToLeave(QStringLiteral("Are you sure you want to leave Clinical Assessment?")); }, {});
}

frmAssessmentClinical::~frmAssessmentClinical() = default;

frmAssessmentClinical& frmAssessmentClinical::Instance() { return itemgrid::LoadedInstance<frmAssessmentClinical>(); }
bool frmAssessmentClinical::Loaded() { return frmAssessmentClinicalForm::Loaded(); }
void frmAssessmentClinical::Unload() { frmAssessmentClinicalForm::Unload(); }

void frmAssessmentClinical::SetHeader(const session::PatientHeader& header) { frame3->SetHeader(header); }

void frmAssessmentClinical::AfterLoad()
{
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(false);
}

void frmAssessmentClinical::Form_Activate()
{
    if (!revoking_ && assessmentList->MayHaveChanged())
        LoadAssessmentStatus();
}

void frmAssessmentClinical::CloseAsked()
{
    if (itemgrid::AskedToLeave(QStringLiteral("Are you sure you want to leave Clinical Assessment?")))
        accept();
}

bool frmAssessmentClinical::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(e);
}

void frmAssessmentClinical::keyPressEvent(QKeyEvent* e)
{
    if (!itemgrid::DroppedKey(*e))
        QDialog::keyPressEvent(e);
}

void frmAssessmentClinical::Prepare(const chart::DepartmentRows& departments, const QString& station,
                                    const session::PatientHeader& header)
{
    Form_Load();
    SetDepartments(departments);
    lblDeptCode->setText(station);
    SetHeader(header);
    LoadAssessmentStatus();
    // The nurse opens the window to type lines: the keys go to the entry grid's box from the start.
    entry->txtEntry->setFocus();
}

void OpenClinicalAssessment(const chart::DepartmentRows& departments, const QString& station, const session::PatientHeader& header)
{
    modGlobals::Trap([&] {
        frmAssessmentClinicalForm::ShowModal([&](frmAssessmentClinical& form) { form.Prepare(departments, station, header); });
    });
}

}  // namespace assessment
