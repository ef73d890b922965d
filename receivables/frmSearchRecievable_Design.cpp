// The receivable search's controls and their layout: the search column on the left, the grid on the
// right, the record count, progress and colour legend below.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

#include "components/KeyFilter.h"

#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeptHeaderView.h"
#include "platform/ui/KeptScrollBar.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListCellDelegate.h"
#include "platform/ui/Named.h"
#include "receivables/ReceivableSearchRows.h"
#include "receivables/frmSearchRecievable.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/lists/GridBinding.h"

using ui::Named;

namespace receivables {

namespace {

// Image4: a light paper weave the window tiles behind its controls.
QPixmap Image4()
{
    QPixmap tile(24, 24);
    tile.fill(QColor(0xE8, 0xEE, 0xF4));
    QPainter painter(&tile);
    painter.setPen(QColor(0xDA, 0xE2, 0xEC));
    for (int i = 0; i < 24; i += 6) {
        painter.drawLine(i, 0, i, 23);
        painter.drawLine(0, i, 23, i);
    }
    return tile;
}

// A place in the status row for a control that changes at every search (a label's text, the bar shown and
// hidden). Such a change asks the whole window to be laid out again, which measures every control of the
// window anew and took longer than filling the grid; the place passes the request on only when the
// control asks for another size, and keeps the control's room while it is hidden.
class StatusPlace : public QWidget {
public:
    StatusPlace(QWidget* held, QWidget* parent) : QWidget(parent), held_(held)
    {
        held->setParent(this);
        setSizePolicy(held->sizePolicy());
        setMinimumSize(held->minimumSize());
        setMaximumSize(held->maximumSize());
    }
    // As the control asks now; what the layout was told is kept to see a change.
    QSize sizeHint() const override { return hint_ = held_->sizeHint(); }
    QSize minimumSizeHint() const override { return minimumHint_ = held_->minimumSizeHint(); }

protected:
    bool event(QEvent* event) override
    {
        // A hidden control keeps its room; it asks again when it is shown.
        if (event->type() == QEvent::LayoutRequest && !held_->isHidden() &&
            (held_->sizeHint() != hint_ || held_->minimumSizeHint() != minimumHint_))
            updateGeometry();
        return QWidget::event(event);
    }
    void resizeEvent(QResizeEvent*) override { held_->setGeometry(rect()); }

private:
    QWidget* held_;
    mutable QSize hint_;
    mutable QSize minimumHint_;
};

QLabel* LegendBox(const QColor& colour, QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setFixedSize(16, 12);
    box->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(colour.name()));
    return box;
}

}  // namespace

void frmSearchRecievable::CreateControls()
{
    setObjectName(QStringLiteral("frmSearchRecievable"));
    setWindowTitle(QStringLiteral("Search Patient"));
    background_ = Image4();

    auto* type = Named(new QGroupBox(QStringLiteral("Patient Type"), this), QStringLiteral("fraPxType"));
    auto* typeRow = new QHBoxLayout(type);
    const char* types[] = {"In Patient", "Out Patient"};
    for (int i = 0; i < 2; ++i) {
        optPatientType[i] = Named(new QRadioButton(QLatin1String(types[i]), type), QStringLiteral("optPatientType_%1").arg(i));
        typeRow->addWidget(optPatientType[i]);
    }

    auto* search = Named(new QGroupBox(QStringLiteral("Search Patient"), this), QStringLiteral("fraSearch"));
    auto* boxes = new QVBoxLayout(search);
    const char* captions[] = {"Enter Lastname :", "Enter Hospital Number :", "Enter Admission Number :"};
    for (int i = 0; i < 3; ++i) {
        lblSearch[i] = Named(new QLabel(QLatin1String(captions[i]), search), QStringLiteral("lblSearch_%1").arg(i));
        txtSearch[i] = Named(new QLineEdit(search), QStringLiteral("txtSearch_%1").arg(i));
        txtSearch[i]->installEventFilter(this);
        boxes->addWidget(lblSearch[i]);
        boxes->addWidget(txtSearch[i]);
    }
    Command1 = Named(new QPushButton(QStringLiteral("&Search"), search), QStringLiteral("Command1"));
    Command2 = Named(new QPushButton(QStringLiteral("&Close"), search), QStringLiteral("Command2"));
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);
    auto* commands = new QHBoxLayout;
    commands->addWidget(Command1);
    commands->addWidget(Command2);
    boxes->addSpacing(8);
    boxes->addLayout(commands);

    auto* left = new QVBoxLayout;
    left->addWidget(type);
    left->addWidget(search);
    left->addStretch(1);

    MSHFlexList = modGlobals::NewListView(this, QStringLiteral("MSHFlexList"));
    // Every search binds the grid anew under the same headings: the header shows its kept drawing.
    ui::KeepHeaderDrawing(*MSHFlexList);
    rows_ = new ReceivableSearchRows(MSHFlexList);
    MSHFlexList->setModel(rows_);
    MSHFlexList->installEventFilter(this);
    MSHFlexList->horizontalHeader()->setHighlightSections(false);
    // A search shows hundreds of rows: the list delegate paints the cells (each text laid out once), the
    // scroll bars keep their drawings while they stay as they were, and every row has one height, so
    // nothing is measured.
    MSHFlexList->setItemDelegate(new ui::ListCellDelegate(MSHFlexList));
    MSHFlexList->setShowGrid(false);
    MSHFlexList->setWordWrap(false);
    ui::KeepScrollBarDrawings(*MSHFlexList);
    MSHFlexList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    lblRecNumCaption = Named(new QLabel(QStringLiteral("Rec. No."), this), QStringLiteral("lblRecNumCaption"));
    lblRecNum = Named(new QLabel(this), QStringLiteral("lblRecNum"));
    lblRecNum->setMinimumWidth(120);
    lblMessage = Named(new QLabel(this), QStringLiteral("lblMessage"));
    lblMessage->setMinimumWidth(80);
    ProgressBar1 = Named(new QProgressBar(this), QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    Label1[0] = Named(new QLabel(QStringLiteral("LEGEND:"), this), QStringLiteral("Label1_0"));
    Label1[1] = Named(new QLabel(QStringLiteral("Cash Basis Patient"), this), QStringLiteral("Label1_1"));
    Label1[2] = Named(new QLabel(QStringLiteral("Billed Patient"), this), QStringLiteral("Label1_2"));

    auto* status = new QHBoxLayout;
    status->addWidget(lblRecNumCaption);
    status->addWidget(new StatusPlace(lblRecNum, this));
    status->addWidget(new StatusPlace(lblMessage, this));
    status->addWidget(new StatusPlace(ProgressBar1, this), 1);
    status->addSpacing(16);
    status->addWidget(Label1[0]);
    status->addWidget(LegendBox(QColor(0, 0, 0xFF), this));
    status->addWidget(Label1[2]);
    status->addWidget(LegendBox(QColor(0xFF, 0, 0), this));
    status->addWidget(Label1[1]);

    auto* right = new QVBoxLayout;
    right->addWidget(MSHFlexList, 1);
    right->addLayout(status);

    auto* root = new QHBoxLayout(this);
    root->addLayout(left);
    root->addLayout(right, 1);
    resize(1080, 520);
}

void frmSearchRecievable::ConnectControls()
{
    for (int i = 0; i < 2; ++i)
        connect(optPatientType[i], &QRadioButton::clicked, this, [this, i] { modGlobals::Trap([&] { optPatientType_Click(i); }); });
    for (int i = 0; i < 3; ++i) {
        connect(txtSearch[i], &QLineEdit::textChanged, this, [this, i] { txtSearch_Change(i); });
        connect(txtSearch[i], &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    ui::OnEscape(*this, *Command2);
    connect(MSHFlexList->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { MSHFlexList_EnterCell(); });
    connect(MSHFlexList, &QTableView::doubleClicked, this, [this] { MSHFlexList_DblClick(); });
    // The last name takes no digit and is typed in capitals, its apostrophe as registration stores it (a
    // backquote); every other box swallows the apostrophe.
    modGlobals::KeyPreview(*this, [this](QWidget& control, int& keyAscii) {
        if (keyAscii == '\'') {
            keyAscii = &control == txtSearch[0] ? modGlobals::ApostropheAsBackquote(keyAscii) : 0;
            return;
        }
        if (&control != txtSearch[0] || keyAscii < 32)
            return;
        qint16 code = qint16(keyAscii);
        const auto& filter = session::App().components.KeyPressFilter;
        if (filter ? filter->IsNumber(code) : (keyAscii >= '0' && keyAscii <= '9'))
            keyAscii = 0;
        else
            keyAscii = filter ? filter->AllUppers(code) : modGlobals::UpperCaseKey(keyAscii);
    });
}

// The heading format, widths of the grid's width / 13 + 350 twips, and one blank row.
void frmSearchRecievable::LayOutGrid()
{
    rows_->Bind({}, 1);
    SetColumnWidths();
}

void frmSearchRecievable::SetColumnWidths()
{
    const int w = qRound(MSHFlexList->width() * 15 / 13.0 + 350);
    modGlobals::SetColumnWidthsInTwips(*MSHFlexList, {1, w, w, 4 * w, w + 1050, w + 1050, w + 1050});
}

// The grid has its width only once the window is laid out on the screen; the first load's widths follow it.
void frmSearchRecievable::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!widthsShown_) {
        widthsShown_ = true;
        SetColumnWidths();
    }
}

void frmSearchRecievable::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), background_);
    QDialog::paintEvent(event);
}

}  // namespace receivables
