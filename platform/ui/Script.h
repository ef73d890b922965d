#pragma once
#include <QDialog>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

#include "platform/ui/MsgBox.h"

// The test stand-in for the user: while a Script lives, message boxes are recorded and answered
// from its queue, and modal windows are handed to the handlers it was given. Nothing blocks.
namespace ui {

struct BoxRecord {
    Icon icon;
    Buttons buttons;
    QString title;
    QString text;
    Button answer;
};

class Script {
public:
    using ModalHandler = std::function<void(QDialog&)>;
    using FailureSink = std::function<void(const QString&)>;

    // Installs itself as the current script; the previous one (or none) comes back when it dies.
    explicit Script(FailureSink onUnscripted);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // The answer for the next box.
    void Answer(Button button);
    // The handler for the next run of the named window (one run each, in order).
    void OnModal(const QString& windowName, ModalHandler handler);
    // Runs for every box while it is shown, before its answer is given: what holds while a box waits.
    void WatchBoxes(std::function<void(const BoxRecord&)> watcher) { boxWatcher_ = std::move(watcher); }
    // Runs for every modal window as its run starts, before its handler (scripted or not): a look at each.
    void WatchModals(ModalHandler watcher) { modalWatcher_ = std::move(watcher); }

    const QList<BoxRecord>& Boxes() const { return boxes_; }
    const QStringList& ModalsRun() const { return modals_; }
    int PendingAnswers() const { return int(answers_.size()); }
    QStringList PendingModals() const;
    // Forgets the answers and handlers not used yet: what a step that ended early was scripted for.
    void DropPending()
    {
        answers_.clear();
        handlers_.clear();
    }

    static Script* Current();

    // Called by MsgBox and RunModal.
    Button HandleBox(Icon icon, Buttons buttons, const QString& title, const QString& text);
    int HandleModal(QDialog& window);

private:
    FailureSink onUnscripted_;
    Script* previous_;
    QQueue<Button> answers_;
    QHash<QString, QQueue<ModalHandler>> handlers_;
    QList<BoxRecord> boxes_;
    std::function<void(const BoxRecord&)> boxWatcher_;
    ModalHandler modalWatcher_;
    QStringList modals_;
};

}  // namespace ui
