#include "registration/data/EditLoadData.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace registration::data {

namespace {

db::Recordset Read(const QString& sql, const db::Params& params)
{
    return session::Db().Open(sql, params);
}

}  // namespace

db::Recordset ErRegisterEntry(const QString& hospNum, const QString& idNum)
{
    return Read(QStringLiteral("SELECT ERNum, PatientClassification FROM PATIENT_DATA..tbERMaster WHERE HospNum = ? and IDNum = ?"),
                {hospNum, idNum});
}

db::Recordset HistoryHeightAndArrival(const QString& idNum)
{
    return Read(QStringLiteral("Select Height, RespiratoryRate,HowAdm From Patient_data..tbOutPatientHistory Where Idnum = ?"),
                {idNum});
}

db::Recordset HistoryTraumaAndCondition(const QString& idNum)
{
    return Read(QStringLiteral("Select NOI,TOI,POI,DOI,hasMedicoLegal,ArrivalCondition,VerbalStimuli,PainfulStimuli "
                               "From Patient_data..tbOutPatientHistory Where Idnum = ?"),
                {idNum});
}

db::Recordset MasterSeafarer(const QString& hospNum)
{
    return Read(QStringLiteral("Select CurrentVessel,EmbarkedDate,DisEmbarkedDate,isnull(PatientType,'') as PatientType, "
                               "ManningAgency From Patient_data..tbmaster Where hospnum = ?"),
                {hospNum});
}

db::Recordset ErBedAndSeafarer(const QString& idNum)
{
    return Read(QStringLiteral("Select BedNumber,SeaFarer From Patient_data..TBERMASTER Where idnum = ?"), {idNum});
}

db::Recordset VisitVessel(const QString& idNum)
{
    return Read(QStringLiteral("Select op.VesID, cv.VesselName From Patient_data..tbOutPatient op "
                               "left outer join Build_File..tbCoVessel cv on op.VesID = cv.VesselCode Where idnum = ?"),
                {idNum});
}

db::Recordset VisitSpecialPatient(const QString& idNum)
{
    return Read(QStringLiteral("Select ActionSlipNum, isnull(IsHemodialysis,0) as IsHemodialysis, isnull(IsChemo,0) as IsChemo, "
                               "isnull(isOMP,0) as isOMP, isnull(DOTS,0) as DOTS, isnull(isDiabet,0) as isDiabet, "
                               "isnull(isCPClearance,0) as isCPClearance, isnull(isRehab,0) as isRehab, "
                               "isnull(IsRadiotherapy,0) as IsRadiotherapy, isnull(isHomeCare,0) as isHomeCare, "
                               "isnull(isPEME,0) as isPEME, isnull(isREPAT,0) as isREPAT, isnull(admtype,'') as AdmType "
                               "From Patient_data..tboutpatient Where idnum = ?"),
                {idNum});
}

db::Recordset VisitReferralAndType(const QString& hospNum, const QString& idNum, AdmissionTypeSource source)
{
    QString typeCode = QStringLiteral("Isnull(A.PatientType,'')");
    QString typeName = QStringLiteral("Isnull(B.Classification,'')");
    QString join = QStringLiteral("left outer join build_file..tbcopatientclass B on A.PatientType = B.Classcode");
    if (source == AdmissionTypeSource::VisitClass) {
        typeCode = QStringLiteral("Isnull(A.AdmType,'')");
        join = QStringLiteral("left outer join Build_file..tbcopatientclass B on A.AdmType = B.Classcode");
    } else if (source == AdmissionTypeSource::AdmissionType) {
        typeName = QStringLiteral("Isnull(B.AdmissionType,'')");
        join = QStringLiteral("left outer join build_file..tbCoAdmissionType B on A.PatientType = B.AdmissionTypeID");
    }
    return Read(QStringLiteral("Select A.ReferredBy, cast(Isnull(A.Tesnova,0) as integer) As Tesnova, "
                               "Isnull(A.LOANum,'') As LOA, cast(Isnull(A.ISHouseCase,0) as integer) As HouseCase, "
                               "%1 As AdmTypeID, %2 As AdmType From patient_data..tbOutPatient A %3 "
                               "Where A.hospnum = ? and A.idnum = ?")
                    .arg(typeCode, typeName, join),
                {hospNum, idNum});
}

db::Recordset VisitApprovalNumber(const QString& hospNum, const QString& idNum)
{
    return Read(QStringLiteral("SELECT HMOApprovalNum as ApprovalNo FROM patient_data..tbOutPatient WHERE HospNum = ? and IDNum = ?"),
                {hospNum, idNum});
}

db::Recordset MasterTitleAndSuffix(const QString& hospNum)
{
    return Read(QStringLiteral("Select Title, NameSuffix From Patient_data..tbMaster Where Hospnum = ?"), {hospNum});
}

db::Recordset HistoryChiefComplaintCodes(const QString& idNum)
{
    return Read(QStringLiteral("Select ChiefComplaintID1,ChiefComplaintID2,ChiefComplaintID3 "
                               "From PATIENT_DATA..tbOutPatientHistory Where IDNUM = ?"),
                {idNum});
}

db::Recordset VisitRenalTag(const QString& idNum)
{
    return Read(QStringLiteral("SELECT isRenal FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum});
}

db::Recordset VisitReferringHospital(const QString& idNum)
{
    return Read(QStringLiteral("Select ReferredFromID From PATIENT_DATA..tbOutPatient Where IDNUM = ?"), {idNum});
}

db::Recordset HistoryBroughtBy(const QString& idNum)
{
    return Read(QStringLiteral("Select BroughtbyName, BroughtbyRel, BroughtbyTel, BroughtbyAddress "
                               "From PATIENT_DATA..tbOutPatientHistory Where IDNUM = ?"),
                {idNum});
}

db::Recordset VisitAdmissionTypeName(const QString& idNum)
{
    return Read(QStringLiteral("Select AD.AdmissionType AdmissionType From PATIENT_DATA..tbOutPatient OP "
                               "Left Outer Join Build_File..tbCoAdmissionType AD on OP.OpdType = AD.AdmissionTypeId "
                               "Where IDNUM = ?"),
                {idNum});
}

db::Recordset VisitOldOrNew(const QString& idNum)
{
    return Read(QStringLiteral("SELECT OPDType, PatientType FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum});
}

db::Recordset HistorySepsisScreening(const QString& idNum)
{
    // The five criteria come back only where the hospital's server keeps them in columns of their own; without
    // them nothing is read back, and the window keeps the boxes as they were.
    if (!db::ServerHasColumns(session::Db(), QStringLiteral("PATIENT_DATA..tbOutPatientHistory"),
                              {QStringLiteral("SepsisRR"), QStringLiteral("SepsisPR"), QStringLiteral("SepsisTemp"),
                               QStringLiteral("SepsisSBP"), QStringLiteral("SepsisDBP")}))
        return {};
    return Read(QStringLiteral("SELECT SepsisRR, SepsisPR, SepsisTemp, SepsisSBP, SepsisDBP, IsSepticShock "
                               "FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
                {idNum});
}

const LateColumn& EmergencyLevelColumn()
{
    static const LateColumn column{
        QStringLiteral("tbERMaster"), QStringLiteral("EmergencyLevel"),
        QStringLiteral("Alter Table PATIENT_DATA..tbERMaster Add EmergencyLevel int"),
        QStringLiteral("Select EmergencyLevel From PATIENT_DATA..tbERMaster Where IDNUM = ?")};
    return column;
}

const LateColumn& RegistrationMedicationsColumn()
{
    static const LateColumn column{
        QStringLiteral("tbOutPatientHistory"), QStringLiteral("ERRegMedications"),
        QStringLiteral("Alter Table PATIENT_DATA..tbOutPatientHistory Add ERRegMedications varchar(300)"),
        QStringLiteral("Select ERRegMedications From PATIENT_DATA..tbOutPatientHistory Where IDNUM = ?")};
    return column;
}

bool HasLateColumn(const LateColumn& column)
{
    return !session::Db().Call(QStringLiteral("PATIENT_DATA..Get_if_ColumnExists"), {column.table, column.column}).rows.Eof();
}

db::Recordset ReadLateColumn(const LateColumn& column, const QString& idNum)
{
    return Read(column.read, {idNum});
}

void AddLateColumn(const LateColumn& column)
{
    // The statement is the program's own text: no outside value reaches it.
    session::Db().Execute(column.addition);
}

db::Recordset PatientBalance(db::Connection& conn, const QString& hospNum, const QString& idNum, const QString& revenueId)
{
    return conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_Get_PatientBalance"), {hospNum, idNum, revenueId}).rows;
}

bool IsVisitDischarged(db::Connection& conn, const QString& idNum)
{
    return !conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? AND ISNULL(DcrDate,'') <> ''"), {idNum})
                .Eof();
}

bool IsVisitRevoked(db::Connection& conn, const QString& idNum)
{
    return !conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? AND ISNULL(RecordStatus, '') = 'R'"),
                      {idNum})
                .Eof();
}

void RevokePatient(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_RevokePatient"), {hospNum, idNum});
}

bool CameFromOPD(const QString& hospNum, const QString& idNum)
{
    // A server that keeps no referral rows cannot tell: the transfer record is then undone for every visit.
    if (!db::ServerHasTable(session::Db(), QStringLiteral("STATION..tbOPDToERReferral")))
        return true;
    return !Read(QStringLiteral("SELECT 1 FROM STATION..tbOPDToERReferral WHERE HospNum = ? AND ERIDNum = ? AND Status = 'A'"),
                 {hospNum, idNum})
                .Eof();
}

void UndoTransferFromOPD(const QString& hospNum, const QString& idNum)
{
    session::Db().Call(QStringLiteral("STATION..sp_Nurse_SaveTo_tbTransferfromOPDtoER"),
                       {hospNum, QString(), idNum, QStringLiteral("1")});
}

}  // namespace registration::data
