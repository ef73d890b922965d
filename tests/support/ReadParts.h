#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextEdit>

namespace test_support {

// What of a window a nurse reads or works, on the screen, each named: its controls (a scroll bar and its
// arrows among them), its captions, a group's title, and every cell and heading of its lists. Only what shows: a part scrolled out of view is not read.
inline QList<QPair<QString, QRect>> ReadParts(QWidget& window)
{
    QList<QPair<QString, QRect>> parts;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const QRect seen = widget->visibleRegion().boundingRect();
        if (seen.isEmpty())
            continue;
        QRect area = seen;
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            // A list's cells, up to the last row and the last column; a header's sections.
            if (auto* header = qobject_cast<QHeaderView*>(view)) {
                if (header->orientation() == Qt::Horizontal)
                    area.setRight(std::min(area.right(), header->length() - header->offset() - 1));
                else
                    area.setBottom(std::min(area.bottom(), header->length() - header->offset() - 1));
            } else if (view->model()) {
                const int rows = view->model()->rowCount(view->rootIndex());
                const int columns = view->model()->columnCount(view->rootIndex());
                if (rows == 0 || columns == 0)
                    continue;
                QRect last;
                for (int column = columns - 1; column >= 0 && !last.isValid(); --column)
                    last = view->visualRect(view->model()->index(rows - 1, column, view->rootIndex()));
                if (last.isValid()) {
                    const QPoint corner = view->mapFromGlobal(view->viewport()->mapToGlobal(last.bottomRight()));
                    area.setBottom(std::min(area.bottom(), corner.y()));
                    area.setRight(std::min(area.right(), corner.x()));
                }
            }
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            if (box->title().trimmed().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = box->alignment();
            area &= box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // An empty framed label is a box the window writes a name in.
            if (label->text().trimmed().isEmpty() && label->pixmap().isNull() && label->frameWidth() == 0)
                continue;
        } else if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLineEdit*>(widget) &&
                   !qobject_cast<QComboBox*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget) &&
                   !qobject_cast<QTextEdit*>(widget) && !qobject_cast<QPlainTextEdit*>(widget) &&
                   !qobject_cast<QTabBar*>(widget) && !qobject_cast<QScrollBar*>(widget)) {
            continue;
        }
        if (area.isEmpty())
            continue;
        QString name = widget->objectName();
        if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            name += QStringLiteral(" \"%1\"").arg(button->text());
        else if (const auto* label = qobject_cast<QLabel*>(widget))
            name += QStringLiteral(" \"%1\"").arg(label->text().left(30));
        parts << qMakePair(QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()), name),
                           area.translated(widget->mapToGlobal(QPoint(0, 0))));
    }
    return parts;
}

}  // namespace test_support
