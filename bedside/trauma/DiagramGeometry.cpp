#include "bedside/trauma/DiagramGeometry.h"

#include <QtMath>
#include <array>

namespace bedside::trauma {

namespace {

// Two rows of four dots growing in size; the marker sits around the chosen one.
const std::array<PenSwatch, kSwatches> kPanel = {{
    {{150, 300}, 30, {50, 180}, 1, 8.25, {359, 359}},
    {{420, 300}, 45, {320, 180}, 2, 10.25, {629, 359}},
    {{660, 300}, 60, {590, 180}, 3, 12.25, {899, 359}},
    {{930, 300}, 75, {860, 180}, 4, 14.25, {1169, 359}},
    {{120, 540}, 90, {50, 450}, 5, 16.25, {121, 749}},
    {{390, 540}, 105, {320, 450}, 6, 18.25, {391, 749}},
    {{630, 540}, 120, {590, 450}, 7, 20.25, {661, 749}},
    {{900, 540}, 135, {860, 450}, 8, 24.25, {931, 749}},
}};

// The columns of a row, lower bound included and upper excluded.
constexpr std::array<std::pair<int, int>, 4> kColumns = {{{120, 360}, {390, 630}, {660, 900}, {930, 1170}}};

}  // namespace

const PenSwatch& Swatch(int index)
{
    return kPanel.at(size_t(qBound(0, index, kSwatches - 1)));
}

PanelPress PressOnPanel(int x, int y)
{
    PanelPress press;
    int first = 0;
    if (y >= 180 && y < 420) {
        press.markerTop = 180;
    } else if (y >= 450 && y < 750) {
        press.markerTop = 450;
        first = 4;
    } else {
        return press;
    }
    for (int c = 0; c < int(kColumns.size()); ++c)
        if (x >= kColumns[size_t(c)].first && x < kColumns[size_t(c)].second)
            press.swatch = first + c;
    return press;
}

QRect DragBox(QPointF anchor, QPointF point)
{
    const double left = point.x() > anchor.x() ? anchor.x() : point.x();
    const double width = point.x() > anchor.x() ? point.x() - anchor.x() : anchor.x() - point.x();
    const double top = point.y() > anchor.y() ? anchor.y() : point.y();
    const double height = point.y() > anchor.y() ? point.y() - anchor.y() : anchor.y() - point.y();
    return QRect(qRound(left), qRound(top), qRound(width), qRound(height));
}

bool EllipseFor(QPointF anchor, QPointF release, int width, int height, Ellipse& ellipse)
{
    if (width == 0)
        return false;
    const double ratio = double(height) / double(width);
    const double right = release.x() > anchor.x() ? release.x() : anchor.x();
    const double bottom = release.y() > anchor.y() ? release.y() : anchor.y();
    ellipse.centre = QPoint(qRound(right - width / 2.0), qRound(bottom - height / 2.0));
    // The radius is the longer half-side; the ratio gives the other, so the ellipse touches all four sides.
    const double radius = ratio > 1 ? height / 2.0 : width / 2.0;
    ellipse.radiusX = ratio > 1 ? radius / ratio : radius;
    ellipse.radiusY = ratio > 1 ? radius : radius * ratio;
    return true;
}

QString CaretTick(const QString& caption)
{
    if (caption.isEmpty())
        return QStringLiteral("|");
    if (caption.endsWith(u'|'))
        return caption.chopped(1);
    return caption + u'|';
}

QString WithoutCaret(const QString& caption)
{
    return caption.endsWith(u'|') ? caption.chopped(1) : caption;
}

QString TypeKey(const QString& caption, QChar key)
{
    const QString text = WithoutCaret(caption);
    if (key == QChar(8))
        return text.isEmpty() ? text : text.chopped(1);
    if (key == QChar(13))
        return text;
    return text + key;
}

}  // namespace bedside::trauma
