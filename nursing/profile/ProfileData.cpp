#include "nursing/profile/ProfileData.h"

#include "platform/db/Connection.h"
#include "session/shared/database/VisitGuard.h"

namespace nursing::profile::data {

ProfileChangedElsewhere::ProfileChangedElsewhere()
    : Refusal(QStringLiteral("This patient's profile was changed at another workstation since it was loaded here. Nothing was saved; "
                             "what you typed is still in the window.\n\nPress Refresh to see the other workstation's changes (what you "
                             "typed will be replaced)."))
{
}

db::Recordset Allergies(db::Connection& conn, const QString& hospNum)
{
    return conn.Open(QStringLiteral("SELECT * FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"), {hospNum});
}

db::Recordset NurseProfile(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    return conn.Open(QStringLiteral("SELECT * FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?"), {hospNum, idNum});
}

db::Recordset CarriedForwardTexts(db::Connection& conn, const QString& hospNum, bool admission)
{
    const QString stays = admission ? QStringLiteral("Patient_data..tbPatient") : QStringLiteral("Patient_data..tboutPatient");
    return conn.Open(QStringLiteral("SELECT TOP 1 A.Others, A.PastHistory, A.PshOthers FROM STATION..tbNurseProfile A "
                                    "INNER JOIN %1 B ON A.Hospnum = B.HospNum "
                                    "WHERE A.Hospnum = ? AND ISNULL(B.AdmDate, '') <> '' ORDER BY A.Transdate DESC, B.AdmDate DESC")
                         .arg(stays),
                     {hospNum});
}

db::Recordset AdmissionVitals(db::Connection& conn, const QString& idNum)
{
    return conn.Open(QStringLiteral("SELECT TOP 1 A.BP, A.Temperature, A.PulseRate, A.RespRate, B.Height AS Height, B.Weight AS Weight "
                                    "FROM STATION..tbNurseVitalSigns A INNER JOIN Patient_data..tbPatientHistory B ON A.IDNum = B.IDNum "
                                    "WHERE A.IDNum = ? ORDER BY A.TransDate DESC, A.TransNum DESC"),
                     {idNum});
}

db::Recordset VisitHistory(db::Connection& conn, const QString& idNum)
{
    return conn.Open(QStringLiteral("SELECT * FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
}

db::Recordset HistoryTexts(db::Connection& conn, const QString& idNum, bool admission)
{
    if (admission)
        return conn.Open(QStringLiteral("SELECT ISNULL(his.BriefHistory, ohis.BriefHistory) AS BriefHistory, "
                                        "ISNULL(his.PhysicalExamination, '') AS PhysicalExamination, "
                                        "ISNULL(his.AdmImpression, '') AS AdmImpression, ISNULL(his.GrowthDevHistory, '') AS GrowthDevHistory, "
                                        "ISNULL(his.CourseWard, '') AS CourseWard, ISNULL(his.ImmunizationStatus, '') AS ImmunizationStatus "
                                        "FROM PATIENT_DATA..tbPatientHistory his "
                                        "LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = his.IDNum "
                                        "LEFT JOIN PATIENT_DATA..tbOutPatientHistory ohis ON ohis.IDNum = p.OPDIDNum "
                                        "WHERE his.IDNum = ?"),
                         {idNum.trimmed()});
    return conn.Open(QStringLiteral("SELECT ISNULL(BriefHistory, '') AS BriefHistory, ISNULL(PhysicalExamination, '') AS PhysicalExamination, "
                                    "ISNULL(AdmImpression, '') AS AdmImpression, ISNULL(GrowthDevHistory, '') AS GrowthDevHistory, "
                                    "ISNULL(CourseWard, '') AS CourseWard, ISNULL(ImmunizationStatus, '') AS ImmunizationStatus "
                                    "FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
                     {idNum.trimmed()});
}

db::Recordset PreviousAdmissions(db::Connection& conn, const QString& hospNum)
{
    return conn.Call(QStringLiteral("Patient_Data..PreviousAdmissionRetrieve"), {hospNum}).rows;
}

db::Recordset CF4Conditions(db::Connection& conn, const QString& idNum)
{
    return conn.Open(QStringLiteral("SELECT * FROM Patient_Data..tbPatientConditions WITH(NOLOCK) WHERE IDNum = ? AND AreaCat = 'PhysicalExam'"),
                     {idNum});
}

namespace {

// The history row's columns the save writes; the rest of the row belongs to other windows. The chief
// complaint is one column of the name's singular on an admission's row, its plural on a visit's.
QStringList HistoryColumns(bool admission)
{
    QStringList columns = {QStringLiteral("AdmDiagnosis"),        admission ? QStringLiteral("ChiefComplaint") : QStringLiteral("ChiefComplaints"),
                           QStringLiteral("BriefHistory"),        QStringLiteral("PhysicalExamination"),
                           QStringLiteral("CourseWard"),          QStringLiteral("ImmunizationStatus"),
                           QStringLiteral("GrowthDevHistory"),    QStringLiteral("AdmImpression")};
    if (!admission)
        columns << QStringLiteral("ChiefComplaintID1") << QStringLiteral("ChiefComplaintID2") << QStringLiteral("ChiefComplaintID3")
                << QStringLiteral("BloodPressure") << QStringLiteral("PulseRate") << QStringLiteral("RespiratoryRate")
                << QStringLiteral("Temperature") << QStringLiteral("OxygenSaturation") << QStringLiteral("Weight") << QStringLiteral("Height")
                << QStringLiteral("Pain") << QStringLiteral("PainScale") << QStringLiteral("GCS");
    return columns;
}

// The visit's checklist, every column but the row number a save again renews.
modGlobals::LoadedRows Checklist(const QString& idNum)
{
    return {QStringLiteral("PATIENT_DATA..tbPatientConditions"), QStringLiteral("IDNum = ? AND AreaCat = 'PhysicalExam'"), {idNum}, {},
            {QStringLiteral("ConditionID")}, {}, true};
}

}  // namespace

StoredProfile ReadStoredProfile(db::Connection& conn, const QString& hospNum, const QString& idNum, bool admission, bool withCF4)
{
    QList<modGlobals::LoadedRows> parts = {
        {QStringLiteral("PATIENT_DATA..tbMasterAllergies"), QStringLiteral("Hospnum = ?"), {hospNum}, {}, {}, {}, true},
        {QStringLiteral("STATION..tbNurseProfile"), QStringLiteral("Hospnum = ? AND IDNum = ?"), {hospNum, idNum}, {}, {}, {}, true},
        {admission ? QStringLiteral("PATIENT_DATA..tbPatientHistory") : QStringLiteral("PATIENT_DATA..tbOutPatientHistory"),
         QStringLiteral("IDNum = ?"), {idNum}, HistoryColumns(admission), {}, {}, true}};
    if (withCF4)
        parts << Checklist(idNum);
    return modGlobals::ReadLoadedRecord(conn, parts);
}

StoredProfile ReadStoredChecklist(db::Connection& conn, const QString& idNum)
{
    return modGlobals::ReadLoadedRecord(conn, {Checklist(idNum)});
}

namespace {

// The checklist's statements, inside the caller's transaction.
void WriteCF4(db::Connection& conn, const QString& idNum, const QList<ConditionRow>& rows)
{
    conn.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientConditions WHERE IDNum = ? AND AreaCat = 'PhysicalExam'"), {idNum});
    for (const ConditionRow& row : rows)
        conn.Call(QStringLiteral("Station..SavePatientCondition"),
                  {idNum, QStringLiteral("PhysicalExam"), row.area, row.finding, row.index, 1, row.text, QStringLiteral("")});
}

}  // namespace

namespace {

// The nurse profile's typed values, by their place among the procedure's values: the box and its column.
const struct {
    int value;
    const char* box;
    const char* column;
} kProfileTexts[] = {
    {2, "Brief History", "BriefHistory"},
    {3, "Skin", "PEskin"},
    {4, "Head/Neck", "PEheadneck"},
    {5, "Thorax", "PEthorax"},
    {6, "Abdomen", "PEabdomen"},
    {7, "Extremities", "PEextremeties"},
    {8, "Lymp Nodes", "PElympnodes"},
    {9, "Genitalia", "PEgenitalia"},
    {10, "Rectal", "PErectal"},
    {11, "Neuro Exam", "PEneurological"},
    {25, "Family History", "Others"},
    {26, "Other Physical Examination Data", "PEOthers"},
    {27, "Past Medical History", "PastHistory"},
    {28, "Personal & Social History", "PshOthers"},
    {29, "Feeding History", "Feeding"},
    {30, "Current Medications", "CurrentMedication"},
    {31, "Course in the Ward", "CourseWard"},
    {32, "Admitting Impression", "AdmImpression"},
    {33, "Growth and Development History", "GrowthDevHistory"},
    {34, "Immunization Status", "ImmunizationStatus"},
    {35, "Other Physical Examination Data", "PhysicalExamination"},
    {39, "Pack Years", "SmokePackYears"},
    {40, "General", "General"},
    {41, "Chest", "Chest"},
    {42, "Heart", "Heart"},
    {43, "Internal", "internal"},
    {44, "Speculum", "Speculum"},
    {45, "HEENT", "PEHEEnt"},
};

}  // namespace

QList<modGlobals::SavedBox> ProfileBoxes(const ProfileSave& save)
{
    QList<modGlobals::SavedBox> boxes;
    const QString profile = QStringLiteral("STATION..tbNurseProfile");
    for (const auto& typed : kProfileTexts)
        if (typed.value < save.profileValues.size())
            boxes.append({QLatin1String(typed.box), profile, QLatin1String(typed.column), save.profileValues[typed.value]});
    const QString history = save.admission ? QStringLiteral("PATIENT_DATA..tbPatientHistory") : QStringLiteral("PATIENT_DATA..tbOutPatientHistory");
    boxes.append({{QStringLiteral("Brief History"), history, QStringLiteral("BriefHistory"), save.briefHistory.trimmed()},
                  {QStringLiteral("Other Physical Examination Data"), history, QStringLiteral("PhysicalExamination"),
                   save.physicalExamination.trimmed()},
                  {QStringLiteral("Course in the Ward"), history, QStringLiteral("CourseWard"), save.courseWard.trimmed()},
                  {QStringLiteral("Immunization Status"), history, QStringLiteral("ImmunizationStatus"), save.immunizationStatus.trimmed()},
                  {QStringLiteral("Growth and Development History"), history, QStringLiteral("GrowthDevHistory"),
                   save.growthDevHistory.trimmed()},
                  {QStringLiteral("Admitting Impression"), history, QStringLiteral("AdmImpression"), save.admImpression.trimmed()},
                  {QStringLiteral("Chief Complaints"), history,
                   save.admission ? QStringLiteral("ChiefComplaint") : QStringLiteral("ChiefComplaints"),
                   save.admission ? save.chiefComplaints.trimmed() : save.chiefComplaints}});
    if (save.visitVitals) {
        // The visit's vital signs as the examination's boxes hold them, in the order the save writes them.
        static const std::pair<const char*, const char*> kVitals[] = {
            {"BP", "BloodPressure"}, {"HR", "PulseRate"}, {"RR", "RespiratoryRate"}, {"Temp", "Temperature"},
            {"O2 Sat", "OxygenSaturation"}, {"Weight", "Weight"}, {"Height", "Height"}};
        for (std::size_t i = 0; i < std::size(kVitals); ++i)
            boxes.append({QLatin1String(kVitals[i].first), QStringLiteral("PATIENT_DATA..tbOutPatientHistory"), QLatin1String(kVitals[i].second),
                          (*save.visitVitals)[i].trimmed()});
        boxes.append({QStringLiteral("GCS"), QStringLiteral("PATIENT_DATA..tbOutPatientHistory"), QStringLiteral("GCS"),
                      (*save.visitVitals)[9].trimmed()});
    }
    if (save.cf4)
        for (const ConditionRow& row : *save.cf4)
            if (!row.text.isEmpty())
                boxes.append({row.finding == QLatin1String("OTHERS") ? row.area + QStringLiteral(" Others") : row.area,
                              QStringLiteral("PATIENT_DATA..tbPatientConditions"), QStringLiteral("ConditionText"), row.text});
    return boxes;
}

StoredProfile SaveProfile(db::Connection& conn, const ProfileSave& save, const std::optional<StoredProfile>& loaded)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(save.idNum));
    const bool withCF4 = save.cf4.has_value();
    if (loaded && !modGlobals::StillAsLoaded(conn, *loaded))
        throw ProfileChangedElsewhere();
    conn.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"), {save.hospNum});
    db::Params allergy{save.hospNum};
    for (int i = 0; i < 5; ++i)
        allergy << save.allergyCodes[std::size_t(i)];
    allergy << save.allergyOthers;
    for (int i = 5; i < 12; ++i)
        allergy << save.allergyCodes[std::size_t(i)];
    conn.Call(QStringLiteral("STATION..Nurse_Save_Allergy"), allergy);
    db::Params profile;
    for (const QString& value : save.profileValues)
        profile << value;
    conn.Call(QStringLiteral("STATION..Nurse_Save_Profile"), profile);
    if (save.visitVitals) {
        db::Params vitals;
        for (const QString& value : *save.visitVitals)
            vitals << value.trimmed();
        conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET BloodPressure = ?, PulseRate = ?, RespiratoryRate = ?, "
                                    "Temperature = ?, OxygenSaturation = ?, Weight = ?, Height = ?, Pain = ?, PainScale = ?, GCS = ? "
                                    "WHERE IDNum = ?"),
                     vitals << save.idNum);
    }
    const db::Params texts{save.briefHistory.trimmed(),     save.physicalExamination.trimmed(), save.courseWard.trimmed(),
                           save.immunizationStatus.trimmed(), save.growthDevHistory.trimmed(), save.admImpression.trimmed()};
    if (save.admission)
        conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET AdmDiagnosis = ?, ChiefComplaint = ?, BriefHistory = ?, "
                                    "PhysicalExamination = ?, CourseWard = ?, ImmunizationStatus = ?, GrowthDevHistory = ?, "
                                    "AdmImpression = ? WHERE IDNum = ?"),
                     db::Params{save.admDiagnosis.trimmed(), save.chiefComplaints.trimmed()} + texts + db::Params{save.idNum});
    else
        conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET AdmDiagnosis = ?, ChiefComplaints = ?, "
                                    "ChiefComplaintID1 = ?, ChiefComplaintID2 = ?, ChiefComplaintID3 = ?, BriefHistory = ?, "
                                    "PhysicalExamination = ?, CourseWard = ?, ImmunizationStatus = ?, GrowthDevHistory = ?, "
                                    "AdmImpression = ? WHERE IDNum = ?"),
                     db::Params{save.admDiagnosis.trimmed(), save.chiefComplaints, save.chiefComplaintIds[0], save.chiefComplaintIds[1],
                                save.chiefComplaintIds[2]} +
                         texts + db::Params{save.idNum});
    if (save.cf4)
        WriteCF4(conn, save.idNum, *save.cf4);
    StoredProfile written = ReadStoredProfile(conn, save.hospNum, save.idNum, save.admission, withCF4);
    transaction.Commit();
    return written;
}

void SaveCF4(db::Connection& conn, const QString& idNum, const QList<ConditionRow>& rows, const std::optional<StoredProfile>& loaded)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(idNum));
    if (loaded && !modGlobals::StillAsLoaded(conn, *loaded))
        throw ProfileChangedElsewhere();
    WriteCF4(conn, idNum, rows);
    transaction.Commit();
}

}  // namespace nursing::profile::data
