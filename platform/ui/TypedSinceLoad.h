#pragma once
#include <QStringList>
#include <functional>

class QString;
class QWidget;

// What a part of a window (a tab, a page, a group of boxes) held when it was last loaded from the store, and
// whether the nurse has typed into it since. A part that reloads on its own (each time its tab is chosen, on
// a change of date) reloads only while nothing is typed in it, or asks first; what was typed is never
// replaced without a word.
namespace ui {

// What the part's boxes, ticks and grids hold, control by control, in a fixed order: two readings differ
// when something in them was changed in between. A grid is read as its model and the count of the changes
// that model has seen since it was first read (rows, columns, shown texts and ticks), not cell by cell: an
// edit to a grid counts even where it put back what was there.
QStringList HeldContents(QWidget& part);

// The part holds now what was loaded (a load, or a save, ended).
void MarkLoaded(QWidget& part);
// True when something in the part was changed since it was last marked loaded; false for a part never marked.
bool TypedSinceLoad(QWidget& part);
// Runs a change the program makes to a loaded part (a value shown again from the store, not typed): a part
// with nothing typed counts the change as loaded; typed work stays typed work.
void ChangeAsLoaded(QWidget& part, const std::function<void()>& change);

// Before a reload that would drop typed work: true when nothing is typed, or the nurse answered Yes to the
// question ("Are you sure ...?", in the window's own words); false leaves everything as it stands.
bool MayDropTypedWork(bool typed, const QString& question);

}  // namespace ui
