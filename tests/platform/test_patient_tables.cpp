// The patient and visit tables hold every column the system's statements name, with types that take
// the values those statements write, and the indexes the searches need.
#include <QTemporaryDir>

#include "platform/db/DbError.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"

namespace {

class PatientTablesTest : public ErTest {};

// The patient's PhilHealth number as registration reads it.
const char kPhilHealthNumber[] =
    "SELECT isnull(M.Own_PHICMemberNumber,M2.PHICNum) as PHICNum FROM PATIENT_DATA..tbMaster2 M2 LEFT OUTER JOIN "
    "PATIENT_DATA..tbMaster M on M.HospNum = M2.HospNum WHERE M2.HospNum = ?";

// The statements of registration, its loading for editing, its extras and the look-ups, with their
// values bound. Each must run on an empty hospital.
const char* const kStatements[] = {
    // Finding the person and the status checks.
    "select HospNum from PATIENT_DATA..tbMaster WHERE hospnum = ?",
    "SELECT PWDID FROM PATIENT_DATA..tbMaster WHERE HospNum = ?",
    "Select isnull(PatientType,'') as PatientType From Patient_data..tbmaster Where hospnum = ?",
    "Select Isnull(CardNumber,'') CardNumber From Patient_Data..tbMaster Where HospNum = ?",
    "SELECT TOP 1 1 FROM PATIENT_DATA..tbPatient WHERE Hospnum = ? and DcrDate IS Null",
    "SELECT TOP 1 1 FROM PATIENT_DATA..tbMaster WHERE Hospnum = ? and PatientStatus = 'B'",
    "SELECT TOP 1 1 FROM PATIENT_DATA..tbER_Admitting_Communication WHERE HospNum = ? AND ISNULL(RecordStatus,'') NOT IN "
    "('S','R') and DATEDIFF(hh,RequestDate,getdate()) < 12",
    "SELECT top 1 1 FROM PATIENT_DATA..tbMaster WHERE LastName = ? AND FirstName = ? AND MiddleName = ? AND "
    "CONVERT(VARCHAR(10),BirthDate,101) = ?",
    // Loading a registration for editing.
    "SELECT ERNum, PatientClassification FROM PATIENT_DATA..tbERMaster WHERE HospNum = ? and IDNum = ?",
    "Select EmergencyLevel From PATIENT_DATA..tbERMaster Where IDNUM = ?",
    "Select ERRegMedications From PATIENT_DATA..tbOutPatientHistory Where IDNUM = ?",
    "Select Height, RespiratoryRate,HowAdm From Patient_data..tbOutPatientHistory Where Idnum = ?",
    "Select NOI,TOI,POI,DOI,hasMedicoLegal,ArrivalCondition,VerbalStimuli,PainfulStimuli From Patient_data..tbOutPatientHistory "
    "Where Idnum = ?",
    "Select CurrentVessel,EmbarkedDate,DisEmbarkedDate,isnull(PatientType,'') as PatientType, ManningAgency From "
    "Patient_data..tbmaster Where hospnum = ?",
    "Select BedNumber,SeaFarer From Patient_data..TBERMASTER Where idnum = ?",
    "Select op.VesID, cv.VesselName From Patient_data..tbOutPatient op left outer join Build_File..tbCoVessel cv on "
    "op.VesID = cv.VesselCode Where idnum = ?",
    "Select ActionSlipNum, isnull(IsHemodialysis,0) as IsHemodialysis, isnull(IsChemo,0) as IsChemo, isnull(isOMP,0) as "
    "isOMP, isnull(DOTS,0) as DOTS, isnull(isDiabet,0) as isDiabet, isnull(isCPClearance,0) as isCPClearance, "
    "isnull(isRehab,0) as isRehab, isnull(IsRadiotherapy,0) as IsRadiotherapy, isnull(isHomeCare,0) as isHomeCare, "
    "isnull(isPEME,0) as isPEME, isnull(isREPAT,0) as isREPAT, isnull(ExpirationDate,admdate) as ExpirationDate, "
    "isnull(admtype,'') as AdmType From Patient_data..tboutpatient Where idnum = ?",
    "Select A.ReferredBy, cast(Isnull(A.Tesnova,0) as integer) As Tesnova, Isnull(A.LOANum,'') As LOA, "
    "cast(Isnull(A.ISHouseCase,0) as integer) As HouseCase, Isnull(A.PatientType,'') as PatientType, "
    "Isnull(B.Classification,'') as Classification From patient_data..tbOutPatient A left outer join "
    "build_file..tbcopatientclass B on A.PatientType = B.Classcode Where A.hospnum = ? and A.idnum = ?",
    "Select Isnull(A.AdmType,'') as AdmType, Isnull(B.Classification,'') as Classification From patient_data..tbOutPatient A "
    "left outer join Build_file..tbcopatientclass B on A.AdmType = B.Classcode Where A.hospnum = ? and A.idnum = ?",
    "Select Isnull(A.PatientType,'') as PatientType, Isnull(B.AdmissionType,'') as AdmissionType From "
    "patient_data..tbOutPatient A left outer join build_file..tbCoAdmissionType B on A.PatientType = B.AdmissionTypeID "
    "Where A.hospnum = ? and A.idnum = ?",
    "SELECT HMOApprovalNum as ApprovalNo FROM patient_data..tbOutPatient WHERE HospNum = ? and IDNum = ?",
    "Select Title, NameSuffix From Patient_data..tbMaster Where Hospnum = ?",
    "Select ChiefComplaintID1,ChiefComplaintID2,ChiefComplaintID3 From PATIENT_DATA..tbOutPatientHistory Where IDNUM = ?",
    "SELECT isRenal FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?",
    "Select ReferredFromID From PATIENT_DATA..tbOutPatient Where IDNUM = ?",
    "Select BroughtbyName, BroughtbyRel, BroughtbyTel, BroughtbyAddress From PATIENT_DATA..tbOutPatientHistory Where IDNUM = ?",
    "Select AD.AdmissionType AdmissionType From PATIENT_DATA..tbOutPatient OP Left Outer Join Build_File..tbCoAdmissionType AD "
    "on OP.OpdType = AD.AdmissionTypeId Where IDNUM = ?",
    "SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? AND ISNULL(DcrDate,'') <> ''",
    "SELECT OPDType, PatientType FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?",
    "SELECT Classification,ClassCode from BUILD_FILE..tbcoPatientClass  WHERE STATUS = 1",
    "Select AdmissionType,AdmissiontypeID from build_file..tbCoAdmissionType where Status = '1'",
    // The registration's extras, read and written.
    kPhilHealthNumber,
    "SELECT isnull(P.Used_PHICMemberNumber,'') as CareOffPHIC, P.MedicareType, PT.PHICDescription FROM "
    "PATIENT_DATA..tbOutPatient P LEFT OUTER JOIN MEDICARE..tbAdmPHICTable PT on PT.PHICCode = P.MedicareType WHERE IDNum = ?",
    "SELECT Educational FROM PATIENT_DATA..tbMaster WHERE HospNum = ?",
    "SELECT MSSNum, MSSDiscountExpiry FROM PATIENT_DATA..tbMaster WHERE HOSPNUM = ?",
    "SELECT OxygenSaturation, Waist FROM PATIENT_DATA..tbOutPatientHistory WHERE Idnum = ?",
    "SELECT AdmDiagnosis FROM PATIENT_DATA..tbOutPatientHistory WHERE Idnum = ?",
    "SELECT WorkingDiagnosis FROM PATIENT_DATA..tbOutPatientHistory WHERE Idnum = ?",
    "SELECT hasMedicoLegal FROM PATIENT_DATA..tbOutPatientHistory WHERE Idnum = ?",
    "SELECT isPWD, ArrivalCondition, isEmergencyCase FROM PATIENT_DATA..tbERMaster WHERE Idnum = ?",
    "SELECT TimeArrived,TimeSeen FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?",
    "SELECT isVehicular FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?",
    "Update PATIENT_DATA..tbMaster2 Set PHICNum = ? where HospNum = ?",
    "Update PATIENT_DATA..tbMaster Set Educational = ? where HospNum = ?",
    "Update PATIENT_DATA..tbMaster Set Own_PHICMemberNumber = ? where HospNum = ?",
    "Update Patient_Data..tbMaster2 set ReligionID = ? where HospNum = ?",
    "Update Patient_Data..tbOutPatient set MedicareType = ? where IDNum = ?",
    "Update Patient_Data..tbOutPatient set Used_PHICMemberNumber = ? where IDNum = ?",
    "Update PATIENT_DATA..tbMaster Set Title = ?, NameSuffix = ? where HospNum = ?",
    "Update Patient_Data..tbOutPatientHistory set BroughtbyName = ?, BroughtbyRel = ?, BroughtbyTel = ?, BroughtbyAddress = ? "
    "where IDNum = ?",
    "Update PATIENT_DATA..tbERMaster Set EmergencyLevel = ? where IDnum = ?",
    "Update PATIENT_DATA..tbOutPatientHistory Set ERRegMedications = ? where IDnum = ?",
    "Update PATIENT_DATA..tboutpatienthistory Set OxygenSaturation = ?, Waist = ? where IDnum = ?",
    "Update PATIENT_DATA..tboutpatienthistory Set AdmDiagnosis = ? where IDnum = ?",
    "Update PATIENT_DATA..tboutpatienthistory Set WorkingDiagnosis = ? where IDnum = ?",
    "UPDATE Patient_Data..tbMaster SET PWDID = ? WHERE HospNum = ?",
    "UPDATE Patient_Data..tbERMaster SET isPWD = ? WHERE IDNum = ?",
    "UPDATE Patient_Data..tbOutpatientHistory SET hasMedicoLegal = ? WHERE IDNum = ?",
    "UPDATE Patient_data..tbERMaster SET isEmergencyCase = ? WHERE IDNum = ?",
    "UPDATE Patient_data..tbERMaster SET ArrivalCondition = ? WHERE IDNum = ?",
    "UPDATE PATIENT_DATA..tbERMaster SET TimeArrived = ? WHERE IDNum = ?",
    "UPDATE PATIENT_DATA..tbERMaster SET TimeSeen = ? WHERE IDNum = ?",
    "UPDATE Patient_data..tbOutpatientHistory SET isVehicular = ? WHERE IDNum = ?",
    "UPDATE PATIENT_DATA..tbOutPatient SET HMOApprovalNum = ? WHERE Idnum = ?",
    "UPDATE PATIENT_DATA..tbOutPatient SET VesID = ? WHERE Idnum = ?",
    "UPDATE Patient_data..tbOutpatient SET isRenal = ? WHERE IDNum = ?",
    "UPDATE Patient_data..tbOutpatient SET ReferredFromID = ? WHERE IDNum = ?",
    // Written by the disposition, the precautions, late charges and adjustments.
    "UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = ?, ReferredToID = ?, PrecautionID = ?, LateCharges = 0 WHERE IDNum = ?",
    "UPDATE PATIENT_DATA..tbPatient SET LateCharges = 0 WHERE IDNum = ?",
    "UPDATE PATIENT_DATA..tbERMaster SET DcrDate = ?, DischargeRemarks = ?, DischargeCondition = ?, ReasonofReferral = ?, "
    "ReferredTo = ?, ERClassID1 = ?, ERClassID5 = ?, ERClassification = ?, AdjustmentRemarks = ? WHERE IDNum = ?",
    "SELECT isnull(DateTimeTransferred,getdate()) AS Transferred FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?",
    "UPDATE PATIENT_DATA..tbOutPatientHistory SET Precautions = ?, Findings = ?, Medications = ?, BriefHistory = ?, "
    "PhysicalExamination = ?, CourseWard = ?, ImmunizationStatus = ?, GrowthDevHistory = ?, AdmImpression = ?, Pain = ?, "
    "PainScale = ?, GCS = ?, BloodPressure = ?, Temperature = ?, PulseRate = ?, Weight = ?, IsSepticShock = ? WHERE IDNum = ?",
    "SELECT his.BriefHistory FROM PATIENT_DATA..tbPatient p LEFT OUTER JOIN PATIENT_DATA..tbOutPatientHistory his ON "
    "p.OPDIdNum = his.IDNum WHERE p.IDNum = ?",
    "Select Isnull(Recordstatus,'') as Status from Patient_data..tbER_Admitting_Communication where OPDIDNum = ?",
    "SELECT DietID, DietName, DietRemarks FROM Patient_Data..tbER_Admitting_Communication WHERE OPDIDNum = ?",
    "SELECT TOP 1 1 FROM PATIENT_DATA..tbERForOR WHERE IDNUM = ?",
    "SELECT IDNum, Transdate, Remarks, UserID FROM PATIENT_DATA..TBERFOROR WHERE IDNUM = ?",
};

TEST_F(PatientTablesTest, EveryStatementOnThePatientAndVisitTablesRuns)
{
    for (const char* statement : kStatements) {
        const QString sql = QString::fromLatin1(statement);
        db::Params params;
        for (int i = 0; i < sql.count(u'?'); ++i)
            params.append(QStringLiteral("1"));
        try {
            if (sql.startsWith(QLatin1String("select"), Qt::CaseInsensitive))
                Db().Open(sql, params);
            else
                Db().Execute(sql, params);
        } catch (const db::DbError& e) {
            ADD_FAILURE() << statement << "\n  " << e.ServerText().toStdString();
        }
    }
}

// A person's PhilHealth number is read starting from tbMaster2: the person's own number comes first.
TEST_F(PatientTablesTest, PhilHealthNumberStartsFromTheSecondMasterRow)
{
    struct Case {
        const char* hospNum;
        const char* own;      // tbMaster.Own_PHICMemberNumber, nullptr for NULL
        const char* second;   // tbMaster2.PHICNum; nullptr: no tbMaster2 row
        bool hasMaster2;
        const char* shown;    // nullptr: no row
    } cases[] = {
        {"H1", "OWN-1", nullptr, false, nullptr},
        {"H2", "OWN-2", "SECOND-2", true, "OWN-2"},
        {"H3", nullptr, "SECOND-3", true, "SECOND-3"},
    };
    for (const Case& c : cases) {
        InsertRow(QStringLiteral("PATIENT_DATA..tbMaster"),
                  {{QStringLiteral("HospNum"), QString::fromLatin1(c.hospNum)},
                   {QStringLiteral("Own_PHICMemberNumber"), c.own ? QVariant(QString::fromLatin1(c.own)) : QVariant()}});
        if (c.hasMaster2)
            InsertRow(QStringLiteral("PATIENT_DATA..tbMaster2"), {{QStringLiteral("HospNum"), QString::fromLatin1(c.hospNum)},
                                                                  {QStringLiteral("PHICNum"), QString::fromLatin1(c.second)}});
        db::Recordset rs = Db().Open(QString::fromLatin1(kPhilHealthNumber), {QString::fromLatin1(c.hospNum)});
        if (!c.shown)
            EXPECT_TRUE(rs.Eof()) << c.hospNum;
        else
            EXPECT_EQ(rs.Text(0), QString::fromLatin1(c.shown)) << c.hospNum;
    }
}

// A visit is open while it is neither discharged nor revoked, as the server evaluates the test.
TEST_F(PatientTablesTest, AVisitIsOpenOnlyWhileNeitherDischargedNorRevoked)
{
    const QString open = build::AddErVisit(Db());
    build::AddErVisit(Db(), {.visit = {.RecordStatus = QStringLiteral("R")}});
    build::AddErVisit(Db(), {.visit = {.DcrDate = FixedNow()}});
    const QString other = build::AddOutPatientVisit(Db());
    // A status no statement ever wrote counts as not open, as NULL does on the hospital server.
    build::AddOutPatientVisit(Db(), {.outPatient = {{QStringLiteral("RecordStatus"), QVariant()}}});
    QStringList openVisits;
    for (db::Recordset rs = Db().Open(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbOutPatient "
                                                     "WHERE DCRDATE IS NULL AND RECORDSTATUS <> 'R' ORDER BY IDNum"));
         !rs.Eof(); rs.MoveNext())
        openVisits.append(rs.Text(0));
    EXPECT_EQ(openVisits, (QStringList{open, other}));

    // Only the ER's own registration has its register entry, under the same person.
    db::Recordset rows = Db().Open(QStringLiteral("SELECT O.HospNum, H.HospNum AS H, E.HospNum AS E FROM PATIENT_DATA..tbOutPatient O "
                                                  "JOIN PATIENT_DATA..tbOutPatientHistory H ON H.IDNum = O.IDNum "
                                                  "LEFT JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum WHERE O.IDNum = ?"),
                                   {open});
    EXPECT_EQ(rows.Text(1), rows.Text(0));
    EXPECT_EQ(rows.Text(2), rows.Text(0));
    EXPECT_TRUE(Db().Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {other}).Eof());
}

QStringList IndexNames(db::Connection& conn)
{
    QStringList names;
    for (db::Recordset rs = conn.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
         !rs.Eof(); rs.MoveNext())
        names.append(rs.Text(0));
    return names;
}

// Searches by last name, hospital number, admission number and admission date are served by an index, in a
// new file and in a file made before the index existed.
TEST(PatientTableIndexesTest, AnOlderFileGetsTheIndexesItLacks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sqlite"));
    {
        auto old = db::OpenEmbedded(path, nullptr);
        old->Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbMaster (HospNum VARCHAR(20) PRIMARY KEY, LastName VARCHAR(50))"));
        old->Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES ('100001', 'KEPT')"));
    }
    auto conn = server::Open(path, false);
    const QStringList indexes = IndexNames(*conn);
    for (const char* name : {"ixMasterName", "ixOutPatientAdmDate", "ixPatientAdmDate", "ixOutPatientHospNum"})
        EXPECT_TRUE(indexes.contains(QString::fromLatin1(name))) << name;
    db::Recordset kept = conn->Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName = 'kept'"));
    ASSERT_FALSE(kept.Eof());
    EXPECT_EQ(kept.Text(0), "100001");
    // Opening again adds nothing twice.
    conn.reset();
    EXPECT_EQ(IndexNames(*server::Open(path, false)), indexes);
}

}  // namespace
