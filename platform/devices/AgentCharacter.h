#pragma once
#include <QBasicTimer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <optional>

// The animated assistant: a small frameless figure, drawn here, that stands in a corner, plays an
// animation, says a text in a speech bubble (and aloud where the workstation has a speech program),
// and reports a click on itself or its bubble. It never takes the keys, a click beside what it draws
// goes to the window under it, and the user can drag it elsewhere.
namespace devices {

class AgentCharacter : public QWidget {
    Q_OBJECT
public:
    // The look read from the character's file.
    struct Look {
        QColor robe{QStringLiteral("#3a3f9f")};
        QColor trim{QStringLiteral("#f2c94c")};
        QColor skin{QStringLiteral("#f1c7a0")};
        QColor beard{QStringLiteral("#f4f4f4")};
    };

    AgentCharacter(const QString& name, const Look& look);
    ~AgentCharacter() override;

    const QString& Name() const { return name_; }

    // The window the character stands in: its bottom right corner, or another spot of it or of the
    // screen where what it draws hides no control and nothing written of the window that has the keys,
    // outside that window where it leaves no room, and a smaller figure where the screen has no room for
    // the whole one. Once the user has dragged it, it stands where it was put.
    void SetAnchor(QWidget* window) { anchor_ = window; }

    void Show();
    void Hide();
    // Plays a named animation ("announce"); answers false for an animation the character lacks.
    bool Play(const QString& animation);
    // Says the text: always in the bubble, aloud when voice is on and a speech program is found.
    void Speak(const QString& text);
    // Ends the animation and the speech; the bubble closes.
    void Stop();

    QString Animation() const { return animation_; }
    QString BubbleText() const { return bubble_; }
    // Where the bubble is drawn while it speaks, in the character's own pixels; empty while it is silent.
    QRect Bubble() const { return bubble_.isEmpty() ? QRect() : BubbleArea(scale_); }

    // Whether Speak also uses the workstation's speech program (on unless turned off).
    static void SetVoiceEnabled(bool on);

Q_SIGNALS:
    void Click(const QString& characterName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void Draw(QPainter& painter) const;
    // Where the figure can be drawn at a size (1 the full size), raised arms, staff and sparkles included:
    // it stands on the bottom of the picture, at the same place whatever its size.
    static QRect FigureArea(double scale);
    // The bubble with its tail, beside the figure's head at that size.
    static QRect BubbleArea(double scale);
    // What is drawn now, the figure and its bubble: the part of the window that takes clicks.
    QRegion Shape() const;
    void DrawBubble(QPainter& painter) const;
    // The widget of the program that has the keys, or had them last and still shows; none without one.
    QWidget* KeysHolder() const;
    // What the program's windows show, on the screen, cut into blocks: a block is marked where a control
    // stands or something is written (a caption, a list's cells, the writing on a drawn page), and the
    // marks are summed so that any area's count is read at once.
    class Cover {
    public:
        explicit Cover(const QRect& bounds);
        void Mark(const QRect& area);
        // Marks the blocks of a drawn page (a report's pages) where what is drawn is not of one colour.
        void MarkWritten(const QImage& drawn, const QPoint& topLeft);
        // Once everything is marked: sums the marks for In.
        void Sum();
        // How many marked blocks the area touches.
        int In(const QRect& area) const;

    private:
        QRect bounds_;
        int columns_ = 0;
        int rows_ = 0;
        QList<char> marks_;
        QList<int> sums_;  // (columns + 1) x (rows + 1): marked blocks above and left of each corner
    };
    struct Controls {
        explicit Controls(const QRect& bounds) : work(bounds), others(bounds) {}
        Cover work;           // of the window the user works in: never to be covered where it can be helped
        Cover others;         // of the program's other windows on show
        QList<QRect> lists;   // the lists and drawn pages, whole: the least of them covered, the better
    };
    // The window the user works in: the dialog or window with the keys, or the child window of the main
    // window; none when there is none.
    QWidget* KeysWindow() const;
    // Marks what the windows show, those of working (the window with the keys) apart.
    void MarkControls(Controls& controls, const QWidget* working) const;
    void Place();
    // Places it again once the program is idle: after the window that opened or took the keys is filled.
    void PlaceWhenIdle();
    // Belongs to the modal window on show, if any, so that it takes clicks (a drag) while that window is open.
    void FollowModalWindow();
    void Refresh();

    QString name_;
    Look look_;
    QPointer<QWidget> anchor_;
    QList<QPointer<QWidget>> keys_;  // the program's widgets that had the keys last, the newest last
    bool placeWhenIdle_ = false;
    bool lentToModal_ = false;
    QPointer<QWindow> ownTransientParent_;  // its own, while it belongs to a modal window
    std::optional<QPoint> pressed_;  // where the left button went down on the picture, while it is down
    bool dragging_ = false;
    std::optional<QPoint> dragged_;  // where the user put it: it stands there from then on
    // The figure's size: smaller where the window the user works in leaves no room for the whole figure.
    double scale_ = 1.0;
    QBasicTimer frames_;
    int frame_ = 0;
    QString animation_;
    int animationLeft_ = 0;
    QString bubble_;
    int bubbleLeft_ = 0;
};

// The control that holds the loaded characters by name (any letter case) and passes on their clicks.
class AgentControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~AgentControl() override;

    // Loads the character from its file; false on any error (missing file, unreadable, no name).
    bool Load(const QString& name, const QString& file);
    AgentCharacter* Character(const QString& name) const;
    void Unload(const QString& name);

Q_SIGNALS:
    void Click(const QString& characterName);

private:
    QHash<QString, AgentCharacter*> characters_;
};

}  // namespace devices
