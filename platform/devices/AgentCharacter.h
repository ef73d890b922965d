#pragma once
#include <QBasicTimer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The animated assistant: a small frameless figure, drawn here, that stands in a corner, plays an
// animation, says a text in a speech bubble (and aloud where the workstation has a speech program),
// and reports a click on itself or its bubble. It never takes the keys, and a click beside what it draws
// goes to the window under it.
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
    // screen where the character hides no control and leaves the window that has the keys uncovered.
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

    // Whether Speak also uses the workstation's speech program (on unless turned off).
    static void SetVoiceEnabled(bool on);

Q_SIGNALS:
    void Click(const QString& characterName);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void Draw(QPainter& painter) const;
    // What is drawn now, the figure and its bubble: the part of the window that takes clicks.
    QRegion Shape() const;
    void DrawBubble(QPainter& painter) const;
    // The widget of the program that has the keys, or had them last and still shows; none without one.
    QWidget* KeysHolder() const;
    // Where the window of that widget stands on the screen: a dialog or window, or the child window
    // inside the main window; empty when there is none.
    QRect KeysArea() const;
    // Where a drawn page (a report's pages) has something written: the screen cut into blocks, a block
    // marked where what is drawn there is not of one colour, and the marks summed for quick counts.
    class WrittenBlocks {
    public:
        void Add(const QImage& drawn, const QPoint& topLeft);
        // How many written blocks the screen area holds.
        int In(const QRect& area) const;

    private:
        struct Page {
            QPoint topLeft;
            QList<int> sums;  // (columns + 1) x (rows + 1): written blocks above and left of each corner
            int columns = 0;
            int rows = 0;
        };
        QList<Page> pages_;
    };
    struct Controls {
        QList<QRect> fields;  // boxes, captions, buttons, tabs
        QList<QRect> lists;
        WrittenBlocks written;
    };
    Controls ControlAreas() const;
    void Place();
    void Refresh();

    QString name_;
    Look look_;
    QPointer<QWidget> anchor_;
    QList<QPointer<QWidget>> keys_;  // the program's widgets that had the keys last, the newest last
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
