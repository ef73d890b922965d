#include "session/shared/VisitWindows.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QStringList>
#include <QWidget>

namespace session {

namespace {

// By their object names, in the order they close; a window built later that shows a visit joins here.
const QStringList kVisitWindows = {QStringLiteral("frmFinal"), QStringLiteral("frmCharge"), QStringLiteral("frmCashAssessment"),
                                   QStringLiteral("frmRecievable")};

}  // namespace

void CloseVisitWindows()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (const QString& name : kVisitWindows) {
        for (QWidget* widget : widgets) {
            if (widget->objectName() != name)
                continue;
            if (auto* frame = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
                frame->close();
            widget->close();
            widget->deleteLater();
        }
    }
}

}  // namespace session
