#include "er_record/discharge/DischargeNoticeModel.h"

#include "session/checks/ValueConversions.h"

namespace er_record {

namespace {
const QStringList kHeadings = {QStringLiteral("Patient"), QStringLiteral("Room"), QStringLiteral("Adm. #"),
                               QStringLiteral("Discharge Nurse"), QStringLiteral("Notice Time")};
const char* const kFields[] = {"PatientName", "RoomID", "IdNum", "DischargeNurse", "Noticedate"};
constexpr int kNoticeTime = 4;
}  // namespace

DischargeNoticeModel::DischargeNoticeModel(QIcon open, QIcon clear, QObject* parent)
    : QAbstractTableModel(parent), open_(std::move(open)), clear_(std::move(clear))
{
}

void DischargeNoticeModel::Reset(const db::Recordset& rows)
{
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

QString DischargeNoticeModel::Text(int row, int column) const
{
    if (row < 0 || row >= rows_.RecordCount() || column < 0 || column >= int(kHeadings.size()))
        return {};
    rows_.Move(row);
    const QString field = QLatin1String(kFields[column]);
    if (column == kNoticeTime)
        return modGlobals::checks::RegionalDateTime(rows_.Value(field));
    return rows_.Text(field);
}

QString DischargeNoticeModel::IconKey(int row) const
{
    if (row < 0 || row >= rows_.RecordCount())
        return {};
    rows_.Move(row);
    return rows_.IsNull(QStringLiteral("ClearDate")) ? QStringLiteral("open") : QStringLiteral("clear");
}

int DischargeNoticeModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.RecordCount(); }
int DischargeNoticeModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(kHeadings.size()); }

QVariant DischargeNoticeModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::DecorationRole && index.column() == 0)
        return IconKey(index.row()) == QLatin1String("open") ? open_ : clear_;
    return {};
}

QVariant DischargeNoticeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(kHeadings.size()))
        return kHeadings[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace er_record
