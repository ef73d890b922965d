#include "chart/ChartData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace chart::data {

namespace {

db::Connection& Conn()
{
    return session::Db();
}

StayHistory HistoryOf(db::Recordset rs, bool withChiefComplaint)
{
    StayHistory history;
    if (rs.Eof())
        return history;
    history.found = true;
    history.admDiagnosis = rs.Text(QStringLiteral("AdmDiagnosis"));
    if (withChiefComplaint)
        history.chiefComplaint = rs.Text(QStringLiteral("ChiefComplaint"));
    history.admImpression = rs.Text(QStringLiteral("AdmImpression"));
    history.height = rs.Text(QStringLiteral("Height"));
    history.weight = rs.Text(QStringLiteral("Weight"));
    return history;
}

}  // namespace

Membership ReadMembership(const QString& idNum)
{
    db::Recordset rs = Conn().Call(QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"), {idNum.trimmed()}).rows;
    if (rs.Eof())
        return {};
    return {true, rs.Text(QStringLiteral("Membership")), rs.Text(QStringLiteral("ADMType"))};
}

bool HasErPhicCharge(const QString& idNum)
{
    return !Conn().Call(QStringLiteral("STATION..ER_Get_ERPx_PHICCharge"), {idNum}).rows.Eof();
}

RoomTransfer CheckPatientRoom(const QString& idNum, const QString& hospNum, const QString& room)
{
    db::Recordset rs = Conn().Call(QStringLiteral("STATION..Nurse_CheckPatientRoom"), {idNum, hospNum, room}).rows;
    if (rs.Eof())
        return {};
    return {true, rs.Text(QStringLiteral("RoomID")), rs.Text(QStringLiteral("StationID"))};
}

std::optional<QString> ReadDiet(const QString& idNum)
{
    db::Recordset rs = Conn().Open(QStringLiteral("SELECT tbCoDiet.Diet,tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
                                                  "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID "
                                                  "where tbpatient2.Idnum = ?"),
                                   {idNum});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("Diet"));
}

StayHistory ReadAdmissionHistory(const QString& idNum)
{
    return HistoryOf(Conn().Open(QStringLiteral("SELECT AdmDiagnosis,ChiefComplaint,AdmImpression,Height,Weight "
                                                "FROM PATIENT_DATA..tbpatienthistory WHERE IDNUM = ?"),
                                 {idNum}),
                     true);
}

StayHistory ReadVisitHistory(const QString& idNum)
{
    return HistoryOf(Conn().Open(QStringLiteral("SELECT AdmDiagnosis,AdmImpression,Height,Weight "
                                                "FROM PATIENT_DATA..tboutpatienthistory WHERE IDNUM = ?"),
                                 {idNum}),
                     false);
}

ChiefComplaints ReadVisitChiefComplaints(const QString& idNum)
{
    db::Recordset rs = Conn().Open(QStringLiteral("SELECT ChiefComplaints,ChiefComplaintID1,ChiefComplaintID2,ChiefComplaintID3 "
                                                  "FROM PATIENT_DATA..tboutpatienthistory WHERE IDNUM = ?"),
                                   {idNum});
    ChiefComplaints complaints;
    if (rs.Eof())
        return complaints;
    complaints.found = true;
    complaints.text = rs.Text(QStringLiteral("ChiefComplaints"));
    for (int i = 0; i < 3; ++i)
        complaints.ids[std::size_t(i)] = rs.Text(QStringLiteral("ChiefComplaintID%1").arg(i + 1));
    return complaints;
}

TransplantDialysis ReadTransplantDialysis(const QString& idNum)
{
    db::Recordset rs = Conn().Open(QStringLiteral("SELECT ISNULL(TransplantID, '0') AS TransplantID, ISNULL(DialysisID, '0') AS DialysisID "
                                                  "FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"),
                                   {idNum.trimmed()});
    if (rs.Eof())
        return {};
    return {rs.Text(QStringLiteral("TransplantID")), rs.Text(QStringLiteral("DialysisID"))};
}

std::optional<QString> ReadMasterPhilhealth(const QString& hospNum)
{
    db::Recordset rs = Conn().Open(QStringLiteral("SELECT Isnull(Philhealth,'0') As Philhealth FROM PATIENT_DATA..tbMaster2 "
                                                  "WHERE Hospnum = ?"),
                                   {hospNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("Philhealth"));
}

db::Recordset ReadReportList()
{
    return Conn().Open(QStringLiteral("Select ReportType,'' AS Picture,ReportName [Report Name] From STATION..tbNurse_ReportList "
                                      "Where RecordStatus=1 Order By ReportName"));
}

void ReadCatalogue(const QString& source, const db::RowVisitor& visit)
{
    Conn().CallRows(source, {}, visit);
}

}  // namespace chart::data
