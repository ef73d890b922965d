#pragma once
#include <functional>

class QTableView;
class QWidget;

// A list grid's columns sized to what they show: the heading and the texts of the first rows (a screenful
// and more), never every row of a long list.
namespace modGlobals {

// Widens each of the columns given that is too narrow for its heading or the texts of its first rows;
// hidden columns and columns laid out with no width stay so.
void WidenToContents(QTableView& grid, int firstColumn, int columns);

// Sets every shown column to the width of its heading or the widest text of its first rows, narrower or
// wider than it was.
void FitToContents(QTableView& grid);

// Keeps the grid's other shown columns whole within its width: the column given keeps the width it has now
// where the grid has room, and gives up what the others lack, down to its heading's width.
void GiveWayToOtherColumns(QTableView& grid, int column);

// Runs `sized` whenever the widget is shown or takes a new size, for as long as it lives: a grid whose columns
// are shares of its width has its width only once the layout has placed it.
void WhenSized(QWidget& widget, std::function<void()> sized);

}  // namespace modGlobals
