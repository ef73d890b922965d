// The window's controls and its item entry grid's policy.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "requests/entry/RequestEntryRules.h"
#include "requests/entry/frmRequest.h"
#include "session/checks/ProfileChecks.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"

using namespace requests;

namespace {

const QString kFormat = QStringLiteral(
    " |<CODE|<DESCRIPTION                                      |<QTY|<AMOUNT|<SECTION|STAT|<REMARKS|REASON");

QList<itemgrid::ColumnRule> Columns()
{
    QList<itemgrid::ColumnRule> columns(kReqColumns);
    // Widths that depend on the grid's width are set by adjustWidths.
    columns[kReqNumber].twips = 1;
    columns[kReqCode].maxLength = 10;
    columns[kReqDescription] = {4001, 45};
    columns[kReqQty] = {0, 2, true};
    columns[kReqAmount] = {1, 6};
    columns[kReqSection].maxLength = 3;
    columns[kReqStat].maxLength = 1;
    columns[kReqRemarks].maxLength = 1000;
    columns[kReqReason].twips = -1;
    columns[kReqUnused].twips = -1;
    return columns;
}

}  // namespace

itemgrid::Policy frmRequest::EntryPolicy()
{
    itemgrid::Policy policy;
    policy.formatString = kFormat;
    policy.columnCount = kReqColumns;
    policy.columns = Columns();
    policy.adjustWidths = [](QList<int>& twips, const itemgrid::Policy::WidthBasis& basis) {
        const int w = qRound(basis.gridTwips / 13.0);
        for (int column : {kReqCode, kReqQty, kReqStat})
            twips[column] = w;
        twips[kReqSection] = w + 200;
        twips[kReqRemarks] = w + 2650;
    };
    policy.prompts = {
        {kReqCode, QStringLiteral("Type the Examination Code or first few letter(s) of the Examination name then press the <Enter>.")},
        {kReqStat, QStringLiteral("Type [Y]-YES if the Examination is STAT and [N]-NO if it is ROUTINE.")},
        {kReqRemarks, QStringLiteral("Type additional Remarks.")},
    };
    policy.promptEmptiedElsewhere = true;
    policy.skipColumns = RequestSkipColumns(Department, true, false);
    policy.skippedColumnLoadsBox = true;
    // No column past the code takes input before the exam was looked up.
    policy.needs = {{kReqDescription, kReqCode}};
    policy.lineEndColumn = [](const itemgrid::ItemGridModel&, int) { return int(kReqRemarks); };
    policy.lastEntryColumn = kReqIncludePreviousSample;
    policy.addRowOnEnterBelow = 8;
    policy.addRowOnLeaveBelow = 7;
    policy.blockedVerticalMoveEntersAgain = true;
    policy.homeEndJump = true;
    policy.completeRow = [](const itemgrid::ItemGridModel& grid, int row) {
        for (int column = kReqCode; column <= kReqAmount; ++column)
            if (grid.TextMatrix(row, column).isEmpty())
                return false;
        return true;
    };
    policy.codeColumn = kReqCode;
    policy.keptLine = itemgrid::KeptLine::First;
    policy.f3 = [this](itemgrid::ItemEntryGrid&) { DeleteLine(); };
    policy.enterWork = {
        {kReqCode, [this](itemgrid::ItemEntryGrid&) { return CodeEntered(); }},
        {kReqQty, [this](itemgrid::ItemEntryGrid&) { return QuantityEntered(); }},
        {kReqStat, [this](itemgrid::ItemEntryGrid&) { return TextEntered(kReqStat); }},
        {kReqRemarks, [this](itemgrid::ItemEntryGrid&) { return TextEntered(kReqRemarks); }},
    };
    return policy;
}

void frmRequest::CreateControls()
{
    setObjectName(QStringLiteral("frmRequest"));
    auto* top = new QHBoxLayout;
    auto* deptLabel = new QLabel(QStringLiteral("Department :"), this);
    txtDept = new QLineEdit(this);
    txtDept->setObjectName(QStringLiteral("txtDept"));
    txtDept->setReadOnly(true);
    txtDept->setFocusPolicy(Qt::NoFocus);
    txtDept->setMaximumWidth(60);
    top->addWidget(deptLabel);
    top->addWidget(txtDept);
    top->addStretch();

    Entry = new itemgrid::ItemEntryGrid(EntryPolicy(), *this);
    mshflexEntry = Entry->mshflexEntry;
    txtEntry = Entry->txtEntry;
    lblMessage = Entry->lblMessage;
    mshflexEntry->setMinimumSize(860, 260);

    auto* message = new QGroupBox(QStringLiteral("Message"), this);
    auto* messageLayout = new QVBoxLayout(message);
    messageLayout->addWidget(lblMessage);

    mshflexProfileList = new QTableWidget(this);
    mshflexProfileList->setObjectName(QStringLiteral("mshflexProfileList"));
    mshflexProfileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexProfileList->setFocusPolicy(Qt::NoFocus);
    mshflexProfileList->verticalHeader()->hide();
    mshflexProfileList->setMaximumHeight(110);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* captions[] = {"&Accept", "&Exit", "&Delete"};
    for (int index = 0; index < 3; ++index) {
        cmdOption[std::size_t(index)] = new QPushButton(QString::fromLatin1(captions[index]), this);
        cmdOption[std::size_t(index)]->setObjectName(QStringLiteral("cmdOption_%1").arg(index));
        cmdOption[std::size_t(index)]->setFocusPolicy(Qt::NoFocus);
        cmdOption[std::size_t(index)]->setAutoDefault(false);
        buttons->addWidget(cmdOption[std::size_t(index)]);
        connect(cmdOption[std::size_t(index)], &QPushButton::clicked, this, [this, index] { cmdOption_Click(index); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mshflexEntry, 1);
    layout->addWidget(message);
    layout->addWidget(mshflexProfileList);
    layout->addLayout(buttons);
    resize(900, 520);
}

void frmRequest::SetUpProfileGrid()
{
    modGlobals::SetUpProfileGrid(*mshflexProfileList);
}
