// The clinical departments' assessment window around its grid: opening for the chart's visit, the buttons
// that change lines, the key filter and the close question. The save is in frmAssessmentClinical_Save.cpp,
// the list in frmAssessmentClinical_List.cpp.
#include "assessment/clinical/frmAssessmentClinical.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentListColumns.h"
#include "assessment/AssessmentSaveSteps.h"
#include "platform/ui/MsgBox.h"
#include "requests/RequestGlobals.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/settings/HospitalSettings.h"

namespace assessment {

namespace {

using frmAssessmentClinicalForm = session::FormInstance<frmAssessmentClinical>;
namespace clinicalcol = itemgrid::clinicalassessment;

bool ConfirmLeaveClinical(const QString& text)
{
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), text) == ui::Button::Yes;
}

}  // namespace

frmAssessmentClinical::frmAssessmentClinical()
{
    const itemgrid::CashAssessmentWork work{[this](itemgrid::ItemEntryGrid& grid) { return ItemEntered(grid); },
                                            [this](itemgrid::ItemEntryGrid& grid) { return QuantityEntered(grid); },
                                            [this](itemgrid::ItemEntryGrid& grid) { return UnitPriceEntered(grid); }};
    entry = new itemgrid::ItemEntryGrid(itemgrid::ClinicalAssessmentPolicy(itemgrid::CurrentCashAssessmentOptions, work), *this);
    BuildLayout();
    connect(lvwDepartments, &QTreeWidget::itemDoubleClicked, this, [this] { lvwDepartments_DblClick(); });
    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(mshflexList, &QTableView::clicked, this, [this] { modGlobals::Trap([this] { mshflexList_Click(); }); });
    connect(mshflexList, &QTableView::doubleClicked, this, [this] { modGlobals::Trap([this] { mshflexList_DblClick(); }); });
    OnListEnter(*this, [this] { mshflexList_DblClick(); });
    for (int i = 0; i < int(cmdOption.size()); ++i)
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { modGlobals::Trap([this, i] { cmdOption_Click(i); }); });
}

frmAssessmentClinical::~frmAssessmentClinical() = default;

void frmAssessmentClinical::BuildLayout()
{
    setObjectName(QStringLiteral("frmAssessmentClinical"));
    BuildAssessmentLayout(*this, *entry, *this,
                          {QStringLiteral("Assessment Entry For Clinical Departments"), QStringLiteral("List of Assessments Entered"),
                           QStringLiteral("Note: To revoke item, use arrow keys to select it then press Enter key or double-click on item."),
                           {QStringLiteral("Re&print"), QStringLiteral("Re&voke")},
                           list::ClinicalCount,
                           list::ClinicalHeadings()});
}

frmAssessmentClinical& frmAssessmentClinical::Instance()
{
    const bool fresh = !frmAssessmentClinicalForm::Loaded();
    frmAssessmentClinical& form = frmAssessmentClinicalForm::Get();
    if (fresh)
        form.Form_Load();
    return form;
}

bool frmAssessmentClinical::Loaded() { return frmAssessmentClinicalForm::Loaded(); }
void frmAssessmentClinical::Unload() { frmAssessmentClinicalForm::Unload(); }

void frmAssessmentClinical::SetHeader(const session::PatientHeader& header) { frame3->SetHeader(header); }

void frmAssessmentClinical::Form_Load()
{
    modGlobals::Trap([this] {
        entry->txtEntry->clear();
        requests::Requests().RequestingDoctorCode.clear();
        requests::Requests().RequestingDoctorName.clear();
        // The settings first: the grid's price columns show or hide by them.
        LoadHospitalSettings();
        entry->SetUpEntryGrid();
        mshflexList->setEnabled(false);
        cmdOption[0]->setEnabled(false);
        cmdOption[1]->setEnabled(false);
    });
}

void frmAssessmentClinical::Form_Activate()
{
    if (!revoking_)
        LoadAssessmentStatus();
}

void frmAssessmentClinical::lvwDepartments_DblClick()
{
    PickDepartment(*this, *entry, clinicalcol::Department);
}

void frmAssessmentClinical::Command1_Click(int index)
{
    modGlobals::Trap([&] {
        switch (index) {
        case 0:
            SaveAssessment();
            break;
        case 1:
            entry->SetUpEntryGrid();
            entry->txtEntry->setFocus();
            break;
        case 2:
            if (ConfirmLeaveClinical(QStringLiteral("Are you sure you want to leave Clinical Assessment?")))
                accept();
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

bool frmAssessmentClinical::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(e);
}

// No apostrophe reaches any box of the window.
void frmAssessmentClinical::keyPressEvent(QKeyEvent* e)
{
    if (e->text() == QLatin1String("'"))
        return;
    QDialog::keyPressEvent(e);
}

// "&Delete": the current line, asked first; the lines are numbered again from 1.
void frmAssessmentClinical::DeleteLine()
{
    DeleteAssessmentLine(*entry, QStringLiteral("Are you sure to delete this item?"), true);
}

void frmAssessmentClinical::Prepare(const chart::DepartmentRows& departments, const QString& station,
                                    const session::PatientHeader& header)
{
    Form_Load();
    lvwDepartments->clear();
    QStringList codes;
    for (const auto& [revenueId, itemName] : departments) {
        lvwDepartments->addTopLevelItem(new QTreeWidgetItem({revenueId, itemName}));
        codes.append(revenueId);
    }
    entry->SetDepartmentCodes(codes);
    lblDeptCode->setText(station);
    SetHeader(header);
    LoadAssessmentStatus();
}

void OpenClinicalAssessment(const chart::DepartmentRows& departments, const QString& station, const session::PatientHeader& header)
{
    modGlobals::Trap([&] {
        frmAssessmentClinicalForm::ShowModal([&](frmAssessmentClinical& form) { form.Prepare(departments, station, header); });
    });
}

}  // namespace assessment
