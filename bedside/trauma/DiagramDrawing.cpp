#include "bedside/trauma/DiagramDrawing.h"

#include <QApplication>
#include <QColorDialog>
#include <QPalette>
#include <QPixmap>

#include "bedside/trauma/DiagramCanvas.h"
#include "bedside/trauma/DiagramGeometry.h"
#include "bedside/trauma/TraumaPictures.h"
#include "platform/ui/Modal.h"
#include "session/core/ProgramReset.h"

namespace bedside::trauma {

namespace {

QCursor CursorPicture(const char* name, int hotX, int hotY)
{
    return QCursor(QPixmap(QStringLiteral(":/trauma/%1.png").arg(QLatin1String(name))), hotX, hotY);
}

}  // namespace

KeptBetweenOpenings& Kept()
{
    static KeptBetweenOpenings kept;
    static const bool resets = (session::OnProgramStateReset([] { kept = {}; }), true);
    (void)resets;
    return kept;
}

DiagramDrawing::DiagramDrawing(DiagramCanvas& front, DiagramCanvas& side) : Picture1(front), Picture2(side)
{
    RegisterPictures();
    Picture1.SetDrawing(this);
    Picture2.SetDrawing(this);
}

void DiagramDrawing::OpeningValues()
{
    CurrentTool = Tool::Pencil;
    CurrentColor = Qt::black;
    PenWidth = 2;
    TextFontSize = 10.25;
    ActiveTextLabel = {};
    FrontViewDrawn = SideViewDrawn = FrontViewCleared = SideViewCleared = false;
    HighlightedSwatch = -1;
    Marker = QPoint(320, 180);
    ForBoth([](DiagramCanvas& view) {
        view.penColor = Qt::black;
        view.fontSize = 10.25;
        view.preview.width = 2;
        view.setCursor(CursorPicture("cursor_pencil", 1, 30));
    });
}

DiagramCanvas& DiagramDrawing::Visible()
{
    return frontVisible_ ? Picture1 : Picture2;
}

void DiagramDrawing::ShowView(bool front)
{
    frontVisible_ = front;
    Picture1.setVisible(front);
    Picture2.setVisible(!front);
}

void DiagramDrawing::ForBoth(const std::function<void(DiagramCanvas&)>& step)
{
    step(Picture1);
    step(Picture2);
}

QColor DiagramDrawing::EraserColor()
{
    return QApplication::palette().color(QPalette::HighlightedText);
}

void DiagramDrawing::SelectTool(Tool tool)
{
    CurrentTool = tool;
    const QColor pen = tool == Tool::Eraser ? EraserColor() : CurrentColor;
    QCursor cursor(Qt::ArrowCursor);
    if (tool == Tool::Pencil)
        cursor = CursorPicture("cursor_pencil", 1, 30);
    else if (tool == Tool::Eraser)
        cursor = CursorPicture("cursor_eraser", 4, 24);
    else if (tool == Tool::Text)
        cursor = CursorPicture("cursor_text", 16, 16);
    ForBoth([&](DiagramCanvas& view) {
        view.penColor = pen;
        view.setCursor(cursor);
        if (tool == Tool::Text)
            view.drawWidth = 1;
    });
}

void DiagramDrawing::ChooseColor(QColor color)
{
    CurrentColor = color;
    ForBoth([&](DiagramCanvas& view) {
        view.setCursor(Qt::ArrowCursor);
        view.penColor = color;
    });
    // The pencil, eraser and text keep their pointer; the eraser keeps erasing.
    if (CurrentTool == Tool::Pencil || CurrentTool == Tool::Eraser || CurrentTool == Tool::Text)
        SelectTool(CurrentTool);
}

void DiagramDrawing::PickDrawingColor()
{
    QColorDialog dialog(Kept().dialogColor, Picture1.window());
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    // A cancel keeps the colour the dialog last gave, as the dialog remembers it.
    if (ui::RunModal(dialog) == QDialog::Accepted && dialog.selectedColor().isValid())
        Kept().dialogColor = dialog.selectedColor();
    CurrentColor = Kept().dialogColor;
    PickedColor = CurrentColor;
    ForBoth([&](DiagramCanvas& view) {
        view.setCursor(Qt::ArrowCursor);
        view.penColor = CurrentColor;
    });
    if (CurrentTool != Tool::Line && CurrentTool != Tool::Rectangle)
        SelectTool(CurrentTool);
    if (OnPanelChanged)
        OnPanelChanged();
}

void DiagramDrawing::PressOnPanel(Qt::MouseButton button, int x, int y)
{
    HighlightedSwatch = -1;
    if (button == Qt::LeftButton) {
        const trauma::PanelPress press = trauma::PressOnPanel(x, y);
        if (press.markerTop >= 0)
            Marker.setY(press.markerTop);
        if (press.swatch >= 0) {
            const PenSwatch& swatch = Swatch(press.swatch);
            Kept().PenSizeIndex = press.swatch;
            Marker.setX(swatch.marker.x());
            TextFontSize = swatch.textFontSize;
            ForBoth([&](DiagramCanvas& view) {
                view.preview.width = press.swatch + 1;
                view.shape.width = press.swatch + 1;
                view.fontSize = TextFontSize;
            });
        }
        ApplyPenSize();
    }
    if (OnPanelChanged)
        OnPanelChanged();
}

void DiagramDrawing::ApplyPenSize()
{
    HighlightedSwatch = Kept().PenSizeIndex;
    PenWidth = Kept().PenSizeIndex + 1;
    ForBoth([&](DiagramCanvas& view) { view.drawWidth = PenWidth; });
}

void DiagramDrawing::PressAccessKey(int index)
{
    const QPoint press = Swatch(index).accessPress;
    PressOnPanel(Qt::LeftButton, press.x(), press.y());
}

void DiagramDrawing::Press(DiagramCanvas& view, Qt::MouseButton, QPointF point)
{
    if (CurrentTool == Tool::Line) {
        view.preview.line = QLine(point.toPoint(), point.toPoint());
        view.preview.visible = true;
    } else if (CurrentTool == Tool::Rectangle || CurrentTool == Tool::Oval) {
        view.shape.oval = CurrentTool == Tool::Oval;
        view.shape.box = QRect(point.toPoint(), QSize(0, 0));
        Anchor = view.shape.box.topLeft();
        view.shape.visible = true;
    }
    view.update();
}

void DiagramDrawing::Move(DiagramCanvas& view, Qt::MouseButtons buttons, QPointF point)
{
    const bool left = buttons & Qt::LeftButton;
    switch (CurrentTool) {
    case Tool::Text:
        return;
    case Tool::Line:
        if (left) {
            view.preview.color = CurrentColor;
            view.preview.line.setP2(point.toPoint());
        }
        break;
    case Tool::Pencil:
    case Tool::Eraser:
        // A stroke starts from the last place the pointer was seen on either view.
        if (left) {
            view.drawWidth = PenWidth;
            view.DrawLine(point, QPointF(Kept().LastX, Kept().LastY));
        }
        Kept().LastX = point.x();
        Kept().LastY = point.y();
        break;
    case Tool::Rectangle:
    case Tool::Oval:
        if (left) {
            view.shape.color = CurrentColor;
            view.shape.box = DragBox(Anchor, point);
        }
        break;
    }
    view.update();
}

void DiagramDrawing::Release(DiagramCanvas& view, Qt::MouseButton button, QPointF point)
{
    Kept().HasChanges = true;
    if (&view == &Picture1) {
        FrontViewDrawn = true;
        FrontViewCleared = false;
    } else {
        SideViewDrawn = true;
        SideViewCleared = false;
    }
    if (OnRelease)
        OnRelease();
    if (CurrentTool == Tool::Text) {
        if (!TextEntryInProgress()) {
            TextLabel label = view.labels.front();
            label.pos = point.toPoint();
            label.caption.clear();
            label.visible = true;
            view.labels.push_back(label);
            ActiveTextLabel = {&view, view.labels.size() - 1};
        } else {
            FinishTextEntry();
        }
        view.update();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    if (CurrentTool == Tool::Line) {
        view.drawWidth = PenWidth;
        view.DrawLine(view.preview.line.p1(), view.preview.line.p2());
        view.preview.visible = false;
    } else if (CurrentTool == Tool::Rectangle) {
        view.drawWidth = PenWidth;
        const QRect box = DragBox(Anchor, point);
        const QPointF topLeft(box.left(), box.top());
        const QPointF topRight(box.left() + box.width(), box.top());
        const QPointF bottomLeft(box.left(), box.top() + box.height());
        const QPointF bottomRight(box.left() + box.width(), box.top() + box.height());
        view.DrawLine(topLeft, topRight);
        view.DrawLine(bottomLeft, bottomRight);
        view.DrawLine(topLeft, bottomLeft);
        view.DrawLine(topRight, bottomRight);
        view.shape.visible = false;
    } else if (CurrentTool == Tool::Oval) {
        view.drawWidth = PenWidth;
        Ellipse ellipse;
        if (EllipseFor(Anchor, point, view.shape.box.width(), view.shape.box.height(), ellipse))
            view.DrawEllipse(ellipse);
        view.shape.visible = false;
    }
    view.update();
}

void DiagramDrawing::KeyPress(DiagramCanvas&, QChar key)
{
    if (CurrentTool != Tool::Text || !TextEntryInProgress())
        return;
    TextLabel& label = ActiveTextLabel.view->labels[ActiveTextLabel.label];
    label.fontSize = TextFontSize;
    if (key != QChar(8) && key != QChar(13))
        label.color = CurrentColor;
    label.caption = TypeKey(label.caption, key);
    ActiveTextLabel.view->update();
}

void DiagramDrawing::CaretTick()
{
    if (CurrentTool != Tool::Text || !TextEntryInProgress())
        return;
    TextLabel& label = ActiveTextLabel.view->labels[ActiveTextLabel.label];
    label.caption = trauma::CaretTick(label.caption);
    ActiveTextLabel.view->update();
}

void DiagramDrawing::FinishTextEntry()
{
    if (!TextEntryInProgress())
        return;
    DiagramCanvas& view = *ActiveTextLabel.view;
    TextLabel& label = view.labels[ActiveTextLabel.label];
    label.caption = WithoutCaret(label.caption);
    if (!label.caption.isEmpty()) {
        view.drawWidth = 1;
        view.PrintText(label.pos + QPoint(1, 1), label.caption);
        label.visible = false;
    }
    ActiveTextLabel = {};
    view.update();
}

void DiagramDrawing::Clear()
{
    FinishTextEntry();
    Kept().HasChanges = true;
    if (frontVisible_) {
        FrontViewDrawn = false;
        FrontViewCleared = true;
        if (FrontOutline.isNull())
            return;
        // The body of VQ is painted into its fixed area, whatever the view's size: marks outside it stay.
        Picture1.PaintPicture(FrontOutline, FrontOutlineFixedArea ? QRect(0, 0, 800, 550) : Picture1.rect());
    } else {
        SideViewDrawn = false;
        SideViewCleared = true;
        if (!SideOutline.isNull())
            Picture2.PaintPicture(SideOutline, Picture2.rect());
    }
}

}  // namespace bedside::trauma
