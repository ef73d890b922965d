#pragma once
#include <QString>

class QWidget;

// The windows that show one visit's data as it stood when they opened: after a save or a revocation
// changes the visit, they are closed so that nobody goes on working from what is no longer stored.
namespace session {

// What such a window tells the program-made close.
class VisitWindow {
public:
    // The visit (IdNum) the window shows; empty while it shows none.
    virtual QString ShownVisit() const = 0;
    // Closes the window without a question, and unloads it.
    virtual void CloseForVisitChange() = 0;

protected:
    ~VisitWindow() = default;
};

// Closes, without a question, each open window that shows the visit (a window of its own or in a frame of
// the main window's area), in the list's order (chart, charges, cash assessment, receivables). A window of
// another visit stays open with what is typed in it; one not open is passed over.
void CloseVisitWindows(const QString& idNum);

// Closes the window through its frame in the main window's area when it has one, else itself.
void CloseWindowOrFrame(QWidget& window);

}  // namespace session
