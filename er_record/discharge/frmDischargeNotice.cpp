#include "er_record/discharge/frmDischargeNotice.h"

#include <QGridLayout>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "er_record/discharge/DischargeData.h"
#include "er_record/discharge/DischargeNoticeModel.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Modal.h"
#include "platform/ui/WindowHelpers.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/mdiERMenu.h"
#include "platform/ui/FormConstants.h"

namespace er_record {

namespace {

using ui::kTwipsPerPixel;

// The list's two pictures: a notice waiting (an amber flag-like disc) and one cleared (a green disc with a tick).
QIcon StatusPicture(bool cleared)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(cleared ? QColor(40, 160, 60) : QColor(240, 160, 20));
    painter.drawEllipse(1, 1, 14, 14);
    painter.setPen(QPen(Qt::white, 2));
    if (cleared) {
        painter.drawLine(4, 8, 7, 11);
        painter.drawLine(7, 11, 12, 5);
    } else {
        painter.drawLine(8, 4, 8, 9);
        painter.drawPoint(8, 12);
    }
    return QIcon(picture);
}

}  // namespace

frmDischargeNotice::frmDischargeNotice()
{
    setObjectName(QStringLiteral("frmDischargeNotice"));
    setWindowTitle(QStringLiteral("Discharge Notices"));
    imlStatus.insert(QStringLiteral("open"), StatusPicture(false));
    imlStatus.insert(QStringLiteral("clear"), StatusPicture(true));
    notices = new DischargeNoticeModel(imlStatus.value(QStringLiteral("open")), imlStatus.value(QStringLiteral("clear")), this);
    lvwRequest = new QTreeView(this);
    lvwRequest->setObjectName(QStringLiteral("lvwRequest"));
    lvwRequest->setRootIsDecorated(false);
    lvwRequest->setUniformRowHeights(true);
    lvwRequest->setAllColumnsShowFocus(true);
    lvwRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwRequest->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwRequest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwRequest->setModel(notices);

    imgOpen = new QLabel(this);
    imgOpen->setObjectName(QStringLiteral("imgOpen"));
    imgClear = new QLabel(this);
    imgClear->setObjectName(QStringLiteral("imgClear"));
    auto* legend = new QGridLayout;
    legend->addWidget(imgOpen, 0, 0);
    legend->addWidget(new QLabel(QStringLiteral("Not Cleared"), this), 0, 1);
    legend->addWidget(imgClear, 1, 0);
    legend->addWidget(new QLabel(QStringLiteral("Cleared"), this), 1, 1);
    legend->setRowStretch(2, 1);

    cmdSelect = modGlobals::CommandButton(QStringLiteral("&Select"), QStringLiteral("cmdSelect"), this);
    cmdClose = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* side = new QVBoxLayout;
    side->addLayout(legend);
    side->addStretch(1);
    side->addWidget(cmdSelect);
    side->addWidget(cmdClose);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lvwRequest, 1);
    layout->addLayout(side);
    resize(900, 420);

    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    ui::OnEscape(*this, *cmdClose);
    connect(lvwRequest, &QTreeView::doubleClicked, this, [this] { cmdSelect_Click(); });
}

// However the window goes (Select, Close, its close box or the program's end), the notices are watched again.
frmDischargeNotice::~frmDischargeNotice()
{
    if (session::mdiERMenu* menu = session::mdiERMenu::Instance())
        menu->SetTimerOn(QStringLiteral("tmrNotice"), true);
}

frmDischargeNotice& frmDischargeNotice::Instance() { return session::FormInstance<frmDischargeNotice>::Get(); }
bool frmDischargeNotice::Loaded() { return session::FormInstance<frmDischargeNotice>::Loaded(); }
void frmDischargeNotice::Unload() { session::FormInstance<frmDischargeNotice>::Unload(); }

frmDischargeNotice::Pick frmDischargeNotice::Show()
{
    frmDischargeNotice& form = Instance();
    form.Form_Load();
    ui::RunModal(form);
    const Pick pick{form.IdNum(), form.Valid()};
    Unload();
    return pick;
}

void frmDischargeNotice::Form_Load()
{
    idNum_.clear();
    valid_ = false;
    {
        ui::Hourglass busy;
        notices->Reset(db::Recordset());
        // A server that cannot answer leaves the list empty; the window still opens and closes as usual.
        modGlobals::Trap([this] { notices->Reset(data::DischargeNotices(session::Db())); });
    }
    // A patient's name is read whole: wider than laid out where a name needs it.
    lvwRequest->resizeColumnToContents(0);
    lvwRequest->header()->resizeSection(0, std::max(3000 / kTwipsPerPixel, lvwRequest->header()->sectionSize(0)));
    lvwRequest->header()->resizeSection(4, 2100 / kTwipsPerPixel);
    // No heading is cut ("Discharge Nurs"): each column is at least as wide as its heading.
    for (int column = 0; column < notices->columnCount(); ++column)
        lvwRequest->header()->resizeSection(column, std::max(lvwRequest->header()->sectionSize(column),
                                                             lvwRequest->header()->sectionSizeHint(column)));
    imgClear->setPixmap(imlStatus.value(QStringLiteral("clear")).pixmap(16, 16));
    imgOpen->setPixmap(imlStatus.value(QStringLiteral("open")).pixmap(16, 16));
}

void frmDischargeNotice::cmdSelect_Click()
{
    const QModelIndex current = lvwRequest->selectionModel()->currentIndex();
    if (!current.isValid() || !lvwRequest->selectionModel()->isRowSelected(current.row()))
        return;
    idNum_ = notices->Text(current.row(), DischargeNoticeModel::kAdmissionColumn);
    valid_ = true;
    accept();
}

void frmDischargeNotice::cmdClose_Click()
{
    idNum_.clear();
    valid_ = false;
    reject();
}

}  // namespace er_record
