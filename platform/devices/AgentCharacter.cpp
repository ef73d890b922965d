#include "platform/devices/AgentCharacter.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimerEvent>
#include <QWindow>
#include <QtMath>
#include <algorithm>

namespace devices {

namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 270;
constexpr int kFrameMs = 120;
constexpr int kAnnounceFrames = 24;
const QRect kBubbleArea(4, 4, 166, 84);

bool& VoiceEnabled()
{
    static bool on = true;
    return on;
}

// The workstation's speech program, if it has one.
QString SpeechProgram()
{
    for (const char* name : {"espeak-ng", "espeak"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

}  // namespace

AgentCharacter::AgentCharacter(const QString& name, const Look& look)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      name_(name), look_(look)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    // It shows itself beside the work and never takes the keys from the window the user types in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    setToolTip(name);
    // A window that takes the keys while the character stands is not to be covered by it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() != this) {
            keys_.removeAll(now);
            keys_.append(now);
            if (keys_.size() > 8)
                keys_.removeFirst();
        }
        PlaceWhenIdle();
    });
    // A window that opens or closes changes what the assistant may cover, and a modal one what it may take
    // clicks over; so does a scroll bar a list shows once it is filled beyond its view.
    qApp->installEventFilter(this);
}

bool AgentCharacter::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched != this && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if ((widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip) || qobject_cast<const QMdiSubWindow*>(widget) ||
            qobject_cast<const QScrollBar*>(widget))
            PlaceWhenIdle();
    }
    return QWidget::eventFilter(watched, event);
}

void AgentCharacter::PlaceWhenIdle()
{
    // A window fills its lists and boxes after it has taken the keys (Post Charges its posted charges): the
    // assistant stands where it leaves the window as it shows once the program is idle again, not as it
    // first appeared.
    if (placeWhenIdle_)
        return;
    placeWhenIdle_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            placeWhenIdle_ = false;
            FollowModalWindow();
            if (isVisible())
                Place();
        },
        Qt::QueuedConnection);
}

void AgentCharacter::FollowModalWindow()
{
    // A modal window blocks the clicks of every window but its own: the assistant belongs to the modal window
    // on show, so that the nurse can still drag it off that window's controls.
    QWindow* own = windowHandle();
    if (!own)
        return;
    const QWidget* modal = QApplication::activeModalWidget();
    QWindow* parent = modal && modal != this ? modal->windowHandle() : nullptr;
    if (parent) {
        if (!lentToModal_)
            ownTransientParent_ = own->transientParent();
        lentToModal_ = true;
    } else if (lentToModal_) {
        parent = ownTransientParent_;
        lentToModal_ = false;
    } else {
        return;
    }
    if (own->transientParent() != parent)
        own->setTransientParent(parent);
}

QWidget* AgentCharacter::KeysHolder() const
{
    QWidget* widget = QApplication::focusWidget();
    if (widget && widget->window() != this)
        return widget;
    // No window of the program has the keys (a dialog has just closed and nothing has taken them back):
    // the one that had them last and still shows.
    for (auto it = keys_.crbegin(); it != keys_.crend(); ++it) {
        if (*it && (*it)->isVisible())
            return *it;
    }
    return nullptr;
}

void AgentCharacter::changeEvent(QEvent* event)
{
    // Where the platform activates it all the same (no window manager, or one that ignores the hint),
    // the keys go back at once to the window that had them.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (QWidget* holder = KeysHolder())
            holder->activateWindow();
    }
    QWidget::changeEvent(event);
}

AgentCharacter::~AgentCharacter() = default;

void AgentCharacter::SetVoiceEnabled(bool on)
{
    VoiceEnabled() = on;
}

void AgentCharacter::Show()
{
    create();
    FollowModalWindow();
    Place();
    if (!frames_.isActive())
        frames_.start(kFrameMs, this);
    Refresh();
    show();
    raise();
}

void AgentCharacter::Hide()
{
    frames_.stop();
    hide();
}

bool AgentCharacter::Play(const QString& animation)
{
    if (animation.compare(QStringLiteral("announce"), Qt::CaseInsensitive) != 0)
        return false;
    animation_ = QStringLiteral("announce");
    animationLeft_ = kAnnounceFrames;
    Refresh();
    return true;
}

void AgentCharacter::Speak(const QString& text)
{
    bubble_ = text;
    // Long enough to read: at least four seconds, more for longer texts.
    bubbleLeft_ = std::max(4000, int(text.size()) * 80) / kFrameMs;
    if (VoiceEnabled()) {
        const QString program = SpeechProgram();
        if (!program.isEmpty())
            QProcess::startDetached(program, {text});  // the text is one argument, never a command line
    }
    // The bubble needs room of its own beside the figure.
    if (isVisible())
        Place();
    Refresh();
}

void AgentCharacter::Stop()
{
    animation_.clear();
    animationLeft_ = 0;
    bubble_.clear();
    bubbleLeft_ = 0;
    Refresh();
}

QRegion AgentCharacter::Shape() const
{
    QImage shape(size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        Draw(painter);
    }
    return QRegion(QBitmap::fromImage(shape.createAlphaMask()));
}

void AgentCharacter::Refresh()
{
    // The window takes the shape of what is drawn: without a compositor a translucent window shows black
    // where nothing is drawn, and a click beside the picture and the bubble reaches the window under them.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        setMask(Shape());
    update();
}

void AgentCharacter::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != frames_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    ++frame_;
    if (animationLeft_ > 0 && --animationLeft_ == 0)
        animation_.clear();
    if (bubbleLeft_ > 0 && --bubbleLeft_ == 0)
        bubble_.clear();
    Refresh();
}

void AgentCharacter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && Shape().contains(event->position().toPoint())) {
        pressed_ = event->position().toPoint();
        dragging_ = false;
    }
}

void AgentCharacter::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->globalPosition().toPoint() - *pressed_;
    if (!dragging_ && (at - pos()).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    move(at);
}

void AgentCharacter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool dragged = dragging_;
    pressed_.reset();
    dragging_ = false;
    if (dragged)
        dragged_ = pos();  // put there by the user: it stays there until the program ends
    else if (Shape().contains(event->position().toPoint()))
        Q_EMIT Click(name_);
}

void AgentCharacter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(painter);
}

void AgentCharacter::Draw(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    if (!bubble_.isEmpty())
        DrawBubble(p);

    const bool announcing = !animation_.isEmpty();
    const double bob = std::sin(frame_ * 0.35) * (announcing ? 5.0 : 2.0);
    p.save();
    p.translate(200, kHeight - 142 * scale_ + bob * scale_);
    p.scale(scale_, scale_);

    // Robe.
    QPainterPath robe;
    robe.moveTo(0, 40);
    robe.cubicTo(-30, 70, -45, 110, -52, 132);
    robe.lineTo(52, 132);
    robe.cubicTo(45, 110, 30, 70, 0, 40);
    p.setPen(QPen(look_.robe.darker(140), 2));
    p.setBrush(look_.robe);
    p.drawPath(robe);
    p.setPen(QPen(look_.trim, 3));
    p.drawLine(QPointF(-50, 128), QPointF(50, 128));

    // Arms: down at rest, raised while announcing.
    const double lift = announcing ? -38 + std::sin(frame_ * 0.9) * 8 : 0;
    p.setPen(QPen(look_.robe.darker(120), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-16, 62), QPointF(-40, 92 + lift));
    p.drawLine(QPointF(16, 62), QPointF(40, 92 + lift));
    p.setPen(Qt::NoPen);
    p.setBrush(look_.skin);
    p.drawEllipse(QPointF(-40, 92 + lift), 6, 6);
    p.drawEllipse(QPointF(40, 92 + lift), 6, 6);

    // Staff in the right hand, glowing while announcing.
    p.setPen(QPen(QColor(120, 80, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(44, 60 + lift), QPointF(44, 130 + lift * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(announcing ? QColor(255, 230, 120) : QColor(170, 210, 255));
    p.drawEllipse(QPointF(44, 56 + lift), announcing ? 8 : 6, announcing ? 8 : 6);
    if (announcing) {
        p.setBrush(look_.trim);
        for (int i = 0; i < 5; ++i) {
            const double a = frame_ * 0.5 + i * 1.26;
            p.drawEllipse(QPointF(44 + std::cos(a) * 18, 56 + lift + std::sin(a) * 18), 2.5, 2.5);
        }
    }

    // Face and beard.
    p.setBrush(look_.skin);
    p.setPen(QPen(look_.skin.darker(130), 1.5));
    p.drawEllipse(QPointF(0, 30), 17, 18);
    QPainterPath beard;
    beard.moveTo(-16, 32);
    beard.cubicTo(-18, 60, -6, 78, 0, 84);
    beard.cubicTo(6, 78, 18, 60, 16, 32);
    beard.cubicTo(8, 42, -8, 42, -16, 32);
    p.setBrush(look_.beard);
    p.setPen(QPen(look_.beard.darker(115), 1.5));
    p.drawPath(beard);

    // Eyes blink now and then; the mouth moves while the bubble speaks.
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    if (frame_ % 30 == 0) {
        p.drawLine(QPointF(-9, 26), QPointF(-4, 26));
        p.drawLine(QPointF(4, 26), QPointF(9, 26));
    } else {
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(-6.5, 26), 1.8, 2.2);
        p.drawEllipse(QPointF(6.5, 26), 1.8, 2.2);
    }
    p.setPen(QPen(QColor(150, 60, 60), 2));
    p.setBrush(QColor(150, 60, 60));
    const double mouth = (!bubble_.isEmpty() && frame_ % 2 == 0) ? 3.5 : 0.8;
    p.drawEllipse(QPointF(0, 40), 4, mouth);

    // Hat with its stars.
    QPainterPath hat;
    hat.moveTo(-26, 16);
    hat.lineTo(26, 16);
    hat.lineTo(8, -38);
    hat.quadTo(18, -52, 30, -50);
    hat.quadTo(10, -58, 0, -42);
    hat.closeSubpath();
    p.setPen(QPen(look_.robe.darker(150), 2));
    p.setBrush(look_.robe.darker(110));
    p.drawPath(hat);
    p.setPen(QPen(look_.trim, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-26, 15), QPointF(26, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(look_.trim);
    p.drawEllipse(QPointF(-6, -4), 3, 3);
    p.drawEllipse(QPointF(6, -18), 2.5, 2.5);
    p.drawEllipse(QPointF(-2, 6), 2, 2);
    p.restore();
}

QRect AgentCharacter::FigureArea(double scale)
{
    return QRectF(200 - 66 * scale, kHeight - 210 * scale, 134 * scale, 210 * scale).toAlignedRect();
}

QRect AgentCharacter::BubbleArea(double scale)
{
    return QRect(2, 2, 172, 114).translated(0, qRound(210 * (1 - scale)));
}

void AgentCharacter::DrawBubble(QPainter& p) const
{
    // The text keeps its size whatever the figure's: the bubble only moves down beside the head.
    p.save();
    p.translate(BubbleArea(scale_).topLeft() - QPoint(2, 2));
    QPainterPath bubble;
    bubble.addRoundedRect(kBubbleArea, 12, 12);
    QPainterPath tail;
    tail.moveTo(128, kBubbleArea.bottom() - 2);
    tail.lineTo(172, kBubbleArea.bottom() + 26);
    tail.lineTo(152, kBubbleArea.bottom() - 2);
    tail.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(QColor(255, 255, 225));
    p.drawPath(bubble.united(tail));
    QFont font = p.font();
    font.setPointSize(10);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(kBubbleArea.adjusted(10, 8, -10, -8), Qt::AlignCenter | Qt::TextWordWrap, bubble_);
    p.restore();
}

AgentControl::~AgentControl()
{
    for (AgentCharacter* character : std::as_const(characters_))
        delete character;
}

bool AgentControl::Load(const QString& name, const QString& file)
{
    QFile source(file);
    if (name.isEmpty() || !source.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QHash<QString, QString> keys;
    QTextStream in(&source);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            return false;
        keys.insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    // The file must be the named character's.
    if (keys.value(QStringLiteral("character")).compare(name, Qt::CaseInsensitive) != 0)
        return false;

    AgentCharacter::Look look;
    const auto colour = [&keys](const char* key, QColor& into) {
        const QColor c = QColor::fromString(keys.value(QString::fromLatin1(key)));
        if (c.isValid())
            into = c;
    };
    colour("robe", look.robe);
    colour("trim", look.trim);
    colour("skin", look.skin);
    colour("beard", look.beard);

    Unload(name);
    auto* character = new AgentCharacter(keys.value(QStringLiteral("character")), look);
    connect(character, &AgentCharacter::Click, this, &AgentControl::Click);
    characters_.insert(name.toLower(), character);
    return true;
}

AgentCharacter* AgentControl::Character(const QString& name) const
{
    return characters_.value(name.toLower(), nullptr);
}

void AgentControl::Unload(const QString& name)
{
    if (AgentCharacter* character = characters_.take(name.toLower())) {
        character->Hide();
        delete character;
    }
}

}  // namespace devices
