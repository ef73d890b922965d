#include "requests/entry/EntryGridLines.h"

#include "session/itemgrid/ItemGridModel.h"

namespace requests {

int EntryGridLines::Count() const
{
    return grid_.Rows() - 1;
}

QString EntryGridLines::Text(int row, int column) const
{
    return grid_.TextMatrix(row + 1, column);
}

bool EntryGridLines::IsEmpty() const
{
    return grid_.Rows() == 2 && grid_.TextMatrix(1, 1).isEmpty();
}

void EntryGridLines::Remove(int row)
{
    if (grid_.Rows() > 2)
        grid_.RemoveItem(row + 1);
    else
        grid_.BlankLine(row + 1, 1);
}

}  // namespace requests
