#include "assessment/AssessmentWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentListColumns.h"
#include "assessment/AssessmentSaveSteps.h"
#include "assessment/core/AssessmentData.h"
#include "assessment/core/AssessmentSave.h"
#include "assessment/core/AssessmentSlip.h"
#include "charges/window/PostedChargesModel.h"
#include "components/drugs/DrugCatalog.h"
#include "platform/db/Dates.h"
#include "session/checks/CheckValues.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/ServerClockHelpers.h"

namespace assessment {

AssessmentWindow::AssessmentWindow(QWidget& window, const AssessmentKind& kind) : window_(window), kind_(kind) {}

AssessmentWindow::~AssessmentWindow() = default;

QHBoxLayout* AssessmentWindow::Create(itemgrid::Policy policy, const std::function<QWidget*()>& makeTop)
{
    entry = new itemgrid::ItemEntryGrid(std::move(policy), window_);
    AssessmentCaptions captions = kind_.captions;
    if (makeTop)
        captions.top = makeTop();
    QHBoxLayout* buttons = BuildAssessmentLayout(window_, *entry, *this, captions);
    QObject::connect(lvwDepartments, &QTreeWidget::itemDoubleClicked, entry, [this] { lvwDepartments_DblClick(); });
    for (int i = 0; i < int(Command1.size()); ++i)
        QObject::connect(Command1[i], &QPushButton::clicked, entry, [this, i] { Command1_Click(i); });
    QObject::connect(mshflexList, &QTableView::clicked, entry, [this] { modGlobals::Trap([this] { mshflexList_Click(); }); });
    QObject::connect(mshflexList, &QTableView::doubleClicked, entry, [this] { modGlobals::Trap([this] { mshflexList_DblClick(); }); });
    OnListEnter(*this, [this] { mshflexList_DblClick(); });
    for (int i = 0; i < int(cmdOption.size()); ++i)
        QObject::connect(cmdOption[i], &QPushButton::clicked, entry, [this, i] { modGlobals::Trap([this, i] { cmdOption_Click(i); }); });
    return buttons;
}

void AssessmentWindow::SetDepartments(const chart::DepartmentRows& departments)
{
    lvwDepartments->clear();
    QStringList codes;
    for (const auto& [revenueId, itemName] : departments) {
        lvwDepartments->addTopLevelItem(new QTreeWidgetItem({revenueId, itemName}));
        codes.append(revenueId);
    }
    entry->SetDepartmentCodes(codes);
}

bool AssessmentWindow::HasTypedLines() const
{
    return entry->HasTypedLines();
}

QString AssessmentWindow::ListText(int row, int column) const
{
    return assessmentList->Text(row, column);
}

void AssessmentWindow::Form_Load()
{
    modGlobals::Trap([this] {
        BeforeLoad();
        entry->txtEntry->clear();
        // The settings first: the grid's price columns show or hide by them.
        LoadHospitalSettings();
        entry->SetUpEntryGrid();
        mshflexList->setEnabled(false);
        AfterLoad();
    });
}

void AssessmentWindow::lvwDepartments_DblClick()
{
    if (QTreeWidgetItem* item = lvwDepartments->currentItem())
        entry->TakeDepartment(item->text(0));
}

void AssessmentWindow::Command1_Click(int index)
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
            CloseAsked();
            break;
        case 3:
            LoadAssessmentStatus();
            break;
        case 4:
            DeleteAssessmentLine(*entry, kind_.deleteQuestion, kind_.deleteRenumbers);
            break;
        default:
            break;
        }
    });
}

void AssessmentWindow::LoadAssessmentStatus()
{
    modGlobals::Trap([this] { ListLoaded(FillAssessmentList(*this, [this] { return StatusRows(); }, ListWidths())); });
}

void AssessmentWindow::mshflexList_DblClick()
{
    RevokeListLine();
}

void AssessmentWindow::cmdOption_Click(int index)
{
    if (index == 0)
        ReprintAssessment();
    else
        RevokeByOption();
}

bool AssessmentWindow::TypedTextsFit() const
{
    return modGlobals::SavedBoxesFit(AssessmentBoxes(AssessmentInput()));
}

void AssessmentWindow::SaveAssessment()
{
    bool go = false;
    AssessmentSaveInput in;
    modGlobals::Trap([&] {
        go = SaveStepsPass();
        if (!go)
            return;
        modGlobals::RefreshServerDate();
        in = AssessmentInput();
    });
    if (!go)
        return;
    const QString number = SaveReported([&] { return assessment::SaveAssessment(session::Db(), in); });
    if (!number.isEmpty())
        Saved(number, in);
}

AssessmentSlipPrint AssessmentWindow::ReprintedSlip(int row) const
{
    const QString number = ListText(row, list::Number).trimmed();
    data::PrintAssessment(session::Db(), number);
    AssessmentSlipPrint slip = SlipOfHeader(*frame3, number);
    slip.dateText = modGlobals::checks::UsDateTime(db::dates::Parse(ListText(row, list::Date).trimmed()));
    slip.userName = SignedBy.EmployeeName;
    slip.postedBy = slip.signedBy = ListText(row, list::User).trimmed();
    slip.copy = QStringLiteral("REPRINTED COPY");
    return slip;
}

AssessmentSlipPrint AssessmentWindow::OriginalSlip(const QString& number, const QDateTime& saved) const
{
    data::PrintAssessment(session::Db(), number);
    AssessmentSlipPrint slip = SlipOfHeader(*frame3, number);
    slip.dateText = modGlobals::checks::UsDateTime(saved);
    slip.userName = SignedBy.EmployeeName;
    slip.postedBy = QStringLiteral("(") + SignedBy.EmployeeCode.trimmed() + QStringLiteral(") ") + SignedBy.EmployeeName;
    slip.signedBy = SignedBy.EmployeeName;
    slip.copy = QStringLiteral("ORIGINAL COPY");
    return slip;
}

itemgrid::Entry AssessmentWindow::ItemEntered(itemgrid::ItemEntryGrid& grid)
{
    BeforeItemLookup();
    charges::ItemLookup lookup = Lookup(grid);
    const std::optional<charges::ItemLookup::Line> line = lookup.Begin();
    if (!line)
        return itemgrid::Entry::MoveOn;
    switch (line->kind) {
    case pricing::ItemKind::Stock: {
        const QString location = session::Checks().InventoryLocationID;
        const DrugCatalog::DrugRecord* drug = lookup.FindDrug(line->row, location);
        return drug ? StockFound(lookup, *line, *drug, location) : itemgrid::Entry::Stop;
    }
    case pricing::ItemKind::Doctor:
        return DoctorItem(lookup, *line);
    case pricing::ItemKind::HeartStation:
    case pricing::ItemKind::OtherRevenue:
        break;
    }
    return ServiceItem(lookup, *line);
}

}  // namespace assessment
