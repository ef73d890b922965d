// The heart station's record of the ER procedures charged in Post Charges.
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (HospNum, IdNum, item, amount, date, requesting doctor, user, slip, quantity, patient type): one line.
void InsertCardioMasterfile(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO STATION..tbERCardioMasterfile (HospNum, IDNum, ItemID, Amount, TransDate, DoctorID, "
                                    "UserID, RefNum, Quantity, PatientType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2), ctx.Number(3), DateArg(ctx, 4), TextArg(ctx, 5),
                      TextArg(ctx, 6), TextArg(ctx, 7), ctx.Number(8), TextArg(ctx, 9)});
}

}  // namespace

void AddERCardioProcedures(db::ProcedureRegistry& registry)
{
    registry.AddOneStatement(QStringLiteral("STATION..sp_ER_InsertCardioMasterfile"),
                             Params({"@HospNum", "@IdNum", "@ItemID", "@Amount", "@TransDate", "@DoctorID", "@UserID", "@RefNum",
                                     "@Quantity", "@PatientType"}),
                             InsertCardioMasterfile);
}

}  // namespace server
