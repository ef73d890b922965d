// The doctors an HMO or company account accredits, as the registration's account options list them.
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (account number): one row per accredited doctor still active, "LAST, FIRST MIDDLE" in the column
// "Doctor Name", by name.
void GetDoctorsUnderInsurance(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT RTRIM(ISNULL(D.LastName, '')) + ', ' + RTRIM(ISNULL(D.FirstName, '')) + ' ' + "
                       "RTRIM(ISNULL(D.MiddleName, '')) AS [Doctor Name], D.DoctorID "
                       "FROM BUILD_FILE..tbCoDoctorInsurance A JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = A.DoctorID "
                       "WHERE A.AccountNum = ? AND ISNULL(D.Status, '1') = '1' ORDER BY D.LastName, D.FirstName"),
        {TextArg(ctx, 0)});
}

}  // namespace

void AddAccreditedDoctorProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("BUILD_FILE..Bui_GetDoctors_UnderInsurance"), {QStringLiteral("@AccountNum")},
                       GetDoctorsUnderInsurance);
}

}  // namespace server
