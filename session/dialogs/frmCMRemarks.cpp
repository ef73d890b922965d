#include "session/dialogs/frmCMRemarks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"
#include "session/dialogs/DialogData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "platform/ui/FormConstants.h"

ER_DIALOG_OPENER(RemarksList)

namespace {

session::DialogKey RemarksKey()
{
    return session::dialog_openers::RemarksList::Key();
}

constexpr int kRemarksCategory = 7;
using ui::kTwipsPerPixel;

}  // namespace

frmCMRemarks::frmCMRemarks()
{
    setObjectName(QStringLiteral("frmCMRemarks"));
    setWindowTitle(QStringLiteral("CM Remarks"));

    lblDoctor = new QLabel(this);
    QFont heading = lblDoctor->font();
    heading.setBold(true);
    lblDoctor->setFont(heading);
    imgLegend1 = new QToolButton(this);
    imgLegend1->setObjectName(QStringLiteral("imgLegend1"));
    imgLegend1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    imgLegend1->setAutoRaise(true);

    mshFlexCMRemarks = new QTableWidget(this);
    mshFlexCMRemarks->setObjectName(QStringLiteral("mshFlexCMRemarks"));
    mshFlexCMRemarks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshFlexCMRemarks->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshFlexCMRemarks->setSelectionMode(QAbstractItemView::SingleSelection);
    mshFlexCMRemarks->verticalHeader()->hide();
    mshFlexCMRemarks->installEventFilter(this);

    fraMessage = new QGroupBox(QStringLiteral("Important Message"), this);
    lblMsg = new QLabel(QStringLiteral("Double-click the list to select the CM Remark(s) or use the arrow keys Up/Down to "
                                       "choose then press Enter Key."),
                        fraMessage);
    lblMsg->setWordWrap(true);
    auto* messageLayout = new QVBoxLayout(fraMessage);
    messageLayout->addWidget(lblMsg);

    auto* top = new QHBoxLayout;
    top->addWidget(lblDoctor, 1);
    top->addWidget(imgLegend1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mshFlexCMRemarks, 1);
    layout->addWidget(fraMessage);
    resize(420, 360);

    connect(mshFlexCMRemarks, &QTableWidget::cellDoubleClicked, this, [this] { mshFlexCMRemarks_DblClick(); });
    connect(imgLegend1, &QToolButton::clicked, this, &frmCMRemarks::imgLegend_Click);
    ui::OnEscape(*this, [this] { imgLegend_Click(); });
}

frmCMRemarks& frmCMRemarks::Instance()
{
    return session::FormInstance<frmCMRemarks>::Get();
}

QString frmCMRemarks::Pick()
{
    // A list closed without a pick hands back no pick, never one from an earlier showing.
    session::App().dialogs(RemarksKey()).SelectedRemarks.clear();
    QString picked;
    session::FormInstance<frmCMRemarks>::ShowModal([&picked](auto& form) {
        form.answer_ = &picked;
        form.LoadCMRemarks();
    });
    return picked;
}

void frmCMRemarks::LoadCMRemarks()
{
    mshFlexCMRemarks->clear();
    mshFlexCMRemarks->setColumnCount(3);
    mshFlexCMRemarks->setRowCount(1);
    mshFlexCMRemarks->setColumnWidth(0, 0);
    mshFlexCMRemarks->setColumnHidden(0, true);
    mshFlexCMRemarks->setColumnWidth(1, 800 / kTwipsPerPixel);
    mshFlexCMRemarks->setColumnWidth(2, 2500 / kTwipsPerPixel);
    mshFlexCMRemarks->horizontalHeader()->setStretchLastSection(true);
    mshFlexCMRemarks->setEnabled(false);
    modGlobals::Trap([&] {
        db::Recordset rs = session::data::CMRemarks(kRemarksCategory);
        if (rs.IsEmpty())
            return;
        mshFlexCMRemarks->setHorizontalHeaderLabels(rs.Columns().mid(0, 3));
        mshFlexCMRemarks->setRowCount(rs.RecordCount());
        for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row)
            for (int column = 0; column < 3 && column < rs.FieldCount(); ++column)
                mshFlexCMRemarks->setItem(row, column, new QTableWidgetItem(rs.Text(column)));
        mshFlexCMRemarks->setEnabled(true);
        mshFlexCMRemarks->setCurrentCell(0, 2);
    });
    lblDoctor->setText(QStringLiteral("List of CM Remarks"));
}

void frmCMRemarks::mshFlexCMRemarks_DblClick()
{
    if (!mshFlexCMRemarks->isEnabled())
        return;
    const QTableWidgetItem* item = mshFlexCMRemarks->item(mshFlexCMRemarks->currentRow(), 2);
    const QString picked = item ? item->text() : QString();
    session::App().dialogs(RemarksKey()).SelectedRemarks = picked;
    if (answer_)
        *answer_ = picked;
    accept();
}

void frmCMRemarks::imgLegend_Click()
{
    reject();
}

bool frmCMRemarks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mshFlexCMRemarks && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            mshFlexCMRemarks_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
