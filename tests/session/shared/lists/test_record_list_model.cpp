// A list's rows shown through a model over the query's result: the fields each column shows, in the
// column's own form, the blank rows after them, and a new load in place of the last.
#include <QColor>
#include <algorithm>

#include "platform/db/Recordset.h"
#include "session/shared/lists/RecordListModel.h"
#include "tests/support/ErTest.h"

namespace {

using session::RecordListModel;

QString Bracketed(const QString& stored)
{
    return u'[' + stored + u']';
}

// A value's type and text, as a column that shows the field's value sees it.
QString Typed(const QVariant& value)
{
    return QString::fromLatin1(value.metaType().name() ? value.metaType().name() : "none") + u':' + value.toString();
}

db::Recordset Visits(int count)
{
    QList<QVariantList> rows;
    for (int row = 0; row < count; ++row)
        rows.append({QStringLiteral("26%1B").arg(row), QVariant(), QStringLiteral("REYES, ANA %1").arg(row)});
    return db::Recordset({QStringLiteral("IDNum"), QStringLiteral("Remarks"), QStringLiteral("Patient")}, rows);
}

TEST(RecordListModel, ShowsEachColumnsFieldInItsFormWithBlankRowsAfter)
{
    // Fields by name in another order and letter case, a blank column, a field the rows lack.
    RecordListModel list({{QString(), QString()},
                          {"Name", "PATIENT"},
                          {"Visit", "IDNum", &Bracketed},
                          {"Remarks", "Remarks"},
                          {"Missing", "NoSuchField"}});
    list.Bind(Visits(3), 2);
    ASSERT_EQ(list.rowCount(), 5);
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.DataRows(), 3);
    EXPECT_EQ(list.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Visit");
    struct Cell {
        int row;
        int column;
        const char* shown;
        const char* stored;
    };
    const std::vector<Cell> cells = {
        {2, 1, "REYES, ANA 2", "REYES, ANA 2"},
        {0, 2, "[260B]", "260B"},
        {1, 3, "", ""},  // NULL
        {1, 4, "", ""},  // a field the rows lack
        {0, 0, "", ""},  // the blank column
        {3, 1, "", ""},  // a blank row after the data
        {9, 1, "", ""},  // past every row
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(std::to_string(cell.row) + "," + std::to_string(cell.column));
        EXPECT_EQ(list.Text(cell.row, cell.column), QLatin1String(cell.shown));
        EXPECT_EQ(list.Stored(cell.row, cell.column), QLatin1String(cell.stored));
    }
    EXPECT_EQ(list.data(list.index(0, 2), Qt::DisplayRole).toString(), "[260B]");
    EXPECT_FALSE(list.data(list.index(0, 2), Qt::EditRole).isValid());
    EXPECT_FALSE(list.flags(list.index(0, 1)) & Qt::ItemIsEditable);
}

// A new load replaces the rows and columns at once, and the views hear of it as one reset.
TEST(RecordListModel, ANewLoadReplacesTheLastInOneReset)
{
    RecordListModel list(QList<RecordListModel::Column>{{"Visit", "IDNum"}});
    list.Bind(Visits(1000), 0);
    int resets = 0;
    int rowChanges = 0;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved, [&] { ++rowChanges; });
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, [&] { ++rowChanges; });
    list.Bind({{"Name", "Patient"}, {"Visit", "IDNum"}}, Visits(2), 1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(rowChanges, 0);
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.Text(1, 0), "REYES, ANA 1");
    EXPECT_EQ(list.Text(999, 1), "");
    list.Bind(db::Recordset(), 1);  // the columns kept, no rows
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
    EXPECT_EQ(list.Text(0, 0), "");
}

// A row's text colour comes from the row itself when the grid asks for it: a new load colours its own rows
// by their data, the blank rows after them have none, and the views hear of a colour rule set.
TEST(RecordListModel, ColoursEachRowFromItsOwnData)
{
    RecordListModel list(QList<RecordListModel::Column>{{"Visit", "IDNum"}, {"Name", "Patient"}});
    list.Bind(Visits(3), 1);
    const auto colour = [&](int row) { return list.data(list.index(row, 1), Qt::ForegroundRole).value<QColor>(); };
    EXPECT_FALSE(colour(0).isValid());  // no rule: the grid's own colour
    QList<int> changedRoles;
    QObject::connect(&list, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex&, const QModelIndex&, const QList<int>& roles) { changedRoles = roles; });
    const QColor red(255, 0, 0);
    list.SetRowColour([red](const RecordListModel& rows, int row) {
        return rows.Text(row, 0) == QLatin1String("261B") ? red : QColor();
    });
    EXPECT_EQ(changedRoles, QList<int>{Qt::ForegroundRole});
    EXPECT_FALSE(colour(0).isValid());
    EXPECT_EQ(colour(1), red);
    EXPECT_EQ(list.data(list.index(1, 0), Qt::ForegroundRole).value<QColor>(), red);  // the whole row
    EXPECT_FALSE(colour(3).isValid());  // the blank row after the data
    EXPECT_EQ(list.Colour(1), red);
    EXPECT_FALSE(list.Colour(3).isValid());

    // Rows loaded again in another order keep their colours by their data, not by their place.
    QList<QVariantList> reversed = Visits(3).Rows();
    std::reverse(reversed.begin(), reversed.end());
    list.Bind(db::Recordset({QStringLiteral("IDNum"), QStringLiteral("Remarks"), QStringLiteral("Patient")}, reversed), 0);
    EXPECT_EQ(colour(1), red);
    EXPECT_EQ(list.Text(1, 0), "261B");
    EXPECT_FALSE(colour(0).isValid());
    EXPECT_FALSE(colour(2).isValid());
    list.SetRowColour({});
    EXPECT_FALSE(colour(1).isValid());
}

// A result shown as it comes: its fields after the marker column in their order, headed by their names;
// the marker and a column laid out beyond the fields keep their headings.
TEST(RecordListModel, ResultColumnsPutTheFieldsInOrderAfterTheMarker)
{
    const QList<RecordListModel::Column> laidOut = {{"#", QString()}, {"Visit", QString()}, {"Name", QString()}, {"Remarks", QString()},
                                                    {"Room", QString()}, {"Extra", QString()}};
    RecordListModel list(RecordListModel::ResultColumns(laidOut, Visits(2), 1));
    list.Bind(Visits(2), 0);
    QStringList headings;
    for (int column = 0; column < list.columnCount(); ++column)
        headings << list.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headings, (QStringList{"#", "IDNum", "Remarks", "Patient", "Room", "Extra"}));
    EXPECT_EQ(list.Text(1, 3), "REYES, ANA 1");
    EXPECT_EQ(list.Text(1, 0), "");
    EXPECT_EQ(list.Text(1, 4), "");
    // A grid laid out narrower than the result takes every field.
    EXPECT_EQ(RecordListModel::ResultColumns({}, Visits(1), 1).size(), 4);
}

// A cell typed over shows what was typed, in place of the field and of the column's form, on a data row or
// a blank one; blank rows added come after the rest; a new load drops what was typed.
TEST(RecordListModel, TypedCellsAndAddedRowsLastUntilTheNextLoad)
{
    RecordListModel list({{"Visit", "IDNum", &Bracketed}, {"Name", "Patient"}});
    list.Bind(Visits(2), 1);
    QList<QModelIndex> changed;
    int inserted = 0;
    QObject::connect(&list, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex&) { changed << from; });
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    list.SetText(0, 0, "TYPED");
    list.SetText(1, 1, "");   // a field emptied
    list.SetText(2, 1, "NEW");  // the blank row
    list.SetText(3, 0, "PAST THE ROWS");
    list.SetText(0, 2, "PAST THE COLUMNS");
    EXPECT_EQ(changed, (QList<QModelIndex>{list.index(0, 0), list.index(1, 1), list.index(2, 1)}));
    EXPECT_TRUE(list.AnyTyped());
    list.AddEmptyRows(2);
    list.AddEmptyRows(0);
    EXPECT_EQ(inserted, 2);
    ASSERT_EQ(list.rowCount(), 5);
    list.SetText(4, 1, "LAST");
    QStringList shown;
    for (int row = 0; row < list.rowCount(); ++row)
        shown << list.data(list.index(row, 0), Qt::DisplayRole).toString() + u'/' + list.Text(row, 1);
    EXPECT_EQ(shown, (QStringList{"TYPED/REYES, ANA 0", "[261B]/", "[]/NEW", "[]/", "[]/LAST"}));  // a blank row in the form too
    EXPECT_EQ(list.Stored(0, 0), "TYPED");
    EXPECT_EQ(list.DataRows(), 2);

    list.Bind(Visits(2), 0);
    EXPECT_FALSE(list.AnyTyped());
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.Text(0, 0), "[260B]");
    EXPECT_EQ(list.Text(1, 1), "REYES, ANA 1");
}

// A column in a form of the field's value gets the value as read, number or text, not its text; a blank row
// and a typed cell as for any other form.
TEST(RecordListModel, AColumnsFormFromTheFieldsValue)
{
    RecordListModel list({{"Amount", "Amount", nullptr, &Typed}, {"Visit", "IDNum", nullptr, &Typed}});
    list.Bind(db::Recordset({QStringLiteral("IDNum"), QStringLiteral("Amount")}, {{QStringLiteral("260B"), 7000.5}, {QStringLiteral("261B"), QVariant()}}), 1);
    list.SetText(1, 1, "TYPED");
    QStringList shown;
    for (int row = 0; row < list.rowCount(); ++row)
        shown << list.Text(row, 0) + u'/' + list.data(list.index(row, 1), Qt::DisplayRole).toString();
    EXPECT_EQ(shown, (QStringList{"double:7000.5/QString:260B", "none:/TYPED", "none:/none:"}));
    EXPECT_EQ(list.Stored(0, 0), "7000.5");
}

}  // namespace
