#include "receivables/frmCashCM.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "receivables/ReceivablesData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "platform/ui/EscapeKey.h"

namespace receivables {

namespace {

using frmCashCMForm = session::FormInstance<frmCashCM>;

constexpr int kColumns = 10;
constexpr int kRowTwips = 280;
const QList<int> kTwips = {0, 300, 1000, 1000, 4000, 500, 0, 0, 0, 0};
const QStringList kHeadings = {QString(), QString(), QStringLiteral("Item Code"), QStringLiteral("Dept."),
                               QStringLiteral("Description"), QStringLiteral("Qty")};

// The row's text colour and picture by its state and mark.
struct RowLook {
    QColor colour;
    int picture;
};
RowLook LookOf(const QString& status, const QString& selected)
{
    if (status == QLatin1String("0"))
        return selected == QLatin1String("1") ? RowLook{QColor(0, 0x80, 0), 2} : RowLook{QColor(Qt::black), 1};
    if (status == QLatin1String("1"))
        return {QColor(0xFF, 0, 0), 3};
    return {QColor(0, 0xC0, 0xC0), 6};
}

QLabel* Label(QWidget* parent, const QString& text, const QString& name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

QPixmap frmCashCM::ImageListPicture(int index)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    switch (index) {
    case 1:  // waiting for an advice: an empty box
    case 2:  // ticked for this advice
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(2, 2, 11, 11);
        if (index == 2) {
            painter.setPen(QPen(QColor(0, 0x80, 0), 2));
            painter.drawLine(4, 8, 7, 11);
            painter.drawLine(7, 11, 12, 4);
        }
        break;
    case 3:  // processed by the cashier
        painter.setBrush(QColor(0xFF, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(2, 2, 12, 12);
        break;
    case 4:  // a command at rest
    case 5:  // the command under the pointer
        painter.setBrush(index == 5 ? QColor(0xFF, 0xE0, 0x80) : QColor(0xD8, 0xD8, 0xD8));
        painter.setPen(Qt::gray);
        painter.drawRoundedRect(0, 0, 15, 15, 3, 3);
        break;
    default:  // pending at the cashier
        painter.setBrush(QColor(0, 0xC0, 0xC0));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(2, 2, 12, 12);
        break;
    }
    return picture;
}

frmCashCM::frmCashCM()
{
    setObjectName(QStringLiteral("frmCashCM"));
    setWindowTitle(QString());
    // Items ticked for an advice and not yet saved are work the close box asks about.
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Cash Credit Memo?"), [this] {
        for (int row = 0; row < mshFlexCashCM->rowCount(); ++row)
            if (Cell(row, Selected).trimmed() == QLatin1String("1"))
                return true;
        return false;
    });
    for (int i = 0; i < 2; ++i)
        lblPatient[i] = Label(this, {}, QStringLiteral("lblPatient_%1").arg(i));
    mshFlexCashCM = modGlobals::NewListGrid(this, QStringLiteral("mshFlexCashCM"));
    mshFlexCashCM->setMouseTracking(true);
    mshFlexCashCM->viewport()->installEventFilter(this);
    connect(mshFlexCashCM, &QTableWidget::cellClicked, this, [this](int row, int) {
        modGlobals::Trap([this, row] { mshFlexCashCM_Click(row); });
    });

    const char* messages[] = {"Guideline: Click on the item to Select/Unselect", "Selected Item", "Processed CM by Cashier",
                              "LEGEND:", "Pending CM"};
    for (int i = 0; i < 5; ++i)
        lblMessage[i] = Label(this, QLatin1String(messages[i]), QStringLiteral("lblMessage_%1").arg(i));
    for (int i = 0; i < 3; ++i) {
        imgLegend[i] = Label(this, {}, QStringLiteral("imgLegend_%1").arg(i));
        imgLegend[i]->setPixmap(ImageListPicture(i == 0 ? 2 : i == 1 ? 3 : 6));
    }
    const char* commands[] = {"Exit", "Save/Print"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int i : {1, 0}) {
        imgOption[i] = Label(this, {}, QStringLiteral("imgOption_%1").arg(i));
        imgOption[i]->setPixmap(ImageListPicture(4).scaled(24, 24));
        lblExit[i] = Label(this, QLatin1String(commands[i]), QStringLiteral("lblExit_%1").arg(i));
        lblExit[i]->setCursor(Qt::PointingHandCursor);
        lblExit[i]->installEventFilter(this);
        buttons->addWidget(imgOption[i]);
        buttons->addWidget(lblExit[i]);
    }
    installEventFilter(this);
    setMouseTracking(true);

    mnuReprint = new QMenu(QStringLiteral("Reprint CM"), this);
    mnuReprint->setObjectName(QStringLiteral("mnuReprint"));
    mnuReprintCM = mnuReprint->addAction(QStringLiteral("Re-print CM"));
    mnuReprintCM->setObjectName(QStringLiteral("mnuReprintCM"));
    connect(mnuReprintCM, &QAction::triggered, this, [this] { modGlobals::Trap([this] { mnuReprintCM_Click(); }); });

    auto* legend = new QHBoxLayout;
    legend->addWidget(lblMessage[3]);
    for (const auto& [picture, text] : {std::pair{imgLegend[0], lblMessage[1]}, std::pair{imgLegend[1], lblMessage[2]},
                                        std::pair{imgLegend[2], lblMessage[4]}}) {
        legend->addWidget(picture);
        legend->addWidget(text);
    }
    legend->addStretch(1);
    auto* root = new QVBoxLayout(this);
    root->addWidget(lblPatient[0]);
    root->addWidget(lblPatient[1]);
    root->addWidget(mshFlexCashCM, 1);
    root->addWidget(lblMessage[0]);
    root->addLayout(legend);
    root->addLayout(buttons);
    resize(720, 420);
}

frmCashCM& frmCashCM::Instance() { return frmCashCMForm::Get(); }

void frmCashCM::Show(const QString& IdNum, const QString& Patient, const QString& ORNumber)
{
    frmCashCMForm::ShowModal([&](frmCashCM& form) {
        form.IdNum = IdNum;
        form.Patient = Patient;
        form.ORNumber = ORNumber;
        form.Form_Load();
    });
}

void frmCashCM::Form_Load()
{
    modGlobals::Trap([this] { ListCashCMItems(); });
}

void frmCashCM::ListCashCMItems()
{
    mshFlexCashCM->setUpdatesEnabled(false);
    modGlobals::ClearGrid(*mshFlexCashCM, 1, kHeadings);
    mshFlexCashCM->setColumnCount(kColumns);
    const db::Recordset lines = data::PatientCashCM(IdNum.trimmed(), QStringLiteral("ER"), ORNumber.trimmed());
    modGlobals::BindGrid(*mshFlexCashCM, lines, 1, 1);
    modGlobals::SetColumnWidthsInTwips(*mshFlexCashCM, kTwips);
    for (int column = 0; column < kColumns; ++column)
        mshFlexCashCM->setColumnHidden(column, kTwips[column] == 0);
    mshFlexCashCM->verticalHeader()->setDefaultSectionSize(kRowTwips / 15);
    PaintRows();
    mshFlexCashCM->setUpdatesEnabled(true);
    lblPatient[0]->setText(QStringLiteral(" ") + Patient);
    lblPatient[1]->setText(QStringLiteral(" ") + ORNumber);
}

QString frmCashCM::Cell(int row, int column) const
{
    const QTableWidgetItem* item = mshFlexCashCM->item(row, column);
    return item ? item->text() : QString();
}

void frmCashCM::PaintRows()
{
    for (int row = 0; row < mshFlexCashCM->rowCount(); ++row) {
        if (Cell(row, ItemCode).isEmpty())
            continue;
        const RowLook look = LookOf(Cell(row, Status).trimmed(), Cell(row, Selected).trimmed());
        for (int column = Picture; column < kColumns; ++column) {
            QTableWidgetItem* item = mshFlexCashCM->item(row, column);
            if (!item)
                mshFlexCashCM->setItem(row, column, item = new QTableWidgetItem);
            item->setForeground(look.colour);
        }
        mshFlexCashCM->item(row, Picture)->setData(Qt::DecorationRole, frmCashCM::ImageListPicture(look.picture));
    }
}

void frmCashCM::mshFlexCashCM_Click(int row)
{
    if (row < 0 || Cell(row, ItemCode).isEmpty())
        return;
    const QString status = Cell(row, Status).trimmed();
    if (status == QLatin1String("2")) {
        mshFlexCashCM->setCurrentCell(row, Picture);
        mnuReprint->popup(QCursor::pos());
        return;
    }
    if (status == QLatin1String("0")) {
        QTableWidgetItem* mark = mshFlexCashCM->item(row, Selected);
        if (!mark)
            mshFlexCashCM->setItem(row, Selected, mark = new QTableWidgetItem);
        mark->setText(mark->text() == QLatin1String("1") ? QString() : QStringLiteral("1"));
    }
    mshFlexCashCM->setUpdatesEnabled(false);
    PaintRows();
    mshFlexCashCM->setUpdatesEnabled(true);
    mshFlexCashCM->setCurrentCell(row, Picture);
}

void frmCashCM::lblExit_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    SaveCashCMAdvice();
}

void frmCashCM::mnuReprintCM_Click()
{
    const int row = mshFlexCashCM->currentRow();
    if (row < 0)
        return;
    PrintCashCMSlip(lblPatient[1]->text().trimmed(), Cell(row, AdviceNumber).trimmed());
}

void frmCashCM::HighlightOption(int index)
{
    for (int i = 0; i < 2; ++i)
        imgOption[i]->setPixmap(ImageListPicture(i == index ? 5 : 4).scaled(24, 24));
}

bool frmCashCM::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched != lblExit[i])
            continue;
        if (event->type() == QEvent::Enter)
            HighlightOption(i);
        if (event->type() == QEvent::MouseButtonRelease) {
            modGlobals::Trap([this, i] { lblExit_Click(i); });
            return true;
        }
    }
    if ((watched == this || watched == mshFlexCashCM->viewport()) && event->type() == QEvent::MouseMove)
        HighlightOption(-1);
    return QDialog::eventFilter(watched, event);
}

}  // namespace receivables
