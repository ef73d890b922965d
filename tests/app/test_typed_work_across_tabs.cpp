// What the nurse types into a chart's tab stays there while she looks elsewhere and comes back, and what a
// command does falls on the record the tab shows, not on the list row her cursor happens to be on. One walk
// per row of the table: open the chart from the Patient List, type or pick, go away (another tab, a double
// click on the chart's own row, a refused change of chart, F5, a refused Refresh, an arrow key in the list),
// come back and act. The fluid sheet, opened from the Patient List, is walked the same way: a change of date
// and a print ask before they drop shift values typed and not saved.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <functional>
#include <tuple>

#include "bedside/inquiry/frmFluid.h"
#include "chart/ChartHooks.h"
#include "chart/window/frmFinal.h"
#include "nursing/notes/NursesNotesTab.h"
#include "nursing/profile/ProfilePage.h"
#include "nursing/vitals/VitalSignsTab.h"
#include "patients/list/frmSearch.h"
#include "results/tab/ResultPanels.h"
#include "results/tab/ResultTabPage.h"
#include "session/core/FormInstance.h"
#include "session/shared/MenuCommands.h"
#include "session/settings/HospitalSettings.h"
#include "tests/app/WiredChartTest.h"
#include "tests/patients/PatientListFixture.h"

namespace {

using nursing::notes::NursesNotesTab;
using nursing::profile::ProfilePage;
using nursing::vitals::VitalSignsTab;

// Two ER patients in the Patient List: REYES (visit R1B), whose chart the walks open, and CRUZ (visit C1B).
class TypedWorkAcrossTabsTest : public WiredChartTest {
protected:
    void SetUp() override
    {
        WiredChartTest::SetUp();
        WireProgramWithEveryRight();
        SetSwitch("EREditNotes", "1");
        InsertRow("STATION..tbNursing_Settings", {{"AllowEditDeleteVitalSigns", 1}, {"EditVSByAuthor", 0}});
        LoadHospitalSettings();
        reyes_ = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
        cruz_ = build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM"});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes_, .AdmDate = FixedNow().addSecs(-7200)}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "C1B", .HospNum = cruz_, .AdmDate = FixedNow().addSecs(-7200)}});
    }

    void TearDown() override
    {
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
        menu_.reset();
        WiredChartTest::TearDown();
    }

    // The visit's row of the Patient List, double-clicked; a chart that opens runs its header load, as its
    // timer would.
    void DoubleClickRow(const QString& idNum)
    {
        const int row = ListRowOf(idNum);
        ASSERT_GT(row, 0) << idNum.toStdString() << " is not listed";
        grid_input::DoubleClick(*ShownPatientList().mshflexList, row);
        if (chart::frmFinal::Loaded() && Chart().Timer1->isActive())
            Chart().Timer1_Timer();
    }
    static chart::frmFinal& Chart() { return chart::frmFinal::Instance(); }
    static void ChooseTab(int tab) { Chart().tabSSTab1->setCurrentIndex(tab); }
    template <class Page>
    static Page& PageOn(int tab)
    {
        ChooseTab(tab);
        return *qobject_cast<Page*>(Chart().TabPage(tab));
    }

    // A click on a list's row, as the mouse gives it.
    static void ClickRow(QAbstractItemView& grid, int row)
    {
        const QModelIndex cell = grid.model()->index(row, 1);
        grid.scrollTo(cell);
        const QPoint at = grid.visualRect(cell).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(grid.viewport(), &event);
        }
    }
    // The row of the list whose column holds the text.
    static int RowWith(const QAbstractItemView& grid, int column, const QString& text)
    {
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            if (grid.model()->index(row, column).data().toString().trimmed() == text)
                return row;
        ADD_FAILURE() << "no row holds " << text.toStdString();
        return -1;
    }
    // An arrow key moves the list's cursor to the next row (the one before, from the last), and nothing else.
    static void ArrowDown(QAbstractItemView& grid)
    {
        grid.setFocus();
        const bool last = grid.currentIndex().row() == grid.model()->rowCount() - 1;
        grid_input::Key(grid, last ? Qt::Key_Up : Qt::Key_Down);
    }

    QString LastBox() const { return BoxTexts().isEmpty() ? QString() : BoxTexts().last(); }
    QString Stored(const QString& sql, const QVariantList& values = {}) { return Db().Open(sql, values).Text(0); }

    // A note of REYES's visit by the test user; answers its number.
    QString AddNote(const QString& text, int minutesAgo)
    {
        InsertRow("STATION..tbNurseNotes", {{"IDNum", "R1B"}, {"Transdate", FixedNow().addSecs(-60 * minutesAgo)}, {"Dayshift", "6AM-2PM"},
                                            {"Notes", text}, {"UserID", TestUser()}, {"StationID", "ER"}});
        return Stored("SELECT TransNum FROM STATION..tbNurseNotes WHERE Notes = ?", {text});
    }
    QString NoteText(const QString& number) { return Stored("SELECT Notes FROM STATION..tbNurseNotes WHERE TransNum = ?", {number}); }

    static void TypeReadings(VitalSignsTab& tab)
    {
        const QStringList readings = {"130", "85", "37.5", "22", "90", "97"};
        QLineEdit* const boxes[] = {tab.txtBloodPressure[0], tab.txtBloodPressure[1], tab.txtTemperature, tab.txtRespiratoryrate,
                                    tab.txtPulserate, tab.txtO2Sat};
        for (int i = 0; i < 6; ++i)
            boxes[i]->setText(readings[i]);
    }

    QString reyes_, cruz_;
};

// One walk: what is typed or picked on the chart of R1B, how the nurse goes away and comes back, and what
// she then does, checked against what she sees and what is stored.
struct Walk {
    const char* name;
    std::function<void(TypedWorkAcrossTabsTest&)> walk;
};

class TypedWorkWalk : public TypedWorkAcrossTabsTest, public ::testing::WithParamInterface<Walk> {
public:
    void Run()
    {
        DoubleClickRow("R1B");
        ASSERT_TRUE(chart::frmFinal::Loaded());
        ASSERT_EQ(Chart().ChartIdNum(), "R1B");
        GetParam().walk(*this);
    }

    // Ways of going away from the tab and coming back to it.
    void ArrowOff(NursesNotesTab& tab) { ArrowDown(*tab.mshflexPrevNotes); }
    void AnotherTabAndBack(int tab)
    {
        ChooseTab(chart::kTabSendRequests);
        ChooseTab(tab);
    }
    void OwnRowDoubleClickedAndBack(int tab)
    {
        DoubleClickRow("R1B");
        ASSERT_EQ(Chart().ChartIdNum(), "R1B");
        ChooseTab(tab);
    }
    // The profile's Refresh, answered No.
    void ProfileRefreshRefused()
    {
        Ui().Answer(ui::Button::No);
        qobject_cast<ProfilePage*>(Chart().TabPage(chart::kTabPatientProfile))->cmdProfileRefresh->click();
        EXPECT_EQ(LastBox(), "The changes typed and not saved will be lost. Are you sure you want to refresh the Patient Profile?");
    }
    // F5 reads the chart's header again, as its timer then does.
    void HeaderReloadedAndBack(int tab)
    {
        Chart().Form_KeyDown(Qt::Key_F5);
        ASSERT_TRUE(Chart().Timer1->isActive());
        Chart().Timer1_Timer();
        AnotherTabAndBack(tab);
    }
    void ChangeOfChartRefusedAndBack(int tab)
    {
        Ui().Answer(ui::Button::No);
        DoubleClickRow("C1B");
        EXPECT_EQ(LastBox(), "Do you want to exit?");
        ASSERT_EQ(Chart().ChartIdNum(), "R1B");
        AnotherTabAndBack(tab);
    }

    // The profile's history typed after Edit; saved by the test user.
    void ProfileWalk(const std::function<void()>& away)
    {
        ProfilePage& page = PageOn<ProfilePage>(chart::kTabPatientProfile);
        page.cmdUpdate->click();
        page.txtBriefHistory->setPlainText("FELL FROM A LADDER");
        page.txtImpression->setPlainText("CLOSED FRACTURE, LEFT RADIUS");
        away();
        EXPECT_EQ(page.txtBriefHistory->toPlainText(), "FELL FROM A LADDER");
        EXPECT_EQ(page.txtImpression->toPlainText(), "CLOSED FRACTURE, LEFT RADIUS");
        ASSERT_TRUE(page.cmdSaveprofile->isEnabled());
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        page.cmdSaveprofile->click();
        EXPECT_EQ(LastBox(), "Patient Profile Successfully Updated.");
        // Nothing typed since the save: the tab reads the profile again, as stored.
        AnotherTabAndBack(chart::kTabPatientProfile);
        EXPECT_EQ(page.txtBriefHistory->toPlainText(), "FELL FROM A LADDER");
    }

    // New readings typed; saved by the test user as one new record.
    void ReadingsWalk(const std::function<void()>& away)
    {
        VitalSignsTab& tab = PageOn<VitalSignsTab>(chart::kTabVitalSigns);
        TypeReadings(tab);
        away();
        EXPECT_EQ(tab.txtBloodPressure[0]->text(), "130");
        EXPECT_EQ(tab.txtO2Sat->text(), "97");
        ScriptValidation(true);
        tab.cmdSaveVitalSign_Click();
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE IDNum = 'R1B'"), "1");
        EXPECT_EQ(Stored("SELECT BP FROM STATION..tbNurseVitalSigns WHERE IDNum = 'R1B'"), "130/85");
        EXPECT_EQ(Stored("SELECT O2Sat FROM STATION..tbNurseVitalSigns WHERE IDNum = 'R1B'"), "97");
    }

    // A stored reading opened for editing and changed; the save changes that record in place.
    void ReadingEditWalk(const std::function<void()>& away)
    {
        InsertRow("STATION..tbNurseVitalSigns", {{"IDNum", "R1B"}, {"TransDate", FixedNow().addSecs(-3600)}, {"BP", "120/80"},
                                                 {"Temperature", "37.0"}, {"PulseRate", "80"}, {"RespRate", "20"}, {"O2Sat", "98"},
                                                 {"NInitial", TestUser()}, {"Protocol", "Every Hour"}, {"ProcItemID", "2"}});
        VitalSignsTab& tab = PageOn<VitalSignsTab>(chart::kTabVitalSigns);
        tab.Get_VitalSigns();
        ClickRow(*tab.mshflexProcessed3, 0);
        tab.cmdEditVitalSigns->click();
        ASSERT_TRUE(tab.InEditMode());
        tab.txtTemperature->setText("38.4");
        away();
        EXPECT_TRUE(tab.InEditMode());
        EXPECT_EQ(tab.txtTemperature->text(), "38.4");
        EXPECT_EQ(tab.txtBloodPressure[0]->text(), "120");
        ScriptValidation(true);
        tab.cmdSaveVitalSign_Click();
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE IDNum = 'R1B'"), "1");
        EXPECT_EQ(Stored("SELECT Temperature FROM STATION..tbNurseVitalSigns WHERE IDNum = 'R1B'"), "38.4");
    }

    // The older of two past notes shown and edited by its author; Update stores the correction in it and
    // leaves the other note alone.
    void NoteEditWalk(const std::function<void(NursesNotesTab&)>& away)
    {
        const QString first = AddNote("GAVE PARACETAMOL 500MG", 60);
        const QString second = AddNote("RESTING, NO COMPLAINTS", 30);
        NursesNotesTab& tab = PageOn<NursesNotesTab>(chart::kTabNursesNotes);
        tab.tabNotes->setCurrentIndex(1);
        ClickRow(*tab.mshflexPrevNotes, RowWith(*tab.mshflexPrevNotes, 5, first));
        ASSERT_EQ(tab.txtPrevNotes->toPlainText(), "GAVE PARACETAMOL 500MG");
        ScriptValidation(true);
        tab.cmdSaveNotes[1]->click();
        ASSERT_TRUE(tab.cmdSaveNotes[2]->isEnabled());
        tab.txtPrevNotes->setPlainText("GAVE PARACETAMOL 500MG AT 2PM");
        away(tab);
        EXPECT_EQ(tab.txtPrevNotes->toPlainText(), "GAVE PARACETAMOL 500MG AT 2PM");
        Ui().Answer(ui::Button::Ok);
        tab.cmdSaveNotes[2]->click();
        EXPECT_EQ(LastBox(), "Nurses notes successfully updated.");
        EXPECT_EQ(NoteText(first), "GAVE PARACETAMOL 500MG AT 2PM");
        EXPECT_EQ(NoteText(second), "RESTING, NO COMPLAINTS");
    }

    // The older of two notes shown, then the list's cursor moved to the other one by the arrow key.
    struct ShownAndMovedOff {
        QString shown, other;
    };
    ShownAndMovedOff ShowFirstNoteThenArrowOff(NursesNotesTab*& page)
    {
        const QString first = AddNote("GAVE PARACETAMOL 500MG", 60);
        const QString second = AddNote("RESTING, NO COMPLAINTS", 30);
        NursesNotesTab& tab = PageOn<NursesNotesTab>(chart::kTabNursesNotes);
        page = &tab;
        tab.tabNotes->setCurrentIndex(1);
        const int row = RowWith(*tab.mshflexPrevNotes, 5, first);
        ClickRow(*tab.mshflexPrevNotes, row);
        ArrowDown(*tab.mshflexPrevNotes);
        EXPECT_NE(tab.mshflexPrevNotes->currentIndex().row(), row) << "the arrow key moved nothing";
        EXPECT_EQ(tab.txtPrevNotes->toPlainText(), "GAVE PARACETAMOL 500MG");
        return {first, second};
    }

    // Shown, moved off by the arrow key, and deleted: the note shown goes, its text in the log.
    void DeleteAfterArrowWalk()
    {
        NursesNotesTab* tab = nullptr;
        const ShownAndMovedOff notes = ShowFirstNoteThenArrowOff(tab);
        Ui().Answer(ui::Button::Yes);
        ScriptValidation(true);
        tab->NotesOptions[2]->click();
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE TransNum = ?", {notes.shown}), "0");
        EXPECT_EQ(NoteText(notes.other), "RESTING, NO COMPLAINTS");
        db::Recordset log = StationLog();
        ASSERT_FALSE(log.Eof());
        EXPECT_EQ(log.Text(QStringLiteral("Remarks")), "DELETED NURSE NOTES: GAVE PARACETAMOL 500MG");
    }
    // Shown, moved off by the arrow key, and printed: the note shown is printed.
    void PrintAfterArrowWalk()
    {
        NursesNotesTab* tab = nullptr;
        const ShownAndMovedOff notes = ShowFirstNoteThenArrowOff(tab);
        tab->NotesOptions[0]->click();
        ASSERT_FALSE(Reports().Openings().isEmpty());
        EXPECT_TRUE(Reports().Openings().last().name.endsWith("NursesNotes.rpt"));
        EXPECT_EQ(Reports().Openings().last().values.value(1).toString(), notes.shown);
    }

    // At BRLO two x-ray results; the first row clicked and printed, the cursor moved to the second, View
    // pressed again: the print carries the shown exam with its own reading.
    void RadiologyWalk()
    {
        Db().Execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"Company", "TEST HOSPITAL"}, {"ClientName", "BRLO"}, {"IsNursePrint", 1}});
        LoadHospitalSettings();
        const QString radiologist = build::AddDoctor(Db(), {.DoctorID = "R01", .LastName = "LIM", .FirstName = "ANTON", .MiddleName = "SY"});
        InsertRow("BUILD_FILE..tbCoXrayExam", {{"XrayExamID", "X001"}, {"XrayExam", "CHEST PA"}});
        InsertRow("BUILD_FILE..tbCoXrayExam", {{"XrayExamID", "X002"}, {"XrayExam", "SKULL AP"}});
        for (const auto& [request, item, reading] : {std::tuple{"901", "X001", "NO ACUTE FINDINGS"}, std::tuple{"902", "X002", "LINEAR FRACTURE"}})
            InsertRow("RADIOLOGY..tbXRResult", {{"RequestNum", request}, {"IDNum", "R1B"}, {"ItemCode", item}, {"TransDate", FixedNow().addSecs(-3600)},
                                                {"ResultDate", FixedNow()}, {"RadiologistID", radiologist}, {"Interpretation", reading}});
        results::ResultTabPage& page = PageOn<results::ResultTabPage>(chart::kTabResults);
        page.tabSSTab2->setCurrentIndex(results::kSubXray);
        ASSERT_EQ(page.mshflexXray->rowCount(), 2);
        const int row = RowWith(*page.mshflexXray, 1, "901");
        ClickRow(*page.mshflexXray, row);
        page.cmdResultX[2]->click();
        ArrowDown(*page.mshflexXray);
        ASSERT_NE(page.mshflexXray->currentRow(), row) << "the arrow key moved nothing";
        ASSERT_TRUE(page.cmdResultX[2]->isEnabled());
        page.cmdResultX[2]->click();
        db::Recordset printed = Db().Open("SELECT ExamName, Interpretation FROM RADIOLOGY..tbRadioResult WHERE AdmNum = 'R1B'");
        ASSERT_FALSE(printed.Eof());
        EXPECT_EQ(printed.Text(0), "CHEST PA");
        EXPECT_EQ(printed.Text(1), "NO ACUTE FINDINGS");
    }

    // The fluid sheet of the visit picked in the Patient List, from the list's Inquiry menu: a shift's value
    // typed; a change of date and a print answered No keep it, on the day it was typed for; once saved, the
    // print goes without a question.
    void FluidSheetWalk()
    {
        SetSwitch("ShowFluidIO", "1");
        grid_input::Press(*ShownPatientList().mshflexList, ListRowOf("R1B"));
        const QDate today = FixedNow().date();
        Ui().OnModal(QStringLiteral("frmFluid"), [&](QDialog& dialog) {
            auto& sheet = static_cast<frmFluid&>(dialog);
            ASSERT_EQ(sheet.lblID->text(), "R1B");
            sheet.txtUrine[0]->setText("420");
            Ui().Answer(ui::Button::No);
            sheet.dtpDate->setDate(today.addDays(-1));
            EXPECT_EQ(LastBox(), "The values typed and not saved will be lost. Are you sure you want to change the date?");
            EXPECT_EQ(sheet.dtpDate->date(), today);
            Ui().Answer(ui::Button::No);
            sheet.Command1[1]->click();
            EXPECT_EQ(LastBox(), "The values typed and not saved will not be printed and will be lost. Are you sure you want to print?");
            EXPECT_TRUE(Reports().Openings().isEmpty());
            EXPECT_EQ(sheet.txtUrine[0]->text(), "420");
            ScriptValidation(true);
            Ui().Answer(ui::Button::Ok);
            sheet.cmdSave[0]->click();
            EXPECT_EQ(LastBox(), "Record updated.");
            const qsizetype boxes = BoxTexts().size();
            sheet.Command1[1]->click();
            EXPECT_EQ(BoxTexts().size(), boxes);
        });
        session::WiredCommand(QStringLiteral("mnuFluidIO"))();
        EXPECT_TRUE(Ui().PendingModals().isEmpty()) << "the fluid sheet did not open";
        ASSERT_EQ(Reports().Openings().size(), 1);
        EXPECT_EQ(Reports().Openings()[0].values.value(1).toString(), today.toString("MM/dd/yyyy"));
        EXPECT_EQ(Stored("SELECT Urine FROM STATION..tbNurseFluid WHERE IDNum = 'R1B' AND Shift = '0'"), "420");
    }

    // At BRLO two treadmill tests in the heart station's log book; the first row clicked, the cursor moved
    // to the other, View pressed: the report is the shown exam's.
    void HeartStationWalk()
    {
        Db().Execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"Company", "TEST HOSPITAL"}, {"ClientName", "BRLO"}, {"IsNursePrint", 1}});
        LoadHospitalSettings();
        const QString doctor = build::AddDoctor(Db(), {.DoctorID = "R01", .LastName = "LIM", .FirstName = "ANTON", .MiddleName = "SY"});
        for (const char* request : {"HS-1", "HS-2"})
            InsertRow("CARDIO..tbHrtLogBook", {{"RequestNum", request}, {"IDNum", "R1B"}, {"Description", QStringLiteral("EXAM ") + request},
                                               {"TransDate", FixedNow().addSecs(-3600)}, {"ResultDate", FixedNow()}, {"FormType", "E"},
                                               {"TreadmillType", 2}, {"AttendingID", doctor}, {"CardiologistID", doctor}});
        results::ResultTabPage& page = PageOn<results::ResultTabPage>(chart::kTabResults);
        page.tabSSTab2->setCurrentIndex(results::kSubHeartStation);
        ASSERT_EQ(page.mshflexHeart->rowCount(), 2);
        const int row = RowWith(*page.mshflexHeart, 1, "HS-1");
        ClickRow(*page.mshflexHeart, row);
        ArrowDown(*page.mshflexHeart);
        ASSERT_NE(page.mshflexHeart->currentRow(), row) << "the arrow key moved nothing";
        page.cmdExitResultE[2]->click();
        ASSERT_EQ(Reports().Openings().size(), 1);
        EXPECT_TRUE(Reports().Openings()[0].values.contains(QVariant("HS-1")));
        EXPECT_FALSE(Reports().Openings()[0].values.contains(QVariant("HS-2")));
    }

    // At BRLO two pulmonary results; the first row clicked, the cursor moved to the other, View pressed:
    // the report is the shown result's.
    void PulmonaryWalk()
    {
        Db().Execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"Company", "TEST HOSPITAL"}, {"ClientName", "BRLO"}, {"IsNursePrint", 1}});
        LoadHospitalSettings();
        const QString doctor = build::AddDoctor(Db(), {.DoctorID = "R01", .LastName = "LIM", .FirstName = "ANTON", .MiddleName = "SY"});
        for (const char* request : {"601", "602"})
            InsertRow("STATION..tbDepartmentResult", {{"RequestNum", request}, {"IDNum", "R1B"}, {"RevenueID", "PA"},
                                                      {"Description", QStringLiteral("EXAM ") + request}, {"TransDate", FixedNow().addSecs(-3600)},
                                                      {"ResultDate", FixedNow()}, {"DoctorID", doctor}, {"FormType", "S"},
                                                      {"Interpretation", QStringLiteral("READING OF ") + request}});
        results::ResultTabPage& page = PageOn<results::ResultTabPage>(chart::kTabResults);
        page.tabSSTab2->setCurrentIndex(results::kSubPulmonary);
        ASSERT_EQ(page.mshflexPulmo->rowCount(), 2);
        const int row = RowWith(*page.mshflexPulmo, 1, "601");
        ClickRow(*page.mshflexPulmo, row);
        ArrowDown(*page.mshflexPulmo);
        ASSERT_NE(page.mshflexPulmo->currentRow(), row) << "the arrow key moved nothing";
        page.cmdPulmoView->click();
        ASSERT_EQ(Reports().Openings().size(), 1);
        EXPECT_EQ(Reports().Openings()[0].values.value(9).toString(), "601");
    }

    // Two laboratory results on two slips; the first row clicked, the cursor moved to the second.
    void LabViewWalk(int button)
    {
        InsertRow("LABORATORY..tbLabSection", {{"SectionID", "HEMA"}, {"SectionName", "HEMATOLOGY"}});
        InsertRow("LABORATORY..tbLabSection", {{"SectionID", "CHEM"}, {"SectionName", "CLINICAL CHEMISTRY"}});
        InsertRow("BUILD_FILE..tbCoLabExam", {{"LabExamID", "L001"}, {"LabExam", "CBC"}, {"LabSectionID", "HEMA"}});
        InsertRow("BUILD_FILE..tbCoLabExam", {{"LabExamID", "L014"}, {"LabExam", "POTASSIUM"}, {"LabSectionID", "CHEM"}});
        for (const auto& [request, exam, slip] : {std::tuple{"LB-1", "L001", "CS-1"}, std::tuple{"LB-2", "L014", "CS-2"}}) {
            InsertRow("LABORATORY..tbLabResult", {{"RequestNum", request}, {"IDNum", "R1B"}, {"LabExamID", exam},
                                                  {"ResultDate", FixedNow().addSecs(-600)}, {"Reference", slip}});
            InsertRow("LABORATORY..tbLabResultValue", {{"RequestNum", request}, {"Result", "1.0"}, {"Unit", "U"}, {"NormalValues", "0.5 - 1.5"}});
        }
        results::ResultTabPage& page = PageOn<results::ResultTabPage>(chart::kTabResults);
        page.tabSSTab2->setCurrentIndex(results::kSubLaboratory);
        ASSERT_EQ(page.mshflexLab->model()->rowCount(), 2);
        const int row = RowWith(*page.mshflexLab, 1, "LB-1");
        ClickRow(*page.mshflexLab, row);
        ArrowDown(*page.mshflexLab);
        ASSERT_NE(page.mshflexLab->currentIndex().row(), row) << "the arrow key moved nothing";
        const qsizetype before = Reports().Openings().size();
        page.cmdLabView[std::size_t(button)]->click();
        ASSERT_EQ(Reports().Openings().size(), before + 1) << "no result shown";
        const QVariantList values = Reports().Openings().last().values;
        EXPECT_EQ(values.value(0).toString(), "CS-1");
        EXPECT_EQ(values.value(1).toString(), button == 0 ? "LB-1" : "");
    }
};

TEST_P(TypedWorkWalk, KeepsTypedWorkAndActsOnTheRecordShown)
{
    Run();
}

const Walk kWalks[] = {
    {"ProfileTypedThenAnotherTab",
     [](TypedWorkAcrossTabsTest& t) {
         auto& w = static_cast<TypedWorkWalk&>(t);
         w.ProfileWalk([&w] { w.AnotherTabAndBack(chart::kTabPatientProfile); });
     }},
    {"ProfileTypedThenTheChartsOwnRowDoubleClicked",
     [](TypedWorkAcrossTabsTest& t) {
         auto& w = static_cast<TypedWorkWalk&>(t);
         w.ProfileWalk([&w] { w.OwnRowDoubleClickedAndBack(chart::kTabPatientProfile); });
     }},
    {"ProfileTypedThenTheChartsHeaderReloaded",
     [](TypedWorkAcrossTabsTest& t) {
         auto& w = static_cast<TypedWorkWalk&>(t);
         w.ProfileWalk([&w] { w.HeaderReloadedAndBack(chart::kTabPatientProfile); });
     }},
    {"ProfileTypedThenRefreshAnsweredNo",
     [](TypedWorkAcrossTabsTest& t) {
         auto& w = static_cast<TypedWorkWalk&>(t);
         w.ProfileWalk([&w] { w.ProfileRefreshRefused(); });
     }},
    {"ReadingsTypedThenTheChartsOwnRowDoubleClicked",
     [](TypedWorkAcrossTabsTest& t) {
         auto& w = static_cast<TypedWorkWalk&>(t);
         w.ReadingsWalk([&w] { w.OwnRowDoubleClickedAndBack(chart::kTabVitalSigns); });
     }},
    {"ReadingsTypedThenAChangeOfChartRefused",
     [](TypedWorkAcrossTabsTest& t) {
         auto& w = static_cast<TypedWorkWalk&>(t);
         w.ReadingsWalk([&w] { w.ChangeOfChartRefusedAndBack(chart::kTabVitalSigns); });
     }},
    {"ReadingEditedThenTheChartsOwnRowDoubleClicked",
     [](TypedWorkAcrossTabsTest& t) {
         auto& w = static_cast<TypedWorkWalk&>(t);
         w.ReadingEditWalk([&w] { w.OwnRowDoubleClickedAndBack(chart::kTabVitalSigns); });
     }},
    {"ReadingEditedThenAChangeOfChartRefused",
     [](TypedWorkAcrossTabsTest& t) {
         auto& w = static_cast<TypedWorkWalk&>(t);
         w.ReadingEditWalk([&w] { w.ChangeOfChartRefusedAndBack(chart::kTabVitalSigns); });
     }},
    {"PastNoteEditedThenAnotherTab",
     [](TypedWorkAcrossTabsTest& t) {
         auto& w = static_cast<TypedWorkWalk&>(t);
         w.NoteEditWalk([&w](NursesNotesTab&) { w.AnotherTabAndBack(chart::kTabNursesNotes); });
     }},
    {"PastNoteEditedThenTheCursorMovedByTheArrowKey",
     [](TypedWorkAcrossTabsTest& t) {
         auto& w = static_cast<TypedWorkWalk&>(t);
         w.NoteEditWalk([&w](NursesNotesTab& tab) { w.ArrowOff(tab); });
     }},
    {"PastNoteShownThenDeletedAfterTheArrowKey", [](TypedWorkAcrossTabsTest& t) { static_cast<TypedWorkWalk&>(t).DeleteAfterArrowWalk(); }},
    {"PastNoteShownThenPrintedAfterTheArrowKey", [](TypedWorkAcrossTabsTest& t) { static_cast<TypedWorkWalk&>(t).PrintAfterArrowWalk(); }},
    {"LaboratoryResultPerExamAfterTheArrowKey", [](TypedWorkAcrossTabsTest& t) { static_cast<TypedWorkWalk&>(t).LabViewWalk(0); }},
    {"LaboratoryResultPerSlipAfterTheArrowKey", [](TypedWorkAcrossTabsTest& t) { static_cast<TypedWorkWalk&>(t).LabViewWalk(1); }},
    {"FluidSheetTypedThenAChangeOfDateAndAPrint", [](TypedWorkAcrossTabsTest& t) { static_cast<TypedWorkWalk&>(t).FluidSheetWalk(); }},
    {"HeartStationViewAtBrloAfterTheArrowKey", [](TypedWorkAcrossTabsTest& t) { static_cast<TypedWorkWalk&>(t).HeartStationWalk(); }},
    {"PulmonaryViewAtBrloAfterTheArrowKey", [](TypedWorkAcrossTabsTest& t) { static_cast<TypedWorkWalk&>(t).PulmonaryWalk(); }},
    {"RadiologyPrintAtBrloAfterTheArrowKey", [](TypedWorkAcrossTabsTest& t) { static_cast<TypedWorkWalk&>(t).RadiologyWalk(); }},
};

INSTANTIATE_TEST_SUITE_P(Walks, TypedWorkWalk, ::testing::ValuesIn(kWalks), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
