#pragma once

// The windows that show one visit's data as it stood when they opened: after a save or a revocation
// changes the visit, they are closed so that nobody goes on working from what is no longer stored.
namespace session {

// Closes each of them that is open (a window of its own or in a frame of the main window's area), in the
// list's order (chart, charges, cash assessment, receivables); one not open is passed over.
void CloseVisitWindows();

}  // namespace session
