// The request windows' controls and the policy of their item entry grid.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "medication/WardRequestWindow.h"
#include "platform/ui/EscapeKey.h"
#include "requests/RequestKeys.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

namespace medication {

namespace {

bool AmountShown()
{
    return session::SiteSettings().IsShowAmount && !session::Switches().HideCSPHRequestAmt();
}

}  // namespace

itemgrid::Policy WardRequestWindow::EntryPolicy()
{
    const WardRequestKind& kind = kind_;
    const int quantity = kind.quantityColumn;
    const int amount = kind.amountColumn;
    const int remarks = kind.remarksColumn;
    itemgrid::Policy policy;
    policy.formatString = kind.formatString;
    policy.columnCount = kind.columnCount;
    QList<itemgrid::ColumnRule> columns(kind.columnCount);
    columns[kCode] = {800, 5};
    columns[kDescription] = {4900, 35};
    columns[kDosage] = {kind.dosageEntered ? 800 : 1, 8};
    if (kind.detail != ItemDetail::None)
        columns[kDosage + 1] = {800, kind.detailLimit, false, kind.detail == ItemDetail::Dosage};
    columns[quantity] = {1000, 3, true};
    columns[amount] = {800, 3, true};
    columns[remarks] = {2200, kind.remarksLimit};
    columns[kind.unitPriceColumn].twips = 1;
    if (kind.genericColumn >= 0)
        columns[kind.genericColumn].twips = 1;
    columns[kind.statColumn] = {600, kind.statLimit};
    policy.columns = columns;
    // The amount and STAT columns follow the settings read as the window loads.
    policy.adjustWidths = [&kind, quantity, amount, remarks](QList<int>& twips, const itemgrid::Policy::WidthBasis& basis) {
        if (kind.numbersShown) {
            // Central supply's widths follow the grid's: the number column is shown.
            twips[quantity] = basis.gridTwips / 11;
            twips[kNumber] = basis.headingTwips(kDosage) / 3 + 50;
            twips[kCode] = twips[kNumber] + 500;
            twips[kDescription] = twips[kCode] * 4;
            twips[amount] = twips[quantity];
            twips[remarks] = twips[quantity] * 4 - 200;
        }
        if (!AmountShown())
            twips[amount] = 0;
        twips[kind.statColumn] = session::Switches().HidePHCSSTATCol() ? 1 : 600;
    };
    policy.prompts = {{kCode, kind.codePrompt},
                      {quantity, QStringLiteral("Type Quantity to request then Press <Enter>.")},
                      {remarks, kind.remarksPrompt},
                      {kind.statColumn, QStringLiteral("Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then Press <Enter>.")}};
    if (kind.dosageEntered)
        policy.prompts.insert(kDosage, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>."));
    // No column past the code (or, while it is open, the description) takes input before the line has a
    // description.
    policy.needs = {{kDescription, kind.descriptionOpenUntilCode ? int(kDescription) : int(kCode)}};
    policy.lineEndColumn = [this](const itemgrid::ItemGridModel&, int) { return statLocked_ ? kind_.remarksColumn : kind_.statColumn; };
    policy.lastEntryColumn = kind.statColumn;
    policy.addRowOnEnterBelow = kind.columnCount;
    policy.addRowOnLeaveBelow = kind.genericColumn >= 0 ? kind.genericColumn : 7;
    policy.blockedVerticalMoveEntersAgain = true;
    policy.homeEndJump = kind.cursorKeys;
    policy.completeRow = [&kind](const itemgrid::ItemGridModel& grid, int row) {
        for (int column : {int(kCode), int(kDosage), kind.quantityColumn, kind.amountColumn})
            if ((column != kDosage || kind.dosageEntered) && grid.TextMatrix(row, column).isEmpty())
                return false;
        return true;
    };
    policy.codeColumn = kCode;
    policy.codeCheckSeesLastRow = true;
    policy.keptLine = itemgrid::KeptLine::Last;
    policy.apostropheAsBackquote = kind.apostropheAsBackquote;
    policy.f3InEditBox = kind.f3InEditBox;
    policy.f3 = [this](itemgrid::ItemEntryGrid&) { cmdMedOption_Click(2); };
    const auto guarded = [this](std::function<itemgrid::Entry()> work) {
        return [this, work](itemgrid::ItemEntryGrid&) { return KeyWork(work); };
    };
    policy.enterWork = {
        {kCode, guarded([this] { return CodeEntered(); })},
        {quantity, guarded([this] { return QuantityEntered(); })},
        {remarks, guarded([this] { return RemarksEntered(); })},
        {kind.statColumn, guarded([this] { return StatEntered(); })},
    };
    if (kind.dosageEntered)
        policy.enterWork.insert(kDosage, guarded([this] { return DosageEntered(); }));
    if (kind.descriptionOpenUntilCode)
        policy.enterWork.insert(kDescription, guarded([this] { return DescriptionEntered(); }));
    if (kind.detail == ItemDetail::Dosage) {
        policy.enterWork.insert(kDosage + 1, guarded([this] { return TypedDosageEntered(); }));
        policy.boxLeft.insert(kDosage + 1, [this](itemgrid::ItemEntryGrid&, int row) { Grid().SetTextMatrix(row, kDosage + 1, txtEntry->text()); });
    }
    return policy;
}

void WardRequestWindow::CreateControls()
{
    setWindowTitle(kind_.caption);
    Entry = new itemgrid::ItemEntryGrid(EntryPolicy(), *this);
    mshflexEntry = Entry->mshflexEntry;
    txtEntry = Entry->txtEntry;
    lblMessage = Entry->lblMessage;
    mshflexEntry->setMinimumSize(880, 260);

    Label1 = new QLabel(kind_.note, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* captions[] = {"&Save", "&Close", "&Delete"};
    for (std::size_t index = 0; index < cmdMedOption.size(); ++index) {
        QPushButton* button = new QPushButton(QString::fromLatin1(captions[index]), this);
        button->setObjectName(QStringLiteral("cmdMedOption_%1").arg(index));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdMedOption_Click(int(index)); });
        cmdMedOption[index] = button;
    }
    // Esc is Close, which asks before entered requests are lost.
    ui::OnEscape(*this, *cmdMedOption[1]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mshflexEntry, 1);
    layout->addWidget(lblMessage);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    resize(940, 460);
    // An apostrophe typed anywhere in the window is dropped; the grid's box upper-cases through its own
    // filter. Where the box turns it into a backquote the window leaves the box's keys to it.
    if (!kind_.apostropheAsBackquote)
        requests::FilterRequestKeys(*this, {});
}

}  // namespace medication
