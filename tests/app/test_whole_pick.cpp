// The Patient List's pick (the current patient every command acts on) is one patient's, every value of it:
// whatever a window opened on another patient, or a chart left open on another stay, does meanwhile, the
// commands the nurse runs next print and store one patient. Driven as she works: the Patient List's rows,
// the menus, the real windows and their message boxes; the patient ledger prints the pick's values.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <functional>

#include "bedside/inquiry/frmInfo.h"
#include "er_record/certificate/frmMedCert.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "nursing/NursingPages.h"
#include "nursing/levelcare/frmLevelCare.h"
#include "patients/lookups/frmPatientIndex.h"
#include "receivables/frmSearchRecievable.h"
#include "receivables/update/frmRecievable.h"
#include "session/core/FormInstance.h"
#include "session/mainwindow/ToolbarCommands.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/StayWalk.h"
#include "tests/app/WiredChartTest.h"
#include "tests/menu_reports/ReportLines.h"

namespace {

using namespace stay_walk;

// REYES: ER visit R1B today, in the Patient List's ER patients with GOMEZ's visit G1B. CRUZ: an admission B0
// in room 305 (class SP, station 2F), discharged, which Receivable Update lists. SANTOS: an ER visit S0B of
// last month, listed nowhere but in the ER patient index.
class WholePickTest : public WiredChartTest {
protected:
    void SetUp() override
    {
        WiredChartTest::SetUp();
        WireProgramWithItsLookUpsAndEveryRight();
        session::App().site.HospitalName = QStringLiteral("DEMO HOSPITAL");
        InsertRow("BUILD_FILE..tbCoStation", {{"StationID", "2F"}, {"Station", "MEDICAL WARD"}});
        InsertRow("BUILD_FILE..tbCoStation", {{"StationID", "ER"}, {"Station", "EMERGENCY ROOM"}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "305"}, {"RoomClassID", "SP"}, {"StationID", "2F"}, {"RoomRate", 1800}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "OPD"}, {"RoomClassID", "A"}, {"StationID", "ER"}, {"RoomRate", 0}});
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO"});
        const QString reyes = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ",
                                                       .more = {{"HouseStreet", "12 MABINI ST"}}});
        const QString cruz = build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM",
                                                      .more = {{"HouseStreet", "88 RIZAL AVE"}}});
        const QString santos = build::AddPatient(Db(), {.HospNum = "H300", .LastName = "SANTOS", .FirstName = "LUZ",
                                                        .MiddleName = "DIAZ", .Sex = "F", .more = {{"HouseStreet", "5 LUNA ST"}}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes, .AdmDate = FixedNow().addSecs(-3600),
                                           .outPatient = {{"DoctorID1", "D001"}}}});
        const QString gomez = build::AddPatient(Db(), {.HospNum = "H050", .LastName = "GOMEZ", .FirstName = "PILAR", .MiddleName = "ONG"});
        build::AddErVisit(Db(), {.visit = {.IdNum = "G1B", .HospNum = gomez, .AdmDate = FixedNow().addSecs(-600)}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "S0B", .HospNum = santos, .AdmDate = FixedNow().addDays(-30),
                                           .DcrDate = FixedNow().addDays(-30).addSecs(7200)}});
        build::AddAdmission(Db(), {.IdNum = "B0", .HospNum = cruz, .AdmDate = FixedNow().addDays(-20), .DcrDate = FixedNow().addDays(-15),
                                   .patient = {{"RoomID", "305"}}});
    }

    void TearDown() override
    {
        receivables::frmRecievable::Unload();
        session::FormInstance<nursing::levelcare::frmLevelCare>::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
        menu_.reset();
        WiredChartTest::TearDown();
    }

    session::mdiERMenu& Menu() { return *menu_; }

    // F5 in the chart left open: the ledger prints the pick as before.
    void LoadTheChartAgainLeavesThePick(const char* chartStay)
    {
        const QString picked = Ledger();
        Chart().Form_KeyDown(Qt::Key_F5);
        RunHeaderLoad();
        ASSERT_EQ(Chart().ChartIdNum(), chartStay);
        EXPECT_EQ(Ledger().toStdString(), picked.toStdString());
    }

    // What the patient ledger prints for the current patient: the report's values, in one line.
    QString Ledger()
    {
        const qsizetype before = Reports().Openings().size();
        session::WiredCommand(QStringLiteral("mnuPatientLedger"))();
        if (Reports().Openings().size() != before + 1)
            return QStringLiteral("no ledger: ") + BoxTexts().join(u'|');
        return report_lines::Line(Reports().Openings().last());
    }

    // The level of care saved for the current patient: the room and station it is stored under.
    QString LevelOfCareStoredUnder()
    {
        Db().Execute("DELETE FROM STATION..TBNURSELOC");
        session::WiredCommand(QLatin1String(nursing::kLevelOfCareCommand))();
        if (!session::FormInstance<nursing::levelcare::frmLevelCare>::Loaded())
            return QStringLiteral("not opened: ") + BoxTexts().join(u'|');
        auto& window = session::FormInstance<nursing::levelcare::frmLevelCare>::Get();
        window.optLevel[0]->click();
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        window.cmdSave_Click();
        session::FormInstance<nursing::levelcare::frmLevelCare>::Unload();
        db::Recordset stored = Db().Open("SELECT IDNum, RoomID, StationID FROM STATION..TBNURSELOC");
        return stored.Eof() ? QStringLiteral("nothing stored: ") + BoxTexts().join(u'|')
                            : stored.Text(0) + u'|' + stored.Text(1) + u'|' + stored.Text(2);
    }
};

// Each row: the nurse picks a patient, a window opened meanwhile on another patient (or a chart left open on
// another stay) does its work and is left; the commands she runs next print and store the pick she had,
// whole: the ledger prints it as it printed it before, and what she saves is stored under its room.
TEST_F(WholePickTest, WhatAWindowOnAnotherPatientDoesLeavesThePickWhole)
{
    const struct {
        const char* name;
        // The pick as the nurse makes it.
        std::function<void()> pick;
        // What another window does meanwhile.
        std::function<void()> meanwhile;
        // The level of care saved for the pick afterwards: visit, room, station; empty: not checked.
        const char* levelOfCare;
    } rows[] = {
        {"the ER record the patient index opened, left by its Exit",
         [] {
             stay_walk::ListShows(false);
             ClickRow("R1B");
         },
         [this] {
             // The index's double click makes SANTOS's visit the pick; the record it opens is left unsaved. The
             // pick as the index made it is the one the nurse has from then on.
             QString madeByTheIndex;
             Ui().OnModal(QStringLiteral("frmPatientIndex"), [&](QDialog& dialog) {
                 auto& index = static_cast<frmPatientIndex&>(dialog);
                 index.txtHospNum->setText(QStringLiteral("H300"));
                 bool cancel = false;
                 index.txtHospNum_Validate(cancel);
                 ASSERT_FALSE(cancel);
                 Ui().OnModal(QStringLiteral("frmUpdateERRecord"), [&](QDialog& record) {
                     madeByTheIndex = Ledger();
                     static_cast<frmUpdateERRecord&>(record).cmdExit_Click();
                 });
                 index.grdAdmissionList->setCurrentCell(0, 2);
                 index.grdAdmissionList_DblClick();
                 index.reject();
             });
             session::WiredCommand(QStringLiteral("mnuUpdatePatient"))();
             ASSERT_TRUE(madeByTheIndex.contains(QLatin1String("SANTOS, LUZ DIAZ")))
                 << madeByTheIndex.toStdString() << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(Ledger().toStdString(), madeByTheIndex.toStdString());
             // Result Entry and the medical certificate open on that one visit.
             QStringList shown;
             Ui().OnModal(QStringLiteral("frmUpdateERRecord"), [&](QDialog& dialog) {
                 auto& record = static_cast<frmUpdateERRecord&>(dialog);
                 shown << record.windowTitle().section(QStringLiteral(" - "), -1) << record.lblAdmissionNo->text();
                 record.cmdExit_Click();
             });
             session::RunToolbarCommand(Menu(), QStringLiteral("Toolbar1.Result"));
             Ui().OnModal(QStringLiteral("frmMedCert"), [&](QDialog& certificate) {
                 shown << certificate.windowTitle();
                 certificate.reject();
             });
             session::WiredCommand(QStringLiteral("mnuMedCertificate"))();
             EXPECT_EQ(shown.join(u'|').toStdString(), "SANTOS, LUZ DIAZ|S0B|Medical Certificate - SANTOS, LUZ DIAZ (S0B)");
         },
         ""},
        {"Receivable Update, its search's pick, then closed",
         [] {
             stay_walk::ListShows(false);
             ClickRow("R1B");
         },
         [this] {
             const QString picked = Ledger();
             ReceivableUpdateShows(Menu(), Ui(), 0, QStringLiteral("B0"));
             if (HasFatalFailure())
                 return;
             // While it shows CRUZ's account, the personal information card shows no third patient: the
             // receivable search's row is no row of the Patient List.
             QStringList card;
             {
                 ui::Script user([](const QString&) {});
                 user.WatchModals([&](QDialog& dialog) {
                     for (QLabel* label : dialog.findChildren<QLabel*>())
                         card << label->text();
                 });
                 Menu().Click(QStringLiteral("mnuInfo"));
             }
             for (const QString& text : card)
                 EXPECT_FALSE(text.contains(QLatin1String("GOMEZ")) || text.contains(QLatin1String("G1B"))) << text.toStdString();
             Ui().Answer(ui::Button::Yes);
             receivables::frmRecievable::Instance().Command1_Click(2);
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             ASSERT_FALSE(receivables::frmRecievable::Loaded());
             EXPECT_EQ(Ledger().toStdString(), picked.toStdString());
         },
         "R1B|OPD|ER"},
        {"a chart left open on another visit, its header loaded again",
         [this] {
             stay_walk::ListShows(false);
             OpenChartOf(Ui(), "G1B");
             ClickRow("R1B");
         },
         [this] { LoadTheChartAgainLeavesThePick("G1B"); },
         "R1B|OPD|ER"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.pick();
        row.meanwhile();
        if (*row.levelOfCare) {
            EXPECT_EQ(LevelOfCareStoredUnder().toStdString(), row.levelOfCare);
        }
        EXPECT_EQ(Ui().PendingAnswers(), 0) << "an answer scripted for the row was not asked for";
        EXPECT_EQ(Ui().PendingModals().join(u',').toStdString(), "") << "a window scripted for the row did not open";
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

}  // namespace
