#include "assessment/walkin/frmAssessmentEntry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include "assessment/AssessmentSaveSteps.h"
#include "chart/bar/BarData.h"
#include "components/KeyFilter.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/SendKeys.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/WalkInAssessmentPolicy.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/UserRights.h"

namespace assessment {

namespace {

using frmAssessmentEntryForm = session::FormInstance<frmAssessmentEntry>;

}  // namespace

frmAssessmentEntry::frmAssessmentEntry()
{
    itemgrid::WalkInWork work;
    work.item = [this](itemgrid::ItemEntryGrid& grid) { return ItemEntered(grid); };
    work.quantity = [this](itemgrid::ItemEntryGrid& grid) { return QuantityEntered(grid); };
    work.unitPrice = [this](itemgrid::ItemEntryGrid& grid) { return UnitPriceEntered(grid); };
    work.amount = [this](itemgrid::ItemEntryGrid& grid) { return AmountEntered(grid); };
    entry = new itemgrid::ItemEntryGrid(itemgrid::WalkInAssessmentPolicy(itemgrid::CurrentCashAssessmentOptions, work), *this);
    BuildLayout();
    connect(lvwDepartments, &QTreeWidget::itemDoubleClicked, this, [this] { lvwDepartments_DblClick(); });
    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    modGlobals::OnKeyPress(*txtName, [this](int& keyAscii) { txtName_KeyPress(keyAscii); });
    ConnectList();
}

frmAssessmentEntry::~frmAssessmentEntry() = default;

frmAssessmentEntry& frmAssessmentEntry::Instance()
{
    const bool fresh = !frmAssessmentEntryForm::Loaded();
    frmAssessmentEntry& form = frmAssessmentEntryForm::Get();
    if (fresh)
        form.Form_Load();
    return form;
}

bool frmAssessmentEntry::Loaded() { return frmAssessmentEntryForm::Loaded(); }
void frmAssessmentEntry::Unload() { frmAssessmentEntryForm::Unload(); }

void frmAssessmentEntry::SetDepartments(const chart::DepartmentRows& departments)
{
    lvwDepartments->clear();
    QStringList codes;
    for (const auto& [revenueId, itemName] : departments) {
        lvwDepartments->addTopLevelItem(new QTreeWidgetItem({revenueId, itemName}));
        codes.append(revenueId);
    }
    entry->SetDepartmentCodes(codes);
}

void frmAssessmentEntry::Form_Load()
{
    modGlobals::Trap([this] {
        txtName->clear();
        entry->txtEntry->clear();
        // The settings first: the grid's price columns show or hide by them.
        LoadHospitalSettings();
        entry->SetUpEntryGrid();
        mshflexList->setEnabled(false);
        LoadAssessmentStatus();
    });
}

// Enter moves on to the grid once a name is typed; the name is typed in capitals.
void frmAssessmentEntry::txtName_KeyPress(int& keyAscii)
{
    if (keyAscii == 13) {
        if (!txtName->text().isEmpty())
            modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
        keyAscii = 0;
        return;
    }
    if (const auto& filter = session::App().components.KeyPressFilter) {
        qint16 code = qint16(keyAscii);
        keyAscii = filter->AllUppers(code);
    } else {
        keyAscii = modGlobals::UpperCaseKey(keyAscii);
    }
}

void frmAssessmentEntry::lvwDepartments_DblClick()
{
    PickDepartment(*this, *entry, itemgrid::walkin::Department);
}

void frmAssessmentEntry::Command1_Click(int index)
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
            close();
            break;
        case 3:
            LoadAssessmentStatus();
            break;
        case 4:
            DeleteAssessmentLine(*entry, QStringLiteral("Are you sure to delete the request?"), false);
            break;
        default:
            break;
        }
    });
}

void frmAssessmentEntry::closeEvent(QCloseEvent* event)
{
    event->accept();
    frmAssessmentEntryForm::UnloadLater();
}

void mnuAssess_Click()
{
    modGlobals::Trap([] {
        if (!modGlobals::UserMay(modGlobals::Rights::AssessmentEntry))
            return;
        frmAssessmentEntry& form = frmAssessmentEntry::Instance();
        form.SetDepartments(chart::data::ChargingDepartments());
        form.lblDeptCode->setText(session::App().session.StationCode);
        form.setWindowTitle(QStringLiteral("CASH ASSESSMENT ENTRY"));
        ShowAssessmentWindow(form, true);
    });
}

void WireWalkInAssessmentCommand()
{
    session::WireCommand(QStringLiteral("mnuAssess"), [] { mnuAssess_Click(); });
}

}  // namespace assessment
