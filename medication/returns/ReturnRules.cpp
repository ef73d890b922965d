#include "medication/returns/ReturnRules.h"

#include <QLocale>
#include <cmath>

#include "session/itemgrid/ItemGridModel.h"
#include "session/shared/TextHelpers.h"

namespace medication::returns {

QString FormatPattern(double value, const QString& pattern)
{
    const int point = pattern.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? pattern : pattern.left(point);
    const QString fraction = point < 0 ? QString() : pattern.mid(point + 1);
    const int minWhole = int(whole.count(QLatin1Char('0')));
    const int maxFraction = int(fraction.size());
    const int minFraction = int(fraction.count(QLatin1Char('0')));
    const bool grouped = whole.contains(QLatin1Char(','));

    // Halves go away from zero, as the display formats round.
    const double scale = std::pow(10.0, maxFraction);
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    QString digits = QString::number(rounded, 'f', maxFraction);
    QString integral = maxFraction > 0 ? digits.section(QLatin1Char('.'), 0, 0) : digits;
    QString decimals = maxFraction > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
    while (decimals.size() > minFraction && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (integral == QLatin1String("0") && minWhole == 0)
        integral.clear();
    while (integral.size() < minWhole)
        integral.prepend(QLatin1Char('0'));
    if (grouped && integral.size() > 3)
        for (int at = int(integral.size()) - 3; at > 0; at -= 3)
            integral.insert(at, QLatin1Char(','));
    QString text = integral;
    if (point >= 0)
        text += QLatin1Char('.') + decimals;
    const bool negative = value < 0 && rounded > 0;
    return negative ? QLatin1Char('-') + text : text;
}

double CellValue(const itemgrid::ItemGridModel& grid, int row, int column)
{
    return modGlobals::LeadingNumber(grid.TextMatrix(row, column));
}

bool IsEmptyRow(const itemgrid::ItemGridModel& grid, int row)
{
    for (int column = Code; column < ColumnCount; ++column)
        if (!grid.TextMatrix(row, column).trimmed().isEmpty())
            return false;
    return true;
}

bool CompleteRow(const itemgrid::ItemGridModel& grid, int row)
{
    return CellValue(grid, row, QtyReturned) > 0 && CellValue(grid, row, Amount) > 0 &&
           !grid.TextMatrix(row, Code).trimmed().isEmpty() && !grid.TextMatrix(row, ChargeSlip).trimmed().isEmpty();
}

bool HasQualifiedRows(const itemgrid::ItemGridModel& grid)
{
    for (int row = 1; row < grid.Rows(); ++row)
        if (CompleteRow(grid, row))
            return true;
    return false;
}

QString TotalAmount(const itemgrid::ItemGridModel& grid)
{
    double total = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        total += CellValue(grid, row, Amount);
    return FormatPattern(total, QStringLiteral("###0.00"));
}

int FindItemRow(const itemgrid::ItemGridModel& grid, const QString& code, const QString& chargeSlip)
{
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, ChargeSlip).trimmed() == chargeSlip.trimmed() && grid.TextMatrix(row, Code).trimmed() == code.trimmed())
            return row;
    return 0;
}

bool IsEditable(int column)
{
    return column == Code || column == QtyReturned || column == Remarks;
}

Cell MoveFrom(Cell from, int key)
{
    Cell to = from;
    switch (key) {
    case Qt::Key_Home:
        for (int column = from.column - 1; column >= Code; --column)
            if (IsEditable(column)) {
                to.column = column;
                break;
            }
        break;
    case Qt::Key_End:
        if (from.column < QtyReturned) {
            for (int column = from.column + 1; column <= QtyReturned; ++column)
                if (IsEditable(column)) {
                    to.column = column;
                    break;
                }
        } else {
            to = {qMin(from.row + 1, kLines), Code};
        }
        break;
    case Qt::Key_Up:
        to.row = qMax(1, from.row - 1);
        break;
    case Qt::Key_Down:
        to.row = qMin(kLines, from.row + 1);
        break;
    default:
        break;
    }
    return to;
}

}  // namespace medication::returns
