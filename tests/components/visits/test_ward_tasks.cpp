// The ward-task lists as the chart, the results tabs, the vital signs, the clinical summary and the ER
// record call them: the session's connection string, the number, the kind.
#include "components/visits/WardTasks.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/components/FamilyComponentsFixture.h"

namespace {

QStringList Column(db::Recordset rs, const QString& field)
{
    QStringList values;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        values << rs.Text(field);
    return values;
}

class WardTasksTest : public FamilyComponentsTest {
protected:
    void SetUp() override
    {
        FamilyComponentsTest::SetUp();
        connection_ = CurrentUser().ConnectionString();
    }

    void AddRequest(const QString& item, const QString& dept, const QVariant& processed, const QVariant& resulted,
                    const QString& status = {})
    {
        InsertRow("STATION..tbNurseCommunicationFile",
                  {{"IDNum", "2600005B"}, {"HospNum", "100002"}, {"RevenueID", dept}, {"ItemID", item}, {"Description", item + " EXAM"},
                   {"Quantity", 1}, {"RequestDate", FixedNow().addSecs(-3600)}, {"RequestBy", TestUser()},
                   {"ProcessDate", processed}, {"ProcessBy", processed.isNull() ? QVariant() : QVariant("LABTECH")},
                   {"ResultDate", resulted}, {"RecordStatus", status}});
    }

    QString connection_;
};

TEST_F(WardTasksTest, RequestsAreListedByTheirStateAndVitalSignsWithTheirEncoder)
{
    auto& requests = *Components().NurseRequestList;
    const QVariant none;
    const QVariant earlier = FixedNow().addSecs(-1800);
    AddRequest("LB001", "LB", none, none);               // pending
    AddRequest("XR001", "XR", earlier, none);            // processed
    AddRequest("LB002", "LB", earlier, FixedNow());      // processed, result out
    AddRequest("LB003", "LB", none, none, "R");          // revoked
    InsertRow("STATION..tbNurseCommunicationFile", {{"IDNum", "2600006B"}, {"ItemID", "LB001"}, {"RevenueID", "LB"}});

    db::Recordset pending = requests.GetRequests(connection_, " 2600005B ", "2");
    ASSERT_EQ(pending.RecordCount(), 1);
    EXPECT_EQ(pending.FieldCount(), 12);
    EXPECT_EQ(pending.Text(0), "LB001 EXAM");  // the item first, the department third, the request number last
    EXPECT_EQ(pending.Text(2), "LB");
    EXPECT_EQ(pending.Text(11), pending.Text("RequestNum"));
    EXPECT_EQ(pending.Text("REQUESTED BY"), "DELA CRUZ, JUANA");  // a user by name

    db::Recordset processed = requests.GetRequests(connection_, "2600005B", "1");
    EXPECT_EQ(Column(processed, "Code"), QStringList({"XR001", "LB002"}));
    EXPECT_EQ(Column(processed, "PROCESSED BY"), QStringList({"LABTECH", "LABTECH"}));  // not a user: the code
    for (const char* field : {"ITEM DESCRIPTION", "QTY", "DEPT", "Request Date/Time", "Code", "REQUESTED BY", "PROCESS DATE/TIME",
                              "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "Remarks"})
        EXPECT_TRUE(processed.HasField(QLatin1String(field))) << field;
    EXPECT_EQ(Column(requests.GetRequests(connection_, "2600005B", "3"), "Code"), QStringList({"LB002"}));
    EXPECT_TRUE(requests.GetRequests(connection_, "2600005B", "9").IsEmpty());
    EXPECT_TRUE(requests.GetRequests(connection_, "2600007B", "2").IsEmpty());

    InsertRow("STATION..tbNurseVitalSigns", {{"IDNum", "2600005B"}, {"TransDate", FixedNow()}, {"BP", "130/90"}, {"NInitial", TestUser()},
                                             {"Protocol", "Once Every Shift"}, {"ProcItemID", "1"}});
    InsertRow("STATION..tbNurseVitalSigns", {{"IDNum", "2600005B"}, {"TransDate", FixedNow().addSecs(-7200)}, {"BP", "120/80"},
                                             {"O2Sat", "98"}, {"NInitial", "NOONE"}});
    db::Recordset vitals = requests.GetRequests(connection_, "2600005B", "4");
    EXPECT_EQ(Column(vitals, "BLOOD PRESSURE"), QStringList({"120/80", "130/90"}));  // oldest first
    EXPECT_EQ(Column(vitals, "Encoder"), QStringList({"NOONE", "DELA CRUZ, JUANA"}));
    EXPECT_EQ(Column(vitals, "Oxygen Saturation"), QStringList({"98", ""}));
    vitals.MoveFirst();
    EXPECT_EQ(vitals.Date("Date / Time"), FixedNow().addSecs(-7200));
    for (const char* field : {"Temperature", "RESPIRATORY RATE", "Pulse RATE", "ItemID", "Protocol", "Remarks", "Remarks2",
                              "ScheduleTime", "TransNum"})
        EXPECT_TRUE(vitals.HasField(QLatin1String(field))) << field;
}

TEST_F(WardTasksTest, ResultsOfEachDepartmentWithTheExamAndTheReadingDoctor)
{
    build::AddDoctor(Db(), {.DoctorID = "R01", .LastName = "LIM", .FirstName = "ANTON", .MiddleName = "SY"});
    InsertRow("BUILD_FILE..tbCoXrayExam", {{"XrayExamID", "XR001"}, {"XrayExam", "CHEST PA"}});
    InsertRow("BUILD_FILE..tbCoUltraExam", {{"UltraExamID", "US001"}, {"UltraExam", "WHOLE ABDOMEN"}});
    InsertRow("BUILD_FILE..tbCoLabExam", {{"LabExamID", "LB001"}, {"LabExam", "CBC"}, {"LabSectionID", "HEMA"}});
    InsertRow("LABORATORY..tbLabSection", {{"SectionID", "HEMA"}, {"SectionName", "HEMATOLOGY"}});
    InsertRow("RADIOLOGY..tbXRResult", {{"RequestNum", "11"}, {"IDNum", "2600005B"}, {"ItemCode", "XR001"}, {"TransDate", FixedNow()},
                                        {"ResultDate", FixedNow()}, {"RadiologistID", "R01"}, {"Interpretation", "NORMAL CHEST"}});
    InsertRow("RADIOLOGY..tbUlResult", {{"RequestNum", "12"}, {"IDNum", "2600005B"}, {"ItemCode", "US001"}, {"RadiologistID", "R01"},
                                        {"Interpretation", "FATTY LIVER"}});
    InsertRow("LABORATORY..tbLabResult", {{"RequestNum", "13"}, {"IDNum", "2600005B"}, {"LabExamID", "LB001"},
                                          {"ResultDate", FixedNow()}, {"Reference", "C1001T"}});
    auto& results = *Components().NurseResultList;

    db::Recordset xray = results.GetResults(connection_, "2600005B", "1");
    ASSERT_EQ(xray.RecordCount(), 1);
    EXPECT_EQ(xray.Text("TRANS. NO"), "11");
    EXPECT_EQ(xray.Text("EXAM. NAME"), "CHEST PA");
    EXPECT_EQ(xray.Text("DR. LASTNAME"), "LIM");
    EXPECT_EQ(xray.Text("Interpretation"), "NORMAL CHEST");
    EXPECT_FALSE(xray.HasField("Dr. MiddleName"));
    db::Recordset ultrasound = results.GetResults(connection_, "2600005B", "2");
    EXPECT_EQ(ultrasound.Text("Dr. MiddleName"), "SY");
    EXPECT_EQ(ultrasound.Text("EXAM. NAME"), "WHOLE ABDOMEN");
    EXPECT_TRUE(results.GetResults(connection_, "2600005B", "3").IsEmpty());
    db::Recordset lab = results.GetResults(connection_, "2600005B", "4");
    EXPECT_EQ(lab.Text("LabExam"), "CBC");
    EXPECT_EQ(lab.Text("SectionName"), "HEMATOLOGY");
    EXPECT_EQ(lab.Text("Reference"), "C1001T");
    EXPECT_EQ(lab.Date("Resultdate"), FixedNow());

    auto& summary = *Components().ConfinementResultList;
    db::Recordset xraySection = summary.GetConfinementResults(connection_, "2600005B", "2");
    EXPECT_EQ(xraySection.Text("Examination"), "CHEST PA");
    EXPECT_EQ(xraySection.Text("Interpretation"), "NORMAL CHEST");
    EXPECT_EQ(summary.GetConfinementResults(connection_, "2600005B", "3").Text("Examination"), "WHOLE ABDOMEN");
    EXPECT_TRUE(summary.GetConfinementResults(connection_, "2600005B", WardTasks::clsConfinementResults::kCTExaminations).IsEmpty());
}

TEST_F(WardTasksTest, TheClinicalSummaryListsMedicinesGivenAndThePersonsConfinements)
{
    InsertRow("INVENTORY..tbInvLocation", {{"LocationID", "20"}, {"InventoryType", "P"}});
    InsertRow("INVENTORY..tbInvLocation", {{"LocationID", "21"}, {"InventoryType", "C"}});
    InsertRow("INVENTORY..tbInvMaster", {{"ItemID", "MED001"}, {"ItemName", "AMOXIL 500 MG"}});
    InsertRow("BUILD_FILE..tbCoDosage", {{"DosageID", "TID"}, {"Dosage", "THREE TIMES A DAY"}, {"Frequency", 3}});
    const auto card = [this](const QString& item, const QString& location, double quantity, const QString& kind) {
        InsertRow("INVENTORY..tbInvStockcard", {{"IDNum", "2650001"}, {"ItemId", item}, {"LocationID", location},
                                                {"Quantity", quantity}, {"TransType", kind}, {"DosageID", "TID"},
                                                {"TransDate", FixedNow()}});
    };
    card("MED001", "20", 6, "");
    card("MED001", "20", -2, "D");  // a revocation is no medicine given
    card("CS001", "21", 1, "");     // a supply is none either
    db::Recordset medicines = Components().ConfinementResultList->GetConfinementResults(connection_, "2650001", "1");
    ASSERT_EQ(medicines.RecordCount(), 1);
    EXPECT_EQ(medicines.Text("Drug Name"), "AMOXIL 500 MG");
    EXPECT_EQ(medicines.Text("Dosage"), "THREE TIMES A DAY");
    EXPECT_DOUBLE_EQ(medicines.Number("Quantity"), 6);

    const QString person = build::AddPatient(Db());
    build::AddAdmission(Db(), {.IdNum = "2650001", .HospNum = person, .AdmDate = QDateTime(QDate(2026, 11, 2), QTime(10, 0)),
                               .DcrDate = QDateTime(QDate(2026, 11, 5), QTime(10, 0)), .patient = {{"RoomID", "201"}}});
    build::AddErVisit(Db(), {.visit = {.IdNum = "2600001B", .HospNum = person, .AdmDate = QDateTime(QDate(2026, 11, 1), QTime(22, 0))}});
    build::AddErVisit(Db(), {.visit = {.IdNum = "2600002B", .HospNum = person, .RecordStatus = "R"}});
    build::AddAdmission(Db(), {.IdNum = "2650009", .HospNum = person, .AdmDate = FixedNow()});
    auto& periods = *Components().ConfinementList;

    db::Recordset all = periods.GetConfinementPeriod(connection_, person, QDateTime());
    EXPECT_EQ(Column(all, "Admision No."), QStringList({"2650009", "2650001", "2600001B"}));  // newest first, no revoked visit
    all.Move(1);
    EXPECT_EQ(all.Text("Room"), "201");
    EXPECT_EQ(all.Date("Discharged Date/Time"), QDateTime(QDate(2026, 11, 5), QTime(10, 0)));
    all.Move(2);
    EXPECT_EQ(all.Text("Room"), "ER/OPD");
    db::Recordset upToNovember =
        periods.GetConfinementPeriod(connection_, person, QDateTime(QDate(2026, 11, 2), QTime(10, 0)));
    EXPECT_EQ(Column(upToNovember, "Admision No."), QStringList({"2650001", "2600001B"}));
}

TEST_F(WardTasksTest, AConnectionStringNobodyOffersIsADatabaseError)
{
    EXPECT_THROW(Components().NurseRequestList->GetRequests("Embedded=elsewhere.sqlite", "2600005B", "2"), db::DbError);
    EXPECT_THROW(Components().ConfinementList->GetConfinementPeriod(QString(), "100002", QDateTime()), db::DbError);
}

}  // namespace
