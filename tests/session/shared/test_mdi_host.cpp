// Windows shown in the main window's area: a window that chose its size opens wholly in view, wherever the
// area would place it beside the others, and a frame the area maximized is left maximized, whole.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "session/shared/MdiHost.h"

namespace {

class MdiHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area = std::make_unique<QMdiArea>();
        area->resize(1000, 700);
        area->show();
        session::SetMdiArea(area.get());
    }
    void TearDown() override
    {
        session::SetMdiArea(nullptr);
        area.reset();
    }
    QRect Room() const { return QRect(QPoint(0, 0), area->viewport()->size()); }
    static QWidget* Sized(int width, int height)
    {
        auto* window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(width, height);
        return window;
    }
    static QMdiSubWindow* FrameOf(QWidget* window) { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

    std::unique_ptr<QMdiArea> area;
};

TEST_F(MdiHostTest, ASizedWindowOpensWhollyInViewBesideTheOthers)
{
    // Windows already in the area push the place of the next one right and down.
    for (int i = 0; i < 3; ++i)
        session::ShowMdiChild(Sized(420, 300));
    QWidget* preview = Sized(600, 500);
    session::ShowMdiChild(preview);
    QMdiSubWindow* frame = FrameOf(preview);
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_TRUE(Room().contains(frame->geometry())) << frame->geometry().x() << "," << frame->geometry().y();
    EXPECT_EQ(preview->size(), QSize(600, 500));
}

TEST_F(MdiHostTest, AFrameTheAreaMaximizedOverAMaximizedWindowStaysWhole)
{
    QWidget* chart = Sized(400, 300);
    session::ShowMdiChild(chart);
    FrameOf(chart)->showMaximized();
    QWidget* window = Sized(500, 400);
    session::ShowMdiChild(window);
    QMdiSubWindow* frame = FrameOf(window);
    ASSERT_TRUE(frame);
    if (frame->isMaximized())
        EXPECT_EQ(frame->size(), Room().size());
    else
        EXPECT_TRUE(Room().contains(frame->geometry()));
}

}  // namespace
