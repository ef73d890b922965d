// Windows larger than the room they are shown in: each fits it, scrolling where its layout cannot shrink
// that far, and every control stays within reach, in the order Tab visits them; a window that fits is left
// as it is.
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "platform/ui/Modal.h"
#include "platform/ui/Script.h"
#include "platform/ui/WindowHelpers.h"
#include "tests/support/ErTest.h"

namespace {

// A form of boxes in rows, tall enough to need the room given, with Save at its foot.
struct Form {
    explicit Form(int rows, QWidget* window = nullptr) : window(window ? window : new QWidget)
    {
        auto* layout = new QVBoxLayout(this->window);
        for (int i = 0; i < rows; ++i) {
            auto* box = new QLineEdit(this->window);
            box->setObjectName(QStringLiteral("txt%1").arg(i));
            box->setMinimumSize(600, 30);
            layout->addWidget(box);
            boxes << box;
        }
        save = new QPushButton(QStringLiteral("&Save"), this->window);
        layout->addWidget(save);
    }
    QWidget* window;
    QList<QLineEdit*> boxes;
    QPushButton* save;
};

QScrollArea* FittedArea(QWidget& window)
{
    return window.findChild<QScrollArea*>(QLatin1String(ui::kFittedContentName), Qt::FindDirectChildrenOnly);
}

// The widgets Tab visits from the first box, up to the window's end of the chain.
QList<QWidget*> TabOrder(QWidget& window, QWidget* from)
{
    QList<QWidget*> order{from};
    for (QWidget* next = from->nextInFocusChain(); next != from && order.size() < 200; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus && window.isAncestorOf(next))
            order << next;
    return order;
}

class WindowFitTest : public ErTest {};

TEST_F(WindowFitTest, AFormTallerThanTheRoomScrollsWithinItAndKeepsItsTabOrder)
{
    Form form(30);
    std::unique_ptr<QWidget> owner(form.window);
    // Tab goes from the last box back up to the first before Save: an order the window chose itself.
    QWidget::setTabOrder(form.boxes.last(), form.boxes.first());
    const QList<QWidget*> tabBefore = TabOrder(*form.window, form.boxes.first());
    const QSize room(800, 500);
    ASSERT_GT(form.window->minimumSizeHint().height(), room.height());

    EXPECT_TRUE(ui::FitWithin(*form.window, room));
    form.window->show();
    QApplication::processEvents();

    EXPECT_LE(form.window->width(), room.width());
    EXPECT_LE(form.window->height(), room.height());
    QScrollArea* scroll = FittedArea(*form.window);
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(form.save));
    EXPECT_TRUE(form.save->isVisible());
    // Save lies below the view, and scrolling brings it in.
    const auto inView = [&](QWidget* control) {
        return scroll->viewport()->rect().contains(QRect(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size()));
    };
    EXPECT_FALSE(inView(form.save));
    scroll->ensureWidgetVisible(form.save);
    EXPECT_TRUE(inView(form.save));
    EXPECT_EQ(TabOrder(*form.window, form.boxes.first()), tabBefore);
    // Fitting again changes nothing more.
    EXPECT_EQ(form.window->findChildren<QScrollArea*>().size(), 1);
}

TEST_F(WindowFitTest, AWindowThatFitsOrCanShrinkKeepsItsLayout)
{
    const struct {
        const char* what;
        int rows;
        QSize chosen;  // empty: the size its layout asks for
        bool fitted;
    } cases[] = {
        {"fits as it is", 5, QSize(), false},
        {"chose a size that fits", 5, QSize(700, 400), false},
        {"chose a size larger than the room, its layout smaller", 5, QSize(1200, 900), true},
    };
    const QSize room(800, 500);
    for (const auto& c : cases) {
        Form form(c.rows);
        std::unique_ptr<QWidget> owner(form.window);
        if (!c.chosen.isEmpty())
            form.window->resize(c.chosen);
        QLayout* layout = form.window->layout();
        const QSize before = c.chosen.isEmpty() ? form.window->sizeHint() : c.chosen;
        EXPECT_EQ(ui::FitWithin(*form.window, room), c.fitted) << c.what;
        form.window->show();
        EXPECT_EQ(form.window->layout(), layout) << c.what;
        EXPECT_EQ(FittedArea(*form.window), nullptr) << c.what;
        EXPECT_EQ(form.window->size(), before.boundedTo(room)) << c.what;
    }
}

TEST_F(WindowFitTest, AWindowThatPlacesItsControlsKeepsThemInPlaceOnAScrolledPage)
{
    QWidget window;
    window.setFixedSize(900, 700);
    auto* save = new QPushButton(QStringLiteral("Save"), &window);
    save->setGeometry(780, 650, 100, 30);
    // A button kept past the window's edge on purpose, for its access key alone.
    auto* hidden = new QPushButton(QStringLiteral("&1"), &window);
    hidden->setGeometry(10, 900, 40, 24);

    EXPECT_TRUE(ui::FitWithin(window, QSize(800, 500)));
    window.show();
    QApplication::processEvents();

    EXPECT_LE(window.width(), 800);
    EXPECT_LE(window.height(), 500);
    QScrollArea* scroll = FittedArea(window);
    ASSERT_NE(scroll, nullptr);
    QWidget* page = scroll->widget();
    EXPECT_EQ(save->parentWidget(), page);
    EXPECT_EQ(save->geometry(), QRect(780, 650, 100, 30));
    EXPECT_TRUE(page->rect().contains(save->geometry()));
    EXPECT_FALSE(page->rect().intersects(hidden->geometry()));
}

TEST_F(WindowFitTest, AModalWindowFitsTheScreenItIsShownOn)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmTall"));
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    Form form(available.height() / 30 + 10, &dialog);
    dialog.resize(available.width() + 200, available.height() + 200);
    QSize seen;
    bool saveInside = false;
    Ui().OnModal(QStringLiteral("frmTall"), [&](QDialog& shown) {
        seen = shown.size();
        saveInside = FittedArea(shown) && FittedArea(shown)->widget()->isAncestorOf(form.save);
    });
    ui::RunModal(dialog);
    EXPECT_LE(seen.width(), available.width());
    EXPECT_LE(seen.height(), available.height());
    EXPECT_TRUE(saveInside);
}

// A window given a place (its last one, kept from a larger screen) keeps it, moved back onto a smaller
// screen as far as it stood past its edges, so that none of it is out of reach; one standing on the screen
// stays where it was put. A window's place is its frame's.
TEST_F(WindowFitTest, AWindowPlacedPastTheEdgeOfTheScreenIsMovedBackOntoIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        QPoint placed;
        std::function<QPoint(const QSize& outer)> expected;  // the frame's top left, from the frame's size
    } cases[] = {
        {"past the right and bottom edges", screen.bottomRight() + QPoint(400, 300),
         [&](const QSize& outer) { return QPoint(screen.right() + 1 - outer.width(), screen.bottom() + 1 - outer.height()); }},
        {"partly past the right edge", QPoint(screen.right() - 100, screen.top() + 40),
         [&](const QSize& outer) { return QPoint(screen.right() + 1 - outer.width(), screen.top() + 40); }},
        {"partly past the bottom edge", QPoint(screen.left() + 30, screen.bottom() - 50),
         [&](const QSize& outer) { return QPoint(screen.left() + 30, screen.bottom() + 1 - outer.height()); }},
        {"past the left and top edges", screen.topLeft() - QPoint(500, 400), [&](const QSize&) { return screen.topLeft(); }},
        {"on the screen", screen.topLeft() + QPoint(20, 30), [&](const QSize&) { return screen.topLeft() + QPoint(20, 30); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(300, 200);
        window.move(c.placed);
        ui::ShowWindow(window);
        QApplication::processEvents();
        const QRect frame = window.frameGeometry();
        EXPECT_EQ(window.size(), QSize(300, 200));
        EXPECT_EQ(frame.topLeft(), c.expected(frame.size()));
        EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
}

}  // namespace
