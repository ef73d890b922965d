// The PATIENT_DATA procedure that prepares the in-patient data sheet's rows.
#include "platform/server/procedures/inquiry_prints.h"

#include "platform/db/ServerClock.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/ListColumns.h"

namespace server {

namespace {

// (admission number): the admission's sheet row for the calling workstation only: its earlier rows give way
// to the new one in one transaction, so two stations printing at once each print their own.
void AdmPatientData(db::ProcContext& ctx)
{
    const QString workstation = db::WorkstationName();
    db::Transaction transaction(ctx.conn);
    ctx.conn.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbAdmDataSheet WHERE Workstation = ?"), {workstation});
    ctx.conn.Execute(
        QStringLiteral("INSERT INTO PATIENT_DATA..tbAdmDataSheet (Workstation, IDNum, HospNum, PatientName, Sex, BirthDate, Address, AdmDate, "
                       "RoomID, AccountNum, Company, Doctor, ERIDNum) "
                       "SELECT ?, P.IDNum, P.HospNum, ") +
            FullNameColumn(QStringLiteral("M")) +
            QStringLiteral(", ISNULL(M.Sex, ''), M.BirthDate, "
                           "LTRIM(ISNULL(M.HouseStreet, '') + ' ' + ISNULL(M.Barangay, '') + ' ' + ISNULL(M.Town, '') + ' ' + ISNULL(M.Province, '')), "
                           "P.AdmDate, ISNULL(P.RoomID, ''), ISNULL(P.AccountNum, ''), ISNULL(C.Company, 'PERSONAL'), "
                           "ISNULL(D.LastName + ', ' + D.FirstName, ''), ISNULL(P.OPDIdNum, '') "
                           "FROM PATIENT_DATA..tbPatient P JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                           "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = P.AccountNum "
                           "LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = P.AttendingDr1 WHERE P.IDNum = ?"),
        {workstation, TextArg(ctx, 0)});
    transaction.Commit();
}

}  // namespace

void AddInquiryPrintProcedures(db::ProcedureRegistry& registry)
{
    registry.Add(QStringLiteral("PATIENT_DATA..sp_Adm_PatientData"), Params({"@IDNum"}), AdmPatientData);
}

}  // namespace server
