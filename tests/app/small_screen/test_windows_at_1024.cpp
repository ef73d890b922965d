// Every window the program's wiring opens, on a 1024x768 screen: each lies within the screen (or, inside
// the main window, within its area), and each of its buttons and entry controls lies within the window, or
// on a page that scrolls it into view. This program runs on an offscreen screen of that size.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QHeaderView>
#include <QScrollArea>
#include <QTableView>
#include <QSet>
#include <QTextEdit>
#include <QToolBar>

#include "patients/list/PatientPick.h"
#include "chart/window/frmFinal.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "operating_room/OperatingRoomGlobals.h"
#include "operating_room/record/frmChart.h"
#include "patients/list/PatientListCommands.h"
#include "patients/list/PatientPick.h"
#include "platform/ui/WindowHelpers.h"
#include "session/alerts/MainAlerts.h"
#include "session/alerts/ctrToolBar01.h"
#include "tests/app/DemoVisitWindows.h"
#include "tests/support/PickKeyForTests.h"

namespace {

bool IsControl(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget);
}

// The page a scroll area scrolls, when the widget is one.
bool IsScrolledPage(const QWidget& widget)
{
    const QWidget* viewport = widget.parentWidget();
    const auto* area = viewport ? qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    const auto* scroll = qobject_cast<const QScrollArea*>(area);
    return scroll && scroll->widget() == &widget;
}

// Where the control can be seen or scrolled to, in the window's coordinates: up the parents, a part cut
// by a parent's edge is out of reach, and a page that scrolls brings all of itself into its view. Empty
// for a control kept wholly past its parent's edge on purpose (never drawn), or one inside another control.
std::optional<QRect> ReachableRect(const QWidget& control, const QWidget& window, QString& cut)
{
    QRect rect(QPoint(0, 0), control.size());
    const QWidget* widget = &control;
    while (widget != &window) {
        const QWidget* parent = widget->parentWidget();
        if (!parent)
            return std::nullopt;
        if (IsControl(*parent))
            return std::nullopt;  // a control's own parts (a spin box's line, a list's cell editor)
        rect.translate(widget->pos());
        if (IsScrolledPage(*widget)) {
            // The page's whole area can be scrolled into the view: from here on the view is what counts.
            const QWidget* viewport = parent;
            if (!QRect(QPoint(0, 0), widget->size()).contains(rect.translated(-widget->pos())))
                cut = QStringLiteral("past its scrolled page");
            rect = QRect(QPoint(0, 0), viewport->size());
        } else if (!parent->rect().contains(rect)) {
            if (!parent->rect().intersects(rect))
                return std::nullopt;
            cut = QStringLiteral("cut by %1").arg(parent->objectName().isEmpty() ? QString::fromLatin1(parent->metaObject()->className())
                                                                                  : parent->objectName());
        }
        widget = parent;
    }
    return rect;
}

class SmallScreenTest : public wiring_test::DemoVisitWindowsTest {
protected:
    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // What of the window lies out of reach: the window past its room, or a control cut off.
    QStringList OutOfReach(QWidget& window)
    {
        QStringList faults;
        QRect outer;
        QRect room;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
            outer = QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
            const QWidget* viewport = Window().MdiArea()->viewport();
            room = QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        } else {
            outer = window.frameGeometry();
            room = Screen();
        }
        if (!room.contains(outer))
            faults << QStringLiteral("the window (%1,%2 %3x%4) lies past its room (%5x%6)")
                          .arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height()).arg(room.width()).arg(room.height());
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!IsControl(*control) || !control->isVisible() || control->size().isEmpty())
                continue;
            QString cut;
            const std::optional<QRect> rect = ReachableRect(*control, window, cut);
            if (!rect)
                continue;
            if (cut.isEmpty() && !window.rect().contains(*rect))
                cut = QStringLiteral("past the window's edge");
            if (!cut.isEmpty())
                faults << QStringLiteral("%1 \"%2\" %3").arg(control->objectName(), ShownText(*control), cut);
            else if (const auto* button = qobject_cast<const QPushButton*>(control); button && CaptionCut(*button))
                faults << QStringLiteral("%1 \"%2\" shows its caption cut").arg(control->objectName(), button->text());
            else if (const auto* box = qobject_cast<const QLineEdit*>(control); box && ShowsEndOfText(*box))
                faults << QStringLiteral("%1 \"%2\" shows the end of its text").arg(control->objectName(), box->text());
        }
        return faults;
    }

    // Whether a button is narrower than the longest line of its caption (its mnemonic's & not drawn).
    static bool CaptionCut(const QPushButton& button)
    {
        QString caption = button.text();
        caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
        int widest = 0;
        for (const QString& line : caption.split(u'\n'))
            widest = std::max(widest, button.fontMetrics().horizontalAdvance(line));
        if (!button.icon().isNull())
            widest += button.iconSize().width() + 4;
        return widest > 0 && widest + 6 > button.width();
    }

    // Whether a box the program filled (read-only), too narrow for its text, shows the text's end rather than
    // its start: a long name read as "ANGUBAT, RAMIL SILVA".
    static bool ShowsEndOfText(const QLineEdit& box)
    {
        return box.isReadOnly() && box.cursorPosition() > 0 &&
               box.fontMetrics().horizontalAdvance(box.text()) > box.contentsRect().width() - 8;
    }

    static QString ShownText(const QWidget& control)
    {
        if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
            return button->text();
        return QString();
    }

    // Looks at a window as the user would see it: what is out of reach, and a picture of it where the
    // run asks for pictures (ER_SCREENSHOT_DIR).
    void LookAt(const QString& name, QWidget& window) override
    {
        const bool wasShown = window.isVisible();
        if (!wasShown)
            window.show();
        QApplication::processEvents();
        for (const QString& fault : OutOfReach(window))
            faults_ << name + QStringLiteral(" (") + window.windowTitle() + QStringLiteral("): ") + fault;
        if (alsoLook_)
            alsoLook_(window);
        const QString folder = qEnvironmentVariable("ER_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QWidget* shown = qobject_cast<QMdiSubWindow*>(window.parentWidget()) ? &Window() : &window;
            shown->grab().save(QDir(folder).filePath(QString(name).replace(u'.', u'_') + QStringLiteral(".png")));
        }
        looked_ << name;
        if (!wasShown)
            window.hide();
    }

    QStringList faults_;
    QStringList looked_;
    std::function<void(QWidget&)> alsoLook_;  // a test's own look at each window as it is looked at
};

TEST_F(SmallScreenTest, TheScreenIs1024x768)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768))
        << "run through ctest, which gives this program a screen of that size";
}

TEST_F(SmallScreenTest, TheWindowsLargerThanTheScreenHaveEveryControlInReach)
{
    Open(QStringLiteral("DischargeOrder"), [this] {
        session::StayValues stay;
        stay.IdNum = idNum_;
        frmHBPSCaseRate::Open(stay, QStringLiteral("DELA CRUZ, MARIA SANTOS"));
    });
    Open(QStringLiteral("OperationRecord"), [] {
        operating_room::OperatingRoom().CurrentOperatingNum = QStringLiteral("0");  // a new operation
        operating_room::frmChart::Open(patients::PickedStay(PickKeyForTests()));
    });
    Open(QStringLiteral("UpdateERRecord"), [] { frmUpdateERRecord::ShowFor(patients::PickedStay(PickKeyForTests())); });
    EXPECT_EQ(looked_.size(), 3) << looked_.join(u',').toStdString() << "\n" << said_.join(u'\n').toStdString();
    EXPECT_TRUE(faults_.isEmpty()) << faults_.join(u'\n').toStdString();
}

// The discharge order's doctors' fee grids are a third of the window's width each: every heading is seen
// whole as the window opens, the amount a nurse checks among them, without scrolling the grid sideways.
TEST_F(SmallScreenTest, TheDischargeOrdersFeeGridsShowEveryHeadingWhole)
{
    QStringList cut;
    alsoLook_ = [&cut](QWidget& window) {
        for (const char* name : {"flxCaseRate1Dr", "flxCaseRate2Dr", "mshflxPF"}) {
            auto* grid = window.findChild<QTableView*>(QLatin1String(name));
            ASSERT_NE(grid, nullptr) << name;
            if (!grid->isVisible())
                continue;
            const QHeaderView& header = *grid->horizontalHeader();
            for (int column = 0; column < header.count(); ++column) {
                if (header.isSectionHidden(column) || header.sectionSize(column) == 0)
                    continue;
                const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
                const int left = header.sectionViewportPosition(column);
                const int wanted = header.fontMetrics().horizontalAdvance(heading) +
                                   2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
                if (left < 0 || left + wanted > grid->viewport()->width() || wanted > header.sectionSize(column))
                    cut << QStringLiteral("%1 \"%2\" at %3, %4 wide, in %5 (section %6)")
                               .arg(QLatin1String(name), heading)
                               .arg(left).arg(wanted).arg(grid->viewport()->width()).arg(header.sectionSize(column));
            }
        }
    };
    Open(QStringLiteral("DischargeOrder"), [this] {
        session::StayValues stay;
        stay.IdNum = idNum_;
        frmHBPSCaseRate::Open(stay, QStringLiteral("DELA CRUZ, MARIA SANTOS"));
    });
    EXPECT_EQ(looked_.size(), 1) << said_.join(u'\n').toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

TEST_F(SmallScreenTest, EveryWindowTheMainWindowOpensHasEveryControlInReach)
{
    for (const QString& control : wiring_test::Controls())
        if (!wiring_test::kFrameControls.contains(control))
            Open(control, [this, control] { Window().Click(control); });
    EXPECT_GT(looked_.size(), 50);
    EXPECT_TRUE(faults_.isEmpty()) << faults_.join(u'\n').toStdString();
}

// With every alert up the toolbar wants far more than 1024 pixels; the control at its right end (census,
// charge-slip counter, "OPD", the red "L") must still be seen whole, not hidden behind the toolbar's
// overflow button, and must come back beside the buttons when the window is wide enough again.
TEST_F(SmallScreenTest, TheToolbarsRightEndControlIsSeenWholeWithEveryAlertUp)
{
    session::MainAlerts& alerts = Window().Alerts();
    for (QAction* item : {alerts.cmdCommunicationItem, alerts.cmdPanicLabItem, alerts.cmdLBAbnormalItem,
                          Window().PanicTextItem(), Window().ProgressBarItem()})
        item->setVisible(true);
    session::ctrToolBar01& control = *Window().ToolbarControl();
    control.lblCS_Visibility(true);
    control.lblCS_Value1(QStringLiteral("128"));
    control.ShowChargeSlip(QStringLiteral("00012345"));
    control.cmdDcrInstructions_Visibility(true);
    control.cmdOPDCom->setVisible(true);
    control.cmdLabHasResults->setVisible(true);
    // Whether the control and each of its shown parts lie whole inside the window and clear of the rest
    // of the toolbars.
    const auto seenWhole = [&](const QString& width) {
        QApplication::processEvents();
        QApplication::processEvents();
        QStringList faults;
        const QRect window = Window().rect();
        // What else the toolbars show: their buttons, alerts and overflow buttons.
        QList<QRect> others;
        for (QToolBar* bar : Window().findChildren<QToolBar*>())
            for (QWidget* item : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (item->isVisible() && item != &control && !item->isAncestorOf(&control))
                    others << QRect(item->mapTo(&Window(), QPoint(0, 0)), item->size());
        QList<QWidget*> parts = control.findChildren<QWidget*>();
        parts.prepend(&control);
        for (QWidget* part : parts) {
            if (!part->isVisible())
                continue;
            const QRect rect(part->mapTo(&Window(), QPoint(0, 0)), part->size());
            const QString name = part->objectName() + QStringLiteral(" at ") + width;
            if (!part->isVisibleTo(&Window()) || !window.contains(rect))
                faults << name + QStringLiteral(" lies outside the window");
            for (const QRect& other : others)
                if (other.intersects(rect))
                    faults << name + QStringLiteral(" lies under another item of the toolbars");
            if (part != &control && !QRect(QPoint(0, 0), control.size()).contains(QRect(part->mapTo(&control, QPoint(0, 0)), part->size())))
                faults << name + QStringLiteral(" is cut by the control's edge");
        }
        if (!control.isVisible())
            faults << QStringLiteral("the control is hidden at ") + width;
        return faults;
    };

    Window().showNormal();
    Window().resize(1024, 700);
    QStringList faults = seenWhole(QStringLiteral("1024"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    const int narrowTop = control.mapTo(&Window(), QPoint(0, 0)).y();

    Window().resize(2400, 700);
    faults = seenWhole(QStringLiteral("2400"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_LT(control.mapTo(&Window(), QPoint(0, 0)).y(), narrowTop) << "the control stayed on a row of its own";
    EXPECT_NEAR(control.mapTo(&Window(), QPoint(control.width(), 0)).x(), Window().width(), 12)
        << "the control keeps to the window's right edge";

    Window().showMaximized();
    faults = seenWhole(QStringLiteral("the screen's width"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Alerts come and go all shift, and picking a patient shows the toolbar's Result Entry: once the control
// has taken a row of its own at this width, it keeps it, so that the list a nurse clicks in does not move
// under the pointer each time the toolbar's contents change.
TEST_F(SmallScreenTest, TheListStaysWhereItIsAsAlertsComeAndGo)
{
    session::MainAlerts& alerts = Window().Alerts();
    const QList<QAction*> items{Window().ToolButton(QStringLiteral("Result")), alerts.cmdCommunicationItem,
                                alerts.cmdPanicLabItem, alerts.cmdLBAbnormalItem};
    const auto show = [&](bool on) {
        for (QAction* item : items)
            item->setVisible(on);
        QApplication::processEvents();
        QApplication::processEvents();
        return Window().MdiArea()->mapTo(&Window(), QPoint(0, 0)).y();
    };
    const int before = show(false);
    const int picked = show(true);
    ASSERT_GT(picked, before) << "the toolbar's contents took the control to a row of its own";
    EXPECT_EQ(show(false), picked) << "the alerts went and the area moved up";
    EXPECT_EQ(show(true), picked) << "they came again and the area moved";
}

// The chart is where a nurse works all shift: at 1024x768 it fills the main window's area as it stands,
// with nothing to scroll sideways to, and so does every window its button bar opens.
TEST_F(SmallScreenTest, TheChartFitsTheMainWindowAndEveryWindowItsButtonBarOpensHasEveryControlInReach)
{
    OpenDemoChart();
    ASSERT_TRUE(chart::frmFinal::Loaded());
    chart::frmFinal& chart = chart::frmFinal::Instance();
    // The header is filled as the chart loads, the service last; a long one must not widen the chart.
    QElapsedTimer loading;
    loading.start();
    while (!chart.lblFinal[21]->isVisible() && loading.elapsed() < 5000)
        QApplication::processEvents();
    ASSERT_TRUE(chart.lblFinal[21]->isVisible()) << "the demo visit's service was not shown";
    const int area = Window().MdiArea()->viewport()->width();
    EXPECT_LE(chart.minimumSizeHint().width(), area) << "with the header filled";
    EXPECT_EQ(chart.findChild<QWidget*>(QLatin1String(ui::kFittedContentName)), nullptr)
        << "the chart was laid in a scroll area: its least width is wider than the area, " << area;
    LookAt(QStringLiteral("Chart"), chart);
    for (QPushButton* button : chart.cmdNextPatient)
        if (button->isVisible() && button->isEnabled())
            Open(button->text(), [button] { button->click(); });
    EXPECT_TRUE(faults_.isEmpty()) << faults_.join(u'\n').toStdString();
    EXPECT_GE(looked_.size(), 4) << looked_.join(u',').toStdString() << "\n" << said_.join(u'\n').toStdString();
}

}  // namespace
