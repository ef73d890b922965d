// The returns window's controls and layout, and the editing rules of its entry grid.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "medication/returns/ReturnRules.h"
#include "medication/returns/frmReturn.h"
#include "platform/ui/EscapeKey.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"

using namespace medication::returns;

namespace {

const QString kEntryFormat =
    QStringLiteral("<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock |<Amount |<Remarks/Reason");

// The visible columns' shares of the grid's width, in hundredths.
constexpr int kShares[] = {12, 9, 30, 9, 10, 8, 9, 13};

}  // namespace

itemgrid::Policy frmReturn::GridPolicy()
{
    itemgrid::Policy policy;
    policy.formatString = kEntryFormat;
    policy.columnCount = ColumnCount;
    for (int column = 0; column < ColumnCount; ++column) {
        itemgrid::ColumnRule rule;
        rule.twips = column < Hidden8 ? -1 : 0;
        policy.columns << rule;
    }
    policy.columns[Code].attached = itemgrid::Attached::Button;
    policy.columns[Code].dropsKeys = true;
    policy.columns[QtyReturned].attached = itemgrid::Attached::UpDown;
    policy.columns[QtyReturned].maxLength = 5;
    policy.columns[QtyReturned].decimalOnly = true;
    policy.adjustWidths = [](QList<int>& twips, const itemgrid::Policy::WidthBasis& basis) {
        for (int column = 0; column < Hidden8; ++column)
            twips[column] = qMax(basis.gridTwips, 860 * 15) * kShares[column] / 100;
    };
    for (int column = 0; column < ColumnCount; ++column)
        if (!IsEditable(column))
            policy.skipColumns << column;
    policy.lastEntryColumn = Remarks;
    policy.lastEnterableColumn = Remarks;
    policy.addRowOnEnterBelow = 0;
    policy.addRowOnLeaveBelow = 0;
    policy.numberedLines = false;
    policy.fixedLines = kLines;
    policy.scrollHidesBox = true;
    policy.doubleClickEnters = true;
    policy.homeEndJump = true;  // Home: the nearest editable column on the left
    policy.leftRightLeftToBox = true;
    policy.blockedVerticalMoveEntersAgain = true;
    policy.completeRow = [](const itemgrid::ItemGridModel& grid, int row) { return medication::returns::CompleteRow(grid, row); };
    policy.enterWork.insert(Code, [this](itemgrid::ItemEntryGrid&) { return PickItem(); });
    policy.enterWork.insert(QtyReturned, [this](itemgrid::ItemEntryGrid&) { return CommitCell(); });
    policy.enterWork.insert(Remarks, [this](itemgrid::ItemEntryGrid&) { return CommitCell(); });
    policy.keyWork.insert(Qt::Key_End, [this](itemgrid::ItemEntryGrid& grid) {
        const Cell to = MoveFrom({grid.Row(), grid.Col()}, Qt::Key_End);
        GoToCell(to.row, to.column);
    });
    policy.keyWork.insert(Qt::Key_PageUp, [this](itemgrid::ItemEntryGrid&) { PageMove(-1); });
    policy.keyWork.insert(Qt::Key_PageDown, [this](itemgrid::ItemEntryGrid&) { PageMove(+1); });
    policy.keyWork.insert(Qt::Key_Escape, [this](itemgrid::ItemEntryGrid&) { cmdClose->setFocus(); });
    return policy;
}

frmReturn::frmReturn()
{
    setObjectName(QStringLiteral("frmReturn"));
    setWindowTitle(QStringLiteral("Post Returned Medicines"));

    fraPatInfo = new QGroupBox(QStringLiteral("Patient Information"), this);
    fraPatInfo->setObjectName(QStringLiteral("fraPatInfo"));
    // Caption labels beside their value labels, by the value label's index.
    const char* captions[] = {"Hospital No.", "Station", "Name", "Doctor", "Room No.", "Credit Memo", "Total Charges", "Age", "Sex",
                              "&Admission No."};
    for (int index = 0; index < int(lblPatInfo.size()); ++index) {
        lblPatInfo[std::size_t(index)] = new QLabel(fraPatInfo);
        lblPatInfo[std::size_t(index)]->setObjectName(QStringLiteral("lblPatInfo(%1)").arg(index));
        lblPatInfo[std::size_t(index)]->setFrameShape(QFrame::Panel);
        lblPatInfo[std::size_t(index)]->setFrameShadow(QFrame::Sunken);
        lblPatInfo[std::size_t(index)]->setMinimumWidth(120);
        // Label1(0) names the admission number; the others keep the value label's index plus one.
        const int captionIndex = index == 9 ? 0 : index + 1;
        Label1[std::size_t(captionIndex)] = new QLabel(QString::fromLatin1(captions[index]), fraPatInfo);
        Label1[std::size_t(captionIndex)]->setObjectName(QStringLiteral("Label1(%1)").arg(captionIndex));
    }
    for (int index : {5, 6}) {
        QFont bold = lblPatInfo[std::size_t(index)]->font();
        bold.setBold(true);
        lblPatInfo[std::size_t(index)]->setFont(bold);
    }

    fraList = new QGroupBox(QStringLiteral("&List of Requests"), this);
    fraList->setObjectName(QStringLiteral("fraList"));
    Entry = new itemgrid::ItemEntryGrid(GridPolicy(), *this);
    flexMSEntry = Entry->mshflexEntry;
    flexMSEntry->setObjectName(QStringLiteral("flexMSEntry"));
    flexMSEntry->setParent(fraList);
    txtEntry = Entry->txtEntry;
    cmdEntry = Entry->cmdEntry;
    UpDown = Entry->UpDown;
    Entry->lblMessage->hide();
    flexMSEntry->installEventFilter(this);
    Label1[0]->setBuddy(flexMSEntry);  // "&Admission No.": Alt+A goes to the grid
    connect(flexMSEntry->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });
    mshflexReturnDrugs = new itemgrid::ItemGridModel(this);
    mshflexReturnDrugs->setObjectName(QStringLiteral("mshflexReturnDrugs"));

    const auto button = [this](const char* name, const char* caption) {
        auto* made = new QPushButton(QString::fromLatin1(caption), this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        made->setMinimumWidth(130);
        return made;
    };
    cmdPrintSave = button("cmdPrintSave", "&Post");
    cmdRevoke = button("cmdRevoke", "&Pending Requests");
    cmdClearRow = button("cmdClearRow", "&Delete Row");
    cmdPosted = button("cmdPosted", "List of Posted Medicines");
    cmdClose = button("cmdClose", "&Close");
    cmdRevoke->hide();
    connect(cmdPrintSave, &QPushButton::clicked, this, [this] { cmdPrintSave_Click(); });
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
    connect(cmdClearRow, &QPushButton::clicked, this, [this] { cmdClearRow_Click(); });
    connect(cmdPosted, &QPushButton::clicked, this, [this] { cmdPosted_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    ui::OnEscape(*this, *cmdClose);
    LayOut();
}

void frmReturn::LayOut()
{
    auto* header = new QGridLayout(fraPatInfo);
    // Two columns of captions and values: the visit on the left, the credit memo and total on the right.
    const int left[] = {9, 0, 2, 3, 1};
    const int right[] = {4, 7, 8, 5, 6};
    for (int line = 0; line < 5; ++line) {
        const int l = left[line];
        const int r = right[line];
        header->addWidget(Label1[std::size_t(l == 9 ? 0 : l + 1)], line, 0);
        header->addWidget(lblPatInfo[std::size_t(l)], line, 1);
        header->addWidget(Label1[std::size_t(r + 1)], line, 2);
        header->addWidget(lblPatInfo[std::size_t(r)], line, 3);
    }
    header->setColumnStretch(1, 3);
    header->setColumnStretch(3, 1);

    auto* list = new QVBoxLayout(fraList);
    list->addWidget(flexMSEntry);
    flexMSEntry->setMinimumSize(860, 300);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdPrintSave, cmdRevoke, cmdClearRow, cmdPosted})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* page = new QVBoxLayout(this);
    page->addWidget(fraPatInfo);
    page->addWidget(fraList, 1);
    page->addLayout(buttons);
    resize(920, 620);
}
