#include "platform/server/Procedures.h"

namespace server {

namespace {

// The columns of STATION..tbORMasterFile that the record's save takes, in the order of its 47 arguments;
// the 31st is the operating number itself.
const char* const kSavedColumns[] = {
    "HospNum", "IDNUM", "TransDate", "USERID", "SurgeonID1", "SurgeonID2", "SurgeonID3", "SnurseID1", "SnurseID2", "CnurseID1",
    "CnurseID2", "AnestheID", "Anesthesia", "OperationDate", "OperationTime1", "OperationTime2", "ProcedureID", "Category", "SC",
    "prod", "psod", "procnd", "psoc", "meds", "drains", "PF", "ot", "PatientType", "StationID", "REFNUM", nullptr, "OperationTime",
    "AnesthesiaTime", "AROD", "Remarks", "PHICCODE", "PatientIn", "PatientOut", "ORNumber", "Opfindings", "Anesth1", "Anesth2",
    "Nurse3", "CNOthers", "SNOthers", "Unit", "OtherSurgeons"};
constexpr int kOperatingNum = 30;

QStringList SaveParams()
{
    QStringList params;
    for (const char* column : kSavedColumns)
        params << QLatin1Char('@') + (column ? QLatin1String(column) : QLatin1String("OperatingNum"));
    return params;
}

// (the 47 values): operating number 0 adds a record under a new number; any other number rewrites the
// values of that record, leaving the columns written after the call as they are. Returns nothing.
void SaveORDiagnosis(db::ProcContext& ctx)
{
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < int(std::size(kSavedColumns)); ++i) {
        if (i == kOperatingNum)
            continue;
        columns << QLatin1String(kSavedColumns[i]);
        values << ctx.Text(i);
    }
    const int operatingNum = IntArg(ctx, kOperatingNum);
    if (operatingNum == 0) {
        ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbORMasterFile (%1) VALUES (%2)")
                             .arg(columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                         values);
        return;
    }
    ctx.conn.Execute(QStringLiteral("UPDATE STATION..tbORMasterFile SET %1 = ? WHERE OperatingNum = ?").arg(columns.join(QStringLiteral(" = ?, "))),
                     values + QVariantList{operatingNum});
}

}  // namespace

void AddOperatingRoomProcedures(db::ProcedureRegistry& registry)
{
    registry.Add(QStringLiteral("STATION..sp_Save_ORDiagnosis"), SaveParams(), SaveORDiagnosis);
}

}  // namespace server
