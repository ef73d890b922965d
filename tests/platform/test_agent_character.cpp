// The assistant character: loading from its file, what it shows and says, and its click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QTabWidget>
#include <QLineEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

#include "platform/devices/AgentCharacter.h"
#include "tests/support/DrawnOver.h"
#include "tests/support/ReadParts.h"

namespace {

class AgentCharacterTest : public ::testing::Test {
protected:
    void SetUp() override { devices::AgentCharacter::SetVoiceEnabled(false); }
    void TearDown() override { devices::AgentCharacter::SetVoiceEnabled(true); }

    QString Write(const QByteArray& content)
    {
        const QString path = dir_.filePath(QStringLiteral("merlin.acs"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    QTemporaryDir dir_;
};

// The screen areas of the given widgets over which the character draws something (its figure, its bubble).
std::string DrawnOver(QWidget& character, const QList<QPair<QString, QRect>>& areas)
{
    return test_support::PartsDrawnOver(character, areas).byFigure.join(u' ').toStdString();
}

QRect OnScreen(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Where the character draws, on the screen: the blank rest of its picture may pass a window's edge.
QRect Drawn(QWidget& character)
{
    const QImage picture = character.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QRect drawn;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                drawn |= QRect(x, y, 1, 1);
    return drawn.translated(character.mapToGlobal(QPoint(0, 0)));
}

TEST_F(AgentCharacterTest, LoadsOnlyTheNamedCharactersReadableFile)
{
    const struct {
        const char* name;
        const char* content;  // nullptr: no file at all
        bool loads;
    } cases[] = {
        {"no file", nullptr, false},
        {"another character", "Character=Genie\n", false},
        {"no name", "Robe=#101010\n", false},
        {"a line that is no setting", "Character=Merlin\nwaves his staff\n", false},
        {"the character, comments and an odd colour", "; ours\nCharacter=Merlin\nRobe=not a colour\n", true},
        {"name in another letter case", "character = MERLIN\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        devices::AgentControl agent;
        const QString path = c.content ? Write(c.content) : dir_.filePath(QStringLiteral("missing.acs"));
        EXPECT_EQ(agent.Load(QStringLiteral("merlin"), path), c.loads);
        EXPECT_EQ(agent.Character(QStringLiteral("Merlin")) != nullptr, c.loads);
    }
}

TEST_F(AgentCharacterTest, AnnouncesSpeaksInItsBubbleStopsAndReportsItsClick)
{
    devices::AgentControl agent;
    ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\nRobe=#3a3f9f\n")));
    devices::AgentCharacter* merlin = agent.Character(QStringLiteral("MERLIN"));
    QStringList clicks;
    QObject::connect(&agent, &devices::AgentControl::Click, [&clicks](const QString& name) { clicks << name; });

    merlin->Show();
    EXPECT_TRUE(merlin->Play(QStringLiteral("announce")));
    EXPECT_FALSE(merlin->Play(QStringLiteral("juggle")));
    merlin->Speak(QStringLiteral("You have discharge notice."));
    EXPECT_EQ(merlin->Animation(), QStringLiteral("announce"));
    EXPECT_EQ(merlin->BubbleText(), QStringLiteral("You have discharge notice."));
    EXPECT_TRUE(merlin->isVisible());
    // The figure is drawn in the file's robe colour.
    const QImage picture = merlin->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int robe = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            robe += picture.pixelColor(x, y) == QColor(QStringLiteral("#3a3f9f")) ? 1 : 0;
    EXPECT_GT(robe, 500);

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(200, 230), QPointF(200, 230), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(merlin, &release);
    EXPECT_EQ(clicks, QStringList{QStringLiteral("Merlin")});

    merlin->Stop();
    EXPECT_TRUE(merlin->Animation().isEmpty());
    EXPECT_TRUE(merlin->BubbleText().isEmpty());
    merlin->Hide();
    EXPECT_FALSE(merlin->isVisible());

    agent.Unload(QStringLiteral("Merlin"));
    EXPECT_EQ(agent.Character(QStringLiteral("merlin")), nullptr);
}

// The assistant stands where it leaves the window with the keys uncovered, moves away when another
// window takes them, never takes them itself, and answers a click only on what it draws.
TEST_F(AgentCharacterTest, StandsAwayFromTheWindowWithTheKeysAndTakesOnlyClicksOnItsPicture)
{
    devices::AgentControl agent;
    ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
    devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
    QStringList clicks;
    QObject::connect(&agent, &devices::AgentControl::Click, [&clicks](const QString& name) { clicks << name; });

    QWidget main;
    main.setGeometry(0, 0, 800, 600);
    main.show();
    merlin->SetAnchor(&main);
    // A dialog with the keys, each time in a corner where the assistant would stand.
    const QRect corners[] = {QRect(470, 280, 330, 320), QRect(0, 280, 330, 320), QRect(470, 0, 330, 320)};
    for (const QRect& where : corners) {
        SCOPED_TRACE(QStringLiteral("dialog at %1,%2").arg(where.x()).arg(where.y()).toStdString());
        QDialog dialog(&main);
        auto* box = new QLineEdit(&dialog);
        dialog.setGeometry(where);
        dialog.show();
        dialog.activateWindow();
        box->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        merlin->Show();
        merlin->Speak(QStringLiteral("You have discharge notice."));
        QCoreApplication::processEvents();
        EXPECT_FALSE(merlin->geometry().intersects(dialog.frameGeometry()));
        EXPECT_TRUE(main.geometry().contains(merlin->geometry())) << "it stays in the main window";
        EXPECT_EQ(QApplication::focusWidget(), box) << "the keys stay in the dialog";
    }
    // A window that takes the keys while the assistant stands sends it elsewhere.
    QDialog later(&main);
    later.setGeometry(merlin->geometry().adjusted(-10, -10, 10, 10));
    later.show();
    later.activateWindow();
    auto* laterBox = new QLineEdit(&later);
    laterBox->show();
    laterBox->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(merlin->geometry().intersects(later.frameGeometry()));

    const auto release = [merlin](QPointF at) {
        QMouseEvent event(QEvent::MouseButtonRelease, at, merlin->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(merlin, &event);
    };
    release(QPointF(10, 260));   // beside the figure, under the bubble: nothing drawn there
    EXPECT_TRUE(clicks.isEmpty());
    release(QPointF(60, 40));    // the bubble
    release(QPointF(200, 230));  // the robe
    EXPECT_EQ(clicks, QStringList({QStringLiteral("Merlin"), QStringLiteral("Merlin")}));
}

// A window filling the main window with buttons down its right side and along its bottom, as the chart's
// button bar and a dialog's Close and Delete: the assistant stands beside them, never over one.
TEST_F(AgentCharacterTest, NeverStandsOverAButtonOfAWindowOnShow)
{
    devices::AgentControl agent;
    ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
    devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
    QWidget main;
    main.setGeometry(0, 0, 1000, 700);
    QList<QPushButton*> buttons;
    for (int top = 20; top < 640; top += 40)
        buttons << new QPushButton(QStringLiteral("Bar"), &main);
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(760, 20 + i * 40, 220, 30);
    for (int left = 20; left < 700; left += 120) {
        auto* button = new QPushButton(QStringLiteral("Close"), &main);
        button->setGeometry(left, 640, 100, 30);
        buttons << button;
    }
    auto* box = new QLineEdit(&main);
    box->setGeometry(20, 20, 200, 24);
    main.show();
    main.activateWindow();
    box->setFocus();
    merlin->SetAnchor(&main);
    merlin->Show();
    QCoreApplication::processEvents();
    for (QPushButton* button : std::as_const(buttons))
        EXPECT_FALSE(merlin->geometry().intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            << button->geometry().x() << "," << button->geometry().y();
    EXPECT_TRUE(main.geometry().contains(Drawn(*merlin)));
}

// A chart-like window: captions and boxes across its top, a button bar down its right side and a row of
// buttons at its bottom, a list above them. What the assistant draws hides none of the captions, boxes and
// buttons, nor a cell of the list: it stands beside the list's columns.
TEST_F(AgentCharacterTest, HidesNoFieldCaptionOrButtonWhereAListLeavesItRoom)
{
    devices::AgentControl agent;
    ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
    devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
    QWidget main;
    main.setGeometry(0, 0, 1000, 700);
    QList<QWidget*> controls;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            auto* caption = new QLabel(QStringLiteral("Diet"), &main);
            caption->setGeometry(20 + column * 245, 20 + row * 30, 80, 24);
            auto* box = new QLineEdit(&main);
            box->setGeometry(100 + column * 245, 20 + row * 30, 150, 24);
            controls << caption << box;
        }
    for (int i = 0; i < 6; ++i) {
        auto* bar = new QPushButton(QStringLiteral("Bar"), &main);
        bar->setGeometry(760, 160 + i * 40, 220, 30);
        controls << bar;
    }
    for (int left = 20; left < 700; left += 120) {
        auto* button = new QPushButton(QStringLiteral("Save"), &main);
        button->setGeometry(left, 640, 100, 30);
        controls << button;
    }
    auto* list = new QTableWidget(20, 5, &main);
    list->setGeometry(20, 330, 720, 290);
    main.show();
    main.activateWindow();
    list->setFocus();
    merlin->SetAnchor(&main);
    merlin->Show();
    QCoreApplication::processEvents();
    QList<QPair<QString, QRect>> shown;
    for (QWidget* control : std::as_const(controls))
        shown << qMakePair(QStringLiteral("%1 at %2,%3").arg(QLatin1String(control->metaObject()->className())).arg(control->x()).arg(control->y()),
                           OnScreen(*control));
    const QRect lastCell = list->visualRect(list->model()->index(19, 4));
    shown << qMakePair(QStringLiteral("the list's cells"),
                       QRect(list->viewport()->mapToGlobal(QPoint(0, 0)), list->viewport()->mapToGlobal(lastCell.bottomRight()))
                           .intersected(OnScreen(*list->viewport())));
    EXPECT_EQ(DrawnOver(*merlin, shown), "") << "standing at " << merlin->x() << "," << merlin->y();
    EXPECT_TRUE(main.geometry().contains(merlin->geometry()));
}

// A report's pages are written all over: where the window leaves room beside them, the assistant stands
// there rather than over a figure.
TEST_F(AgentCharacterTest, StandsBesideAReportsPagesRatherThanOverThem)
{
    devices::AgentControl agent;
    ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
    devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
    QWidget main;
    main.setGeometry(0, 0, 800, 600);  // the whole screen
    auto* pages = new QScrollArea(&main);
    pages->setGeometry(320, 0, 480, 600);
    auto* page = new QWidget;  // drawn, as a report's pages are, with no control on it
    page->resize(440, 1400);
    pages->setWidget(page);
    auto* find = new QLineEdit(&main);
    find->setGeometry(20, 20, 200, 24);
    main.show();
    main.activateWindow();
    find->setFocus();
    merlin->SetAnchor(&main);
    merlin->Show();
    QCoreApplication::processEvents();
    const QRect shown = page->visibleRegion().boundingRect().translated(page->mapToGlobal(QPoint(0, 0)));
    EXPECT_FALSE(merlin->geometry().intersects(shown)) << merlin->geometry().x() << "," << merlin->geometry().y();
}

namespace {

// A report page as the viewer paints it: figures written in rows across white paper, save one blank part.
class WrittenPage : public QWidget {
public:
    explicit WrittenPage(const QRect& blank) : blank_(blank) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        for (int y = 4; y < height(); y += 16)
            for (int x = 4; x < width(); x += 90) {
                const QRect cell(x, y, 80, 14);
                if (!cell.intersects(blank_))
                    painter.drawText(cell, Qt::AlignLeft, QStringLiteral("Visits 1,234"));
            }
    }

private:
    QRect blank_;
};

}  // namespace

// Where a report's page fills the screen, the assistant stands on a part of it where nothing is written
// rather than over its figures: nothing it draws covers writing, whether the blank part is wide or leaves
// room for its figure alone (a page's words may show around it).
TEST_F(AgentCharacterTest, StandsWhereNothingIsWrittenOnAPageThatFillsTheScreen)
{
    const struct {
        const char* what;
        QRect blank;  // in the page
    } cases[] = {
        {"a wide blank part", QRect(30, 200, 370, 390)},
        {"room for the figure alone", QRect(420, 172, 150, 228)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        devices::AgentControl agent;
        ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
        devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
        QWidget main;
        main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        auto* pages = new QScrollArea(&main);
        pages->setGeometry(main.rect());
        auto* page = new WrittenPage(c.blank);
        page->resize(main.size() + QSize(200, 200));
        pages->setWidget(page);
        main.show();
        main.activateWindow();
        pages->setFocus();
        merlin->SetAnchor(&main);
        merlin->Show();
        QCoreApplication::processEvents();
        const QImage written = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = merlin->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect shown = page->visibleRegion().boundingRect();  // what of the page the scroll area shows
        const QPoint origin = page->mapFromGlobal(merlin->geometry().topLeft());
        int covered = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QPoint onPage = origin + QPoint(x, y);
                if (qAlpha(drawn.pixel(x, y)) != 0 && shown.contains(onPage) && written.pixel(onPage) != qRgb(255, 255, 255))
                    ++covered;
            }
        EXPECT_EQ(covered, 0) << "standing at " << merlin->geometry().x() << "," << merlin->geometry().y();
    }
}

// What cannot be seen is not hidden by standing over it: the fields of a window behind the one in front,
// and the empty part of a list below its rows.
TEST_F(AgentCharacterTest, StandsOverWhatIsHiddenAlreadyRatherThanOverWhatShows)
{
    devices::AgentControl agent;
    ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
    devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
    QWidget main;
    main.setGeometry(0, 0, 1000, 700);
    // Behind: a window whose fields lie where the one in front has room.
    auto* behind = new QWidget(&main);
    behind->setGeometry(0, 0, 1000, 700);
    for (int top = 340; top < 640; top += 30)
        (new QLineEdit(behind))->setGeometry(640, top, 340, 24);
    auto* front = new QWidget(&main);
    front->setGeometry(0, 0, 1000, 700);
    front->setAutoFillBackground(true);
    QList<QWidget*> shown;
    for (int column = 0; column < 4; ++column) {
        auto* box = new QLineEdit(front);
        box->setGeometry(20 + column * 245, 20, 220, 24);
        shown << box;
    }
    for (int i = 0; i < 4; ++i) {
        auto* bar = new QPushButton(QStringLiteral("Bar"), front);
        bar->setGeometry(760, 60 + i * 40, 220, 30);
        shown << bar;
    }
    for (int left = 20; left < 1000; left += 120) {
        auto* button = new QPushButton(QStringLiteral("Save"), front);
        button->setGeometry(left, 650, 100, 30);
        shown << button;
    }
    auto* list = new QTableWidget(3, 4, front);
    list->setGeometry(20, 60, 600, 580);
    main.show();
    front->raise();
    main.activateWindow();
    list->setFocus();
    merlin->SetAnchor(&main);
    merlin->Show();
    QCoreApplication::processEvents();
    for (QWidget* control : std::as_const(shown))
        EXPECT_FALSE(merlin->geometry().intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())))
            << control->metaObject()->className() << " at " << control->geometry().x() << "," << control->geometry().y();
    const QRect lastRow = list->visualRect(list->model()->index(2, 0));
    const QRect rows(list->mapToGlobal(QPoint(0, 0)), QPoint(list->mapToGlobal(QPoint(list->width(), 0)).x(),
                                                             list->viewport()->mapToGlobal(lastRow.bottomLeft()).y()));
    EXPECT_FALSE(merlin->geometry().intersects(rows)) << "over the list's rows";
}

// A page that is one big box the nurse types in, with its Save button below: where every spot hides a
// control, the assistant keeps off the box with the keys as far as it can, and off the button.
TEST_F(AgentCharacterTest, KeepsOffTheBoxTheUserTypesIn)
{
    devices::AgentControl agent;
    ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
    devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
    QWidget main;
    main.setGeometry(0, 0, 1000, 700);
    auto* notes = new QPlainTextEdit(&main);
    notes->setGeometry(20, 60, 700, 560);
    auto* save = new QPushButton(QStringLiteral("Save"), &main);
    save->setGeometry(860, 630, 100, 30);
    main.show();
    main.activateWindow();
    notes->setFocus();
    merlin->SetAnchor(&main);
    merlin->Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), notes);
    const QRect typing(notes->mapToGlobal(QPoint(0, 0)), notes->size());
    const QRect covered = merlin->geometry().intersected(typing);
    EXPECT_LT(qint64(covered.width()) * covered.height(), qint64(merlin->width()) * merlin->height() / 10);
    EXPECT_FALSE(merlin->geometry().intersects(QRect(save->mapToGlobal(QPoint(0, 0)), save->size())));
}

// The chart's header: captions and read-only boxes four to a row across the top, the button bar down the
// right, the tabs' lists below. Whatever the screen, what the assistant draws (its figure, and its bubble
// while it speaks) lies over none of the header's captions and boxes.
TEST_F(AgentCharacterTest, DrawsOverNoneOfTheChartHeadersFields)
{
    const auto drawnOver = [](QWidget& character, const QList<QWidget*>& fields) {
        const QImage picture = character.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QStringList covered;
        for (QWidget* field : fields) {
            const QRect area = QRect(character.mapFromGlobal(field->mapToGlobal(QPoint(0, 0))), field->size())
                                   .intersected(picture.rect());
            bool drawn = false;
            for (int y = area.top(); y <= area.bottom() && !drawn; ++y)
                for (int x = area.left(); x <= area.right() && !drawn; ++x)
                    drawn = qAlpha(picture.pixel(x, y)) != 0;
            if (drawn)
                covered << field->objectName();
        }
        return covered.join(u' ').toStdString();
    };
    for (const QSize screen : {QSize(1024, 768), QSize(1600, 1000)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        devices::AgentControl agent;
        ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
        devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
        // The main window first, its menus and tool bar above the child windows' area, the character
        // standing in it; the chart opens under it later, filling the area.
        QWidget main;
        main.setGeometry(QRect(QPoint(0, 0), screen));
        auto* mainLayout = new QVBoxLayout(&main);
        mainLayout->setContentsMargins(0, 0, 0, 0);
        auto* toolBar = new QHBoxLayout;
        for (int i = 0; i < 8; ++i) {
            auto* tool = new QPushButton(QStringLiteral("Patient List"), &main);
            tool->setFixedHeight(56);
            toolBar->addWidget(tool);
        }
        toolBar->addStretch(1);
        mainLayout->addLayout(toolBar);
        auto* area = new QMdiArea(&main);
        mainLayout->addWidget(area, 1);
        main.show();
        main.activateWindow();
        merlin->SetAnchor(&main);
        merlin->Show();
        QCoreApplication::processEvents();

        auto* chart = new QWidget;
        auto* top = new QGridLayout(chart);
        auto* header = new QGroupBox(chart);
        auto* grid = new QGridLayout(header);
        QList<QWidget*> fields;
        const char* captions[4][4] = {{"Patient Name", "Admission#", "Hospital #", "ADM. Date"},
                                      {"DCR. Date", "Room #", "Birthdate", "Age"},
                                      {"Sex", "Status", "B.T.", "Diet"},
                                      {"Adm. Diagnosis", "Admitting Dr.:", "Attending Dr.:", "Attending Dr."}};
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                auto* caption = new QLabel(QLatin1String(captions[row][column]), header);
                auto* box = new QLineEdit(QStringLiteral("DELA CRUZ"), header);
                box->setReadOnly(true);
                caption->setObjectName(caption->text());
                box->setObjectName(caption->text() + QStringLiteral(" box"));
                grid->addWidget(caption, row, column * 2);
                grid->addWidget(box, row, column * 2 + 1);
                fields << caption << box;
            }
        auto* lastRow = new QHBoxLayout;
        for (const char* text : {"Ht.           cm.", "Wt.       kg.", "Patient Acct.", "Adm. Type:"}) {
            auto* caption = new QLabel(QLatin1String(text), header);
            caption->setObjectName(caption->text());
            lastRow->addWidget(caption);
            fields << caption;
        }
        lastRow->addStretch(1);
        grid->addLayout(lastRow, 4, 0, 1, 8);
        top->addWidget(header, 0, 0);
        // The first tab: a caption over each list, the exams' lists and the order list, their buttons below.
        auto* tabs = new QTabWidget(chart);
        auto* page = new QWidget;
        auto* exams = new QGridLayout(page);
        QTableWidget* orders = nullptr;
        for (int column = 0; column < 5; ++column) {
            exams->addWidget(new QLabel(column < 4 ? QStringLiteral("Laboratory") : QStringLiteral("ORDER LIST"), page), 0, column);
            auto* list = new QTableWidget(column < 4 ? 30 : 6, column < 4 ? 1 : 4, page);
            exams->addWidget(list, 1, column);
            orders = list;
            if (column < 3)
                exams->addWidget(new QPushButton(QStringLiteral("Search Laboratory Exams"), page), 2, column);
            exams->setColumnStretch(column, column < 4 ? 1 : 2);
        }
        auto* saveRow = new QHBoxLayout;
        saveRow->addStretch(1);
        saveRow->addWidget(new QPushButton(QStringLiteral("&Save"), page));
        saveRow->addWidget(new QPushButton(QStringLiteral("&Delete"), page));
        exams->addLayout(saveRow, 2, 4);
        tabs->addTab(page, QStringLiteral("Send Requests"));
        tabs->addTab(new QWidget, QStringLiteral("Request Status"));
        top->addWidget(tabs, 1, 0);
        auto* bar = new QWidget(chart);
        auto* buttons = new QVBoxLayout(bar);
        for (int i = 0; i < 18; ++i)
            buttons->addWidget(new QPushButton(QStringLiteral("Vital Signs"), bar));
        buttons->addStretch(1);
        top->addWidget(bar, 0, 1, 2, 1);
        top->setRowStretch(1, 1);
        top->setColumnStretch(0, 1);
        area->addSubWindow(chart)->showMaximized();
        orders->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(drawnOver(*merlin, fields), "") << "standing at " << merlin->x() << "," << merlin->y();
        merlin->Speak(QStringLiteral("You have discharge notice."));
        QCoreApplication::processEvents();
        EXPECT_EQ(drawnOver(*merlin, fields), "") << "speaking at " << merlin->x() << "," << merlin->y();
        merlin->Hide();
    }
}

// A window full to its edges but for a corner: captions and boxes across its top, a long list down its
// left, a few buttons on the right, one in the corner. The assistant, speaking or not, draws over none of
// them, nor over a row of the list, and fits in what the corner leaves free.
TEST_F(AgentCharacterTest, DrawsOverNoFieldNorRowOfTheWindowWithTheKeysBubbleIncluded)
{
    devices::AgentControl agent;
    ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
    devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
    QWidget main;
    main.setGeometry(0, 0, 1000, 700);
    QList<QPair<QString, QRect>> shown;
    const auto add = [&shown](QWidget* widget, const QRect& where) {
        widget->setGeometry(where);
        shown << qMakePair(QStringLiteral("%1 at %2,%3").arg(QLatin1String(widget->metaObject()->className())).arg(where.x()).arg(where.y()),
                           where);
    };
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            add(new QLabel(QStringLiteral("Nurse"), &main), QRect(20 + column * 245, 20 + row * 30, 80, 24));
            add(new QLineEdit(&main), QRect(100 + column * 245, 20 + row * 30, 150, 24));
        }
    for (int i = 0; i < 4; ++i)
        add(new QPushButton(QStringLiteral("Post"), &main), QRect(600, 160 + i * 40, 380, 30));
    // Under the corner's left side: the figure fits right of it, the bubble above it.
    add(new QPushButton(QStringLiteral("Save"), &main), QRect(600, 600, 120, 40));
    auto* list = new QTableWidget(40, 3, &main);
    list->setGeometry(20, 160, 560, 520);
    main.show();
    main.activateWindow();
    list->setFocus();
    QCoreApplication::processEvents();
    // Every cell the list shows is something the nurse reads.
    const QRect rows(list->viewport()->mapToGlobal(QPoint(0, 0)), list->viewport()->size());
    shown << qMakePair(QStringLiteral("the list's rows"), rows) << qMakePair(QStringLiteral("its header"), OnScreen(*list->horizontalHeader()));
    merlin->SetAnchor(&main);
    merlin->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(DrawnOver(*merlin, shown), "") << "standing at " << merlin->x() << "," << merlin->y();
    merlin->Speak(QStringLiteral("You have discharge notice."));
    QCoreApplication::processEvents();
    EXPECT_EQ(DrawnOver(*merlin, shown), "") << "speaking at " << merlin->x() << "," << merlin->y();
}

// Where the assistant would first stand, the main window's bottom right, lies something a nurse reads that
// is no plain control of the window with the keys: an empty framed box the program writes a name in, the
// buttons of a window other than the one with the keys, the title of a group of boxes. It stands elsewhere.
TEST_F(AgentCharacterTest, KeepsOffEmptyFramedBoxesOtherWindowsControlsAndGroupTitles)
{
    enum class Keys { InMain, InDialog };
    const struct {
        const char* name;
        Keys keys;
        std::function<QWidget*(QWidget& main)> make;  // what lies in the corner, with its place
    } cases[] = {
        {"an empty framed box", Keys::InMain,
         [](QWidget& main) -> QWidget* {
             auto* box = new QLabel(&main);
             box->setFrameStyle(QFrame::Box | QFrame::Plain);
             box->setGeometry(560, 360, 420, 320);
             return box;
         }},
        {"another window's button", Keys::InDialog,
         [](QWidget& main) -> QWidget* {
             auto* button = new QPushButton(QStringLiteral("Save"), &main);
             button->setGeometry(560, 360, 420, 320);
             return button;
         }},
        {"a group's title", Keys::InDialog,
         [](QWidget& main) -> QWidget* {
             auto* group = new QGroupBox(QStringLiteral("Disposition of the patient"), &main);
             group->setAlignment(Qt::AlignRight);
             group->setGeometry(560, 520, 420, 160);
             return group;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        devices::AgentControl agent;
        ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
        devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
        QWidget main;
        main.setGeometry(0, 0, 1000, 700);
        auto* find = new QLineEdit(&main);
        find->setGeometry(20, 20, 200, 24);
        c.make(main);
        main.show();
        main.activateWindow();
        find->setFocus();
        QDialog dialog(&main);
        if (c.keys == Keys::InDialog) {
            auto* box = new QLineEdit(&dialog);
            dialog.setGeometry(20, 60, 300, 200);
            dialog.show();
            dialog.activateWindow();
            box->setFocus();
        }
        QCoreApplication::processEvents();
        merlin->SetAnchor(&main);
        merlin->Show();
        QCoreApplication::processEvents();
        EXPECT_EQ(DrawnOver(*merlin, test_support::ReadParts(main)), "") << "standing at " << merlin->x() << "," << merlin->y();
        merlin->Hide();
    }
}

// Dragged elsewhere, the assistant stands where the user put it, whatever takes the keys or is said after;
// a drag is no click.
TEST_F(AgentCharacterTest, StaysWhereItIsDragged)
{
    devices::AgentControl agent;
    ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
    devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
    QStringList clicks;
    QObject::connect(&agent, &devices::AgentControl::Click, [&clicks](const QString& name) { clicks << name; });
    QWidget main;
    main.setGeometry(0, 0, 1000, 700);
    auto* first = new QLineEdit(&main);
    first->setGeometry(20, 20, 200, 24);
    auto* second = new QLineEdit(&main);
    second->setGeometry(20, 60, 200, 24);
    main.show();
    main.activateWindow();
    first->setFocus();
    merlin->SetAnchor(&main);
    merlin->Show();
    QCoreApplication::processEvents();
    const QPoint before = merlin->pos();

    const QPoint robe(200, 230);
    const QPoint by(-420, -150);  // over the boxes: where it would never stand of itself
    const auto send = [merlin](QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(merlin, &event);
    };
    const QPoint start = merlin->mapToGlobal(robe);
    send(QEvent::MouseButtonPress, robe, start, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, merlin->mapFromGlobal(start + by * step / 4), start + by * step / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, merlin->mapFromGlobal(start + by), start + by, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(merlin->pos(), before + by);
    EXPECT_TRUE(clicks.isEmpty()) << "a drag is no click";

    second->setFocus();
    QCoreApplication::processEvents();
    merlin->Show();
    merlin->Speak(QStringLiteral("You have discharge notice."));
    QDialog dialog(&main);
    dialog.setGeometry(merlin->geometry());
    auto* box = new QLineEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    box->setFocus();
    QCoreApplication::processEvents();
    merlin->Hide();
    merlin->Show();
    EXPECT_EQ(merlin->pos(), before + by) << "moved by the next placement";

    // A click without a drag still answers.
    send(QEvent::MouseButtonPress, robe, merlin->mapToGlobal(robe), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, robe, merlin->mapToGlobal(robe), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks, QStringList{QStringLiteral("Merlin")});
}

// While a modal window is open (the registration, the ER record, the print dialog), the nurse can still drag
// the assistant off that window's buttons: the window blocks every other window's clicks, not the assistant's.
TEST_F(AgentCharacterTest, CanBeDraggedWhileAModalWindowIsOpen)
{
    devices::AgentControl agent;
    ASSERT_TRUE(agent.Load(QStringLiteral("merlin"), Write("Character=Merlin\n")));
    devices::AgentCharacter* merlin = agent.Character(QStringLiteral("merlin"));
    QWidget main;
    main.setGeometry(0, 0, 1000, 700);
    main.show();
    merlin->SetAnchor(&main);
    merlin->Show();
    QDialog dialog(&main);
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(10, 10, 80, 30);
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    // Pressed on the robe and moved as a hand moves it, through the windowing system, where a modal window
    // blocks the windows it does not own.
    QWindow* window = merlin->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint from = merlin->pos();
    const QPoint grip = merlin->mapToGlobal(QPoint(200, 230));
    const QPoint by(-300, -120);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(grip));
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, window->mapFromGlobal(grip + by * step / 4));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(grip + by));
    EXPECT_EQ(merlin->pos(), from + by);

    // The modal window closed, the assistant stays where it was put.
    dialog.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(merlin->pos(), from + by);
}

}  // namespace
