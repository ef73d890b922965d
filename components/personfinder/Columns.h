#pragma once
#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

namespace PersonFinder {

// The select list of one of the component's own statements, as written ("alias.Name" or "Name"). A column's
// position is found from its name when compiling, so a row is read by position: a load reads some hundred
// values, and looking each one's name up again on every read cost more than the reading.
template <std::size_t N>
struct ColumnList {
    std::array<std::string_view, N> columns;

    // The position of the column of that name (without its alias); a name not in the list does not compile.
    consteval int operator[](std::string_view name) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            std::string_view column = columns[i];
            if (const auto dot = column.find('.'); dot != std::string_view::npos)
                column = column.substr(dot + 1);
            if (column == name)
                return int(i);
        }
        throw "no such column";
    }

    // "a, b, c": the list for the statement's SELECT.
    QString SelectList() const
    {
        QString list;
        for (std::size_t i = 0; i < N; ++i) {
            if (i > 0)
                list += QStringLiteral(", ");
            list += QLatin1String(columns[i].data(), qsizetype(columns[i].size()));
        }
        return list;
    }
};

template <class... Names>
consteval ColumnList<sizeof...(Names)> Columns(Names... names)
{
    return {{std::string_view(names)...}};
}

}  // namespace PersonFinder
