// The patient component as the windows use it: load a person, an admission or an ER visit, read what it
// holds (LoadedAdmission), refresh it after another workstation's change, and write the master record.
#include "tests/components/FamilyComponentsFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/support/RewrittenAnswers.h"

namespace {

using build::AddAdmission;
using build::AddErVisit;
using build::AddPatient;

class PatientSearchTest : public FamilyComponentsTest {
protected:
    void AddCatalogues()
    {
        InsertRow("BUILD_FILE..tbCoCivilStatus", {{"CivilStatusID", "2"}, {"CivilStatus", "MARRIED"}});
        InsertRow("BUILD_FILE..tbCoNationality", {{"NationalityID", "FIL"}, {"Nationality", "FILIPINO"}});
        InsertRow("BUILD_FILE..tbCoReligion", {{"ReligionID", "RC"}, {"Religion", "ROMAN CATHOLIC"}});
        build::AddCompany(Db(), {.AccountNum = "HMO001", .Company = "MEDILINK HEALTH PLAN", .Class = "P"});
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO", .MiddleName = "BAUTISTA"});
        build::AddDoctor(Db(), {.DoctorID = "D002", .LastName = "SANTIAGO", .FirstName = "LUISA", .MiddleName = ""});
        InsertRow("BUILD_FILE..tbCoService", {{"ServiceID", "IM"}, {"Service", "INTERNAL MEDICINE"}});
        InsertRow("BUILD_FILE..tbicddiagmain", {{"code", "A09"}, {"Description", "INFECTIOUS GASTROENTERITIS"}});
        InsertRow("BUILD_FILE..tbCoStation", {{"StationID", "2F"}, {"Station", "MEDICAL WARD"}});
        InsertRow("BUILD_FILE..tbCoRoomClass", {{"RoomClassID", "SP"}, {"Accomodation", "SEMI-PRIVATE"}, {"RoomRate", 1800}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "201"}, {"RoomClassID", "SP"}, {"StationID", "2F"}, {"RoomRate", 1800}});
    }

    QString AddMaria()
    {
        return AddPatient(Db(), {.HospNum = "100002",
                                 .LastName = "SANTOS",
                                 .FirstName = "MARIA CLARA",
                                 .MiddleName = "REYES",
                                 .Sex = "F",
                                 .BirthDate = QDate(1992, 12, 20),  // her birthday is six days after the fixed day
                                 .AccountNum = "HMO001",
                                 .withMaster2 = true,
                                 .more = {{"CivilStatusID", "2"}, {"NationalityID", "FIL"}, {"BloodType", "O+"},
                                          {"HouseStreet", "45 Rizal Ave."}, {"Barangay", ""}, {"Town", "Makati City"},
                                          {"Province", "Metro Manila"}, {"ZipCode", "1210"}, {"ContactName", "SANTOS, PEDRO"},
                                          {"ContactRelationship", "HUSBAND"}, {"MotherName", "REYES, ANA"}},
                                 .more2 = {{"ReligionID", "RC"}}});
    }
};

TEST_F(PatientSearchTest, LoadsAPersonWithTheCataloguesDescriptionsAndAnAgeByTheCalendar)
{
    AddCatalogues();
    AddMaria();
    ASSERT_TRUE(PatientSearch().ValidatePatient(QStringLiteral(" 100002 ")));
    const auto& m = PatientSearch().PatientMaster;
    EXPECT_EQ(m.HospitalNumber, "100002");
    EXPECT_EQ(m.LastName, "SANTOS");
    EXPECT_EQ(m.Sex, "F");
    EXPECT_EQ(m.BirthDate, QDate(1992, 12, 20));
    EXPECT_EQ(m.Age, "33");  // 34 only on the 20th
    EXPECT_EQ(m.CivilStatus.Code, "2");
    EXPECT_EQ(m.CivilStatus.Description, "MARRIED");
    EXPECT_EQ(m.Nationality.Description, "FILIPINO");
    EXPECT_EQ(m.religion.Code, "RC");
    EXPECT_EQ(m.religion.Description, "ROMAN CATHOLIC");
    EXPECT_EQ(m.Address.CompleteAddress(), "45 Rizal Ave., Makati City, Metro Manila");
    EXPECT_EQ(m.Address.ZipCode, "1210");
    EXPECT_EQ(m.Account.AccountNumber, "HMO001");
    EXPECT_EQ(m.Account.Company, "MEDILINK HEALTH PLAN");
    EXPECT_EQ(m.BloodType, "O+");
    EXPECT_EQ(m.Contact.ContactRelationship, "HUSBAND");
    EXPECT_EQ(m.Mother.MotherName, "REYES, ANA");

    // A number nobody has: false, and the earlier person is no longer there to be read by mistake.
    EXPECT_FALSE(PatientSearch().ValidatePatient(QStringLiteral("999999")));
    EXPECT_TRUE(m.HospitalNumber.isEmpty());
    EXPECT_TRUE(m.LastName.isEmpty());
    EXPECT_TRUE(PatientSearch().PatientMaster.LoadPatient(QStringLiteral("100002")));
    EXPECT_EQ(m.FirstName, "MARIA CLARA");
}

TEST_F(PatientSearchTest, FindsAPersonByNameThroughThePickListWhenSeveralMatch)
{
    AddPatient(Db(), {.HospNum = "200001", .LastName = "CRUZ", .FirstName = "JUAN", .MiddleName = "DELA"});
    AddPatient(Db(), {.HospNum = "200002", .LastName = "CRUZ", .FirstName = "JUANA", .MiddleName = "SANTOS"});
    AddPatient(Db(), {.HospNum = "200003", .LastName = "CRUZADO", .FirstName = "PEDRO", .MiddleName = ""});
    AddPatient(Db(), {.HospNum = "200004", .LastName = "O`BRIEN", .FirstName = "KEVIN", .MiddleName = ""});

    // One person answers to the name: taken without a list.
    ASSERT_TRUE(PatientSearch().ValidatePatient(QStringLiteral("cruz"), QStringLiteral("juan"), QStringLiteral("d")));
    EXPECT_EQ(PatientSearch().PatientMaster.HospitalNumber, "200001");

    // Two JUANs of the CRUZ family: the clerk picks one; the names are matched by their beginnings.
    QStringList offered;
    ScriptPick(QStringLiteral("frmPatientSearchList"), QStringLiteral("200002"), &offered);
    ASSERT_TRUE(PatientSearch().ValidatePatient(QStringLiteral("CRUZ"), QStringLiteral("JUAN"), QString()));
    EXPECT_EQ(offered, QStringList({"200001", "200002"}));
    EXPECT_EQ(PatientSearch().PatientMaster.FirstName, "JUANA");

    // The list closed without a choice.
    ScriptPick(QStringLiteral("frmPatientSearchList"), QString());
    EXPECT_FALSE(PatientSearch().ValidatePatient(QStringLiteral("CRUZ"), QString(), QString()));
    EXPECT_TRUE(PatientSearch().PatientMaster.HospitalNumber.isEmpty());

    // A hospital number typed in the name box alone; a name typed with its apostrophe finds it as
    // registration stores it, with a backquote.
    EXPECT_TRUE(PatientSearch().ValidatePatient(QStringLiteral("200003"), QString(), QString()));
    EXPECT_EQ(PatientSearch().PatientMaster.LastName, "CRUZADO");
    EXPECT_TRUE(PatientSearch().ValidatePatient(QStringLiteral("O'BRIEN"), QString(), QString()));
    EXPECT_FALSE(PatientSearch().ValidatePatient(QStringLiteral("NOBODY"), QString(), QString()));
    EXPECT_FALSE(PatientSearch().ValidatePatient(QString(), QString(), QString()));
    EXPECT_EQ(Ui().ModalsRun().size(), 2);
}

TEST_F(PatientSearchTest, LoadsAnAdmissionWithItsRoomDoctorsHistoryAndDepartmentFlags)
{
    AddCatalogues();
    AddMaria();
    const QString idNum = AddAdmission(Db(), {.IdNum = "2650001",
                                              .HospNum = "100002",
                                              .AdmDate = QDateTime(QDate(2026, 12, 10), QTime(8, 0)),
                                              .AccountNum = "HMO001",
                                              .patient = {{"RoomID", "201"}, {"HowAdm", "C"}, {"AdmittingDr", "D001"},
                                                          {"AttendingDr1", "D002"}, {"ReferringDr", "D999"}},
                                              .patient2 = {{"OkeyPH", 0}, {"OkeyLab", 1}}});
    Db().Execute("UPDATE PATIENT_DATA..tbPatientHistory SET AdmDiagnosis = ?, ChiefComplaint = ?, Height = ? WHERE IDNum = ?",
                 {"PNEUMONIA", "COUGH", "160", idNum});

    ASSERT_TRUE(PatientSearch().ValidateAdmission(idNum));
    const auto& a = PatientSearch().Admission;
    EXPECT_EQ(&a, &PatientSearch().PatientClass.clsAdmission);
    EXPECT_EQ(a.IdNumber, "2650001");
    EXPECT_EQ(a.HospitalNumber, "100002");
    EXPECT_EQ(a.AdmissionDate, QDateTime(QDate(2026, 12, 10), QTime(8, 0)));
    EXPECT_FALSE(a.DischargeDate.isValid());
    EXPECT_FALSE(a.BillingDate.isValid());
    EXPECT_EQ(a.Room.RoomID, "201");
    EXPECT_EQ(a.Room.RoomClassID, "SP");
    EXPECT_DOUBLE_EQ(a.Room.RoomRate, 1800);  // the room's rate: the admission keeps none of its own
    EXPECT_EQ(a.Room.Accomodation.Description, "SEMI-PRIVATE");
    EXPECT_EQ(a.Room.Station.Code, "2F");
    EXPECT_EQ(a.Room.Station.Description, "MEDICAL WARD");
    EXPECT_EQ(a.HowAdmitted.Description, "Wheelchair");
    EXPECT_EQ(a.Account.Company, "MEDILINK HEALTH PLAN");
    EXPECT_EQ(a.AdmittingDoctor.CompleteName, "VILLAREAL, ANTONIO BAUTISTA");
    EXPECT_EQ(a.AttendingDoctor1.Code, "D002");
    EXPECT_EQ(a.AttendingDoctor1.CompleteName, "SANTIAGO, LUISA");
    EXPECT_TRUE(a.AttendingDoctor2.Code.isEmpty());
    EXPECT_EQ(a.ReferringDoctor.Code, "D999");  // a code the catalogue lacks keeps no name
    EXPECT_TRUE(a.ReferringDoctor.CompleteName.isEmpty());
    EXPECT_EQ(a.History.AdmittingDiagnosis, "PNEUMONIA");
    EXPECT_EQ(a.History.ChiefComplaint, "COUGH");
    EXPECT_EQ(a.History.Height, "160");
    EXPECT_FALSE(a.OkeyPH);  // placed under cash basis for the pharmacy
    EXPECT_TRUE(a.OkeyLab);
    EXPECT_TRUE(a.OkeyCS);   // never set: open
    EXPECT_EQ(a.Age, "33");
    EXPECT_EQ(a.Patient.LastName, "SANTOS");
    EXPECT_EQ(a.Patient.CivilStatus.Description, "MARRIED");

    // The admission's own rate comes before the room's.
    Db().Execute("UPDATE PATIENT_DATA..tbPatient SET RoomRate = 2000 WHERE IDNum = ?", {idNum});
    PatientSearch().Admission.Refresh();
    EXPECT_DOUBLE_EQ(a.Room.RoomRate, 2000);

    EXPECT_FALSE(PatientSearch().ValidateAdmission(QStringLiteral("2600001B")));  // a visit is no admission
    EXPECT_TRUE(a.IdNumber.isEmpty());
    EXPECT_TRUE(a.Patient.HospitalNumber.isEmpty());
}

// The station's discharge keeps who did it, the room left and the attending doctor beside the date, result
// and disposition; the admission's own room and doctors stay as they were.
TEST_F(PatientSearchTest, DischargePatientStoresTheUserRoomAndAttendingDoctorWithTheDischarge)
{
    AddCatalogues();
    AddMaria();
    const QString idNum = AddAdmission(Db(), {.IdNum = "2650003",
                                              .HospNum = "100002",
                                              .AdmDate = QDateTime(QDate(2026, 12, 10), QTime(8, 0)),
                                              .patient = {{"RoomID", "201"}, {"AttendingDr1", "D002"}}});
    auto& admission = PatientSearch().Admission;
    QString when = QStringLiteral("12/13/2026 04:05:09 PM");
    ASSERT_TRUE(admission.DischargePatient(idNum, when, QStringLiteral("2"), QStringLiteral("5"), QStringLiteral(" ERNURSE2 "),
                                           QStringLiteral("201 "), QStringLiteral("D001")))
        << admission.DischargeRefusal.toStdString();
    const db::Recordset rs = Db().Open("SELECT DcrDate, DcrResult, DcrDisposition, DcrUserID, DcrRoomID, DcrDoctorID, RoomID, AttendingDr1 "
                                       "FROM PATIENT_DATA..tbPatient WHERE IDNum = ?",
                                       {idNum});
    EXPECT_EQ(rs.Date(QStringLiteral("DcrDate")), QDateTime(QDate(2026, 12, 13), QTime(16, 5, 9)));
    const QStringList stored{rs.Text(1), rs.Text(2), rs.Text(3), rs.Text(4), rs.Text(5), rs.Text(6), rs.Text(7)};
    EXPECT_EQ(stored, QStringList({"2", "5", "ERNURSE2", "201", "D001", "201", "D002"}));

    // Discharged already: refused, and the first discharge's record stands.
    QString again = QStringLiteral("12/14/2026 08:00:00 AM");
    EXPECT_FALSE(admission.DischargePatient(idNum, again, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("OTHER"),
                                            QStringLiteral("305"), QStringLiteral("D002")));
    EXPECT_EQ(Db().Open("SELECT DcrUserID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?", {idNum}).Text(0), "ERNURSE2");
}

TEST_F(PatientSearchTest, OpensAnErVisitWithItsDoctorsServicesDiagnosesAndHistory)
{
    AddCatalogues();
    AddMaria();
    const QString idNum = AddErVisit(
        Db(), {.visit = {.IdNum = "2600005B",
                         .HospNum = "100002",
                         .AdmDate = QDateTime(QDate(2026, 12, 14), QTime(7, 15)),
                         .AccountNum = "HMO001",
                         .ChiefComplaints = "DIARRHEA",
                         .outPatient = {{"DoctorID1", "D001"}, {"DoctorID3", "D002"}, {"ServiceID1", "IM"}, {"HospPlan", "C"},
                                        {"OPDStatus", "E"}, {"OPDType", "N"}},
                         .history = {{"BloodPressure", "120/80"}, {"PulseRate", "88"}, {"Temperature", "37.8"},
                                     {"Weight", "55"}, {"BroughtBy", "1"}, {"DiagnosisID1", "a09"}, {"Findings", "DEHYDRATED"}}}});

    auto& visit = PatientSearch().PatientClass.clsOutPatient;
    ASSERT_TRUE(visit.OpenOutPatient(idNum, QStringLiteral("100002")));
    EXPECT_EQ(visit.IdNumber, "2600005B");
    EXPECT_EQ(visit.AdmissionDate, QDateTime(QDate(2026, 12, 14), QTime(7, 15)));
    EXPECT_FALSE(visit.DischargeDate.isValid());
    EXPECT_EQ(visit.OPDStatus, "E");
    EXPECT_EQ(visit.OPDType, "N");
    EXPECT_EQ(visit.HospPlan, "C");
    EXPECT_EQ(visit.Account.AccountNumber, "HMO001");
    EXPECT_EQ(visit.Account.Company, "MEDILINK HEALTH PLAN");
    EXPECT_EQ(visit.Doctor1.CompleteName, "VILLAREAL, ANTONIO BAUTISTA");
    EXPECT_TRUE(visit.Doctor2.Code.isEmpty());
    EXPECT_EQ(visit.Doctor(3).Code, "D002");
    EXPECT_EQ(visit.Service1.Description, "INTERNAL MEDICINE");
    EXPECT_EQ(visit.OPDHistory.ChiefComplaint, "DIARRHEA");
    EXPECT_EQ(visit.OPDHistory.BloodPressure, "120/80");
    EXPECT_EQ(visit.OPDHistory.BroughtBy.Code, "1");
    EXPECT_EQ(visit.OPDHistory.Diagnosis1.Description, "INFECTIOUS GASTROENTERITIS");  // codes match in any letter case
    EXPECT_EQ(visit.OPDHistory.Findings, "DEHYDRATED");
    EXPECT_EQ(visit.Patient.FirstName, "MARIA CLARA");
    EXPECT_EQ(visit.Patient.Age, "33");

    // The hospital number, when given, must be the visit's person; it may be left out.
    EXPECT_FALSE(visit.OpenOutPatient(idNum, QStringLiteral("100001")));
    EXPECT_TRUE(visit.IdNumber.isEmpty());
    EXPECT_TRUE(visit.OpenOutPatient(QStringLiteral(" 2600005B ")));
    EXPECT_FALSE(visit.OpenOutPatient(QStringLiteral("2600099B")));
}

// Each number of distinct codes from one to five reads its own statement; a code given twice or padded
// with blanks is asked once and names every slot that holds it.
TEST_F(PatientSearchTest, EveryNumberedDoctorIsNamedWhateverHowManyDistinctCodesTheVisitHolds)
{
    AddCatalogues();
    AddMaria();
    build::AddDoctor(Db(), {.DoctorID = "D003", .LastName = "CRUZ", .FirstName = "PEDRO", .MiddleName = ""});
    build::AddDoctor(Db(), {.DoctorID = "D004", .LastName = "DIAZ", .FirstName = "ELENA", .MiddleName = ""});
    build::AddDoctor(Db(), {.DoctorID = "D005", .LastName = "LIM", .FirstName = "JOSE", .MiddleName = ""});
    const QStringList codes = {"D001", "D002", "D003", "D004", "D005"};
    const QStringList names = {"VILLAREAL, ANTONIO BAUTISTA", "SANTIAGO, LUISA", "CRUZ, PEDRO", "DIAZ, ELENA", "LIM, JOSE"};
    auto& visit = PatientSearch().PatientClass.clsOutPatient;
    for (int distinct = 1; distinct <= 5; ++distinct) {
        // Slot i holds doctor i modulo the distinct count, the second slot padded with blanks.
        QVariantMap slots;
        for (int i = 0; i < 5; ++i)
            slots.insert(QStringLiteral("DoctorID%1").arg(i + 1), i == 1 ? QStringLiteral(" %1 ").arg(codes[i % distinct])
                                                                         : codes[i % distinct]);
        const QString idNum = AddErVisit(Db(), {.visit = {.IdNum = QStringLiteral("260001%1B").arg(distinct),
                                                           .HospNum = "100002",
                                                           .AdmDate = QDateTime(QDate(2026, 12, 14), QTime(7, 15)),
                                                           .outPatient = slots}});
        ASSERT_TRUE(visit.OpenOutPatient(idNum)) << distinct;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(visit.Doctor(i + 1).CompleteName, names[i % distinct]) << distinct << " codes, slot " << i + 1;
    }
}

// The windows read LoadedAdmission without loading again and refresh it after saves; a change made at
// another workstation shows after the refresh, and only then.
TEST_F(PatientSearchTest, RefreshReadsWhatAnotherWorkstationChanged)
{
    AddMaria();
    const QString visitNum = AddErVisit(Db(), {.visit = {.IdNum = "2600007B", .HospNum = "100002"}});
    const QString admissionNum = AddAdmission(Db(), {.IdNum = "2650002", .HospNum = "100002"});
    ASSERT_TRUE(PatientSearch().ValidatePatient(QStringLiteral("100002")));
    ASSERT_TRUE(PatientSearch().PatientClass.clsOutPatient.OpenOutPatient(visitNum, QStringLiteral("100002")));
    ASSERT_TRUE(PatientSearch().ValidateAdmission(admissionNum));

    const QDateTime closed(QDate(2026, 12, 14), QTime(9, 0));
    {
        auto billing = OpenSecondWorkstation();
        billing->Execute("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = ?, DcrDate = ? WHERE IDNum = ?", {closed, closed, visitNum});
        billing->Execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IDNum = ?", {admissionNum});
        billing->Execute("UPDATE PATIENT_DATA..tbMaster SET LastName = 'SANTOS-CRUZ' WHERE HospNum = '100002'");
    }
    const auto& visit = PatientSearch().PatientClass.clsOutPatient;
    const auto& admission = PatientSearch().Admission;
    EXPECT_FALSE(visit.BillingDate.isValid());
    EXPECT_TRUE(admission.OkeyCS);

    PatientSearch().RefreshLoadedAdmission(visitNum);
    EXPECT_EQ(visit.BillingDate, closed);
    EXPECT_EQ(visit.DischargeDate, closed);
    EXPECT_EQ(visit.Patient.LastName, "SANTOS-CRUZ");
    EXPECT_TRUE(admission.OkeyCS);  // the admission was not asked for

    PatientSearch().RefreshLoadedAdmission(admissionNum);
    EXPECT_FALSE(admission.OkeyCS);

    EXPECT_EQ(PatientSearch().PatientMaster.LastName, "SANTOS");
    PatientSearch().PatientMaster.Refresh();
    EXPECT_EQ(PatientSearch().PatientMaster.LastName, "SANTOS-CRUZ");
}

TEST_F(PatientSearchTest, UpdateAddsANewPersonUnderADrawnNumberInsideTheCallersTransaction)
{
    InsertRow("BUILD_FILE..tbCoAddress", {{"ZipCode", "1800"}, {"Town", "Marikina City"}, {"Province", "Metro Manila"}});
    AddPatient(Db(), {.HospNum = "1"});  // the first number the counter gives is taken already
    auto& m = PatientSearch().PatientMaster;
    ASSERT_FALSE(PatientSearch().ValidatePatient(QStringLiteral("DELA PAZ"), QStringLiteral("ROSA"), QString()));

    // As the registration save does: the properties, Update, the number, the account, Update again.
    db::Transaction save(Db());
    m.HospitalNumber.clear();
    m.LastName = "DELA PAZ";
    m.FirstName = "ROSA";
    m.MiddleName = "O'NEIL";
    m.Sex = "F";
    m.BirthDate = QDate(1950, 1, 2);
    m.Address.ZipCode = "1800";
    m.Address.HouseStreet = "12 Mabini St.";
    m.Contact.ContactName = "DELA PAZ, JOSE";
    m.Update();
    const QString drawn = m.HospitalNumber;
    EXPECT_EQ(drawn, "2");
    m.Account.AccountNumber = drawn;
    m.Update();
    save.Commit();

    db::Recordset row = Db().Open("SELECT LastName, MiddleName, BirthDate, Town, Province, AccountNum, ContactName "
                                  "FROM PATIENT_DATA..tbMaster WHERE HospNum = ?",
                                  {drawn});
    ASSERT_FALSE(row.Eof());
    EXPECT_EQ(row.Text("MiddleName"), "O'NEIL");
    EXPECT_EQ(row.Date("BirthDate").date(), QDate(1950, 1, 2));
    EXPECT_EQ(row.Text("Town"), "Marikina City");  // from the zip code
    EXPECT_EQ(row.Text("Province"), "Metro Manila");
    EXPECT_EQ(row.Text("AccountNum"), drawn);
    EXPECT_EQ(row.Text("ContactName"), "DELA PAZ, JOSE");
    EXPECT_EQ(CountRows("PATIENT_DATA..tbMaster"), 2);

    // A registration that fails after the write leaves neither the person nor a used-up number.
    {
        db::Transaction failed(Db());
        m.HospitalNumber.clear();
        m.LastName = "ROLLED BACK";
        m.Update();
        EXPECT_EQ(m.HospitalNumber, "3");
    }
    EXPECT_EQ(CountRows("PATIENT_DATA..tbMaster"), 2);
    m.HospitalNumber.clear();
    m.Update();
    EXPECT_EQ(m.HospitalNumber, "3");
}

// The hospital's number counter is not described beyond giving a number: the component takes the first
// value of its answer, whatever the server names that column.
TEST_F(PatientSearchTest, ANewPersonsNumberIsTheFirstValueTheCounterAnswers)
{
    RewrittenAnswers renamed(Db(), QStringLiteral("sp_adm_GetNewHospNum"), [](db::ProcResult& answer) {
        answer.rows = db::Recordset({QStringLiteral("NewNumber")}, {{answer.rows.Text(0)}});
    });
    QString mts;
    PatientSearch().InitConnection(&renamed, mts);
    auto& m = PatientSearch().PatientMaster;
    {
        db::Transaction save(renamed);
        m.HospitalNumber.clear();
        m.LastName = "DELA PAZ";
        m.FirstName = "ROSA";
        m.Update();
        save.Commit();
    }
    PatientSearch().InitConnection(&Db(), mts);
    EXPECT_EQ(renamed.Rewritten(), 1);
    ASSERT_FALSE(m.HospitalNumber.isEmpty());
    EXPECT_EQ(Db().Open("SELECT LastName FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {m.HospitalNumber}).Text(0), "DELA PAZ");
}

TEST_F(PatientSearchTest, UpdateChangesAPersonOnFileAndAddsAnOldPatientUnderTheTypedNumber)
{
    AddMaria();
    auto& m = PatientSearch().PatientMaster;
    ASSERT_TRUE(m.LoadPatient(QStringLiteral("100002")));
    m.Occupation = "NURSE";
    m.Update();
    EXPECT_EQ(CountRows("PATIENT_DATA..tbMaster"), 1);
    db::Recordset kept = Db().Open("SELECT Occupation, BloodType, Town FROM PATIENT_DATA..tbMaster WHERE HospNum = '100002'");
    EXPECT_EQ(kept.Text("Occupation"), "NURSE");
    EXPECT_EQ(kept.Text("BloodType"), "O+");  // what the save did not set stays as loaded
    EXPECT_EQ(kept.Text("Town"), "Makati City");  // a zip code the catalogue lacks leaves the town alone

    m.Clear();
    m.HospitalNumber = "OLD-0042";
    m.LastName = "MANALO";
    m.Update();
    EXPECT_EQ(m.HospitalNumber, "OLD-0042");
    EXPECT_TRUE(PatientSearch().ValidatePatient(QStringLiteral("OLD-0042")));
    EXPECT_EQ(m.LastName, "MANALO");
}

TEST_F(PatientSearchTest, WithoutAConnectionEveryLoadIsADatabaseError)
{
    PersonFinder::clsPatientSearch unconnected;
    EXPECT_THROW(unconnected.ValidatePatient(QStringLiteral("100002")), db::DbError);
    EXPECT_THROW(unconnected.PatientClass.clsOutPatient.OpenOutPatient(QStringLiteral("1B")), db::DbError);
    unconnected.Admission.Refresh();  // nothing loaded: nothing to read
}

}  // namespace
