// The radiology result print: the values it passes, in order, in both forms; the scratch rows it keeps for
// the report, per workstation and all or nothing; and the chart's visit as its patient.
#include <QTextDocument>

#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "results/prints/RadiologyPrint.h"
#include "tests/results/ResultsFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/WithoutAssumedNames.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using results::ResultTabPage;

QStringList StoredRow(db::Connection& conn, const QString& workstation)
{
    db::Recordset rs = conn.Open("SELECT PatientName, HospNum, Doctor, ExamName, CivilStatus, Age, Sex, AdmNum, XrayNum, RoomID, TransDate, "
                                 "Interpretation, Radiologist, Address, TelNum, FileNum, ControlNum, UserID, Radiologist2, Remarks, Blank, "
                                 "RadCode, Radiologist3, Radiologist4 FROM RADIOLOGY..tbRadioResult WHERE WorkStation = ?",
                                 {workstation});
    QStringList row;
    if (rs.RecordCount() != 1)
        return {QStringLiteral("%1 rows").arg(rs.RecordCount())};
    for (int i = 0; i < rs.FieldCount(); ++i)
        row.append(rs.Text(i));
    return row;
}

// The standard form from the chart, for each department: its result procedure's kind finds the request,
// the print procedure gets the 24 values in order (a Null reading code as empty text, apostrophes as
// they are), and the report its five values, with the chart's patient even after the Patient List has
// picked another one.
TEST_F(ResultsTest, StandardFormPassesTheChartsValuesInOrder)
{
    struct Case {
        int subTab;
        const char* table;
        const char* item;
        const char* section;
        const char* caption;
        const char* radiologist;
    };
    const Case cases[] = {
        {0, "RADIOLOGY..tbXRResult", "X001", "X-RAY SECTION", "Xray Result", "LIM, ANTON "},
        {1, "RADIOLOGY..tbUlResult", "U001", "ULTRASOUND SECTION", "ULTRASOUND Result", "LIM, ANTON SY"},
        {2, "RADIOLOGY..tbCTResult", "C001", "C.T. SCAN SECTION", "CTSCAN Result", "LIM, ANTON SY"},
    };
    for (const Case& c : cases)
        AddRadiologyResult(QLatin1String(c.table), QStringLiteral("94%1").arg(c.subTab), QLatin1String(c.item),
                           {{"Interpretation", "Patient's lungs: clear'); DELETE FROM RADIOLOGY..tbRadioResult; --"},
                            {"FileNum", "F-1"}, {"ControlNum", "K-1"}, {"TelNum", "555"}, {"Radiologist2ID", attending_},
                            {"Remarks", "Dr. O'Hara's patient"}, {"RadCode", QVariant()}});
    ResultTabPage& page = OpenResults();
    const QString chartAddress = Chart().StayValuesOf().ChartAddress;
    ASSERT_FALSE(chartAddress.isEmpty());
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = "999999";
    session::App().patient.CurrentPatient(PickKeyForTests()).Address = "SOMEONE ELSE'S ADDRESS";
    const session::PatientHeader header = Chart().PatientHeaderValues();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTab);
        page.tabSSTab2->setCurrentIndex(c.subTab);
        QTableWidget& grid = *(c.subTab == 0 ? page.mshflexXray : c.subTab == 1 ? page.mshflexUltra : page.mshflexCT);
        ClickRow(grid, 0);
        (c.subTab == 0 ? page.cmdResultX : c.subTab == 1 ? page.cmdResultU : page.cmdCTExit)[2]->click();

        ASSERT_EQ(Reports().Openings().size(), c.subTab + 1);
        const reports::Opening& opening = Reports().Openings().last();
        EXPECT_EQ(opening.name, "RadioResult.Rpt");
        // The third value is the hospital's address; the patient's goes to the print procedure.
        EXPECT_EQ(opening.values, QVariantList({c.section, hospNum_, "1 Test Road", TestUser(), idNum_}));
        EXPECT_EQ(opening.caption, c.caption);
        EXPECT_EQ(opening.outcome, reports::Opening::Outcome::Shown);
        EXPECT_EQ(opening.zoom, 125);
        EXPECT_EQ(StoredRow(Db(), "TEST-STATION"),
                  QStringList({header.txtPatient, header.txtPno, header.txtDoctor2, results::Cell(grid, 0, 2), header.txtStatus,
                               header.txtAge, header.txtSex, header.txtID, "F-1", header.txtRoom, results::Cell(grid, 0, 3),
                               "Patient's lungs: clear'); DELETE FROM RADIOLOGY..tbRadioResult; --", c.radiologist, chartAddress,
                               "555", "F-1", "K-1", TestUser(), "CRUZ, PEDRO", "Dr. O'Hara's patient", "", "", "", ""}));
        const QString printed = opening.report->Document().toPlainText();
        EXPECT_TRUE(printed.contains("Patient's lungs: clear')")) << printed.toStdString();
        EXPECT_TRUE(printed.contains(hospNum_));
        EXPECT_FALSE(printed.contains("999999"));
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// At BRLO the chart prints the other form: its own procedures, the reading as the box shows it, ten report
// values; a mammography film prints under its own section and heading.
TEST_F(ResultsTest, BrloFormPassesItsTenValues)
{
    SetSite("BRLO", true);
    AddRadiologyResult("RADIOLOGY..tbXRResult", "951", "X001",
                       {{"SectionID", "Q"}, {"FileNum", "M-9"}, {"TranscribedBy", "TYPIST"}, {"VerifiedBy", "CHIEF"}, {"Remarks", "R'1"}});
    AddRadiologyResult("RADIOLOGY..tbUlResult", "952", "U001", {{"FileNum", "U-9"}});
    ResultTabPage& page = OpenResults();
    ClickRow(*page.mshflexXray, 0);
    page.cmdResultX[2]->click();
    page.tabSSTab2->setCurrentIndex(1);
    ClickRow(*page.mshflexUltra, 0);
    page.cmdResultU[0]->click();  // empties the box: the form prints what the box shows
    page.cmdResultU[2]->click();

    ASSERT_EQ(Reports().Openings().size(), 2);
    const QVariantList common = {"TEST HOSPITAL", " 1 Test Road ", TestUser(), "File No."};
    const reports::Opening& xray = Reports().Openings()[0];
    EXPECT_EQ(xray.name, "RadioResult.RPT");
    EXPECT_EQ(xray.values, QVariantList({"MAMMOGRAPHY SECTION"}) + common +
                               QVariantList({"TYPIST", "CHIEF", "Radiologist", "", "MAMMOGRAPHY REPORT"}));
    EXPECT_EQ(xray.caption, "");
    const reports::Opening& ultrasound = Reports().Openings()[1];
    EXPECT_EQ(ultrasound.values, QVariantList({"ULTRASOUND SECTION"}) + common + QVariantList({"", "", "Ultrasonologist", "", "INTERPRETATION"}));
    const QStringList stored = StoredRow(Db(), "TEST-STATION");
    // The x-ray print's row was replaced by the ultrasound's: one row per user, admission and workstation.
    ASSERT_EQ(stored.size(), 24) << stored.join('|').toStdString();
    EXPECT_EQ(stored[3], "WHOLE ABDOMEN");
    EXPECT_EQ(stored[11], "") << "the reading printed is the emptied box's";
    EXPECT_EQ(stored[15], "U-9");
    EXPECT_TRUE(ultrasound.report->Document().toPlainText().contains("File No. U-9"));
}

TEST_F(ResultsTest, ARequestWithoutResultPrintsNothingAndTouchesNoRow)
{
    InsertRow("RADIOLOGY..tbRadioResult", {{"UserID", TestUser()}, {"AdmNum", idNum_}, {"WorkStation", "TEST-STATION"}, {"ExamName", "EARLIER"}});
    results::RadiologyPrintValues values;
    values.requestNum = "NO-SUCH";
    values.admissionNum = idNum_;
    EXPECT_FALSE(results::PrintRadiologyResult(results::RadiologyDepartment::Xray, values, results::PrintOutput::Viewer));
    EXPECT_TRUE(Reports().Openings().isEmpty());
    EXPECT_EQ(StoredRow(Db(), "TEST-STATION")[3], "EARLIER");
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// A store that fails undoes the delete: the earlier print's rows stay, and no report opens.
TEST_F(ResultsTest, AFailedStoreKeepsTheEarlierRows)
{
    AddRadiologyResult("RADIOLOGY..tbXRResult", "961", "X001");
    results::RadiologyPrintValues values;
    values.requestNum = "961";
    values.admissionNum = idNum_;
    values.examName = "FIRST PRINT";
    ASSERT_TRUE(results::PrintRadiologyResult(results::RadiologyDepartment::Xray, values, results::PrintOutput::Printer));
    EXPECT_EQ(Reports().Openings()[0].outcome, reports::Opening::Outcome::Printed);
    Db().Execute("ALTER TABLE RADIOLOGY..tbRadioResult DROP COLUMN Radiologist4");
    values.examName = "SECOND PRINT";
    EXPECT_THROW(results::PrintRadiologyResult(results::RadiologyDepartment::Xray, values, results::PrintOutput::Printer), std::exception);
    EXPECT_EQ(Db().TransactionLevel(), 0);
    EXPECT_EQ(Db().Open("SELECT ExamName FROM RADIOLOGY..tbRadioResult").Text(0), "FIRST PRINT");
    EXPECT_EQ(CountRows("RADIOLOGY..tbRadioResult"), 1);
    EXPECT_EQ(Reports().Openings().size(), 1);
}

// A hospital's scratch table that keeps no workstation of its rows: a store replaces the user's rows of the
// admission, wherever they were printed, and the next print goes on.
TEST_F(ResultsTest, AScratchTableWithoutAWorkstationColumnKeepsOneRowPerUserAndAdmission)
{
    build::DropColumn(Db(), QStringLiteral("RADIOLOGY..tbRadioResult"), QStringLiteral("WorkStation"));
    QStringList values(24);
    values[7] = idNum_;
    values[17] = TestUser();
    for (const char* reading : {"FIRST READING", "SECOND READING"}) {
        values[11] = QLatin1String(reading);
        ASSERT_NO_THROW(results::data::StoreStandardPrint(Db(), TestUser(), idNum_, values)) << reading;
    }
    EXPECT_EQ(CountRows("RADIOLOGY..tbRadioResult"), 1);
    EXPECT_EQ(Db().Open("SELECT Interpretation FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ?", {TestUser(), idNum_}).Text(0),
              "SECOND READING");
}

// (file, workstation, user, admission, reading): one workstation's store of a print.
int StorePrintAt(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    db::SetWorkstationName(args.value(1));
    QStringList values(24);
    values[7] = args.value(3);
    values[11] = args.value(4);
    values[17] = args.value(2);
    results::data::StoreStandardPrint(*conn, args.value(2), args.value(3), values);
    Say(QStringLiteral("stored"));
    return 0;
}
const ChildRoutineRegistration kStorePrintAt("store-print-at", StorePrintAt);

// One user prints the same admission at two workstations: each report prints its own workstation's row.
TEST_F(ResultsTest, OneUserPrintingAtTwoWorkstationsPrintsEachOwnRows)
{
    AddRadiologyResult("RADIOLOGY..tbXRResult", "971", "X001", {{"Interpretation", "READ AT THIS STATION"}});
    ResultTabPage& page = OpenResults();
    ClickRow(*page.mshflexXray, 0);
    page.cmdResultX[2]->click();
    ASSERT_EQ(Reports().Openings().size(), 1);

    auto other = StartChild("store-print-at", {HospitalPath(), "OTHER-STATION", TestUser(), idNum_, "READ AT THE OTHER STATION"});
    const QStringList lines = FinishChild(*other);
    ASSERT_EQ(other->exitCode(), 0) << lines.join('\n').toStdString();

    const QString printed = Reports().Openings()[0].report->Document().toPlainText();
    EXPECT_TRUE(printed.contains("READ AT THIS STATION")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("OTHER STATION"));
    EXPECT_EQ(CountRows("RADIOLOGY..tbRadioResult"), 2);
    EXPECT_EQ(StoredRow(Db(), "OTHER-STATION")[11], "READ AT THE OTHER STATION");

    // A second print here replaces only this workstation's row.
    ClickRow(*page.mshflexXray, 0);
    page.cmdResultX[2]->click();
    EXPECT_EQ(CountRows("RADIOLOGY..tbRadioResult"), 2);
    EXPECT_EQ(StoredRow(Db(), "OTHER-STATION")[11], "READ AT THE OTHER STATION");
}

}  // namespace
