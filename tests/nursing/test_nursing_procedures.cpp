#include "platform/db/DbError.h"
#include "tests/support/ErTest.h"

namespace {

class NursingProceduresTest : public ErTest {};

// Every procedure of the nurses' documentation answers on the embedded server as the tabs rely on it.
TEST_F(NursingProceduresTest, EachProcedureAnswers)
{
    AddUser("NURSE2", "DIZON", "CARLA", "LOPEZ", "x");
    Db().Call("STATION..Nurse_UpdateVitalSigns", {"2600001B", "12/14/2026 08:05:00 AM", "120/80", "37", "80", "20", "NURSE2", "98",
                                                  "Every Hour", "2", "DONE", ""});
    db::Recordset vital = Db().Open("SELECT TransNum, TransDate, NInitial, Remarks, Remarks2 FROM STATION..tbNurseVitalSigns");
    ASSERT_EQ(vital.RecordCount(), 1);
    EXPECT_EQ(vital.Date("TransDate"), QDateTime(QDate(2026, 12, 14), QTime(8, 5)));
    EXPECT_EQ(vital.Text("Remarks"), "DONE");
    EXPECT_THROW(Db().Call("STATION..Nurse_UpdateVitalSigns", {"2600001B", "not a date"}), db::DbError);

    for (const char* bp : {"120/80", "110/70"})
        Db().Call("STATION..sp_Update_MarkerForMonitor", {"2600001B", bp, "37", "80", "20", "NURSE2", "Every Hour", "2", "DONE"});
    db::Recordset mark = Db().Open("SELECT BP, Status FROM STATION..tbNurseMonitorMarker");
    ASSERT_EQ(mark.RecordCount(), 1);
    EXPECT_EQ(mark.Text(0), "110/70");

    Db().Call("STATION..Nurse_SaveNursingNotes", {"2600001B", "12/14/2026 03:04:05 PM", "FIRST", "6AM-6PM", "NURSE2", "ER"});
    Db().Call("STATION..Nurse_SaveNursingNotes_with_Focus", {"2600001B", "12/14/2026 09:00:00 AM", "SECOND", "6AM-6PM", ErTest::TestUser(),
                                                             "ER", "PAIN"});
    db::Recordset notes = Db().Call("STATION..Nurse_GetNotes", {"2600001B"}).rows;
    ASSERT_EQ(notes.RecordCount(), 2);
    EXPECT_EQ(notes.Text(2), "DELA CRUZ, JUANA");  // oldest first
    EXPECT_EQ(notes.Text(3), ErTest::TestUser());
    const QString second = notes.Text(4);
    notes.MoveNext();
    EXPECT_EQ(notes.Text(2), "DIZON, CARLA");
    EXPECT_EQ(notes.FieldName(0), "Date / Time");

    Db().Call("STATION..sp_Nurse_Update_NurseNotes_New", {"10PM-6AM", "12/13/2026 11:00:00 PM", "CHANGED", second});
    db::Recordset changed = Db().Open("SELECT Dayshift, Notes, Problem, UserID FROM STATION..tbNurseNotes WHERE TransNum = ?", {second});
    EXPECT_EQ(changed.Text(0), "10PM-6AM");
    EXPECT_EQ(changed.Text(1), "CHANGED");
    EXPECT_EQ(changed.Text(2), "PAIN");
    EXPECT_EQ(changed.Text(3), ErTest::TestUser());

    InsertRow("STATION..TBNURSELOC", {{"IDNum", "2600001B"}, {"Transdate", QDate(2026, 12, 13)}, {"Shift", "6AM-2PM"}, {"LevelOfCare", "2"},
                                      {"NurseID", "NURSE2"}, {"StampDate", FixedNow()}});
    InsertRow("STATION..TBNURSELOC", {{"IDNum", "2600001B"}, {"Transdate", QDate(2026, 12, 14)}, {"Shift", "6AM-2PM"}, {"LevelOfCare", "3"},
                                      {"NurseID", "NURSE2"}, {"StampDate", FixedNow()}});
    db::Recordset history = Db().Call("Station..LoadPxLOC", {"2600001B"}).rows;
    ASSERT_EQ(history.RecordCount(), 2);
    EXPECT_EQ(history.Text(0), "12/14/2026");
    EXPECT_EQ(history.Text(2), "3");
    EXPECT_EQ(history.Text(3), "DIZON, CARLA");
}

}  // namespace
