#include "session/shared/VisitWindows.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "session/shared/MdiHost.h"
#include "session/shared/PatientHeader.h"
#include "session/shared/Pick.h"

namespace session {

namespace {

// By their object names, in the order they close; a window built later that shows a visit joins here.
const std::array<QString, 4> kVisitWindows = {QStringLiteral("frmFinal"), QStringLiteral("frmCharge"),
                                              QStringLiteral("frmCashAssessment"), QStringLiteral("frmRecievable")};

// Each open window that shows the visit, in the list's order. A window an earlier one's step took with it
// is passed over.
void ForEachWindowOn(const QString& idNum, const std::function<void(VisitWindow&)>& step)
{
    const QString visit = idNum.trimmed();
    if (visit.isEmpty())
        return;
    // Only the windows are looked at, each name read once: the program's widgets run to thousands.
    QWidgetList windows = QApplication::topLevelWidgets();
    if (QMdiArea* area = MdiArea()) {
        for (QMdiSubWindow* frame : area->subWindowList())
            if (frame->widget())
                windows.append(frame->widget());
    }
    std::array<QList<QPointer<QWidget>>, kVisitWindows.size()> found;
    for (QWidget* window : windows) {
        const QString name = window->objectName();
        for (std::size_t i = 0; i < kVisitWindows.size(); ++i)
            if (name == kVisitWindows[i] && dynamic_cast<VisitWindow*>(window))
                found[i].append(window);
    }
    for (const QList<QPointer<QWidget>>& named : found) {
        for (const QPointer<QWidget>& widget : named) {
            if (!widget)
                continue;
            auto* shown = dynamic_cast<VisitWindow*>(widget.data());
            if (shown->ShownVisit().trimmed().compare(visit, Qt::CaseInsensitive) == 0)
                step(*shown);
        }
    }
}

}  // namespace

void CloseVisitWindows(const QString& idNum)
{
    ForEachWindowOn(idNum, [](VisitWindow& window) { window.CloseForVisitChange(); });
}

void HandOnVisitValues(const PatientHeader& header, const VisitWindow* from)
{
    RefreshPick(header.stay);
    ForEachWindowOn(header.txtID, [&](VisitWindow& window) {
        if (&window != from)
            window.TakeVisitValues(header);
    });
}

void CloseWindowOrFrame(QWidget& window)
{
    // The frame asks its window to close and goes only when the window agrees.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        frame->close();
    else
        window.close();
}

}  // namespace session
