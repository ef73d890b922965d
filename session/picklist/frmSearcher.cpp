#include "session/picklist/frmSearcher.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/db/Recordset.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/WindowHelpers.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"

namespace {

const QList<int> kColumnTwips = {200, 4150, 2000};

}  // namespace

frmSearcher::frmSearcher()
{
    setObjectName(QStringLiteral("frmSearcher"));

    lblSTitle = new QLabel(this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    QFont big = lblSTitle->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    lblSTitle->setFont(big);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblHospital = new QLabel(this);
    lblHospital->setObjectName(QStringLiteral("lblHospital"));
    lblHospital->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    txtSearchStr->installEventFilter(this);
    modGlobals::OnKeyPress(*txtSearchStr, [](int& keyAscii) { keyAscii = modGlobals::UpperCaseKey(keyAscii); });

    fraRecords = new QGroupBox(QStringLiteral("Records List"), this);
    grdDispWindow = modGlobals::NewListGrid(fraRecords, QStringLiteral("grdDispWindow"));
    grdDispWindow->horizontalHeader()->setStretchLastSection(true);
    grdDispWindow->installEventFilter(this);
    ShowListHasKeys(false);
    auto* recordsLayout = new QVBoxLayout(fraRecords);
    recordsLayout->addWidget(grdDispWindow);

    cmdSelect = modGlobals::CommandButton(QStringLiteral("SELECT"), QStringLiteral("cmdSelect"), this);
    cmdCancel = modGlobals::CommandButton(QStringLiteral("CANCEL"), QStringLiteral("cmdCancel"), this);

    auto* titles = new QHBoxLayout;
    auto* titleColumn = new QVBoxLayout;
    titleColumn->addWidget(lblSTitle);
    titleColumn->addWidget(lblTitle);
    titles->addLayout(titleColumn, 1);
    titles->addWidget(lblHospital);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titles);
    layout->addWidget(txtSearchStr);
    layout->addWidget(fraRecords, 1);
    layout->addLayout(modGlobals::ButtonRow({cmdSelect, cmdCancel}));
    resize(540, 420);

    connect(cmdSelect, &QPushButton::clicked, this, &frmSearcher::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearcher::cmdCancel_Click);
    ui::OnEscape(*this, *cmdCancel);
    connect(grdDispWindow, &QTableWidget::cellDoubleClicked, this, [this] { grdDispWindow_DblClick(); });
    connect(grdDispWindow, &QTableWidget::currentCellChanged, this, [this] { grdDispWindow_EnterCell(); });
}

frmSearcher& frmSearcher::Instance()
{
    return session::FormInstance<frmSearcher>::Get();
}

PickListResult frmSearcher::Pick(const QString& caption, const QString& criteria, const QString& query,
                                 const QString& hospNum)
{
    frmSearcher& list = Instance();
    list.SearchCaption = caption;
    list.HospNum = hospNum;
    list.Criteria = criteria;
    list.Query = query;
    return list.Show();
}

PickListResult frmSearcher::PickBound(const QString& caption, const QString& criteria, const QString& statement,
                                      const QString& hospNum)
{
    frmSearcher& list = Instance();
    list.QueryBindsSearchText = true;
    return Pick(caption, criteria, statement, hospNum);
}

PickListResult frmSearcher::Show()
{
    Valid = false;
    Form_Load();
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
    ui::RunModal(*this);
    const PickListResult pick{Valid, Code, Description};
    session::FormInstance<frmSearcher>::Unload();
    return pick;
}

void frmSearcher::Form_Load()
{
    RunPickListQuery(Criteria);
    txtSearchStr->setText(Criteria);
    lblHospital->setText(HospNum);
    setWindowTitle(SearchCaption);
    lblSTitle->setText(SearchCaption);
    lblTitle->setText(SearchCaption);
    QFont bold = grdDispWindow->horizontalHeader()->font();
    bold.setBold(true);
    grdDispWindow->horizontalHeader()->setFont(bold);
    if (grdDispWindow->rowCount() > 0)
        grdDispWindow->setCurrentCell(0, 1);
    modGlobals::SetColumnWidthsInTwips(*grdDispWindow, kColumnTwips);
}

void frmSearcher::Form_Activate()
{
    txtSearchStr->setFocus();
    txtSearchStr->selectAll();
}

void frmSearcher::RunPickListQuery(const QString& searchText)
{
    modGlobals::ClearGrid(*grdDispWindow, 0, {QString(), QString(), QString()});
    modGlobals::Trap([&] {
        const PickListStatement statement = QueryBindsSearchText ? BindSearchTextOnce(Query, searchText)
                                                                 : BindPickListQuery(Query, searchText);
        const db::Recordset rows = PickListRows(statement);
        // The query's first column (the description) shows in column 1, its second (the code) in column 2.
        modGlobals::BindGrid(*grdDispWindow, rows, 1);
    });
    cmdSelect->setEnabled(grdDispWindow->rowCount() > 0);
}

void frmSearcher::grdDispWindow_EnterCell()
{
    const int row = grdDispWindow->currentRow();
    if (row >= 0)
        txtSearchStr->setText(modGlobals::CellText(*grdDispWindow, row, 1));
}

void frmSearcher::grdDispWindow_DblClick()
{
    if (cmdSelect->isEnabled())
        cmdSelect_Click();
}

void frmSearcher::cmdSelect_Click()
{
    const int row = grdDispWindow->currentRow();
    if (row < 0)
        return;
    Code = modGlobals::CellText(*grdDispWindow, row, 2);
    Description = modGlobals::CellText(*grdDispWindow, row, 1);
    Valid = true;
    accept();
}

void frmSearcher::cmdCancel_Click()
{
    Valid = false;
    reject();
}

void frmSearcher::ShowListHasKeys(bool hasKeys)
{
    // While the keys go to the search box the current row shows pale, so that Down visibly hands them to
    // the list even when it leaves the current row where it was.
    QPalette colours = grdDispWindow->palette();
    const QPalette standard = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, hasKeys ? standard.color(group, QPalette::Highlight) : QColor(207, 219, 232));
        colours.setColor(group, QPalette::HighlightedText,
                         hasKeys ? standard.color(group, QPalette::HighlightedText) : standard.color(group, QPalette::Text));
    }
    grdDispWindow->setPalette(colours);
}

bool frmSearcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdDispWindow && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        ShowListHasKeys(event->type() == QEvent::FocusIn);
    if (event->type() == QEvent::FocusIn && watched == txtSearchStr) {
        QTimer::singleShot(0, txtSearchStr, [box = txtSearchStr] { box->selectAll(); });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtSearchStr && enter) {
            RunPickListQuery(txtSearchStr->text());
            return true;
        }
        if (watched == txtSearchStr && key == Qt::Key_Down) {
            if (grdDispWindow->rowCount() > 0)
                grdDispWindow->setCurrentCell(std::max(grdDispWindow->rowAt(0), 0), 1);
            grdDispWindow->setFocus();
            return true;
        }
        if (watched == grdDispWindow && enter) {
            grdDispWindow_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
