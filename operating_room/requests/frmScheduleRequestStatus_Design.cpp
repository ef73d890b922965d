// The request list's controls and their layout; its behaviour is in frmScheduleRequestStatus.cpp.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "operating_room/requests/frmScheduleRequestStatus.h"
#include "platform/ui/WindowHelpers.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/lists/RecordListModel.h"

namespace operating_room {

namespace {

// The arrow beside the hint, kept with the style once made: made afresh, its picture was read from its
// file and decoded each time the list opened, a fiftieth of the whole opening of 10,000 requests.
QPixmap MouseArrow(QStyle& style)
{
    static const char* const kKept = "requestListArrow";
    QVariant kept = style.property(kKept);
    if (!kept.canConvert<QPixmap>()) {
        kept = QVariant::fromValue(style.standardIcon(QStyle::SP_ArrowUp).pixmap(16, 16));
        style.setProperty(kKept, kept);
    }
    return kept.value<QPixmap>();
}

}  // namespace

void frmScheduleRequestStatus::Design()
{
    setObjectName(QStringLiteral("frmScheduleRequestStatus"));
    setWindowTitle(QStringLiteral("List of OR Schedule Requests"));

    fraPendingRequest = new QGroupBox(this);
    fraPendingRequest->setObjectName(QStringLiteral("fraPendingRequest"));
    mshflexPending = modGlobals::NewListView(fraPendingRequest, QStringLiteral("mshflexPending"));
    rows_ = new session::RecordListModel({}, mshflexPending);
    mshflexPending->setModel(rows_);
    cmdPending[1] = modGlobals::CommandButton(QStringLiteral("&Revoke"), QStringLiteral("cmdPending(1)"), fraPendingRequest);
    cmdPending[2] = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdPending(2)"), fraPendingRequest);
    lblRecNum = new QLabel(fraPendingRequest);
    lblRecNum->setObjectName(QStringLiteral("lblRecNum"));
    auto* mouse = new QLabel(fraPendingRequest);
    mouse->setPixmap(MouseArrow(*style()));

    auto* footer = new QHBoxLayout;
    footer->addWidget(mouse);
    footer->addWidget(new QLabel(QStringLiteral("Click on the item to select request."), fraPendingRequest));
    footer->addStretch(1);
    footer->addWidget(new QLabel(QStringLiteral("Rec. No."), fraPendingRequest));
    footer->addWidget(lblRecNum);
    footer->addSpacing(24);
    footer->addWidget(cmdPending[1]);
    footer->addWidget(cmdPending[2]);
    auto* frame = new QVBoxLayout(fraPendingRequest);
    frame->addWidget(mshflexPending, 1);
    frame->addLayout(footer);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPendingRequest);
    resize(1180, 520);
}

}  // namespace operating_room
