// The walk-in assessment window around its grid: the name typed above it in place of a visit's header,
// what its load and buttons do of their own, and the menu command that opens it. The save is in
// frmAssessmentEntry_Save.cpp, the list in frmAssessmentEntry_List.cpp.
#include "assessment/walkin/frmAssessmentEntry.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "assessment/AssessmentListColumns.h"
#include "chart/bar/BarData.h"
#include "components/KeyFilter.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/SendKeys.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/EntryWindow.h"
#include "session/itemgrid/WalkInAssessmentPolicy.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/EscapeKey.h"

ER_PICK_OPENER(WalkInAssessment)

namespace assessment {

namespace {

using frmAssessmentEntryForm = session::FormInstance<frmAssessmentEntry>;

const AssessmentKind& WalkInKind()
{
    static const AssessmentKind kind{
        {QStringLiteral("Assessment Entry"), QStringLiteral("List of Cash Assessment Entered"),
         QStringLiteral("Note: To cancel assessment, click on the List of Cash Assessment Entered.Use the Arrow Keys to choose and then "
                        "press the Enter Key or Double Click the Assessment."),
         {QStringLiteral("Reprint "), QStringLiteral("Revoke")},
         list::Count,
         list::Headings(),
         {QStringLiteral("&Save"), QStringLiteral("&Ignore"), QStringLiteral("E&xit"), QStringLiteral("&Refresh"), QStringLiteral("&Delete")}},
        QStringLiteral("Are you sure to delete the request?"),
        false};
    return kind;
}

}  // namespace

frmAssessmentEntry::frmAssessmentEntry() : AssessmentWindow(*this, WalkInKind())
{
    setObjectName(QStringLiteral("frmAssessmentEntry"));
    // Exit drops unsaved lines without a question; the close box asks first.
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Cash Assessment Entry?"),
                                   [this] { return HasTypedLines(); });
    itemgrid::WalkInWork work;
    work.item = [this](itemgrid::ItemEntryGrid& grid) { return ItemEntered(grid); };
    work.quantity = [this](itemgrid::ItemEntryGrid& grid) { return QuantityEntered(grid); };
    work.unitPrice = [this](itemgrid::ItemEntryGrid& grid) { return UnitPriceEntered(grid); };
    work.amount = [this](itemgrid::ItemEntryGrid& grid) { return AmountEntered(grid); };
    // The name typed above the grid, in place of a visit's header.
    Create(itemgrid::WalkInAssessmentPolicy(itemgrid::CurrentCashAssessmentOptions, work), [this] {
        auto* name = new QWidget(this);
        lblInfo = new QLabel(QStringLiteral("PATIENT NAME :"), name);
        lblInfo->setObjectName(QStringLiteral("lblInfo"));
        txtName = new QLineEdit(name);
        txtName->setObjectName(QStringLiteral("txtName"));
        auto* row = new QHBoxLayout(name);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(lblInfo);
        row->addWidget(txtName, 1);
        return name;
    });
    fraList->setObjectName(QStringLiteral("fraList"));
    Frame1->setObjectName(QStringLiteral("fraDept"));
    txtName->setFocus();
    modGlobals::OnKeyPress(*txtName, [this](int& keyAscii) { txtName_KeyPress(keyAscii); });
    for (QPushButton* option : cmdOption)
        option->setEnabled(false);
}

frmAssessmentEntry::~frmAssessmentEntry() = default;

frmAssessmentEntry& frmAssessmentEntry::Instance() { return itemgrid::LoadedInstance<frmAssessmentEntry>(); }
bool frmAssessmentEntry::Loaded() { return frmAssessmentEntryForm::Loaded(); }
void frmAssessmentEntry::Unload() { frmAssessmentEntryForm::Unload(); }

void frmAssessmentEntry::BeforeLoad()
{
    txtName->clear();
}

void frmAssessmentEntry::AfterLoad()
{
    LoadAssessmentStatus();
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

// "E&xit" drops unsaved lines without a question.
void frmAssessmentEntry::CloseAsked()
{
    close();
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
        form.StationDescription = session::App().patient.CurrentPatient(session::openers::WalkInAssessment::Key()).StationDescription;
        form.setWindowTitle(QStringLiteral("CASH ASSESSMENT ENTRY"));
        ShowAssessmentWindow(form, true);
    });
}

void WireWalkInAssessmentCommand()
{
    session::WireCommand(QStringLiteral("mnuAssess"), [] { mnuAssess_Click(); });
}

}  // namespace assessment
