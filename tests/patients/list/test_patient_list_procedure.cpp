// The list procedures of the embedded server: which admissions and visits each search lists, and the
// twelve columns the Patient List reads by position.
#include <QStringList>
#include <functional>

#include "platform/db/DbError.h"
#include "tests/support/ErTest.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

class PatientListProcedureTest : public ErTest {
protected:
    db::Recordset List(const QString& code, const QString& lastName = {}, const QString& hospNum = {}, const QString& idNum = {})
    {
        return Db().Call(QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_New"), {code, lastName, hospNum, idNum}).rows;
    }
    db::Recordset ListByDate(const QVariant& start, const QVariant& end, const QString& lastName = {})
    {
        return Db()
            .Call(QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_New_by_AdmDate"), {QStringLiteral("O"), lastName, QString(), QString(), start, end})
            .rows;
    }
    static QStringList IdNums(db::Recordset rows)
    {
        QStringList ids;
        for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext())
            ids << rows.Text(1);
        return ids;
    }

    QDateTime Now() const { return FixedNow(); }
};

TEST_F(PatientListProcedureTest, EachSearchListsItsAdmissionsAndVisitsNewestFirst)
{
    const QString santos = build::AddPatient(Db(), {.HospNum = "H1", .LastName = "SANTOS"});
    const QString santiago = build::AddPatient(Db(), {.HospNum = "H2", .LastName = "Santiago"});
    const QString dangelo = build::AddPatient(Db(), {.HospNum = "H3", .LastName = "D'ANGELO"});
    build::AddErVisit(Db(), {.visit = {.IdNum = "V1B", .HospNum = santos, .AdmDate = Now().addSecs(-3600)}});
    build::AddErVisit(Db(), {.visit = {.IdNum = "V2B", .HospNum = santiago, .AdmDate = Now().addSecs(-7200)}});
    build::AddOutPatientVisit(Db(), {.IdNum = "V3B", .HospNum = dangelo, .AdmDate = Now().addSecs(-600)});
    build::AddErVisit(Db(), {.visit = {.IdNum = "V4B", .HospNum = santos, .AdmDate = Now().addDays(-3), .DcrDate = Now().addDays(-3).addSecs(3600)}});
    build::AddErVisit(Db(), {.visit = {.IdNum = "V5B", .HospNum = santiago, .AdmDate = Now().addSecs(-300), .RecordStatus = "R"}});
    build::AddAdmission(Db(), {.IdNum = "A1", .HospNum = santos});
    build::AddAdmission(Db(), {.IdNum = "A2", .HospNum = dangelo, .DcrDate = Now().addSecs(-60)});

    const struct {
        const char* search;
        db::Recordset rows;
        QStringList expected;
    } cases[] = {
        {"open visits, no revoked one", List("O"), {"V3B", "V1B", "V2B"}},
        {"last name from its start, any case, discharged visits too", List("O", "sant"), {"V1B", "V2B", "V4B"}},
        {"the whole last name", List("O", "SANTOS"), {"V1B", "V4B"}},
        {"a name with an apostrophe", List("O", "D'ANG"), {"V3B"}},
        {"blanks around a box count for nothing", List("O", "  santiago "), {"V2B"}},
        {"hospital number", List("O", {}, "H1"), {"V1B", "V4B"}},
        {"admission number", List("O", {}, {}, "V4B"), {"V4B"}},
        {"a revoked visit is never listed", List("O", {}, {}, "V5B"), {}},
        {"a name that is not there", List("O", "ZZZ"), {}},
        {"open admissions", List("A"), {"A1"}},
        {"admissions by hospital number", List("A", {}, "H3"), {"A2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdNums(c.rows), c.expected) << c.search;
}

TEST_F(PatientListProcedureTest, ByAdmissionDateListsWholeDaysAndTakesDatesOrTheirText)
{
    build::AddErVisit(Db(), {.visit = {.IdNum = "D1B", .AdmDate = QDateTime(QDate(2026, 12, 10), QTime(0, 0))}});
    build::AddErVisit(Db(), {.visit = {.IdNum = "D2B", .AdmDate = QDateTime(QDate(2026, 12, 11), QTime(23, 59, 59)),
                                       .DcrDate = QDateTime(QDate(2026, 12, 12), QTime(1, 0))}});
    build::AddErVisit(Db(), {.visit = {.IdNum = "D3B", .AdmDate = QDateTime(QDate(2026, 12, 12), QTime(0, 0))}});
    build::AddErVisit(Db(), {.visit = {.IdNum = "D4B", .AdmDate = QDateTime(QDate(2026, 12, 9), QTime(23, 59, 59))}});

    EXPECT_EQ(IdNums(ListByDate(QDate(2026, 12, 10), QDate(2026, 12, 11))), QStringList({"D2B", "D1B"}));
    EXPECT_EQ(IdNums(ListByDate(QStringLiteral("12/10/2026"), QStringLiteral("12/10/2026"))), QStringList({"D1B"}));
    EXPECT_THROW(ListByDate(QStringLiteral("not a date"), QDate(2026, 12, 11)), db::DbError);
}

TEST_F(PatientListProcedureTest, AnswersTheTwelveColumnsTheListReadsByPosition)
{
    AddUser("NURSE2", "REYES", "ANA", "CRUZ", "code");
    const QString hospNum = build::AddPatient(Db(), {.LastName = "DELA CRUZ", .FirstName = "JUAN", .MiddleName = "SANTOS"});
    const QString idNum = build::AddErVisit(
        Db(), {.visit = {.HospNum = hospNum, .AdmDate = Now().addDays(-2), .outPatient = {{"BillingDate", Now().addSecs(-60)}}}});
    InsertRow("PATIENT_DATA..tbPatient2", {{"IDNum", idNum}, {"HospNum", hospNum}, {"OkeyER", 0}});
    InsertRow("STATION..tbStationLogs", {{"Idnum", idNum}, {"Transdate", Now().addDays(-2)}, {"Remarks", "Save Registration Info"}, {"UserID", "NURSE2"}});
    InsertRow("STATION..tbStationLogs", {{"Idnum", idNum}, {"Transdate", Now().addDays(-1)}, {"Remarks", "Save Registration Info"}, {"UserID", "ERTEST"}});
    const QString doctor = build::AddDoctor(Db(), {.LastName = "GARCIA", .FirstName = "MARIA"});
    build::AddAdmission(Db(), {.HospNum = hospNum, .patient = {{"RoomID", "301"}, {"AttendingDr1", doctor}}});

    db::Recordset visit = List("O");
    ASSERT_EQ(visit.RecordCount(), 1);
    EXPECT_EQ(visit.Columns(), QStringList({"Hospital #", "ADM. Num.", "Patient Name", "Admission Date", "Discharge Date", "Billing Date",
                                            "CashBasis", "CashBasisText", "No. of Days", "Clearance", "Registered By", "PendingRequest"}));
    EXPECT_EQ(visit.Text(0), hospNum);
    EXPECT_EQ(visit.Text(1), idNum);
    EXPECT_EQ(visit.Text(2), "DELA CRUZ, JUAN SANTOS");
    EXPECT_EQ(visit.Date("Admission Date"), Now().addDays(-2));
    EXPECT_TRUE(visit.Text(4).isEmpty());
    EXPECT_EQ(visit.Date("Billing Date"), Now().addSecs(-60));
    EXPECT_EQ(visit.Text(6), "1");
    EXPECT_EQ(visit.Text(7), "CASH BASIS PATIENT.");
    EXPECT_EQ(visit.Int(8), 2);
    EXPECT_TRUE(visit.IsNull("Clearance"));
    EXPECT_EQ(visit.Text(10), "NURSE2");  // who registered it first
    EXPECT_TRUE(visit.IsNull("PendingRequest"));

    db::Recordset admission = List("A");
    ASSERT_EQ(admission.RecordCount(), 1);
    EXPECT_EQ(admission.FieldName(8), "Room");
    EXPECT_EQ(admission.Text(8), "301");
    EXPECT_EQ(admission.FieldName(10), "Attending Doctor");
    EXPECT_EQ(admission.Text(10), "GARCIA, MARIA");
    EXPECT_EQ(admission.Text(6), "0");  // no cash basis without an OkeyER of 0
}

// A hospital's file may lack a column the list reads beyond the documented ones: the list still answers its
// twelve columns in their order, NULL where the column is not kept, and every other column as before.
TEST_F(PatientListProcedureTest, AColumnTheFileDoesNotKeepReadsNullAndTheRestAsBefore)
{
    const QString hospNum = build::AddPatient(Db(), {.LastName = "DELA CRUZ", .FirstName = "JUAN", .MiddleName = "SANTOS"});
    const QString idNum = build::AddErVisit(
        Db(), {.visit = {.HospNum = hospNum, .AdmDate = Now().addDays(-2), .outPatient = {{"BillingDate", Now().addSecs(-60)}}}});
    InsertRow("STATION..tbStationLogs", {{"Idnum", idNum}, {"Transdate", Now().addDays(-2)}, {"Remarks", "Save Registration Info"}, {"UserID", "ERTEST"}});
    const QString doctor = build::AddDoctor(Db(), {.LastName = "GARCIA", .FirstName = "MARIA"});
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum, .patient = {{"RoomID", "301"}, {"AttendingDr1", doctor}}});
    const QStringList visitColumns = {"Hospital #", "ADM. Num.", "Patient Name", "Admission Date", "Discharge Date", "Billing Date",
                                      "CashBasis", "CashBasisText", "No. of Days", "Clearance", "Registered By", "PendingRequest"};
    QStringList admissionColumns = visitColumns;
    admissionColumns[8] = "Room";
    admissionColumns[10] = "Attending Doctor";

    // Each step takes more out of the file, as a server without them is, signed in to afresh.
    const struct {
        const char* file;
        std::function<void()> strip;
        const char* billingDate;  // the visit's, as text; empty for NULL
        const char* room;
        const char* doctor;
    } steps[] = {
        {"every column kept", [] {}, "x", "301", "GARCIA, MARIA"},
        {"without the admission's room", [this] { build::DropColumn(Db(), "PATIENT_DATA..tbPatient", "RoomID"); }, "x", "",
         "GARCIA, MARIA"},
        {"without the doctor's first name", [this] { build::DropColumn(Db(), "BUILD_FILE..tbCoDoctor", "FirstName"); }, "x", "", ""},
        {"without the visit's billing date", [this] { build::DropColumn(Db(), "PATIENT_DATA..tbOutPatient", "BillingDate"); }, "", "", ""},
        {"without any assumed name", [this] { build::StripAssumedNames(Db()); }, "", "", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.file);
        step.strip();
        Db().Catalogue().Forget();

        db::Recordset visit = List("O");
        ASSERT_EQ(visit.RecordCount(), 1);
        EXPECT_EQ(visit.Columns(), visitColumns);
        EXPECT_EQ(visit.Text(0), hospNum);
        EXPECT_EQ(visit.Text(1), idNum);
        EXPECT_EQ(visit.Text(2), "DELA CRUZ, JUAN SANTOS");
        EXPECT_EQ(visit.Date("Admission Date"), Now().addDays(-2));
        if (*step.billingDate)
            EXPECT_EQ(visit.Date("Billing Date"), Now().addSecs(-60));
        else
            EXPECT_TRUE(visit.IsNull("Billing Date"));
        EXPECT_EQ(visit.Int(8), 2);
        EXPECT_EQ(visit.Text(10), "ERTEST");
        EXPECT_EQ(IdNums(List("O", "DELA CRUZ")), QStringList({idNum}));

        db::Recordset admitted = List("A");
        ASSERT_EQ(admitted.RecordCount(), 1);
        EXPECT_EQ(admitted.Columns(), admissionColumns);
        EXPECT_EQ(admitted.Text(1), admission);
        EXPECT_EQ(admitted.IsNull("Room"), !*step.room);
        EXPECT_EQ(admitted.Text(8), step.room);
        EXPECT_EQ(admitted.IsNull("Attending Doctor"), !*step.doctor);
        EXPECT_EQ(admitted.Text(10), step.doctor);
    }
}

}  // namespace
