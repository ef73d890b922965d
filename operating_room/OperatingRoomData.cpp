#include "operating_room/OperatingRoomData.h"

#include "platform/db/Connection.h"

namespace operating_room::data {

QStringList ActiveORRooms(db::Connection& conn)
{
    QStringList rooms;
    db::Recordset rs = conn.Open(QStringLiteral("SELECT RoomName as [Room Name] FROM SCHEDULE..tbORRoom "
                                                "where ISNULL(STATUS,'Y') = 'Y' ORDER BY SORTORDER"));
    for (; !rs.Eof(); rs.MoveNext())
        rooms.append(rs.Text(QStringLiteral("Room Name")));
    return rooms;
}

db::Recordset SearchORStaff(db::Connection& conn, const QString& searchText)
{
    static const QString kSelect = QStringLiteral(
        "select DISTINCT employeeid AS CODE,isnull(lastname,'') + ', ' +isnull(firstname,'') + ' ' + isnull(middlename,'') AS [ER STAFF] "
        "from PASSWORD..tbpasswordmain AS tbpasswordmain where originaldepartment = '33'");
    if (searchText.isEmpty())
        return conn.Open(kSelect + QStringLiteral(" order by [ER STAFF]"));
    return conn.Open(kSelect + QStringLiteral("  and (lastname like ? or employeeid = ?) order by [ER STAFF]"),
                     {searchText.trimmed() + QLatin1Char('%'), searchText});
}

bool EmployeeExists(db::Connection& conn, const QString& employeeId)
{
    return !conn.Open(QStringLiteral("Select 1 from Password..tbPasswordMaster Where EmployeeID = ?"), {employeeId}).IsEmpty();
}

bool IsFixedRateItem(db::Connection& conn, const QString& sectionId, const QString& itemId)
{
    return !conn.Open(QStringLiteral("SELECT 1 FROM Build_File..tbCoOtherRevenue WHERE OtherSectionID = ? and OtherRevenueID = ? "
                                     "and isnull(FixRate,'') = 'Y'"),
                      {sectionId, itemId})
                .IsEmpty();
}

QVariant OperatingNumValue(const QString& operatingNum)
{
    bool whole = false;
    const qlonglong number = operatingNum.trimmed().toLongLong(&whole);
    return whole ? QVariant(number) : QVariant(operatingNum);
}

std::optional<QVariantMap> ReadOperationRow(db::Connection& conn, const QString& operatingNum, RowHeld held)
{
    db::Recordset rs = conn.Open(held == RowHeld::ForUpdate
                                     ? QStringLiteral("SELECT * FROM STATION..tbORMasterFile WITH (UPDLOCK, HOLDLOCK) WHERE OperatingNum = ?")
                                     : QStringLiteral("SELECT * FROM STATION..tbORMasterFile WHERE OperatingNum = ?"),
                                 {OperatingNumValue(operatingNum)});
    if (rs.IsEmpty())
        return std::nullopt;
    QVariantMap row;
    for (int i = 0; i < rs.FieldCount(); ++i)
        row.insert(rs.FieldName(i), rs.Value(i));
    return row;
}

db::Recordset OperatingProcedures(db::Connection& conn, const QString& hospNum, bool clinicalOperations)
{
    return conn.Call(clinicalOperations ? QStringLiteral("Station..Get_ClinicalOperations") : QStringLiteral("Station..sp_Get_Patient_PostedProcedure"),
                     {hospNum})
        .rows;
}

db::Recordset SavedOperation(db::Connection& conn, const QString& hospNum, const QString& idNum, const QString& operatingNum)
{
    return conn.Call(QStringLiteral("STATION..sp_Get_ORDiagnosis"), {hospNum, idNum, OperatingNumValue(operatingNum)}).rows;
}

int DeleteOperationRecord(db::Connection& conn, const QString& operatingNum)
{
    return conn.Execute(QStringLiteral("DELETE Station..tbORMasterFile WHERE OperatingNum = ?"), {OperatingNumValue(operatingNum)});
}

}  // namespace operating_room::data
