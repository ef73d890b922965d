#pragma once
#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>
#include <QStringList>
#include <QWidget>

// What a see-through window (the assistant) draws over: the named screen areas under a pixel it paints.
namespace test_support {

struct DrawnOver {
    QStringList byFigure;  // under a pixel outside bubble
    QStringList byBubble;  // under a pixel inside it
};

// The names of the areas (on the screen) under a drawn pixel of the window; bubble (in the window's own
// pixels) tells the pixels of its speech bubble from the rest.
inline DrawnOver PartsDrawnOver(QWidget& window, const QList<QPair<QString, QRect>>& areas, const QRect& bubble = {})
{
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    DrawnOver covered;
    for (const auto& [name, global] : areas) {
        const QRect area = QRect(window.mapFromGlobal(global.topLeft()), global.size()).intersected(picture.rect());
        bool byFigure = false, byBubble = false;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(picture.pixel(x, y)) != 0)
                    (bubble.contains(x, y) ? byBubble : byFigure) = true;
        if (byFigure)
            covered.byFigure << name;
        if (byBubble)
            covered.byBubble << name;
    }
    return covered;
}

}  // namespace test_support
