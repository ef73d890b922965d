#include "assessment/AssessmentLayout.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "assessment/AssessmentHeader.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/window/TickMarkDelegate.h"
#include "platform/ui/KeyFilters.h"
#include "session/core/Errors.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/shared/MdiHost.h"

namespace assessment {

namespace {

// Lines of the entry grid in view at the window's first size.
constexpr int kLinesInView = 8;
// The size a window lays itself out in.
constexpr QSize kWindowSize(1100, 760);

}  // namespace

QHBoxLayout* BuildAssessmentLayout(QWidget& window, itemgrid::ItemEntryGrid& entry, AssessmentControls& c,
                                   const AssessmentCaptions& captions)
{
    window.setWindowTitle(captions.title);

    c.Frame1 = new QGroupBox(QStringLiteral("Department Codes"), &window);
    c.lvwDepartments = new QTreeWidget(c.Frame1);
    c.lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    c.lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    c.lvwDepartments->setRootIsDecorated(false);
    c.lvwDepartments->setColumnWidth(0, 50);
    (new QVBoxLayout(c.Frame1))->addWidget(c.lvwDepartments);
    c.lblDeptCode = new QLabel(&window);
    c.lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
    c.lblDeptCode->hide();

    QWidget* top = captions.top;
    if (!top)
        top = c.frame3 = new AssessmentHeader(&window);

    c.fraMessage = new QGroupBox(QStringLiteral("Message"), &window);
    (new QVBoxLayout(c.fraMessage))->addWidget(entry.lblMessage);

    c.fraList = new QGroupBox(captions.listFrame, &window);
    c.mshflexList = new QTableView(c.fraList);
    c.mshflexList->setObjectName(QStringLiteral("mshflexList"));
    c.assessmentList = new charges::PostedChargesModel(captions.listColumns, captions.listHeadings, &window);
    c.mshflexList->setModel(c.assessmentList);
    c.mshflexList->setItemDelegateForColumn(0, new charges::TickMarkDelegate(c.mshflexList));
    c.mshflexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c.mshflexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    c.mshflexList->setSelectionMode(QAbstractItemView::SingleSelection);
    c.mshflexList->verticalHeader()->hide();
    c.txtMessage = new QLineEdit(QStringLiteral("No Assessment Entered"), c.fraList);
    c.txtMessage->setObjectName(QStringLiteral("txtMessage"));
    c.txtMessage->setReadOnly(true);
    c.txtMessage->setAlignment(Qt::AlignCenter);
    c.lblNote = new QLabel(captions.note, c.fraList);
    c.lblNote->setObjectName(QStringLiteral("lblNote"));
    c.lblNote->setWordWrap(true);
    auto* listLayout = new QVBoxLayout(c.fraList);
    listLayout->addWidget(c.txtMessage);
    listLayout->addWidget(c.mshflexList, 1);
    auto* options = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        c.cmdOption[i] = new QPushButton(captions.options[i], c.fraList);
        c.cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        options->addWidget(c.cmdOption[i]);
    }
    options->addWidget(c.lblNote, 1);
    listLayout->addLayout(options);

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        c.Command1[i] = new QPushButton(captions.buttons[i], &window);
        c.Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        buttons->addWidget(c.Command1[i]);
    }
    buttons->addStretch(1);

    auto* upper = new QHBoxLayout;
    upper->addWidget(top, 3);
    upper->addWidget(c.Frame1, 1);
    // The entry grid keeps room for a working number of lines; the list below gives way and scrolls.
    QTableView& grid = *entry.mshflexEntry;
    grid.setMinimumHeight(grid.horizontalHeader()->sizeHint().height() + kLinesInView * grid.verticalHeader()->defaultSectionSize() +
                          2 * grid.frameWidth());
    c.mshflexList->setMinimumHeight(c.mshflexList->verticalHeader()->defaultSectionSize() * 2);
    auto* root = new QVBoxLayout(&window);
    root->addLayout(upper);
    root->addWidget(c.fraMessage);
    root->addWidget(entry.mshflexEntry, 3);
    root->addWidget(c.fraList, 2);
    root->addLayout(buttons);
    window.resize(kWindowSize);
    return buttons;
}

void ShowAssessmentWindow(QWidget& window, bool maximized)
{
    session::ShowMdiChild(&window);
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area) {
        if (maximized)
            window.showMaximized();
        return;
    }
    const QRect room(QPoint(0, 0), area->viewport()->size());
    // Over a maximized window the area maximizes the new one, as it does every other window: making this
    // one normal would make the chart and the Patient List normal too.
    if (maximized) {
        // Maximized afresh: a frame the area maximized at the window's own size does not fill the area.
        if (frame->isMaximized())
            frame->showNormal();
        frame->setGeometry(room);
        frame->showMaximized();
    } else if (!frame->isMaximized() && !room.contains(frame->geometry())) {
        frame->move(0, 0);
    }
}

void OnListEnter(AssessmentControls& c, std::function<void()> revoke)
{
    modGlobals::OnKeyPress(*c.mshflexList, [revoke = std::move(revoke)](int& key) {
        if (key != 13)
            return;
        key = 0;
        modGlobals::Trap(revoke);
    });
}

}  // namespace assessment
