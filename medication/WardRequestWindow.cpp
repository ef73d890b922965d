#include "medication/WardRequestWindow.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "components/drugs/DrugCatalog.h"
#include "components/personfinder/Values.h"
#include "session/checks/ExamChecks.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/TextHelpers.h"

namespace medication {

using modGlobals::checks::LeadingNumber;
using modGlobals::checks::PlainNumberText;

WardRequestWindow::WardRequestWindow(const WardRequestKind& kind) : kind_(kind)
{
    CreateControls();
}

WardRequestWindow::~WardRequestWindow() = default;

itemgrid::ItemGridModel& WardRequestWindow::Grid()
{
    return Entry->Grid();
}

const itemgrid::ItemGridModel& WardRequestWindow::Grid() const
{
    return Entry->Grid();
}

void WardRequestWindow::Form_Load()
{
    InventorySwitch89 = modGlobals::IsInventorySwitch89On();
    LoadHospitalSettings();
    cmdMedOption[0]->setText(session::SiteSettings().PrintPHCSRequest ? QStringLiteral("Save/&Print") : QStringLiteral("&Save"));
    statPreset_ = session::SiteSettings().ERClinicalDFSTAT && modGlobals::IsStatPresetAllowed(IdNum());
    // STAT is typed only while it is shown and not preset: then it is the line's last column.
    statLocked_ = session::Switches().HidePHCSSTATCol() || statPreset_;
    QList<int> skipped{kNumber, kind_.amountColumn, kind_.unitPriceColumn};
    if (!kind_.descriptionOpenUntilCode)
        skipped << kDescription;
    if (kind_.genericColumn >= 0)
        skipped << kind_.genericColumn;
    if (!kind_.dosageEntered)
        skipped << kDosage;
    if (statLocked_)
        skipped << kind_.statColumn;
    Entry->SetSkipColumns(skipped);
    txtEntry->clear();
    // The grid takes its size before the widths that follow it are set.
    layout()->activate();
    Entry->SetUpEntryGrid();
    lblMessage->setText(kind_.loadPrompt);
}

void WardRequestWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activateWindow();
    if (!txtEntry->isHidden())
        txtEntry->setFocus();
}

bool WardRequestWindow::CompleteRow(int row) const
{
    return Entry->CompleteRow(row);
}

bool WardRequestWindow::QualifiedRow(int row) const
{
    return Entry->QualifiedRow(row);
}

bool WardRequestWindow::Check_Code(const QString& code) const
{
    return Entry->Check_Code(code);
}

void WardRequestWindow::DeleteRow()
{
    txtEntry->clear();
    Entry->DeleteRow(Entry->Row());
}

void WardRequestWindow::Refuse(ui::Icon icon, const QString& text)
{
    ui::Notify(icon, QStringLiteral("Notification"), text);
}

void WardRequestWindow::WriteStatPresets(int row)
{
    Grid().SetTextMatrix(row, kind_.remarksColumn, statPreset_ ? session::SiteSettings().ERAutoRemarks : QString());
    Grid().SetTextMatrix(row, kind_.statColumn, statPreset_ ? QStringLiteral("Y") : QStringLiteral("N"));
}

bool WardRequestWindow::StockCheckOn() const
{
    return session::SiteSettings().AllowZeroOnHand;
}

DrugCatalog::DrugRecord& WardRequestWindow::FoundItem()
{
    return session::App().components.DrugItem->Drug;
}

double WardRequestWindow::PriceOfFoundItem(const QString& code) const
{
    const DrugCatalog::DrugRecord& drug = FoundItem();
    const pricing::RequestedItem item{{IdNum(), QString(), PersonFinder::PatientTypeOf(IdNum()), VAPatient},
                                      code,
                                      drug.Invent.SellingPriceIn,
                                      drug.Invent.SellingPriceOut};
    return kind_.price(pricing::CurrentPriceSwitches(Chart.header.stay), pricing::DatabasePriceLookups(), item,
                       [this] { return LoadPatientAccount(IdNum()); });
}

bool WardRequestWindow::LineStock(int row, QString& name, double& stock) const
{
    const QString code = Grid().TextMatrix(row, kCode).trimmed();
    if (code.isEmpty() || Grid().TextMatrix(row, kDescription).trimmed().isEmpty())
        return false;
    if (kind_.genericColumn >= 0 && Grid().TextMatrix(row, kind_.genericColumn).trimmed() == QLatin1String("1"))
        return false;
    DrugCatalog::DrugRecord& drug = FoundItem();
    if (!drug.SearchDrug(code, kind_.location))
        return false;
    name = drug.DrugName;
    stock = drug.Invent.StockOnHand;
    return true;
}

void WardRequestWindow::ReenterQuantity()
{
    txtEntry->clear();
    txtEntry->hide();
    Entry->SetCurrentCell(Entry->Row(), kind_.quantityColumn);
    Entry->mshflexEntry_EnterCell();
}

itemgrid::Entry WardRequestWindow::QuantityEntered()
{
    const int row = Entry->Row();
    const QString typed = txtEntry->text();
    const double quantity = LeadingNumber(typed);
    QString name;
    double stock = 0;
    if (quantity <= 0) {
        Refuse(ui::Icon::Information, QStringLiteral("Quantity should be greater than zero(0)."));
        if (kind_.refusedQuantityBecomesOne)
            Grid().SetTextMatrix(row, kind_.quantityColumn, QStringLiteral("1"));
    } else if (!modGlobals::IsValidQuantityText(typed)) {
        Refuse(ui::Icon::Information, QStringLiteral("You are only allowed to enter whole number for quantity."));
    } else if (StockCheckOn() && LineStock(row, name, stock) && quantity > stock) {
        Refuse(ui::Icon::Information,
               QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") + PlainNumberText(stock));
        Grid().SetTextMatrix(row, kind_.quantityColumn, QString());
    } else {
        Grid().SetTextMatrix(row, kind_.quantityColumn, typed);
        Grid().SetTextMatrix(row, kind_.amountColumn, PlainNumberText(quantity * LeadingNumber(Grid().TextMatrix(row, kind_.unitPriceColumn))));
        return itemgrid::Entry::MoveOn;
    }
    ReenterQuantity();
    return itemgrid::Entry::Stop;
}

itemgrid::Entry WardRequestWindow::RemarksEntered()
{
    Grid().SetTextMatrix(Entry->Row(), kind_.remarksColumn, txtEntry->text());
    return itemgrid::Entry::MoveOn;
}

itemgrid::Entry WardRequestWindow::DescriptionEntered()
{
    Grid().SetTextMatrix(Entry->Row(), kDescription, txtEntry->text());
    return itemgrid::Entry::MoveOn;
}

// The dosage is required, yet an empty one is kept and the cursor moves on: the save names the line.
itemgrid::Entry WardRequestWindow::TypedDosageEntered()
{
    const QString typed = txtEntry->text();
    if (typed.isEmpty())
        Refuse(ui::Icon::Information, QStringLiteral("Dosage is required."));
    Grid().SetTextMatrix(Entry->Row(), kDosage + 1, typed);
    return itemgrid::Entry::MoveOn;
}

itemgrid::Entry WardRequestWindow::StatEntered()
{
    const int row = Entry->Row();
    const QString stat = txtEntry->text().trimmed().toUpper();
    if (stat != QLatin1String("Y") && stat != QLatin1String("N")) {
        Refuse(ui::Icon::Information, kind_.invalidStat);
        Grid().SetTextMatrix(row, kind_.statColumn, statPreset_ ? QStringLiteral("Y") : QStringLiteral("N"));
        Entry->mshflexEntry_EnterCell();
        return itemgrid::Entry::Stop;
    }
    Grid().SetTextMatrix(row, kind_.statColumn, txtEntry->text());
    return itemgrid::Entry::MoveOn;
}

void WardRequestWindow::cmdMedOption_Click(int index)
{
    switch (index) {
    case 0:
        Save();
        break;
    case 1:
        modGlobals::Trap([this] { CloseWindow(); });
        break;
    case 2:
        modGlobals::Trap([this] { DeleteRequest(); });
        break;
    default:
        break;
    }
}

void WardRequestWindow::CloseWindow()
{
    // A medicine, dosage or quantity typed in the entry box and not yet entered is lost as an entered line is.
    const bool typing = !Entry->txtEntry->isHidden() && Entry->txtEntry->text() != Grid().TextMatrix(Entry->Row(), Entry->Col());
    if ((typing || !Grid().TextMatrix(1, kDescription).isEmpty()) &&
        ui::MsgBox(ui::Icon::Warning, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("You will lose entered requests. Do you want to close the window?")) != ui::Button::Yes)
        return;
    close();
}

void WardRequestWindow::DeleteRequest()
{
    auto& grid = Grid();
    const int row = Entry->Row();
    if (!QualifiedRow(row)) {
        Refuse(ui::Icon::Information, QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    const QString question = kind_.deleteNamesItem
                                 ? QStringLiteral("Are you sure to delete ") + grid.TextMatrix(row, kDescription) + QStringLiteral("?")
                                 : QStringLiteral("Are you sure to delete the request?");
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), question) != ui::Button::Yes)
        return;
    if (grid.Rows() < 3) {
        txtEntry->clear();
        grid.BlankLine(row, kCode);
    } else {
        Entry->RemoveLine(row);
        txtEntry->setText(grid.TextMatrix(Entry->Row(), Entry->Col()));
    }
    txtEntry->hide();
}

std::vector<WardRequestLine> WardRequestWindow::CompleteLines() const
{
    const auto& grid = Grid();
    std::vector<WardRequestLine> lines;
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!CompleteRow(row))
            continue;
        // Each line carries its own STAT mark.
        lines.push_back({grid.TextMatrix(row, kCode), grid.TextMatrix(row, kind_.amountColumn), grid.TextMatrix(row, kind_.quantityColumn),
                         grid.TextMatrix(row, kDosage), grid.TextMatrix(row, kind_.remarksColumn), grid.TextMatrix(row, kDescription),
                         grid.TextMatrix(row, kind_.statColumn), Flag18(row),
                         kind_.detail == ItemDetail::Dosage ? grid.TextMatrix(row, kDosage + 1) : QString()});
    }
    return lines;
}

}  // namespace medication
