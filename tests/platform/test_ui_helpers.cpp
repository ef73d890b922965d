// The window and grid helpers, the vital-signs date and time control, wheel scrolling of grids, and scroll bars that keep their drawing.
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

#include "platform/ui/GridHelpers.h"
#include "platform/ui/KeptScrollBar.h"
#include "platform/ui/ProgressSteps.h"
#include "platform/ui/WindowHelpers.h"
#include "platform/ui/controls/ctrlVSDateAndTime.h"
#include "platform/ui/modMouseWheel.h"
#include "tests/support/ErTest.h"

namespace {

using namespace modGlobals;

template <class Box>
Box* AddBox(QWidget& parent, const char* name, const QString& text)
{
    auto* box = new Box(&parent);
    box->setObjectName(QLatin1String(name));
    if constexpr (std::is_same_v<Box, QLineEdit>)
        box->setText(text);
    else
        box->setPlainText(text);
    return box;
}

TEST(WindowHelpers, ApostrophesBecomeBackquotesOnlyInBoxesNamedTxt)
{
    QWidget window;
    auto* txtLastName = AddBox<QLineEdit>(window, "txtLastName", "O'NEIL");
    auto* txtRemarks = AddBox<QTextEdit>(window, "txtRemarks", "patient's 'own' words");
    auto* txtNotes = AddBox<QPlainTextEdit>(window, "txtNotes", "it's");
    auto* frame = new QGroupBox(&window);
    auto* txtInFrame = AddBox<QLineEdit>(*frame, "txtInFrame", "D'ANGELO");
    auto* TxtCapital = AddBox<QLineEdit>(window, "TxtCapital", "O'NEIL");
    auto* cboName = AddBox<QLineEdit>(window, "cboName", "O'NEIL");
    ReplaceQuotesInTextBoxes(window);
    EXPECT_EQ(txtLastName->text(), "O`NEIL");
    EXPECT_EQ(txtRemarks->toPlainText(), "patient`s `own` words");
    EXPECT_EQ(txtNotes->toPlainText(), "it`s");
    EXPECT_EQ(txtInFrame->text(), "D`ANGELO");
    EXPECT_EQ(TxtCapital->text(), "O'NEIL");
    EXPECT_EQ(cboName->text(), "O'NEIL");
}

TEST(WindowHelpers, ClinicalRichTextGoesInWithItsFontAfterOrBeforeTheSelection)
{
    QTextEdit box;
    AppendClinicalRichText(box, QStringLiteral("BP: 120/80"), 11, QStringLiteral("Arial"), Qt::red, true);
    EXPECT_EQ(box.toPlainText(), "BP: 120/80");
    QTextCursor probe(box.document());
    probe.setPosition(2);
    EXPECT_EQ(probe.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(probe.charFormat().fontItalic());
    EXPECT_DOUBLE_EQ(probe.charFormat().fontPointSize(), 11);
    EXPECT_EQ(probe.charFormat().fontFamilies().toStringList(), QStringList{"Arial"});

    // Select "120/80" and put a label before it.
    QTextCursor select(box.document());
    select.setPosition(4);
    select.setPosition(10, QTextCursor::KeepAnchor);
    box.setTextCursor(select);
    AppendClinicalRichText(box, QStringLiteral("mmHg "), 9, QStringLiteral("Courier"), Qt::black, false, true);
    EXPECT_EQ(box.toPlainText(), "BP: mmHg 120/80");

    select.setPosition(4);
    select.setPosition(9, QTextCursor::KeepAnchor);
    box.setTextCursor(select);
    AppendClinicalRichText(box, QStringLiteral("(sitting)"), 9, QStringLiteral("Courier"), Qt::black, false);
    EXPECT_EQ(box.toPlainText(), "BP: mmHg (sitting)120/80");
}

TEST(WindowHelpers, ProgressBarRunsFromZeroToTheCountUnlessLastIsZero)
{
    QProgressBar bar;
    bar.setRange(3, 7);
    InitProgressBar(bar, 5, 14);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 10);
    InitProgressBar(bar, 5, 0);
    EXPECT_EQ(bar.maximum(), 10);
}

// A fill faster than the eye moves the bar at its end, not at each row; an empty fill leaves a bar that can
// be drawn.
TEST(WindowHelpers, ProgressStepsMoveTheBarToTheEndWithoutARepaintPerRow)
{
    QProgressBar bar;
    bar.setRange(0, 3);
    bar.setValue(2);
    int moves = 0;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&] { ++moves; });
    ProgressSteps progress(bar, 500);
    EXPECT_EQ(bar.maximum(), 500);
    EXPECT_EQ(bar.value(), 0);
    moves = 0;
    for (int row = 1; row <= 500; ++row)
        progress.Done(row);
    EXPECT_EQ(bar.value(), 500);
    EXPECT_LT(moves, 50);  // once, unless the machine stalls the loop for tenths of a second

    ProgressSteps none(bar, 0);
    EXPECT_EQ(bar.maximum(), 1);
    none.Done(0);
    EXPECT_EQ(bar.value(), 0);
}

// The end of a quick fill is drawn with the window's next paint (a paint at once draws every part of the
// window waiting for one); the end of a fill that has run long enough to be seen is drawn at once.
TEST(WindowHelpers, ProgressStepsDrawTheEndOfAQuickFillWithTheNextPaint)
{
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    };
    const struct {
        int pauseMs;
        bool drawnAtOnce;
    } fills[] = {{0, false}, {150, true}};
    for (const auto& fill : fills) {
        QWidget window;
        auto* bar = new QProgressBar(&window);
        window.show();
        QApplication::processEvents();
        ProgressSteps progress(*bar, 10);
        PaintCount count;
        bar->installEventFilter(&count);
        for (int row = 1; row < 10; ++row)
            progress.Done(row);
        QThread::msleep(fill.pauseMs);
        progress.Done(10);
        EXPECT_EQ(bar->value(), 10);
        EXPECT_EQ(count.paints > 0, fill.drawnAtOnce) << fill.pauseMs;
        QApplication::processEvents();
        EXPECT_GT(count.paints, 0) << fill.pauseMs;
    }
}

TEST(VitalSignsDateAndTime, DateIsBoundedAndBothValuesReadBack)
{
    ctrlVSDateAndTime control;
    EXPECT_EQ(control.title(), "Vital Signs Date && Time Taken:");
    const QDate admitted(2026, 12, 10), today(2026, 12, 14);
    control.dtpVSDate_Value(admitted, today, QDate(2026, 12, 12));
    control.dtpVSTime_Value(QTime(9, 30));
    EXPECT_EQ(control.Get_dtpVSDate(), QDate(2026, 12, 12));
    EXPECT_EQ(control.Get_dtpVSTime(), QTime(9, 30));
    control.dtpVSDate->setDate(QDate(2026, 12, 20));
    EXPECT_EQ(control.Get_dtpVSDate(), today) << "no date after the highest";
    control.dtpVSDate->setDate(QDate(2026, 12, 1));
    EXPECT_EQ(control.Get_dtpVSDate(), admitted) << "no date before the lowest";
}

// A window with one short grid of many rows.
struct GridWindow {
    GridWindow(int rows)
    {
        grid = new QTableWidget(rows, 2, &window);
        for (int r = 0; r < rows; ++r)
            grid->setItem(r, 1, new QTableWidgetItem(QString::number(r)));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        window.resize(300, 200);
        window.show();
        QCoreApplication::processEvents();
    }
    int TopRow() const { return grid->rowAt(0); }
    void Wheel(int rotation)
    {
        const QPoint at(10, 10);
        QWheelEvent event(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, rotation), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grid->viewport(), &event);
    }
    QWidget window;
    QTableWidget* grid;
};

TEST(MouseWheel, HookedGridsMoveOneRowPerWheelMessage)
{
    GridWindow w(100);
    modMouseWheel::MouseWheelHook(w.window);
    modMouseWheel::MouseWheelHook(w.window);  // a second hook changes nothing
    w.Wheel(-360);                             // three notches in one message, towards the user
    EXPECT_EQ(w.TopRow(), 1);
    w.Wheel(-120);
    EXPECT_EQ(w.TopRow(), 2);
    w.Wheel(120);
    EXPECT_EQ(w.TopRow(), 1);
    w.Wheel(120);
    w.Wheel(120);
    EXPECT_EQ(w.TopRow(), 0);

    w.grid->verticalScrollBar()->setValue(w.grid->verticalScrollBar()->maximum());
    const int last = w.TopRow();
    w.Wheel(-120);
    EXPECT_EQ(w.TopRow(), last) << "no scrolling past the end";

    w.grid->verticalScrollBar()->setValue(0);
    modMouseWheel::MouseWheelUnhook(w.window);
    w.Wheel(-360);
    EXPECT_GT(w.TopRow(), 1) << "unhooked, the grid scrolls as Qt does";

    GridWindow never(5);
    modMouseWheel::MouseWheelUnhook(never.window);  // never hooked: nothing happens
    EXPECT_EQ(never.TopRow(), 0);
}

TEST(MouseWheel, GridWithoutRowsIsLeftAlone)
{
    GridWindow w(0);
    modMouseWheel::FlexGridWheelScroll(*w.grid, -120);
    EXPECT_EQ(w.grid->verticalScrollBar()->value(), 0);
}

// A request grid: column 0 the marker, 1 description, 3 code, 5 something the blanking leaves alone.
QTableWidget* RequestGrid(QWidget* parent, const QList<QStringList>& rows)
{
    auto* grid = new QTableWidget(int(rows.size()), 6, parent);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    return grid;
}

QList<QStringList> Cells(const QTableWidget& grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.columnCount(); ++c)
            row.append(grid.item(r, c) ? grid.item(r, c)->text() : QString());
        rows.append(row);
    }
    return rows;
}

TEST(GridHelpers, ClearGridRowsByCodeRemovesTheCodesRowsAndKeepsOneRow)
{
    QWidget window;
    {
        QTableWidget* grid = RequestGrid(&window, {{"", "CBC", "", "LB01", "", "a"},
                                                   {"", "FBS", "", "LB02", "", "b"},
                                                   {"", "CBC", "", " LB01 ", "", "c"},
                                                   {"", "CBC", "", "LB01", "", "d"}});
        ClearGridRowsByCode(QStringLiteral("LB01 "), *grid);
        EXPECT_EQ(Cells(*grid), (QList<QStringList>{{"", "FBS", "", "LB02", "", "b"}}));
    }
    {
        QTableWidget* grid = RequestGrid(&window, {{"*", "CBC", "100", "LB01", "1", "keep"}});
        ClearGridRowsByCode(QStringLiteral("LB01"), *grid);
        EXPECT_EQ(Cells(*grid), (QList<QStringList>{{"*", "", "", "", "", "keep"}}));
    }
    {
        // The empty state: one row whose description is empty is never touched.
        QTableWidget* grid = RequestGrid(&window, {{"", "", "", "LB01", "", ""}});
        ClearGridRowsByCode(QStringLiteral("LB01"), *grid);
        EXPECT_EQ(Cells(*grid), (QList<QStringList>{{"", "", "", "LB01", "", ""}}));
    }
}

}  // namespace

// ---- scroll bars that keep their drawing ----

struct ScrollBarChange {
    const char* what;
    std::function<void(QScrollBar&)> apply;
};

// Both bars in the same state; the kept one must look exactly as the plain one.
void ExpectSamePicture(QScrollBar& kept, QScrollBar& plain, const char* what)
{
    EXPECT_EQ(kept.grab().toImage(), plain.grab().toImage()) << what;
}

// Cells set in a batch reach the views as one change over the whole grid, and the grid's own notices
// resume once the batch ends.
TEST(GridHelpers, BatchOfCellsIsOneChangeAndNoticesResumeAfterIt)
{
    QTableWidget grid(3, 2);
    QList<std::pair<QModelIndex, QModelIndex>> changes;
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged,
                     [&changes](const QModelIndex& first, const QModelIndex& last) { changes.append({first, last}); });
    {
        const GridBatch batch(grid);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                grid.setItem(row, column, new QTableWidgetItem(QString::number(row * 2 + column)));
    }
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].first, grid.model()->index(0, 0));
    EXPECT_EQ(changes[0].second, grid.model()->index(2, 1));
    EXPECT_EQ(CellText(grid, 2, 1), "5");
    grid.item(0, 0)->setText(QStringLiteral("X"));
    EXPECT_EQ(changes.size(), 2);
}

TEST(KeptScrollBar, LooksAsAPlainBarAndDrawsAnewOnlyWhenSomethingChanged)
{
    QWidget window;
    auto& kept = *new ui::KeptScrollBar(Qt::Vertical, &window);
    auto& plain = *new QScrollBar(Qt::Vertical, &window);
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), &plain}) {
        bar->setGeometry(bar == &kept ? 100 : 120, 100, 16, 300);  // away from the pointer, at the corner
        bar->setRange(0, 200);
        bar->setPageStep(20);
    }
    window.show();
    QApplication::processEvents();
    ExpectSamePicture(kept, plain, "first drawing");
    int drawings = kept.Drawings();
    ExpectSamePicture(kept, plain, "nothing changed");
    EXPECT_EQ(kept.Drawings(), drawings) << "a painting with nothing changed draws the bar anew";

    QPalette other = plain.palette();
    other.setColor(QPalette::Button, Qt::red);
    const ScrollBarChange changes[] = {
        {"value", [](QScrollBar& bar) { bar.setValue(150); }},
        {"range", [](QScrollBar& bar) { bar.setRange(0, 20); }},
        {"page step", [](QScrollBar& bar) { bar.setPageStep(5); }},
        {"slider moved, not tracking", [](QScrollBar& bar) {
             bar.setTracking(false);
             bar.setSliderPosition(12);
         }},
        {"turned", [](QScrollBar& bar) { bar.setInvertedAppearance(true); }},
        {"size", [](QScrollBar& bar) { bar.resize(16, 120); }},
        {"enabled", [](QScrollBar& bar) { bar.setEnabled(false); }},
        {"palette", [&](QScrollBar& bar) { bar.setPalette(other); }},
    };
    for (const ScrollBarChange& change : changes) {
        change.apply(kept);
        change.apply(plain);
        ExpectSamePicture(kept, plain, change.what);
        EXPECT_EQ(kept.Drawings(), drawings + 1) << change.what;
        drawings = kept.Drawings();
    }

    // With the pointer over it the bar draws itself (a part may be lit); once it leaves, the bar at rest
    // is drawn anew, not shown as it was before.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    kept.setAttribute(Qt::WA_UnderMouse, true);
    QApplication::sendEvent(&kept, &enter);
    kept.grab();
    EXPECT_EQ(kept.Drawings(), drawings);
    kept.setAttribute(Qt::WA_UnderMouse, false);
    QApplication::sendEvent(&kept, &leave);
    ExpectSamePicture(kept, plain, "after the pointer left");
    EXPECT_EQ(kept.Drawings(), drawings + 1);
}
