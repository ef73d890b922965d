// A name typed over the one a look-up found does not keep the looked-up code. Each row opens a window as the
// program opens it for REYES's ER visit, looks a doctor, procedure or person up as the nurse does, then
// types over (or erases) the name with the keyboard and saves: the save refuses, naming the box, or stores
// what the window shows, never the first pick's code under the typed name.
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "bedside/doctors/frmDoctors.h"
#include "chart/ChartHooks.h"
#include "chart/window/frmFinal.h"
#include "menu_reports/admin/StationUserSearch.h"
#include "menu_reports/admin/frmBuildFile.h"
#include "operating_room/index/frmPatientIndexOR.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "session/core/FormInstance.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/StayWalk.h"
#include "tests/app/WiredChartTest.h"

namespace {

using namespace stay_walk;

// REYES's ER visit R1B, attended by VILLAREAL (D001); LIM (D002) is another doctor of the catalogue. Two OR
// procedures, and an appendectomy posted to the visit. Two users of the station: the resident SANTOS and
// the nurse REYES.
class CodeFollowsNameTest : public WiredChartTest {
protected:
    void SetUp() override
    {
        WiredChartTest::SetUp();
        WireProgramWithItsLookUpsAndEveryRight();
        session::App().session.StationCode = QStringLiteral("ER");
        for (const auto& [code, name] : {std::pair{"O003", "APPENDECTOMY"}, std::pair{"O004", "CHOLECYSTECTOMY"}})
            InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", code}, {"OtherSectionID", "OR"}, {"OtherRevenue", name}, {"FixRate", "Y"}});
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO"});
        build::AddDoctor(Db(), {.DoctorID = "D002", .LastName = "LIM", .FirstName = "PEDRO"});
        const QString reyes = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes, .AdmDate = FixedNow().addSecs(-3600),
                                           .outPatient = {{"DoctorID1", "D001"}}}});
        InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", "R1B"}, {"RefNum", "C-1"}, {"RevenueID", "OR"}, {"ItemID", "O003"}, {"Quantity", 1},
                                                {"Amount", 100}, {"TransDate", FixedNow().addSecs(-600)}, {"UserID", TestUser()}});
        AddUser("ERRES01", "SANTOS", "MIGUEL", QString(), "res-code");
        AddUser("ERNURSE2", "REYES", "LUZ", QString(), "nurse-code");
    }

    void TearDown() override
    {
        session::FormInstance<operating_room::frmScheduler>::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
        WiredChartTest::TearDown();
    }

public:
    using ErTest::ScriptValidation;
    using ErTest::Ui;

    // The box's text replaced by what the nurse types, or erased when she types nothing.
    static void TypeOver(QLineEdit& box, const QString& typed)
    {
        box.setFocus();
        box.selectAll();
        if (typed.isEmpty())
            QTest::keyClick(&box, Qt::Key_Backspace);
        else
            QTest::keyClicks(&box, typed);
    }
    // A code typed into the name box, then the look-up button beside it.
    static void LookUp(QLineEdit& name, QAbstractButton& button, const QString& code)
    {
        TypeOver(name, code);
        button.click();
    }

    operating_room::frmScheduler& OpenRequest()
    {
        ListShows(false);
        ClickRow("R1B");
        session::WiredCommand(QStringLiteral("mnuORSchedule"))();
        operating_room::frmScheduler& request = operating_room::frmScheduler::Instance();
        EXPECT_EQ(request.txtID->text(), "R1B");
        request.cboStartTime->setEditText(QStringLiteral("On Call PM"));
        LookUp(*request.txtOperation[1], *request.cmdProcedure, "O003");
        LookUp(*request.txtSurgeon[1], *request.cmdSurgeon[0], "D001");
        return request;
    }
    // Save clicked: a request that goes is signed for by the test user; either way one box answers.
    void Save(QAbstractButton& save, bool goes)
    {
        if (goes)
            ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        save.click();
    }

    chart::frmFinal& OpenChartOnSchedule()
    {
        ListShows(false);
        OpenChartOf(Ui(), "R1B");
        chart::frmFinal& chart = Chart();
        chart.tabSSTab1->setCurrentIndex(chart::kTabScheduleOperation);
        chart.cboStartTime->setEditText(QStringLiteral("On Call PM"));
        LookUp(*chart.txtOperation[1], *chart.cmdProcedure, "O003");
        LookUp(*chart.txtSurgeon[1], *chart.Command1, "D001");
        return chart;
    }

    // The patient's doctors, opened by a key in the chart header's doctor box; the work done in it.
    void InDoctors(const std::function<void(frmDoctors&)>& work)
    {
        ListShows(false);
        OpenChartOf(Ui(), "R1B");
        Ui().OnModal(QStringLiteral("frmDoctors"), [&](QDialog& dialog) {
            auto& doctors = static_cast<frmDoctors&>(dialog);
            work(doctors);
            if (doctors.isVisible()) {
                Ui().Answer(ui::Button::Yes);  // leaving what was typed
                doctors.cmdOption[1]->click();
            }
        });
        QTest::keyClick(Chart().txtDoctor2, Qt::Key_Space);
    }

    QString Stored(const QString& sql) { return Db().Open(sql).Text(0); }
    QString LastBox() { return BoxTexts().isEmpty() ? QString() : BoxTexts().last(); }
};

struct CodeCase {
    const char* name;
    std::function<void(CodeFollowsNameTest&)> work;  // opens the window, looks up, types over, saves
    const char* said;                                 // the last box's text begins so; "" for no box
    const char* sql;                                  // what is stored afterwards
    const char* stored;
};

TEST_F(CodeFollowsNameTest, ANameTypedOverALookUpNeverKeepsTheFirstCode)
{
    using T = CodeFollowsNameTest;
    const CodeCase cases[] = {
        {"OR request: a surgeon typed over the looked-up one",
         [](T& t) {
             operating_room::frmScheduler& request = t.OpenRequest();
             TypeOver(*request.txtSurgeon[1], "LIM");
             t.Save(*request.cmdSaveSchedule[0], false);
         },
         "Please enter surgeon.", "SELECT COUNT(*) FROM SCHEDULE..tbORScheduleRequest", "0"},
        {"OR request: an erased co-surgeon",
         [](T& t) {
             operating_room::frmScheduler& request = t.OpenRequest();
             LookUp(*request.txtSurgeon[3], *request.cmdSurgeon[1], "D002");
             TypeOver(*request.txtSurgeon[3], "");
             t.Save(*request.cmdSaveSchedule[0], true);
         },
         "Request for schedule of operation saved.",
         "SELECT COUNT(*) FROM SCHEDULE..tbORScheduleRequest WHERE SurgeonID = 'D001' AND ISNULL(CoSurgeon1, '') = ''", "1"},
        {"OR request: an anesthesiologist typed over the looked-up one",
         [](T& t) {
             operating_room::frmScheduler& request = t.OpenRequest();
             LookUp(*request.txtAnesthesiologist[1], *request.cmdAnes, "D002");
             TypeOver(*request.txtAnesthesiologist[1], "VILLA");
             t.Save(*request.cmdSaveSchedule[0], false);
         },
         "Anesthesiologist \"VILLA\" was typed but not looked up.", "SELECT COUNT(*) FROM SCHEDULE..tbORScheduleRequest", "0"},
        {"chart's OR tab: a procedure retyped",
         [](T& t) {
             chart::frmFinal& chart = t.OpenChartOnSchedule();
             TypeOver(*chart.txtOperation[1], "CHOLECYSTECTOMY");
             t.Save(*chart.cmdSaveSchedule[0], false);
         },
         "Please enter operation procedure.", "SELECT COUNT(*) FROM SCHEDULE..tbORScheduleRequest", "0"},
        {"chart's OR tab: a surgeon retyped",
         [](T& t) {
             chart::frmFinal& chart = t.OpenChartOnSchedule();
             TypeOver(*chart.txtSurgeon[1], "LIM, PEDRO");
             t.Save(*chart.cmdSaveSchedule[0], false);
         },
         "Please enter surgeon.", "SELECT COUNT(*) FROM SCHEDULE..tbORScheduleRequest", "0"},
        {"patient's doctors: a code never looked up",
         [](T& t) {
             t.InDoctors([&](frmDoctors& doctors) {
                 TypeOver(*doctors.txtDoctor[0], "D1000");
                 t.Save(*doctors.cmdOption[0], false);
             });
         },
         "Attending Dr.1: no doctor has the code \"D1000\".", "SELECT DoctorID1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'R1B'",
         "D001"},
        {"patient's doctors: a code typed and saved without Enter",
         [](T& t) {
             t.InDoctors([&](frmDoctors& doctors) {
                 TypeOver(*doctors.txtDoctor[0], "D002");
                 t.Save(*doctors.cmdOption[0], true);
                 EXPECT_TRUE(doctors.lblDoctorName[0]->text().startsWith("LIM, PEDRO"));
             });
         },
         "Successfully updated patient's doctors.", "SELECT DoctorID1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'R1B'", "D002"},
        {"Build File: a resident ID typed over the picked one",
         [](T& t) {
             t.ScriptValidation(true);
             t.Ui().OnModal(QStringLiteral("frmBuildFile"), [&](QDialog& dialog) {
                 auto& build = static_cast<frmBuildFile&>(dialog);
                 TypeOver(*build.users->txtEmployeeID, "ERRES01");
                 build.users->cmdSearch->click();
                 build.users->Pick();
                 EXPECT_EQ(build.users->txtEmployee->text(), "SANTOS, MIGUEL");
                 TypeOver(*build.txtDoctorID, "D001");
                 QTest::keyClick(build.txtDoctorID, Qt::Key_Return);
                 TypeOver(*build.users->txtEmployeeID, "ERNURSE2");
                 t.Ui().Answer(ui::Button::Ok);
                 build.cmdSave->click();
                 if (build.isVisible()) {
                     t.Ui().Answer(ui::Button::Yes);
                     build.cmdExit->click();
                 }
             });
             session::WiredCommand(QStringLiteral("mnuBuild"))();
         },
         "Please select the resident.", "SELECT COUNT(*) FROM STATION..tbERResidentDoctor", "0"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM SCHEDULE..tbORScheduleRequest"));
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DoctorID1 = 'D001' WHERE IDNum = 'R1B'"));
        c.work(*this);
        if (*c.said) {
            EXPECT_TRUE(LastBox().startsWith(QLatin1String(c.said))) << LastBox().toStdString();
        }
        EXPECT_EQ(Stored(QLatin1String(c.sql)), QLatin1String(c.stored));
        session::FormInstance<operating_room::frmScheduler>::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

// The operation patient index: after a look-up that finds nobody (a mistyped number), none of the previous
// patient's operations stays listed to be opened under the typed text.
TEST_F(CodeFollowsNameTest, AnIndexLookUpThatFindsNobodyEmptiesTheList)
{
    int listed = -1;
    int afterMistype = -1;
    Ui().OnModal(QStringLiteral("frmPatientIndexOR"), [&](QDialog& dialog) {
        auto& index = static_cast<operating_room::frmPatientIndexOR&>(dialog);
        listed = index.grdAdmissionList->rowCount();
        TypeOver(*index.txtHospNum, "H1O0");
        QTest::keyClick(index.txtHospNum, Qt::Key_Return);
        afterMistype = index.grdAdmissionList->rowCount();
        EXPECT_FALSE(index.grdAdmissionList->isEnabled());
        index.cmdClose->click();
    });
    ListShows(false);
    ClickRow("R1B");
    session::WiredCommand(QStringLiteral("mnuClinOperation"))();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(afterMistype, 0);
}

// The windows that look a code up, by their sources: every one pairs the codes it looks up with their names
// through the one mechanism (ui::PairCodeWithName, or ui::ClearCodeWhenNameEdited where the window has its
// own refusal), or is listed here with the reason it needs none. A window is its sources: frmX.cpp and its
// parts frmX_*.cpp, or a page's Page.cpp and its parts, in one folder.
TEST(CodeNamePairs, EveryWindowThatLooksACodeUpPairsItWithItsName)
{
    static const QRegularExpression lookUp(
        QStringLiteral(R"(\bSearchListing\(|\bLookUpCode\(|frmStaff::Pick\(|\bValidateICDCode\()"));
    static const QRegularExpression paired(QStringLiteral(R"(\bPairCodeWithName\(|\bClearCodes?WhenNames?Edited\()"));
    const QHash<QString, QString> needsNone = {
        {"charges/lookup/ItemLookup", "grid rows: a line's code and name are the grid's, which clears a retyped line"},
        {"medication/frmPHEntry", "grid rows: the medicine line's own rules"},
        {"discharge_order/window/frmHBPSCaseRate", "grid rows: each diagnosis row keeps its own operation or none"},
        {"requests/entry/frmRequest", "grid rows: a line is the exam looked up"},
        {"discharge_instructions/sheet/DischargeSheet", "a doctor's name alone, no code kept beside it"},
        {"bedside/dialogs/frmPostDiet", "the code box takes no typing: the look-up writes code and name together"},
        {"charges/settings/frmChargeSlipVerification", "labels the look-up fills, no box typed in"},
        {"menu_reports/ReportCommand", "a report's picked value, no box"},
        {"operating_room/forms/OperationForms", "a print form's pick, nothing saved"},
        {"discharge_order/dialogs/frmCSFDoctors", "a print form: the names printed are the boxes' own"},
        {"results/laboratory/frmSelectLabExam", "a viewer: the code typed is what is viewed, nothing saved"},
        {"requests/details/frmRemarks", "the name is rewritten from the kept code whenever the box is left"},
        {"operating_room/frmStaff", "the staff picker itself"},
        {"operating_room/record/OperationRecordChecks", "the operation record's checks, which the window's pairs precede"},
        {"registration/data/CodeLookup", "the registration's look-up itself"},
        {"bedside/doctors/frmDoctors", "its own rule: any change of a code empties its name, and the save looks such a code up first"},
        {"registration/rules/ValidationRules", "the registration's checks, which the window's pairs precede"},
    };
    const auto windowOf = [](const QString& relative) {
        QString stem = relative.left(relative.lastIndexOf(u'.'));
        const int part = stem.indexOf(u'_', stem.lastIndexOf(u'/'));
        return part < 0 ? stem : stem.left(part);
    };
    const QString root = QStringLiteral(ER_SOURCE_DIR);
    QSet<QString> looking, pairing;
    QDirIterator files(root, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(root.size() + 1);
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("tests/")) ||
            relative.startsWith(QLatin1String("bench/")) || relative.startsWith(QLatin1String("tools/")) ||
            relative.startsWith(QLatin1String("platform/")) || relative.startsWith(QLatin1String("components/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        if (text.contains(lookUp))
            looking.insert(windowOf(relative));
        if (text.contains(paired))
            pairing.insert(windowOf(relative));
    }
    EXPECT_GT(looking.size(), 20) << "the walk found the windows that look codes up";
    QStringList unpaired;
    for (const QString& window : looking)
        if (!pairing.contains(window) && !needsNone.contains(window))
            unpaired << window;
    unpaired.sort();
    EXPECT_TRUE(unpaired.isEmpty()) << "windows that look a code up and pair none with its name: " << unpaired.join(u' ').toStdString();
    QStringList stale;
    for (auto it = needsNone.cbegin(); it != needsNone.cend(); ++it)
        if (!looking.contains(it.key()) || pairing.contains(it.key()))
            stale << it.key();
    EXPECT_TRUE(stale.isEmpty()) << "listed windows that look nothing up, or pair after all: " << stale.join(u' ').toStdString();
}

}  // namespace
