#include "patients/list/PatientListModel.h"

#include <QDateTime>
#include <QFont>

#include "platform/db/Recordset.h"
#include "session/shared/TextHelpers.h"

namespace patients {

QString ListDateText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
    return modGlobals::ListDateShown(db::Recordset::ToText(value));
}

void PatientListModel::Clear(const QStringList& headings)
{
    beginResetModel();
    headings_ = headings;
    rows_.clear();
    looks_.clear();
    endResetModel();
}

void PatientListModel::Bind(const db::Recordset& rows)
{
    beginResetModel();
    headings_ = QStringList{QString()} + rows.Columns();
    while (headings_.size() < col::Count)
        headings_ << QString();
    rows_ = rows.Rows();
    looks_.clear();
    endResetModel();
}

void PatientListModel::Colour(const ListOptions& options, const QSet<QString>& separateClaimVisits)
{
    std::vector<RowLook> looks;
    looks.reserve(rows_.size());
    for (int r = 1; r <= DataRows(); ++r) {
        const RowFields fields{RawField(r, col::BillingDate), RawField(r, col::CashBasis), RawField(r, col::Clearance),
                               RawField(r, col::Pending), columnCount()};
        const bool separateClaim = options.multiDiagnosis && separateClaimVisits.contains(RawField(r, col::IdNum).trimmed());
        looks.push_back(LookOfRow(r, fields, options, separateClaim));
    }
    looks_ = std::move(looks);
    if (!rows_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(DataRows() - 1, columnCount() - 1));
}

QString PatientListModel::RawField(int row, int column) const
{
    const QVariantList& fields = rows_[row - 1];
    return column >= 1 && column <= fields.size() ? db::Recordset::ToText(fields[column - 1]) : QString();
}

QString PatientListModel::Field(int row, int column) const
{
    if (row < 1 || row > DataRows() || column <= col::Marker)
        return {};
    if (column == col::CashBasis && row <= int(looks_.size()) && looks_[row - 1].billed)
        return QStringLiteral("0");
    const QVariantList& fields = rows_[row - 1];
    if (column > fields.size())
        return {};
    const QVariant& value = fields[column - 1];
    return column < col::Count && Columns()[column].isDate ? ListDateText(value) : db::Recordset::ToText(value);
}

QString PatientListModel::TextMatrix(int row, int column) const
{
    if (row == 0)
        return headings_.value(column);
    if (column == col::Marker)
        return Look(row).pendingMark ? QStringLiteral("+") : QString();
    return Field(row, column);
}

RowLook PatientListModel::Look(int row) const
{
    return row >= 1 && row <= int(looks_.size()) ? looks_[row - 1] : RowLook{};
}

int PatientListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : GridRows() - 1;
}

int PatientListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(headings_.size());
}

QVariant PatientListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return TextMatrix(row, column);
    case Qt::ForegroundRole: {
        const QColor text = column == col::Marker ? colour::Marker : Look(row).text;
        return text.isValid() ? QVariant(text) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor background = Look(row).background;
        return background.isValid() ? QVariant(background) : QVariant();
    }
    case Qt::FontRole: {
        const RowLook look = Look(row);
        if (column == col::Marker && look.pendingMark) {
            QFont font;
            font.setPointSize(12);
            return font;
        }
        if (look.bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    }
    case Qt::TextAlignmentRole:
        return column == col::Marker ? QVariant(Qt::AlignLeft | Qt::AlignBottom) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant PatientListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headings_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace patients
