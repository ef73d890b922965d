// The trauma diagram's drawing: what a drag with each tool leaves in a view's picture, the pen-size
// panel, the text entry, and the flags that tell the window what to store or delete.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <functional>

#include "bedside/trauma/DiagramCanvas.h"
#include "bedside/trauma/DiagramDrawing.h"
#include "bedside/trauma/DiagramGeometry.h"

using namespace bedside::trauma;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// The ink of a picture: the smallest rectangle holding every pixel that is not white.
QRect Ink(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The ink covers the stroke from corner to corner, a pen's half width around it and no more.
bool Spans(const QRect& ink, QPoint from, QPoint to)
{
    const QRect stroke(from, to);
    return qAbs(ink.left() - stroke.left()) <= 1 && qAbs(ink.right() - stroke.right()) <= 1 && qAbs(ink.top() - stroke.top()) <= 1 &&
           qAbs(ink.bottom() - stroke.bottom()) <= 1;
}

bool InkNear(const QImage& image, QPoint at, int within = 1)
{
    for (int dy = -within; dy <= within; ++dy)
        for (int dx = -within; dx <= within; ++dx)
            if (image.pixel(at + QPoint(dx, dy)) != kWhite)
                return true;
    return false;
}

}  // namespace

class CanvasTest : public ::testing::Test {
public:
    void SetUp() override
    {
        Kept() = {};
        parent_ = std::make_unique<QWidget>();
        front_ = new DiagramCanvas(parent_.get(), QSize(400, 300));
        side_ = new DiagramCanvas(parent_.get(), QSize(400, 300));
        drawing_ = std::make_unique<DiagramDrawing>(*front_, *side_);
        drawing_->OpeningValues();
        drawing_->ShowView(true);
    }

    void Send(DiagramCanvas& view, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    }
    void Hover(DiagramCanvas& view, QPoint at) { Send(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // Press, one held move, release: a drag as the mouse delivers it.
    void Drag(DiagramCanvas& view, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(view, QEvent::MouseButtonPress, from, button, button);
        Send(view, QEvent::MouseMove, to, Qt::NoButton, button);
        Send(view, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    void Click(DiagramCanvas& view, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(view, QEvent::MouseButtonPress, at, button, button);
        Send(view, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Type(const QString& keys)
    {
        for (QChar key : keys)
            drawing_->KeyPress(*front_, key);
    }

    std::unique_ptr<QWidget> parent_;
    DiagramCanvas* front_;
    DiagramCanvas* side_;
    std::unique_ptr<DiagramDrawing> drawing_;
};

TEST_F(CanvasTest, EachToolsDragLeavesItsMarkInThePictureAndNothingOfThePreview)
{
    const struct {
        const char* what;
        std::function<void(CanvasTest&)> draw;
        std::function<void(const QImage&)> check;
    } cases[] = {
        {"pencil: one segment from the last place seen, not from the press",
         [](CanvasTest& t) {
             t.Hover(*t.front_, {20, 50});
             t.drawing_->SelectTool(Tool::Pencil);
             t.Drag(*t.front_, {200, 200}, {120, 50});
         },
         [](const QImage& image) {
             EXPECT_TRUE(Spans(Ink(image), {20, 50}, {120, 50})) << Ink(image).x() << "," << Ink(image).width();
             EXPECT_EQ(image.pixel(70, 50), qRgb(0, 0, 0));
         }},
        {"line: between the press and the last move",
         [](CanvasTest& t) {
             t.drawing_->SelectTool(Tool::Line);
             t.Drag(*t.front_, {30, 100}, {130, 100});
         },
         [](const QImage& image) { EXPECT_TRUE(Spans(Ink(image), {30, 100}, {130, 100})); }},
        {"oval wider than tall: touches the four sides of its box",
         [](CanvasTest& t) {
             t.drawing_->SelectTool(Tool::Oval);
             t.Drag(*t.front_, {100, 100}, {180, 140});
         },
         [](const QImage& image) {
             for (QPoint side : {QPoint(140, 100), QPoint(140, 140), QPoint(100, 120), QPoint(180, 120)})
                 EXPECT_TRUE(InkNear(image, side)) << side.x() << "," << side.y();
             EXPECT_EQ(image.pixel(140, 120), kWhite);
             EXPECT_EQ(image.pixel(103, 103), kWhite);
             EXPECT_TRUE(QRect(98, 98, 85, 45).contains(Ink(image)));
         }},
        {"oval taller than wide, dragged upwards: the same",
         [](CanvasTest& t) {
             t.drawing_->SelectTool(Tool::Oval);
             t.Drag(*t.front_, {220, 260}, {200, 160});
         },
         [](const QImage& image) {
             for (QPoint side : {QPoint(210, 160), QPoint(210, 260), QPoint(200, 210), QPoint(220, 210)})
                 EXPECT_TRUE(InkNear(image, side)) << side.x() << "," << side.y();
             EXPECT_EQ(image.pixel(210, 210), kWhite);
         }},
        {"oval with no width draws nothing",
         [](CanvasTest& t) {
             t.drawing_->SelectTool(Tool::Oval);
             t.Drag(*t.front_, {50, 50}, {50, 150});
         },
         [](const QImage& image) { EXPECT_TRUE(Ink(image).isNull()); }},
        {"a click with the pencil draws nothing",
         [](CanvasTest& t) {
             t.Hover(*t.front_, {60, 60});
             t.Click(*t.front_, {60, 60});
         },
         [](const QImage& image) { EXPECT_TRUE(Ink(image).isNull()); }},
        {"a right-button drag with the line draws nothing",
         [](CanvasTest& t) {
             t.drawing_->SelectTool(Tool::Line);
             t.Drag(*t.front_, {30, 30}, {90, 90}, Qt::RightButton);
         },
         [](const QImage& image) { EXPECT_TRUE(Ink(image).isNull()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.draw(*this);
        c.check(front_->Surface());
        EXPECT_TRUE(Ink(side_->Surface()).isNull());
        EXPECT_TRUE(drawing_->FrontViewDrawn);
        EXPECT_TRUE(Kept().HasChanges);
    }
}

TEST_F(CanvasTest, ARectangleIsTheSameWhicheverWayItWasDraggedAndThePenSizeWidensIt)
{
    drawing_->SelectTool(Tool::Rectangle);
    Drag(*front_, {40, 40}, {140, 100});
    const QImage forwards = front_->Surface();
    EXPECT_TRUE(Spans(Ink(forwards), {40, 40}, {140, 100}));
    EXPECT_EQ(forwards.pixel(90, 70), kWhite);
    Drag(*side_, {140, 100}, {40, 40});
    EXPECT_EQ(side_->Surface(), forwards);

    // Alt+5 gives a pen of five pixels to the next rectangle.
    drawing_->PressAccessKey(4);
    Drag(*side_, {200, 150}, {300, 250});
    EXPECT_EQ(side_->Surface().pixel(250, 152), qRgb(0, 0, 0));
    EXPECT_EQ(side_->Surface().pixel(250, 154), kWhite);
}

TEST_F(CanvasTest, TheEraserPaintsTheHighlightedTextColourOverTheOutlineAndColoursFollowTheTool)
{
    QImage black(400, 300, QImage::Format_RGB32);
    black.fill(Qt::black);
    front_->PaintPicture(black, front_->rect());
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::HighlightedText, QColor(0, 200, 0));
    QApplication::setPalette(palette);
    drawing_->SelectTool(Tool::Eraser);
    // Red while erasing keeps erasing; the red goes to the next pencil stroke.
    drawing_->ChooseColor(Qt::red);
    Hover(*front_, {50, 50});
    Drag(*front_, {50, 50}, {150, 50});
    EXPECT_EQ(front_->Surface().pixel(100, 50), qRgb(0, 200, 0));
    drawing_->SelectTool(Tool::Pencil);
    Hover(*front_, {50, 150});
    Drag(*front_, {50, 150}, {150, 150});
    EXPECT_EQ(front_->Surface().pixel(100, 150), qRgb(255, 0, 0));
    QApplication::setPalette(QPalette());
}

TEST_F(CanvasTest, TypedTextIsAnOverlayUntilFinishedThenPrintedAtItsPlacePlusOne)
{
    drawing_->SelectTool(Tool::Text);
    Click(*front_, {100, 80});
    ASSERT_TRUE(drawing_->TextEntryInProgress());
    drawing_->CaretTick();
    Type(QStringLiteral("AB\bC"));
    drawing_->CaretTick();
    EXPECT_EQ(front_->labels.back().caption, QStringLiteral("AC|"));
    EXPECT_TRUE(Ink(front_->Surface()).isNull());
    // A second release only finishes the entry.
    Click(*front_, {300, 200});
    EXPECT_FALSE(drawing_->TextEntryInProgress());
    const QRect ink = Ink(front_->Surface());
    EXPECT_GE(ink.left(), 101);
    EXPECT_LE(ink.left(), 104);
    EXPECT_GE(ink.top(), 81);
    EXPECT_LE(ink.top(), 92);
    EXPECT_LT(ink.right(), 300);

    // An entry on the first view is finished by a release on the second, printed on its own view.
    Click(*front_, {20, 200});
    Type(QStringLiteral("Z"));
    drawing_->ShowView(false);
    Click(*side_, {20, 20});
    EXPECT_FALSE(drawing_->TextEntryInProgress());
    EXPECT_TRUE(Ink(side_->Surface()).isNull());
    EXPECT_GT(Ink(front_->Surface()).bottom(), 200);
    // Keys without an entry, or with another tool current, change nothing.
    Type(QStringLiteral("Q"));
    drawing_->SelectTool(Tool::Pencil);
    Type(QStringLiteral("Q"));
    EXPECT_FALSE(drawing_->TextEntryInProgress());
}

TEST(TraumaTextRules, CaretAndKeysNeverLeaveTheCaretInTheText)
{
    const struct {
        QString caption;
        QChar key;  // null: a caret tick
        QString after;
    } cases[] = {
        {"", QChar(), "|"},          {"AB|", QChar(), "AB"},   {"AB", QChar(), "AB|"},
        {"", QChar(8), ""},          {"AB|", QChar(8), "A"},   {"AB", QChar(13), "AB"},
        {"A|", u'x', "Ax"},          {"A", u'|', "A|"},        {"A|", QChar(13), "A"},
    };
    for (const auto& c : cases) {
        const QString after = c.key.isNull() ? CaretTick(c.caption) : TypeKey(c.caption, c.key);
        EXPECT_EQ(after, c.after) << c.caption.toStdString() << " + " << int(c.key.unicode());
    }
    EXPECT_EQ(WithoutCaret(QStringLiteral("A|")), QStringLiteral("A"));
}

TEST_F(CanvasTest, PanelPressesChooseTheSwatchMarkerWidthAndFontSize)
{
    const struct {
        const char* what;
        Qt::MouseButton button;
        QPoint press;  // twips
        int highlighted;
        QPoint marker;
        int penWidth;
        double fontSize;
        int index;
    } steps[] = {
        {"before any choice: opening values", Qt::NoButton, {}, -1, {320, 180}, 2, 10.25, 0},
        {"Alt+4", Qt::LeftButton, {1169, 359}, 3, {860, 180}, 4, 14.25, 3},
        {"Alt+5", Qt::LeftButton, {121, 749}, 4, {50, 450}, 5, 16.25, 4},
        {"right button: all black, nothing else", Qt::RightButton, {420, 300}, -1, {50, 450}, 5, 16.25, 4},
        {"upper band between columns: marker to the row", Qt::LeftButton, {375, 300}, 4, {50, 180}, 5, 16.25, 4},
        {"outside both bands: highlight again", Qt::LeftButton, {500, 430}, 4, {50, 180}, 5, 16.25, 4},
        {"first column, lower bound", Qt::LeftButton, {120, 180}, 0, {50, 180}, 1, 8.25, 0},
        {"last column, upper bound excluded", Qt::LeftButton, {1170, 600}, 0, {50, 450}, 1, 8.25, 0},
        {"Alt+8", Qt::LeftButton, {931, 749}, 7, {860, 450}, 8, 24.25, 7},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.button != Qt::NoButton)
            drawing_->PressOnPanel(s.button, s.press.x(), s.press.y());
        EXPECT_EQ(drawing_->HighlightedSwatch, s.highlighted);
        EXPECT_EQ(drawing_->Marker, s.marker);
        EXPECT_EQ(drawing_->PenWidth, s.penWidth);
        EXPECT_EQ(drawing_->TextFontSize, s.fontSize);
        EXPECT_EQ(Kept().PenSizeIndex, s.index);
    }
    EXPECT_EQ(front_->fontSize, 24.25);
    EXPECT_EQ(side_->preview.width, 8);
    for (int i = 0; i < kSwatches; ++i)
        EXPECT_EQ(PressOnPanel(Swatch(i).accessPress.x(), Swatch(i).accessPress.y()).swatch, i);
}

TEST_F(CanvasTest, ReleasesAndClearsSetTheFlagsOfTheirViewOnly)
{
    using Flags = std::array<bool, 5>;  // has changes, front drawn, front cleared, side drawn, side cleared
    const auto flags = [this] {
        return Flags{Kept().HasChanges, drawing_->FrontViewDrawn, drawing_->FrontViewCleared, drawing_->SideViewDrawn,
                     drawing_->SideViewCleared};
    };
    const struct {
        const char* what;
        std::function<void()> act;
        Flags after;
    } steps[] = {
        {"tools, colours and sizes", [this] { drawing_->SelectTool(Tool::Oval); drawing_->ChooseColor(Qt::red); drawing_->PressAccessKey(2); },
         {false, false, false, false, false}},
        {"clear of the first view", [this] { drawing_->Clear(); }, {true, false, true, false, false}},
        {"right click on the first view", [this] { Click(*front_, {5, 5}, Qt::RightButton); }, {true, true, false, false, false}},
        {"switch to the second view", [this] { drawing_->ShowView(false); }, {true, true, false, false, false}},
        {"clear of the second view", [this] { drawing_->Clear(); }, {true, true, false, false, true}},
        {"oval click on the second view", [this] { Click(*side_, {9, 9}); }, {true, true, false, true, false}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(flags(), s.after);
    }
}

TEST_F(CanvasTest, ClearPaintsTheOutlineOverTheMarksAndAtVQOnlyItsFixedArea)
{
    QImage outline(100, 100, QImage::Format_RGB32);
    outline.fill(Qt::blue);
    drawing_->FrontOutline = outline;
    drawing_->SelectTool(Tool::Line);
    Drag(*front_, {10, 10}, {390, 290});
    drawing_->Clear();
    EXPECT_EQ(front_->Surface().pixel(390, 290), qRgb(0, 0, 255));
    EXPECT_EQ(front_->Surface().pixel(200, 150), qRgb(0, 0, 255));

    // At VQ the body covers 800 by 550 from the corner, whatever the view's size: marks beyond it stay.
    auto* wide = new DiagramCanvas(parent_.get(), QSize(900, 600));
    DiagramDrawing vq(*wide, *side_);
    vq.OpeningValues();
    vq.FrontOutline = outline;
    vq.FrontOutlineFixedArea = true;
    vq.SelectTool(Tool::Line);
    Drag(*wide, {850, 580}, {890, 580});
    vq.Clear();
    EXPECT_EQ(wide->Surface().pixel(799, 549), qRgb(0, 0, 255));
    EXPECT_EQ(wide->Surface().pixel(800, 300), kWhite);
    EXPECT_EQ(wide->Surface().pixel(870, 580), qRgb(0, 0, 0));

    // Without an outline (no sex, no head mode) the view keeps its marks and is flagged cleared.
    drawing_->FrontOutline = QImage();
    Drag(*front_, {10, 290}, {390, 10});
    drawing_->Clear();
    EXPECT_EQ(front_->Surface().pixel(200, 150), qRgb(0, 0, 0));
    EXPECT_TRUE(drawing_->FrontViewCleared);
}
