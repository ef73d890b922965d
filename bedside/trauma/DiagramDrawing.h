#pragma once
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPointF>
#include <functional>

namespace bedside::trauma {

class DiagramCanvas;

enum class Tool { Pencil, Eraser, Line, Rectangle, Oval, Text };

// What the diagram keeps from one opening of the window to the next: the pen size last chosen, the
// pointer's last place, the colour dialog's colour, and the save and print flags the window reads.
struct KeptBetweenOpenings {
    int PenSizeIndex = 0;
    double LastX = 0;
    double LastY = 0;
    QColor dialogColor = Qt::black;
    bool HasChanges = false;
    bool SaveSucceeded = false;
    bool SaveFrontBeforePrint = false;
    bool SaveSideBeforePrint = false;
};
KeptBetweenOpenings& Kept();

// The drawing side of the trauma diagram: the tools, colours and pen sizes shared by its two views, what
// the mouse and the keys do on a view, typing text, clearing a view, and the flags that tell the window
// which view is to be stored or deleted.
class DiagramDrawing {
public:
    DiagramDrawing(DiagramCanvas& front, DiagramCanvas& side);

    DiagramCanvas& Picture1;
    DiagramCanvas& Picture2;

    Tool CurrentTool = Tool::Pencil;
    QColor CurrentColor = Qt::black;
    int PenWidth = 2;
    double TextFontSize = 10.25;
    QPointF Anchor;
    // The text entry in progress: its view and its label's index there; none when view is null.
    struct ActiveText {
        DiagramCanvas* view = nullptr;
        size_t label = 0;
    } ActiveTextLabel;

    // The change flags the window stores and deletes by.
    bool FrontViewDrawn = false;
    bool SideViewDrawn = false;
    bool FrontViewCleared = false;
    bool SideViewCleared = false;

    // The pen-size panel: the highlighted swatch (-1 none) and the marker's place, twips.
    int HighlightedSwatch = -1;
    QPoint Marker{320, 180};
    // The colour of the colour swatch (shColor).
    QColor PickedColor = Qt::black;

    // The outline each view is cleared to (null: none), and whether the first is the 800 by 550 body of VQ.
    QImage FrontOutline;
    QImage SideOutline;
    bool FrontOutlineFixedArea = false;

    // Runs after every release on a view (the window hides its saved notice) and after the panel changed.
    std::function<void()> OnRelease;
    std::function<void()> OnPanelChanged;

    // Each opening starts from these values; what Kept() holds carries over.
    void OpeningValues();

    void SelectTool(Tool tool);
    void ChooseColor(QColor color);      // Black, Red
    void PickDrawingColor();             // the colour dialog
    void PressOnPanel(Qt::MouseButton button, int x, int y);  // twips
    void PressAccessKey(int index);     // cmdDot(0..7)
    void Clear();
    void FinishTextEntry();
    void CaretTick();
    bool TextEntryInProgress() const { return ActiveTextLabel.view != nullptr; }
    // The visible view: Picture1 unless Picture2 was switched to.
    DiagramCanvas& Visible();
    void ShowView(bool front);

    void Press(DiagramCanvas& view, Qt::MouseButton button, QPointF point);
    void Move(DiagramCanvas& view, Qt::MouseButtons buttons, QPointF point);
    void Release(DiagramCanvas& view, Qt::MouseButton button, QPointF point);
    void KeyPress(DiagramCanvas& view, QChar key);

    // The eraser's colour: the system's highlighted-text colour.
    static QColor EraserColor();

private:
    void ForBoth(const std::function<void(DiagramCanvas&)>& step);
    void ApplyPenSize();

    bool frontVisible_ = true;
};

}  // namespace bedside::trauma
