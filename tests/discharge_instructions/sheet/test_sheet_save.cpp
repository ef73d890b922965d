// The sheet's save: the sheet and its medicines in one transaction, the refusals that write nothing, a
// failure half-way, two workstations at once, and what the procedures read back.
#include "platform/db/DbError.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/discharge_instructions/SheetFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

using namespace discharge_instructions;

class SheetSaveTest : public SheetTest {
protected:
    // A sheet and a medicine saved earlier, as the window would find them.
    void EarlierSheet()
    {
        SheetRecord earlier = NewSheet();
        earlier.Instructions = QStringLiteral("OLD INSTRUCTIONS");
        earlier.Medicines = {{"OLD DRUG", "1", "OD", "1 DAY", "8AM", "", "", ""}};
        SaveSheet(Db(), earlier);
    }
    QStringList Everything() { return Sheets() + Medicines(); }
};

TEST_F(SheetSaveTest, SavesTheSheetWithItsMedicinesThenRewritesThem)
{
    SaveSheet(Db(), NewSheet());
    EXPECT_EQ(Sheets(), QStringList{"1|REST AT HOME. DON'T LIFT HEAVY THINGS.||GARCIA, MARIA|12/21/2026 09:00 AM| SOFT DIET |ERTEST|-"});
    // The blank-drug line is skipped; apostrophes are stored as typed.
    EXPECT_EQ(Medicines(), (QStringList{"PARACETAMOL 500MG|1 TAB|Q4|3 DAYS|8AM|||FOR FEVER|ERTEST",
                                        "O'NEIL'S SYRUP|5 ML|TID|5 DAYS||1PM||AFTER MEALS|ERTEST",
                                        "ASCORBIC ACID|1 TAB|OD|30 DAYS|||9PM||ERTEST"}));

    SheetRecord again = NewSheet();
    again.Loaded = Stored();
    again.Instructions = QStringLiteral("NEW INSTRUCTIONS");
    again.Diet = QStringLiteral("REGULAR");
    again.ValidatedUser = QStringLiteral("NURSE2");
    again.Medicines = {{"   ", "", "", "", "", "", "", ""}, {"ZINC", "1 TAB", "OD", "10 DAYS", "8AM", "", "", ""}};
    SaveSheet(Db(), again);
    EXPECT_EQ(Sheets(), QStringList{"1|NEW INSTRUCTIONS||GARCIA, MARIA|12/21/2026 09:00 AM|REGULAR|ERTEST|NURSE2"});
    EXPECT_EQ(Medicines(), QStringList{"ZINC|1 TAB|OD|10 DAYS|8AM||||NURSE2"});

    // Every drug blanked: the stored medicines go, the sheet stays.
    SheetRecord blank = again;
    blank.Loaded = Stored();
    blank.Medicines = {{"", "1 TAB", "", "", "", "", "", ""}};
    SaveSheet(Db(), blank);
    EXPECT_TRUE(Medicines().isEmpty());
    EXPECT_EQ(Sheets().size(), 1);
}

// A hospital's file may hold no more of a sheet than its visit, instructions and medicines: the visit then
// keeps one sheet, which the first save makes and the next rewrites, whatever number the window sends.
TEST_F(SheetSaveTest, WithoutTheSheetsNumbersAVisitKeepsOneSheet)
{
    build::StripAssumedNames(Db());
    const auto save = [this](const char* instructions, const char* medications, int transNum) {
        Db().Call(QStringLiteral("STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet"),
                  {idNum, instructions, medications, TestUser(), TestUser(), "GARCIA, MARIA", "12/21/2026", 1, transNum});
    };
    const QString sql = QStringLiteral("SELECT Instructions, Medications FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ?");
    save("REST AT HOME.", "ZINC", 0);
    EXPECT_EQ(Rows(sql), QStringList{"REST AT HOME.|ZINC"});
    for (const int transNum : {0, 1}) {
        save("NO HEAVY LIFTING.", "PARACETAMOL", transNum);
        EXPECT_EQ(Rows(sql), QStringList{"NO HEAVY LIFTING.|PARACETAMOL"}) << transNum;
    }
}

// Each refusal leaves the stored sheet and medicines as they were and says why.
// The forms without the grid send nine values: their free-text medicines and "On/In" as typed, apostrophes and
// all, leaving the diet and the grid's medicines as they were. The guard sees another workstation's change of
// the medicines alone.
TEST_F(SheetSaveTest, NineValueSaveKeepsTheDietAndGuardsTheMedicines)
{
    SaveSheet(Db(), NewSheet());
    SheetRecord text;
    text.IdNum = idNum;
    text.Instructions = " DON'T RUN ";
    text.Medications = "O'NEIL'S SYRUP 5 ML\nZINC";
    text.CheckUpTo = "O'BRIEN, PAT";
    text.FollowUpText = "AT DR. O'BRIEN'S CLINIC";
    text.Changed = true;
    text.ValidatedUser = TestUser();
    text.Loaded = Stored();
    EXPECT_EQ(SheetValues(text).size(), 9);
    SaveSheet(Db(), text);
    EXPECT_EQ(Sheets(), QStringList{"1|DON'T RUN|O'NEIL'S SYRUP 5 ML\nZINC|O'BRIEN, PAT|AT DR. O'BRIEN'S CLINIC| SOFT DIET |ERTEST|ERTEST"});
    EXPECT_EQ(Medicines().size(), 3);

    SheetRecord later = text;
    later.Loaded = Stored();
    SheetRecord elsewhere = later;
    elsewhere.Medications = "ZINC ONLY";
    SaveSheet(Db(), elsewhere);
    EXPECT_THROW(SaveSheet(Db(), later), SheetRefused);
    EXPECT_EQ(Stored().Text("Medications"), "ZINC ONLY");
}

TEST_F(SheetSaveTest, RefusalsWriteNothing)
{
    EarlierSheet();
    const QStringList before = Everything();
    const struct Case {
        const char* name;
        std::function<void(SheetRecord&)> change;
        const char* says;
    } cases[] = {
        {"no visit loaded", [](SheetRecord& r) { r.IdNum = "  "; }, "No patient is loaded"},
        {"saved elsewhere since", [](SheetRecord& r) { r.Loaded = {}; }, "saved at another workstation"},
        {"changed elsewhere since",
         [this](SheetRecord& r) {
             r.Loaded = Stored();
             r.Loaded.Sheet.first()["INSTRUCTIONS"] = "WHAT THIS ONE LOADED";
         },
         "saved at another workstation"},
        {"a medicine taken out elsewhere since",
         [this](SheetRecord& r) {
             r.Loaded = Stored();
             r.Loaded.Medicines.append(r.Loaded.Medicines.first());
             r.Loaded.Medicines.last()["DRUG"] = "A DRUG TAKEN OUT";
         },
         "saved at another workstation"},
        {"a medicine too long", [this](SheetRecord& r) { r.Loaded = Stored(); r.Medicines[2].Drug = QString(201, u'X'); },
         "The medicine in line 3 could not be saved"},
        {"remarks too long", [this](SheetRecord& r) { r.Loaded = Stored(); r.Medicines[0].Remarks = QString(256, u'R'); },
         "The medicine in line 1 could not be saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetRecord record = NewSheet();
        c.change(record);
        try {
            SaveSheet(Db(), record);
            ADD_FAILURE() << "saved";
        } catch (const SheetRefused& refused) {
            EXPECT_TRUE(refused.Text().contains(QLatin1String(c.says))) << refused.Text().toStdString();
        }
        EXPECT_EQ(Db().TransactionLevel(), 0);
        EXPECT_EQ(Everything(), before);
    }
}

// A server failing at the third medicine (or at the sheet's own write) leaves the old sheet and list.
TEST_F(SheetSaveTest, FailureHalfWayLeavesTheOldSheetAndList)
{
    EarlierSheet();
    const QStringList before = Everything();
    const struct Case {
        const char* fragment;
        int passed;
    } cases[] = {{"tbNurseDischargeMedications", 3}, {"tbNurseDischargeMedications", 1},
                 {"sp_Nurse_Update_DischargeInstructions_MedicationsSheet", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fragment) + " after " + std::to_string(c.passed));
        FailingStatements failing(Db(), QString::fromLatin1(c.fragment), FailingStatements::Transactions::Pass);
        failing.PassFirst(c.passed);
        SheetRecord record = NewSheet();
        record.Loaded = Stored();
        EXPECT_ANY_THROW(SaveSheet(failing, record));
        EXPECT_EQ(failing.Failures(), 1);
        EXPECT_EQ(Db().TransactionLevel(), 0);
        EXPECT_EQ(Everything(), before);
    }
}

// (file, IdNum, instructions): saves a first sheet of the visit on a workstation of its own once both are
// ready; says "saved" or "refused".
int SaveFirstSheet(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    SheetRecord record;
    record.IdNum = args.value(1);
    record.Instructions = args.value(2);
    record.Diet = QString();
    record.ValidatedUser = QStringLiteral("ERTEST");
    record.WithMedicines = true;
    record.Medicines = {{args.value(2) + QStringLiteral(" DRUG"), "1", "OD", "1 DAY", "8AM", "", "", ""}};
    if (!SayReadyAndWaitForGo())
        return 1;
    try {
        SaveSheet(*conn, record);
        Say("saved");
    } catch (const SheetRefused&) {
        Say("refused");
    }
    return 0;
}
const ChildRoutineRegistration kSaveFirstSheet("save-first-discharge-sheet", SaveFirstSheet);

// Two workstations saving the same new sheet at once: the later is refused and the visit keeps the whole of
// the earlier one, its medicine included.
TEST_F(SheetSaveTest, TwoWorkstationsSavingOneSheetTheLaterIsRefused)
{
    auto first = StartChild("save-first-discharge-sheet", {HospitalPath(), idNum, "STATION 1"});
    auto second = StartChild("save-first-discharge-sheet", {HospitalPath(), idNum, "STATION 2"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    QStringList outcomes = FinishChild(*first) + FinishChild(*second);
    outcomes.sort();
    EXPECT_EQ(outcomes, QStringList({"refused", "saved"}));
    const QStringList sheets = Rows("SELECT Instructions FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ?");
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(Rows("SELECT Drug FROM STATION..tbNurseDischargeMedications WHERE IDNum = ?"), QStringList{sheets[0] + " DRUG"});
}

// The list: visits still in the ER with their final order sent, and those discharged today; not a visit
// without a final order, one revoked, or one discharged before today.
TEST_F(SheetSaveTest, ListProcedureOffersThePatientsDue)
{
    const QString today = build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addSecs(-5 * 3600), .DcrDate = FixedNow().addSecs(-3600)}});
    build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addDays(-2), .DcrDate = FixedNow().addDays(-1)}});
    build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addSecs(-600)}});
    const QString revoked = build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addSecs(-900), .RecordStatus = "R"}});
    InsertRow("STATION..tbNurseDischargeNotice", {{"IDNUM", revoked}, {"RECORDSTATUS", "F"}, {"NoticeDate", FixedNow()}});
    db::Recordset rs = data::PatientsForInstructions(Db(), "ER");
    EXPECT_EQ(rs.FieldCount(), 6);
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << rs.Text(0) + "|" + rs.Text(1) + "|" + rs.Text(2) + "|" + (rs.Text(3).isEmpty() ? "-" : "dcr") + "|" +
                    (rs.Text(4).isEmpty() ? "-" : "order");
    const QString todayHospNum = Db().Open("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {today}).Text(0);
    EXPECT_EQ(rows, (QStringList{today + "|" + todayHospNum + "|SANTOS, JUAN REYES|dcr|-",
                                 idNum + "|" + hospNum + "|O'HARA, LUZ PEREZ|-|order"}));
    EXPECT_TRUE(data::PatientsForInstructions(Db(), "OR").Eof());
}

// The stored sheet reads back with the patient's facts beside it; the medicines in the grid's order.
TEST_F(SheetSaveTest, SheetAndMedicinesReadBack)
{
    SaveSheet(Db(), NewSheet());
    const db::Recordset sheet = data::StoredSheet(Db(), "STATION..sp_ER_Get_DischargeInstructions_MedicationsSheet", " " + idNum + " ");
    ASSERT_FALSE(sheet.Eof());
    EXPECT_EQ(sheet.Columns().mid(0, 11), (QStringList{"CivilStatus", "Sex", "Age", "Physician", "FinalDiagnosis", "Instructions",
                                                       "Medications", "CheckUpTo", "CheckUpInOn", "TransNum", "Diet"}));
    EXPECT_EQ(sheet.Text("Sex"), "F");
    EXPECT_EQ(sheet.Text("Age"), "45");  // born 15 December 1980, the day after the fixed clock's
    EXPECT_EQ(sheet.Text("FinalDiagnosis"), "DENGUE FEVER");
    EXPECT_EQ(sheet.Text("CheckUpInOn"), "12/21/2026 09:00 AM");
    EXPECT_EQ(sheet.Int("TransNum"), 1);
    db::Recordset medicines = data::Medications(Db(), idNum);
    EXPECT_EQ(medicines.Columns(), (QStringList{"Drug", "Dose", "Frequency", "Duration", "TimeA", "TimeB", "TimeC", "Remarks"}));
    EXPECT_EQ(medicines.Text(0), "PARACETAMOL 500MG");
    EXPECT_TRUE(data::StoredSheet(Db(), "STATION..sp_ER_Get_DischargeInstructions_MedicationsSheet", "2699999B").Eof());
}

}  // namespace
