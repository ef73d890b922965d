#pragma once
#include <QString>

class QWidget;

// The windows open on one visit, the one place that knows them: after a save or a revocation changes the
// visit, they are closed so that nobody goes on working from what is no longer stored; after this program
// has loaded the visit's values again (the chart's header load: on opening, F5, after the profile's save,
// a room transfer or the doctors' save), each is handed the values as they now stand, so that it prices,
// proposes, checks and saves with them.
namespace session {

struct PatientHeader;

// What such a window tells the program-made close, and how it takes its visit's values anew.
class VisitWindow {
public:
    // The visit (IdNum) the window shows; empty while it shows none.
    virtual QString ShownVisit() const = 0;
    // Closes the window without a question, and unloads it.
    virtual void CloseForVisitChange() = 0;
    // The visit's header and stay as just loaded again: the window works from them from now on. A window
    // that keeps none of them needs no more than this.
    virtual void TakeVisitValues(const PatientHeader&) {}

protected:
    ~VisitWindow() = default;
};

// Closes, without a question, each open window that shows the visit (a window of its own or in a frame of
// the main window's area), in the list's order (chart, charges, cash assessment, receivables). A window of
// another visit stays open with what is typed in it; one not open is passed over.
void CloseVisitWindows(const QString& idNum);

// Hands the header and stay just loaded for a visit to each other window open on that visit (`from`, the
// window that loaded them, is passed over), and to the pick when the pick is that visit. A window of another
// visit, and the pick of another, take nothing.
void HandOnVisitValues(const PatientHeader& header, const VisitWindow* from);

// Closes the window through its frame in the main window's area when it has one, else itself.
void CloseWindowOrFrame(QWidget& window);

}  // namespace session
