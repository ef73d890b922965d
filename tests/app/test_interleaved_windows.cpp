// Each window that stays open while the nurse goes on to another patient works for the patient it was
// opened for. The walk: a window opened for the first patient the way the program opens it (her row picked
// in the Patient List, then her chart or the command), then, for the second patient, the commands that open
// a window or load a patient, then the first window saves and prints its slip or form where it has one:
// what it writes and prints holds the first patient's values. The two patients differ in every value that
// matters: an ER visit of a PhilHealth member under one doctor, an admission without membership under
// another, other addresses.
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <memory>

#include "app/ProgramWiring.h"
#include "assessment/AssessmentHeader.h"
#include "assessment/cash/frmCashAssessment.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "bedside/doctors/frmDoctors.h"
#include "charges/window/frmCharge.h"
#include "chart/bar/ChartLinks.h"
#include "chart/window/frmFinal.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNew.h"
#include "discharge_order/plain/frmHBPS.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "medication/WardRequestWindow.h"
#include "medication/frmPharmacyRequest.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "platform/reports/Report.h"
#include "receivables/frmSearchRecievable.h"
#include "receivables/update/frmRecievable.h"
#include "registration/window/frmRegister.h"
#include "requests/details/frmRemarks.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/orders/CatalogueLine.h"
#include "session/orders/CatalogueListModel.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/mainwindow/MainWindowControls.h"
#include "session/mainwindow/MenuTree.h"
#include "session/mainwindow/ToolbarCommands.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/database/VisitGuard.h"
#include "tests/app/StayWalk.h"
#include "tests/app/WiredChartTest.h"
#include "tests/chart/ChartFixture.h"
#include "tests/menu_reports/ReportLines.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

// The registration tests' typing of a complete registration.
struct RegistrationTyping : RegistrationTest {
    using RegistrationTest::FillComplete;
};

using namespace stay_walk;

// REYES, the first patient: ER visit R1B, a PhilHealth member of a paying class (her ER charges go at rate
// "I"), attended by VILLAREAL (D001), of 12 MABINI ST. CRUZ, the second: admission B1 without membership,
// attended by LIM (D002), of 88 RIZAL AVE. One ER service, priced 400 at "I" and 500 at "A". Blood types:
// REYES O+, CRUZ AB-, and DIAZ, a patient without a visit registered anew, B+. REYES's earlier visit R0B, a
// walk-in's (its charges at rate "A") discharged with late charges open, for Receivable Update.
class InterleavedWindowsTest : public WiredChartTest {
protected:
    void SetUp() override
    {
        WiredChartTest::SetUp();
        WireProgramWithItsLookUpsAndEveryRight();
        AddErServicePricedByPhilHealth();
        InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "O003"}, {"OtherSectionID", "OR"}, {"OtherRevenue", "APPENDECTOMY"},
                                                   {"FixRate", "Y"}});
        InsertRow("BUILD_FILE..tbCoStation", {{"StationID", "2F"}, {"Station", "MEDICAL WARD"}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "305"}, {"RoomClassID", "SP"}, {"StationID", "2F"}, {"RoomRate", 1800}});
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO"});
        build::AddDoctor(Db(), {.DoctorID = "D002", .LastName = "LIM", .FirstName = "PEDRO"});
        const QString reyes = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ",
                                                       .more = {{"HouseStreet", "12 MABINI ST"}, {"BloodType", "O+"}}});
        const QString cruz = build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM",
                                                      .more = {{"HouseStreet", "88 RIZAL AVE"}, {"BloodType", "AB-"}}});
        build::AddPatient(Db(), {.HospNum = "H300", .LastName = "DIAZ", .FirstName = "LUZ", .MiddleName = "REYES", .Sex = "F",
                                 .BirthDate = QDate(1990, 5, 20), .more = {{"BloodType", "B+"}}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R0B", .HospNum = reyes, .AdmDate = FixedNow().addDays(-5),
                                           .DcrDate = FixedNow().addDays(-5).addSecs(7200), .MedicareType = "M",
                                           .outPatient = {{"DoctorID1", "D001"}, {"LateCharges", 1}}},
                                 .PatientClassification = "W"});
        AddRegistrationCatalogues();
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes, .AdmDate = FixedNow().addSecs(-3600), .MedicareType = "M",
                                           .outPatient = {{"DoctorID1", "D001"}}},
                                 .PatientClassification = "P"});
        build::AddAdmission(Db(), {.IdNum = "B1", .HospNum = cruz, .AdmDate = FixedNow().addDays(-2),
                                   .patient = {{"RoomID", "305"}, {"AttendingDr1", "D002"}}});
        SetSwitch("EnableDischargeOrderOPD", "1");
        session::DischargeOrder().ERDOrderCaseRate = false;
        // A sodium exam of the laboratory's common list: 300 at her rate "I", 280 at "B", 560 at "C".
        InsertRow("LABORATORY..tbLabSection", {{"SectionID", "CH"}, {"SectionName", "CHEMISTRY"}});
        InsertRow("BUILD_FILE..tbCoLabExam", {{"LabExamID", "L013"}, {"LabExam", "SODIUM"}, {"LabSectionID", "CH"}, {"RateB", 280},
                                              {"RateC", 560}, {"RateI", 300}, {"Unrestricted", 1}});
        InsertRow("STATION..tbNurse_CommonExams", {{"RevenueID", "LB"}, {"ExamID", "L013"}, {"Common", "Y"}});
    }

    void TearDown() override
    {
        CloseWindows();
        menu_.reset();
        WiredChartTest::TearDown();
    }

    // The catalogue rows a complete registration refers to.
    void AddRegistrationCatalogues()
    {
        InsertRow("BUILD_FILE..tbCoCivilStatus", {{"CivilStatusID", "S"}, {"CivilStatus", "SINGLE"}});
        InsertRow("BUILD_FILE..tbCoNationality", {{"NationalityID", "FIL"}, {"Nationality", "FILIPINO"}});
        InsertRow("BUILD_FILE..tbCoReligion", {{"ReligionID", "RC"}, {"Religion", "ROMAN CATHOLIC"}});
        InsertRow("BUILD_FILE..tbCoAddress", {{"ZipCode", "6000"}, {"Town", "CEBU CITY"}, {"Province", "CEBU"}});
        InsertRow("BUILD_FILE..tbCoService", {{"ServiceID", "IM"}, {"Service", "INTERNAL MEDICINE"}});
        InsertRow("BUILD_FILE..tbCoChiefComplaint", {{"ChiefComplaintID", "CC01"}, {"ChiefComplaint", "FEVER"}});
    }

    static void CloseWindows()
    {
        if (frmRegister::Loaded())
            frmRegister::Unload();
        receivables::frmRecievable::Unload();
        charges::frmCharge::Unload();
        assessment::frmCashAssessment::Unload();
        session::FormInstance<operating_room::frmScheduler>::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
    }

    // The list's option clicked, as the nurse clicks it (not only set, as the chart's fixture sets it).
    static void ListShows(bool inPatients) { stay_walk::ListShows(inPatients); }
    // REYES's chart, opened by a double click on her row in the list's ER patients.
    void OpenReyesChart()
    {
        ListShows(false);
        OpenChartOf(Ui(), "R1B");
    }

    // A command run for CRUZ: his row picked among the in-patients, then the command. "chart" is the
    // double click on his row; any other name is a command of the menus or the toolbar.
    // A modal window the command opens is closed as it starts, and a question is answered with the choice
    // that changes least; his chart, opened while another chart is open, is let in with Yes.
    void ForCruz(const QString& command, bool checked = true)
    {
        SCOPED_TRACE(command.toStdString());
        ListShows(true);
        ui::Script cruz([](const QString&) {});
        if (command == QLatin1String("chart")) {
            if (chart::frmFinal::Loaded())
                cruz.Answer(ui::Button::Yes);
            grid_input::DoubleClick(*List().mshflexList, RowOf("B1"));
            RunHeaderLoad();
            EXPECT_TRUE(chart::frmFinal::Loaded() && Chart().ChartIdNum() == "B1") << "his chart opened";
            return;
        }
        ClickRow("B1");
        Menu().Click(command);
        if (checked) {
            EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).IdNum, "B1") << "the command was run for CRUZ";
        }
    }

    session::mdiERMenu& Menu() { return *menu_; }

    // Every command of the main window that opens a patient's window or loads a patient, by the name it is
    // wired under: the items of the Open and Inquiry menus and of the menu bar itself, the toolbar's buttons
    // and their items, the alert buttons (his chart's bar buttons are added while his chart is open). Left out: the frame's own (they end the program or open nothing),
    // and the menus of period reports, which load no patient.
    static QStringList PatientCommands()
    {
        static const QStringList frame = {"mnuExit", "mnuExitNa", "Toolbar1.Exit", "Toolbar1.Exit.Exit", "mnuWindowBar0",
                                          "Toolbar1.Report", "Toolbar1.Com", "mnuProgramSettings", "mnuMedicalCertificate"};
        QStringList names;
        for (const session::MenuEntry& entry : session::MenuTree()) {
            const QString control = QString::fromLatin1(entry.control);
            const QString parent = QString::fromLatin1(entry.parent);
            if (session::KindOfControl(control) == session::ControlKind::MenuItem &&
                (parent.isEmpty() || parent == QLatin1String("mnuOpen") || parent == QLatin1String("mnuInquiry")))
                names << control;
        }
        for (const session::ButtonDesign& button : session::ToolbarButtons()) {
            names << QStringLiteral("Toolbar1.") + QLatin1String(button.key);
            for (const session::ButtonMenuItem& item : button.items)
                names << QStringLiteral("Toolbar1.%1.%2").arg(QLatin1String(button.key), QLatin1String(item.key));
        }
        for (const session::AlertButtonDesign& button : session::AlertButtons())
            names << QString::fromLatin1(button.name);
        for (const QString& name : frame)
            names.removeAll(name);
        return names;
    }

    // The windows on show: top-level ones and the main window's frames.
    QList<QPointer<QWidget>> ShownWindows() const
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget != menu_.get())
                windows << widget;
        for (QMdiSubWindow* frame : menu_->MdiArea()->subWindowList())
            windows << frame;
        return windows;
    }

    // Each of his commands but those the row leaves out; what a command opens modeless is closed again
    // (Yes to leaving it), so that the next command starts where the nurse would.
    // His chart's bar buttons are named "bar" and their index; they run while his chart is open.
    void ForCruzEveryCommand(const QStringList& leftOut)
    {
        QStringList commands = PatientCommands();
        if (chart::frmFinal::Loaded() && Chart().ChartIdNum() == QLatin1String("B1"))
            for (std::size_t i = 0; i < Chart().cmdNextPatient.size(); ++i)
                commands.prepend(QStringLiteral("bar%1").arg(i));
        for (const QString& command : commands) {
            if (leftOut.contains(command))
                continue;
            const QList<QPointer<QWidget>> before = ShownWindows();
            if (command.startsWith(QLatin1String("bar"))) {
                SCOPED_TRACE(command.toStdString());
                ui::Script cruz([](const QString&) {});
                QPushButton* button = chart::frmFinal::Loaded() ? Chart().cmdNextPatient[command.mid(3).toULongLong()] : nullptr;
                if (button && button->isVisible() && button->isEnabled())
                    button->click();
            } else {
                ForCruz(command, false);
            }
            ui::Script leaving([](const QString&) {});
            for (const QPointer<QWidget>& window : ShownWindows())
                if (window && !before.contains(window)) {
                    for (int i = 0; i < 3; ++i)
                        leaving.Answer(ui::Button::Yes);
                    window->close();
                }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The values of the last report opened, in one line.
    QString LastPrint() { return Reports().Openings().isEmpty() ? QString() : report_lines::Values(Reports().Openings().last().values); }

    // The hospital prints a slip after each charge save, as the running program reads it at sign-in; a row
    // that turns them on has them for itself, unless the fixture keeps them for every row.
    void SlipsPrinted(bool printed = true)
    {
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsPrintChargeSlip = ?"), {printed ? 1 : 0});
        LoadHospitalSettings();
    }
    bool slipsForEveryRow_ = false;

    // A slip of hers, for her visit: her name, numbers and membership (and her doctor, where the slip names
    // one), nothing of CRUZ's (his numbers, address, doctor, room).
    void ExpectHerSlip(const char* visit = "R1B", bool namesTheDoctor = true)
    {
        QStringList hers = {QStringLiteral("REYES, ANA CRUZ"), QLatin1String(visit), QStringLiteral("H100"), QStringLiteral("MEMBER")};
        if (namesTheDoctor)
            hers << QStringLiteral("VILLAREAL");
        ExpectHersOnly(LastPrint(), hers);
    }

    // Her Post Charges, opened from her chart's bar.
    void OpenReyesPostCharges()
    {
        OpenReyesChart();
        ClickBar(5);
        ASSERT_TRUE(charges::frmCharge::Loaded());
    }

    // The emergency fee typed in her open Post Charges and posted: the price the line took and the doctor
    // the save proposed. `slipAsked`: the slip the save prints asks for its paper.
    struct Posted {
        QString price, proposed;
    };
    Posted PostEmergencyFee(bool slipAsked)
    {
        charges::frmCharge& charges = charges::frmCharge::Instance();
        EXPECT_EQ(charges.txtId->text(), "R1B");
        namespace post = itemgrid::postcharges;
        const QString price = PricedLine(*charges.entry, post::Department, post::ItemCode, post::UnitPrice, "ER", "E010");
        const QString* proposed = WatchProposedDoctor();
        Ui().Answer(ui::Button::Yes);
        ScriptValidation(true);
        if (slipAsked)
            Ui().Answer(ui::Button::Yes);  // the slip on preprinted paper
        charges.Command1_Click(0);
        return {price, *proposed};
    }

    // The doctor proposed by the requesting-doctor window the next save opens, OK'd as shown.
    QString* WatchProposedDoctor()
    {
        proposed_.clear();
        Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [this](QDialog& dialog) {
            auto& doctor = static_cast<frmRequestingDoctor&>(dialog);
            proposed_ = doctor.txtRequestingDoctor[1]->text();
            doctor.cmdOK->click();
        });
        return &proposed_;
    }

    QString Stored(const QString& sql) { return Db().Open(sql).Text(0); }

    // The sodium exam ticked in the open chart's laboratory list, its remarks window OK'd: a line of the basket.
    void SodiumTicked()
    {
        Ui().OnModal(QStringLiteral("frmRemarks"), [](QDialog& dialog) { static_cast<frmRemarks&>(dialog).Command1_Click(); });
        orders::CatalogueListModel& lab = Chart().LaboratoryList();
        for (int line = 0; line < lab.Count(); ++line)
            if (orders::ParseExamLine(lab.Line(line)).code == QLatin1String("L013"))
                lab.setData(lab.index(line), Qt::Checked, Qt::CheckStateRole);
    }

    // The text of the report the row printed last from the template named, as its pages read (the values
    // handed to it and what its own queries read); a failure when the row printed none.
    QString Printed(const QString& report)
    {
        const QList<reports::Opening>& openings = Reports().Openings();
        for (qsizetype i = openings.size() - 1; i >= printsBefore_; --i)
            if (openings[i].name.endsWith(report, Qt::CaseInsensitive))
                return openings[i].report->Document().toPlainText();
        ADD_FAILURE() << report.toStdString() << " was not printed";
        return {};
    }
    qsizetype printsBefore_ = 0;

    // A print of hers: each of her values on it, nothing of CRUZ's (his name, numbers, address, doctor, room).
    static void ExpectHersOnly(const QString& printed, const QStringList& hers)
    {
        for (const QString& value : hers)
            EXPECT_TRUE(printed.contains(value)) << value.toStdString() << " not on " << printed.toStdString();
        for (const char* his : {"CRUZ, JOSE", "B1", "H200", "88 RIZAL AVE", "LIM, PEDRO", "PEDRO", "305"})
            EXPECT_FALSE(printed.contains(QLatin1String(his))) << his << " on " << printed.toStdString();
    }

    // The hospital the program runs for, as it reads it at sign-in.
    void HospitalIs(const QString& site)
    {
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ?"), {site});
        LoadHospitalSettings();
    }

    // One row of the walk: her window opened as the program opens it, his commands, then her window saves,
    // prints or sends, and what it wrote is checked.
    struct WalkRow {
        const char* window;
        std::function<void()> openForReyes;
        QStringList forCruz;
        std::function<void()> saveAndCheck;
        // A modal window opened from the Patient List: nothing else opens while it shows, so CRUZ's
        // commands run before it opens, his windows left open, and it saves while it shows (openForReyes
        // does nothing).
        bool cruzFirst = false;
        QStringList leftOut = {};  // his commands the row does not run
        // What changes her own visit after his commands and before her window saves (billing, another
        // window of hers); nothing when empty.
        std::function<void()> herVisitChanges = {};
    };

    // CRUZ's commands of the row, then every other command of his, but those that would replace or close
    // the row's window (a new registration replaces the one open) or that the row's own steps depend on.
    template <std::size_t N>
    void Walk(const WalkRow (&rows)[N])
    {
        for (const char* command : {"mnuORSchedule", "mnuClinOperation", "mnuRecvbles", "mnuSOA", "mnuPatientLedger", "Toolbar1.Result"})
            ASSERT_TRUE(PatientCommands().contains(QLatin1String(command))) << command;
        const auto forCruz = [this](const QStringList& commands, const QStringList& leftOut) {
            for (const QString& command : commands)
                ForCruz(command);
            ForCruzEveryCommand(leftOut + commands);
        };
        for (const WalkRow& row : rows) {
            SCOPED_TRACE(row.window);
            if (row.cruzFirst)
                forCruz(row.forCruz, row.leftOut);
            row.openForReyes();
            if (HasFatalFailure())
                return;
            if (!row.cruzFirst)
                forCruz(row.forCruz, row.leftOut);
            if (row.herVisitChanges)
                row.herVisitChanges();
            printsBefore_ = Reports().Openings().size();
            row.saveAndCheck();
            EXPECT_EQ(Ui().PendingAnswers(), 0) << "an answer scripted for the row was not asked for";
            EXPECT_EQ(Ui().PendingModals(), QStringList()) << "a window scripted for the row did not open";
            CloseWindows();
            Db().Execute("DELETE FROM STATION..tbNurseCommunicationFile");
            Db().Execute("DELETE FROM BILLING..tbBillOPDailyOut");
            Db().Execute("DELETE FROM BILLING..tbCashAssessment");
            Db().Execute("DELETE FROM SCHEDULE..tbORScheduleRequest");
            Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice");
            if (!slipsForEveryRow_)
                SlipsPrinted(false);
        }
    }

    QString proposed_;

private:
};

// A window of REYES's opened, CRUZ's windows opened after it, then REYES's window saves and prints.
TEST_F(InterleavedWindowsTest, AWindowLeftOpenWritesItsOwnPatientsValues)
{
    namespace cash = itemgrid::cashassessment;
    const WalkRow rows[] = {
        {"the chart",
         [this] {
             OpenReyesChart();
             SodiumTicked();
             ASSERT_EQ(Chart().Basket().Count(), 1);
         },
         {"mnuORSchedule"},
         [this] {
             orders::OrderRow line;
             line.Dept = QStringLiteral("OR");
             line.Code = QStringLiteral("O01");
             line.Description = QStringLiteral("MINOR SUTURING");
             line.Amount = QStringLiteral("800");
             line.Qty = QStringLiteral("1");
             ASSERT_EQ(Chart().ChartIdNum(), "R1B");
             Chart().Basket().Add(line);
             const QString* proposed = WatchProposedDoctor();
             ScriptValidation(true);
             Chart().cmdSave_Click();
             EXPECT_EQ(*proposed, "D001");
             EXPECT_EQ(Stored("SELECT DoctorCode FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'R1B'"), "D001");
             EXPECT_EQ(Stored("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'B1'"), "0");
             EXPECT_EQ(Stored("SELECT Amount FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'R1B' AND ItemID = 'L013'"), "300");
             // The laboratory's request form of her sodium exam: her visit as an out-patient's, her doctor.
             ExpectHersOnly(Printed("LabRequestForm.RPT"), {"REYES, ANA CRUZ", "R1B", "H100", "VILLAREAL", "SODIUM", "Out-Patient",
                                                           "OPD/HEMODIALYSIS"});
         }},
        {"Post Charges",
         [this] { OpenReyesPostCharges(); },
         {"chart", "mnuORSchedule"},
         [this] {
             SlipsPrinted();
             const Posted posted = PostEmergencyFee(true);
             EXPECT_EQ(posted.price, "400");
             EXPECT_EQ(posted.proposed, "D001");
             db::Recordset stored = Db().Open("SELECT IDNum, HospNum, DoctorID FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E010'");
             ASSERT_FALSE(stored.Eof()) << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(stored.Text(0) + u'|' + stored.Text(1) + u'|' + stored.Text(2), "R1B|H100|D001");
             ExpectHerSlip();
         }},
        {"the cash assessment",
         [this] {
             OpenReyesChart();
             ClickBar(7);
             ASSERT_TRUE(assessment::frmCashAssessment::Loaded());
         },
         {"chart", "mnuORSchedule"},
         [this] {
             SlipsPrinted();
             assessment::frmCashAssessment& assessment = assessment::frmCashAssessment::Instance();
             ASSERT_EQ(assessment.frame3->txtId->text(), "R1B");
             EXPECT_EQ(PricedLine(*assessment.entry, cash::Department, cash::ItemCode, cash::UnitPrice, "ER", "E010"), "400");
             const QString* proposed = WatchProposedDoctor();
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(true);
             assessment.Command1_Click(0);
             EXPECT_EQ(*proposed, "D001");
             db::Recordset saved = Db().Open("SELECT IDNum, HospNum, DoctorID, Amount FROM BILLING..tbCashAssessment WHERE ItemID = 'E010'");
             ASSERT_FALSE(saved.Eof()) << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(saved.Text(0) + u'|' + saved.Text(1) + u'|' + saved.Text(2), "R1B|H100|D001");
             EXPECT_EQ(saved.Value(3).toDouble(), 400.0);
             ExpectHerSlip();
         }},
        {"the OR schedule request",
         [this] {
             ListShows(false);
             ClickRow("R1B");
             session::WiredCommand(QStringLiteral("mnuORSchedule"))();
             ASSERT_TRUE(operating_room::frmScheduler::Loaded());
         },
         {"chart"},
         [this] {
             operating_room::frmScheduler& request = operating_room::frmScheduler::Instance();
             ASSERT_EQ(request.txtID->text(), "R1B");
             request.txtOperation[0]->setText(QStringLiteral("O003"));
             request.txtSurgeon[0]->setText(QStringLiteral("D001"));
             request.cboStartTime->setEditText(QStringLiteral("On Call PM"));
             ScriptValidation(true);
             Ui().Answer(ui::Button::Ok);
             request.cmdSaveSchedule_Click(0);
             db::Recordset sent = Db().Open("SELECT IDNum, HospNum, StationID FROM SCHEDULE..tbORScheduleRequest");
             ASSERT_FALSE(sent.Eof()) << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(sent.Text(0) + u'|' + sent.Text(1), "R1B|H100");
             EXPECT_NE(sent.Text(2), "2F") << "his station";
             // The doctor and address the request window holds are hers, whatever his chart loaded since.
             EXPECT_EQ(request.Stay().AttendingDoctorCode, "D001");
             EXPECT_TRUE(request.Stay().Address.contains(QLatin1String("12 MABINI ST"))) << request.Stay().Address.toStdString();
             EXPECT_FALSE(request.Stay().ChartAddress.contains(QLatin1String("88 RIZAL AVE")));
         },
         false,
         {"mnuORSchedule"}},
        {"the chart's discharge order",
         [this] { OpenReyesChart(); },
         {"mnuORSchedule"},
         [this] {
             QString title;
             Ui().OnModal(QStringLiteral("frmHBPS"), [&](QDialog& dialog) {
                 auto& order = static_cast<frmHBPS&>(dialog);
                 title = order.windowTitle();
                 order.txtMedDiagnosis->setPlainText(QStringLiteral("LACERATION"));
                 ScriptValidation(true);
                 Ui().Answer(ui::Button::Ok);
                 order.Command1_Click(1);
             });
             ClickBar(6);
             EXPECT_EQ(BoxTexts().last(), "Discharge order successfully saved") << title.toStdString();
             // The order prints nothing: what billing gets is the notice as stored, her name and her visit's kind.
             EXPECT_EQ(Stored("SELECT HOSPNUM + '|' + PatientName + '|' + PatientType + '|' + FinalDiagnosis "
                              "FROM STATION..tbNurseDischargeNotice WHERE IDNUM = 'R1B'"),
                       "H100|REYES, ANA CRUZ|O|LACERATION");
             EXPECT_EQ(Stored("SELECT COUNT(*) FROM STATION..tbNurseDischargeNotice WHERE IDNUM = 'B1' OR HOSPNUM = 'H200'"), "0");
         }},
        {"the registration of a patient without a visit",
         [this] {
             // Opened from the toolbar, without waiting, as the clerk opens it; she finds DIAZ by name.
             {
                 ui::Script opening([](const QString&) {});
                 session::RunToolbarCommand(Menu(), QStringLiteral("Toolbar1.Register"));
             }
             ASSERT_TRUE(frmRegister::Loaded());
             frmRegister& registration = frmRegister::Instance();
             registration.txtName[0]->setText(QStringLiteral("DIAZ"));
             registration.txtName[1]->setText(QStringLiteral("LUZ"));
             registration.cmdSearch_Click();
             ASSERT_EQ(registration.txtHospital[0]->text(), "H300");
         },
         {"chart", "Toolbar1.Result", "mnuORSchedule"},
         [this] {
             ASSERT_TRUE(frmRegister::Loaded());
             frmRegister& registration = frmRegister::Instance();
             ASSERT_EQ(registration.txtHospital[0]->text(), "H300");
             RegistrationTyping::FillComplete(registration);
             registration.txtName[0]->setText(QStringLiteral("DIAZ"));
             registration.txtName[1]->setText(QStringLiteral("LUZ"));
             registration.txtName[2]->setText(QStringLiteral("REYES"));
             ScriptValidation(true);
             Ui().Answer(ui::Button::Ok);
             Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
             registration.cmdSave_Click();
             ASSERT_EQ(Ui().Boxes().last().title, "Saved Successfully") << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(Stored("SELECT LastName + '|' + FirstName + '|' + BloodType FROM PATIENT_DATA..tbMaster WHERE HospNum = 'H300'"),
                       "DIAZ|LUZ|B+");
             EXPECT_EQ(Stored("SELECT LastName + '|' + FirstName + '|' + BloodType FROM PATIENT_DATA..tbMaster WHERE HospNum = 'H200'"),
                       "CRUZ|JOSE|AB-");
             EXPECT_EQ(Stored("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE HospNum = 'H300'"), "1");
             // The ER data sheet the save prints, of her new visit: her name, numbers, address and doctor.
             ExpectHersOnly(Printed("DataSheet.RPT"),
                            {"DIAZ, LUZ REYES", "H300", Stored("SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE HospNum = 'H300'"),
                             "12 P. DEL ROSARIO", "VILLAREAL"});
         },
         false,
         // Each of these opens a registration window of its own in place of the one open.
         {"mnuRegister", "Toolbar1.Register", "Toolbar1.Register.Register", "Toolbar1.Register.Edit", "Toolbar1.Register.NewPatient",
          "mnuEdit", "mnuRFID", "mnuUpdatePatient", "mnuERPatientAdmission"}},
        {"Receivable Update",
         [this] {
             ListShows(false);
             ClickRow("R1B");
             ReceivableUpdateShows(Menu(), Ui(), 1, QStringLiteral("R0B"));
         },
         {"chart", "mnuORSchedule"},
         [this] {
             namespace late = itemgrid::latecharge;
             receivables::frmRecievable& receivable = receivables::frmRecievable::Instance();
             ASSERT_EQ(receivable.txtId->text(), "R0B");
             // A walk-in visit's letter, "A", whatever rate or room the charts opened since stand at.
             EXPECT_EQ(PricedLine(*receivable.entry, late::Department, late::ItemCode, late::UnitPrice, "ER", "E010"), "500");
             SlipsPrinted();
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(true);
             Ui().Answer(ui::Button::Yes);  // the slip on preprinted paper
             receivable.Command1_Click(0);
             db::Recordset posted = Db().Open("SELECT IDNum, HospNum, Amount FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E010'");
             ASSERT_FALSE(posted.Eof()) << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(posted.Text(0) + u'|' + posted.Text(1), "R0B|H100");
             EXPECT_EQ(posted.Value(2).toDouble(), 500.0);
             ExpectHerSlip("R0B", false);
         }},
        {"the clinical assessment",
         [this] { OpenReyesChart(); },
         {"mnuORSchedule"},
         [this] {
             namespace clinical = itemgrid::clinicalassessment;
             SetSwitch("ClinAssessRequireDx", "1");
             SlipsPrinted();
             QStringList shown;
             QString priced;
             const QString* proposed = nullptr;
             Ui().OnModal(QStringLiteral("frmAssessmentClinical"), [&](QDialog& dialog) {
                 auto& assessment = static_cast<assessment::frmAssessmentClinical&>(dialog);
                 Ui().OnModal(QStringLiteral("frmClinicalAssessmentRemarks"), [](QDialog& remarks) { remarks.reject(); });
                 shown = {assessment.frame3->txtId->text(), assessment.frame3->txtPno->text()};
                 priced = PricedLine(*assessment.entry, clinical::Department, clinical::ItemCode, clinical::UnitPrice, "ER", "E010");
                 ScriptValidation(true);
                 proposed = WatchProposedDoctor();
                 Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& slip) { slip.close(); });
                 assessment.Command1_Click(0);
             });
             ClickBar(10);
             EXPECT_EQ(shown, (QStringList{"R1B", "H100"}));
             EXPECT_EQ(priced, "400");
             ASSERT_NE(proposed, nullptr);
             EXPECT_EQ(*proposed, "D001");
             db::Recordset saved = Db().Open("SELECT IDNum, HospNum, DoctorID, Amount FROM BILLING..tbCashAssessment WHERE ItemID = 'E010'");
             ASSERT_FALSE(saved.Eof()) << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(saved.Text(0) + u'|' + saved.Text(1) + u'|' + saved.Text(2), "R1B|H100|D001");
             EXPECT_EQ(saved.Value(3).toDouble(), 400.0);
             ExpectHerSlip("R1B", false);
         }},
        {"the discharge sheet",
         [this] { OpenReyesChart(); },
         {"mnuORSchedule"},
         [this] {
             // The hospital lets the sheet opened from the chart be saved and printed, with its prescription.
             SetSwitch("AllowPrintHCPDraftER", "1");
             SetSwitch("StationEnablePrintPrescription", "1");
             QStringList shown;
             Ui().OnModal(QStringLiteral("frmDCRInstructionMedicationSheetNew"), [&](QDialog& dialog) {
                 auto& sheet = static_cast<frmDCRInstructionMedicationSheetNew&>(dialog);
                 shown = {sheet.txtIDnum->text(), sheet.txtName->text()};
                 sheet.txtDCRInstructions->setPlainText(QStringLiteral("KEEP THE WOUND DRY."));
                 sheet.txtDCRMedications->setPlainText(QStringLiteral("PARACETAMOL 500 MG"));
                 ScriptValidation(true);
                 Ui().Answer(ui::Button::Ok);
                 ASSERT_TRUE(sheet.lblExit[1]->isVisibleTo(&sheet)) << "Save & Print";
                 sheet.lblExit[1]->click();
             });
             Chart().cmdDischargeMedication->click();
             EXPECT_EQ(shown, (QStringList{"R1B", "REYES, ANA CRUZ"})) << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(Stored("SELECT Instructions FROM STATION..tbNurseDischargeInstructions WHERE IDNum = 'R1B'"), "KEEP THE WOUND DRY.");
             EXPECT_EQ(Stored("SELECT COUNT(*) FROM STATION..tbNurseDischargeInstructions WHERE IDNum = 'B1'"), "0");
             ExpectHersOnly(Printed("DischargeInstructions_MedicationSheetNew.rpt"),
                            {"REYES, ANA CRUZ", "R1B", "H100", "KEEP THE WOUND DRY."});
             ExpectHersOnly(Printed("StationPrintRx.rpt"), {"REYES, ANA CRUZ", "R1B", "H100"});
         }},
        {"the ER record",
         [] {},
         {"chart", "mnuORSchedule"},
         [this] {
             // The record prints its cover sheet where the hospital asks for one: at BOSKE, for a patient sent
             // for admission.
             HospitalIs(QStringLiteral("BOSKE"));
             QStringList shown;
             Ui().OnModal(QStringLiteral("frmUpdateERRecord"), [&](QDialog& dialog) {
                 auto& record = static_cast<frmUpdateERRecord&>(dialog);
                 shown = {record.windowTitle().section(QStringLiteral(" - "), -1), record.lblPatientName[0]->text(),
                          record.lblAdmissionNo->text()};
                 record.ChooseERClass(0);
                 record.txtFindings->setPlainText(QStringLiteral("LACERATION, LEFT ARM"));
                 Ui().Answer(ui::Button::Yes);  // for admission
                 record.ChooseCategory(2);
                 ScriptValidation(true);
                 Ui().Answer(ui::Button::Ok);
                 Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
                 record.cmdSave_Click();
             });
             ListShows(false);
             ClickRow("R1B");
             session::RunToolbarCommand(Menu(), QStringLiteral("Toolbar1.Result"));
             EXPECT_EQ(shown, (QStringList{"REYES, ANA CRUZ", "REYES", "R1B"}));
             EXPECT_EQ(Stored("SELECT Findings FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = 'R1B'"), "LACERATION, LEFT ARM");
             EXPECT_EQ(Stored("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = 'B1' AND Findings IS NOT NULL"),
                       "0");
             ExpectHersOnly(Printed("ClinicalCoverSheet.RPT"), {"REYES, ANA CRUZ", "R1B", "H100", "VILLAREAL", "LACERATION, LEFT ARM"});
         },
         true},
    };
    Walk(rows);
}

// Her own visit changes between her steps: billing changes her account, her attending doctor is replaced in
// her chart's Doctors window, she is moved to another room, her admission is placed under cash basis. Her
// windows left open work from her visit as it now stands when they price, propose, check and save; his
// commands in between change none of it.
class OwnVisitChangesTest : public InterleavedWindowsTest {
protected:
    void SetUp() override
    {
        InterleavedWindowsTest::SetUp();
        // The attending doctor is the visit's first doctor, which the chart shows as "Attending Dr."; the slips
        // print after each save.
        SetSwitch("Doc1AttendingDR", "1");
        SlipsPrinted();
        slipsForEveryRow_ = true;
        build::AddDoctor(Db(), {.DoctorID = "D003", .LastName = "DE GUZMAN", .FirstName = "ROSALINDA"});
        build::AddCompany(Db(), {.AccountNum = "CO1", .Company = "PACIFIC HEALTH CARE", .Class = "C"});
        // Her admission R2 in room 201 (rate "B"), and room 306 of rate "C" she is moved to.
        InsertRow("BUILD_FILE..tbCoRoomClass", {{"RoomClassID", "WARD"}, {"RateClass", "B"}});
        InsertRow("BUILD_FILE..tbCoRoomClass", {{"RoomClassID", "SEMI"}, {"RateClass", "C"}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "201"}, {"RoomClassID", "WARD"}, {"StationID", "2F"}, {"RoomRate", 900}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "306"}, {"RoomClassID", "SEMI"}, {"StationID", "2F"}, {"RoomRate", 1200}});
        build::AddAdmission(Db(), {.IdNum = "R2", .HospNum = "H100", .AdmDate = FixedNow().addDays(-1),
                                   .patient = {{"RoomID", "201"}, {"AttendingDr1", "D001"}}});
    }

    // F5 in her chart, opened again by a double click on her row when another patient's is open: its
    // header loaded as it now stands.
    void HerChartLoadedAgain(const char* stay = "R1B")
    {
        if (!chart::frmFinal::Loaded() || Chart().ChartIdNum() != QLatin1String(stay)) {
            ListShows(QLatin1String(stay) == QLatin1String("R2"));
            OpenChartOf(Ui(), stay);
        }
        Chart().Form_KeyDown(Qt::Key_F5);
        RunHeaderLoad();
    }

    // Her chart opened on her visit attended again by VILLAREAL, whom an earlier row may have replaced.
    void HerChartUnderHerFirstDoctor()
    {
        Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET DoctorID1 = 'D001' WHERE IDNum = 'R1B'");
        OpenReyesChart();
    }

    // Her chart's Doctors window, opened by a key in the attending doctor's box: D003 looked up as her first
    // doctor and saved.
    void DoctorReplacedInHerChart(const char* stay = "R1B")
    {
        HerChartLoadedAgain(stay);
        Ui().OnModal(QStringLiteral("frmDoctors"), [this](QDialog& dialog) {
            auto& doctors = static_cast<frmDoctors&>(dialog);
            doctors.txtDoctor[0]->setText(QStringLiteral("D003"));
            doctors.txtDoctor_Enter(0);
            ScriptValidation(true);
            Ui().Answer(ui::Button::Ok);
            doctors.cmdOption_Click(0);
        });
        QTest::keyClick(Chart().txtDoctor2, Qt::Key_Space);
        const bool visit = QLatin1String(stay).endsWith(u'B');
        ASSERT_EQ(Db().Open(visit ? "SELECT DoctorID1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"
                                  : "SELECT AttendingDr1 FROM PATIENT_DATA..tbPatient WHERE IDNum = ?",
                            {QString::fromLatin1(stay)})
                      .Text(0),
                  "D003");
    }

    // The chart's Pharmacy (1) or Central Supply (2) button, and its menu's Request Entry, clicked; `entry`
    // works in the request window when one opens.
    void RequestEntryFromTheMenu(int barButton, const QString& window = {}, std::function<void(QDialog&)> entry = {})
    {
        Ui().OnModal(QStringLiteral("frmPharmacyRequest"), [this, window, entry](QDialog& menu) {
            menu.show();  // as the program shows it
            if (entry)
                Ui().OnModal(window, entry);
            static_cast<frmPharmacyRequest&>(menu).cmdRequest[1]->click();
            menu.reject();
        });
        ClickBar(barButton);
    }

    // The item typed on the request window's first line (and each detail after it, Enter after each), the
    // doctor proposed OK'd, the user signed in and the request saved: the doctor proposed.
    QString RequestSaved(QDialog& dialog, const QStringList& typed)
    {
        auto& window = dynamic_cast<medication::WardRequestWindow&>(dialog);
        for (const QString& text : typed) {
            window.txtEntry->clear();
            window.txtEntry->setText(text);
            Press(*window.txtEntry, Qt::Key_Return);
        }
        const QString* proposed = WatchProposedDoctor();
        ScriptValidation(true);
        window.cmdMedOption_Click(0);
        return *proposed;
    }

    // The request form printed last: of her visit and of the department asked (it names no doctor).
    void ExpectHerRequestForm(const char* department)
    {
        const QString form = LastPrint();
        for (const char* value : {"REYES, ANA CRUZ", "H100", "R1B", department})
            EXPECT_TRUE(form.contains(QLatin1String(value))) << value << " not on " << form.toStdString();
        for (const char* his : {"B1", "H200", "305"})
            EXPECT_FALSE(form.contains(QLatin1String(his))) << his << " on " << form.toStdString();
    }

    // A medicine (10001) the pharmacy keeps and a supply (20001) central supply keeps.
    void StockMedicineAndSupply()
    {
        InsertRow("INVENTORY..tbInvLocation", {{"LocationID", "21"}, {"Location", "CENTRAL SUPPLY"}, {"InventoryType", "C"}});
        InsertRow("INVENTORY..tbInvMaster", {{"ItemID", "10001"}, {"ItemName", "PARACETAMOL"}, {"Description", "500 MG TABLET"}, {"PNF", "1"},
                                             {"SellingPriceIn", 5}, {"SellingPriceOut", 6}, {"Status", 0}});
        InsertRow("INVENTORY..tbInvent", {{"LocationID", "20"}, {"ItemID", "10001"}, {"OnHand", 100}, {"SellingPriceIn", 5}, {"SellingPriceOut", 6}});
        InsertRow("BUILD_FILE..tbCoDosage", {{"DosageID", "TID"}, {"Dosage", "THREE TIMES A DAY"}, {"Frequency", 3}});
        InsertRow("INVENTORY..tbInvMaster", {{"ItemID", "20001"}, {"ItemName", "IV CANNULA"}, {"Description", "GAUGE 22"}, {"PNF", "1"},
                                             {"SellingPriceIn", 85}, {"SellingPriceOut", 95}, {"Status", 0}});
        InsertRow("INVENTORY..tbInvent", {{"LocationID", "21"}, {"ItemID", "20001"}, {"OnHand", 50}, {"SellingPriceIn", 85}, {"SellingPriceOut", 95}});
    }

};

TEST_F(OwnVisitChangesTest, AChangeToHerOwnVisitReachesHerOpenWindows)
{
    namespace cash = itemgrid::cashassessment;
    const WalkRow rows[] = {
        {"Post Charges, her cash visit made a PhilHealth charge under a company",
         [this] {
             Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET MedicareType = '' WHERE IDNum = 'R1B'");
             OpenReyesPostCharges();
         },
         {"chart", "mnuORSchedule"},
         [this] {
             EXPECT_EQ(PostEmergencyFee(true).price, "400");
             db::Recordset stored = Db().Open("SELECT IDNum, Amount FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E010'");
             ASSERT_FALSE(stored.Eof()) << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(stored.Text(0), "R1B");
             EXPECT_EQ(stored.Value(1).toDouble(), 400.0);
             const QString slip = LastPrint();
             EXPECT_TRUE(slip.contains(QLatin1String("MEMBER")) && slip.contains(QLatin1String("PACIFIC HEALTH CARE")))
                 << slip.toStdString();
         },
         false,
         {},
         [this] {
             Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET MedicareType = 'M', AccountNum = 'CO1' WHERE IDNum = 'R1B'");
             HerChartLoadedAgain();
         }},
        {"Post Charges, her attending doctor replaced in her chart",
         [this] { OpenReyesPostCharges(); },
         {"chart", "mnuORSchedule"},
         [this] {
             EXPECT_EQ(PostEmergencyFee(true).proposed, "D003");
             EXPECT_EQ(Stored("SELECT DoctorID FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E010'"), "D003") << BoxTexts().join(u'|').toStdString();
             EXPECT_TRUE(LastPrint().contains(QLatin1String("DE GUZMAN"))) << LastPrint().toStdString();
         },
         false,
         {},
         [this] { DoctorReplacedInHerChart(); }},
        {"the cash assessment opened from her chart after her attending doctor was replaced",
         [this] { HerChartUnderHerFirstDoctor(); },
         {"mnuORSchedule"},
         [this] {
             ClickBar(7);
             ASSERT_TRUE(assessment::frmCashAssessment::Loaded());
             assessment::frmCashAssessment& assessment = assessment::frmCashAssessment::Instance();
             PricedLine(*assessment.entry, cash::Department, cash::ItemCode, cash::UnitPrice, "ER", "E010");
             const QString* proposed = WatchProposedDoctor();
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(true);
             assessment.Command1_Click(0);
             EXPECT_EQ(*proposed, "D003") << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(Stored("SELECT DoctorID FROM BILLING..tbCashAssessment WHERE ItemID = 'E010'"), "D003") << BoxTexts().join(u'|').toStdString();
             EXPECT_TRUE(LastPrint().contains(QLatin1String("DE GUZMAN"))) << LastPrint().toStdString();
         },
         false,
         {},
         [this] { DoctorReplacedInHerChart(); }},
        {"her admission's basket, she moved to another room",
         [this] {
             HerChartLoadedAgain("R2");
             SodiumTicked();
             ASSERT_EQ(Chart().Basket().Count(), 1);
             ASSERT_EQ(Chart().Basket().Row(0).Amount, "280");
         },
         {"mnuORSchedule"},
         [this] {
             ASSERT_EQ(Chart().ChartIdNum(), "R2");
             EXPECT_EQ(Chart().txtRoom->text(), "306");
             ScriptValidation(true);
             WatchProposedDoctor();
             Chart().cmdSave_Click();
             EXPECT_EQ(Stored("SELECT Amount FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'R2'"), "560")
                 << BoxTexts().join(u'|').toStdString();
             ExpectHersOnly(Printed("LabRequestForm.RPT"), {"REYES, ANA CRUZ", "R2", "H100", "Room: 306", "In-Patient", "SODIUM"});
         },
         false,
         {},
         [this] {
             Db().Execute("UPDATE PATIENT_DATA..tbPatient SET RoomID = '306' WHERE IDNum = 'R2'");
             Chart().Form_KeyDown(Qt::Key_F5);
             RunHeaderLoad();
         }},
        {"F6 in her admission's chart, placed under cash basis for pharmacy charges",
         [this] { HerChartLoadedAgain("R2"); },
         {"mnuORSchedule"},
         [this] {
             ASSERT_EQ(Chart().ChartIdNum(), "R2");
             Ui().Answer(ui::Button::Ok);
             Chart().Form_KeyDown(Qt::Key_F6);
             EXPECT_TRUE(BoxTexts().last().startsWith(QLatin1String("The patient's account has been placed under cash basis for (Pharmacy"))) << BoxTexts().last().toStdString();
             EXPECT_EQ(Ui().ModalsRun().filter(QStringLiteral("frmPHEntry")).size(), 0);
         },
         false,
         {},
         [this] { Db().Execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = 'R2'"); }},
        {"F7 and the central supply menu's Request Entry in her admission's chart, placed under cash basis for supply charges",
         [this] {
             Db().Execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 1, OkeyCS = 1 WHERE IDNum = 'R2'");
             HerChartLoadedAgain("R2");
         },
         {"mnuORSchedule"},
         [this] {
             ASSERT_EQ(Chart().ChartIdNum(), "R2");
             const QString refusal = modGlobals::CashBasisWords(QStringLiteral("CS")).text;
             Ui().Answer(ui::Button::Ok);
             Chart().Form_KeyDown(Qt::Key_F7);
             EXPECT_EQ(BoxTexts().last(), refusal);
             Ui().Answer(ui::Button::Ok);
             RequestEntryFromTheMenu(2);
             EXPECT_EQ(BoxTexts().last(), refusal);
             EXPECT_EQ(Ui().ModalsRun().filter(QStringLiteral("frmCSREntry")).size(), 0);
             // The pharmacy's account is open: its menu's Request Entry opens the request window.
             Ui().OnModal(QStringLiteral("frmPHEntry"), [](QDialog& entry) { entry.reject(); });
             RequestEntryFromTheMenu(1);
             EXPECT_EQ(Ui().ModalsRun().filter(QStringLiteral("frmPHEntry")).size(), 1);
         },
         false,
         {},
         [this] { Db().Execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IDNum = 'R2'"); }},
        {"the medicine and supply requests from her chart after her attending doctor was replaced",
         [this] {
             StockMedicineAndSupply();
             if (Db().Execute("UPDATE STATION..tbNursing_Settings SET PrintPHCSRequest = 1") == 0)
                 InsertRow("STATION..tbNursing_Settings", {{"PrintPHCSRequest", 1}});
             HerChartUnderHerFirstDoctor();
         },
         {"mnuORSchedule"},
         [this] {
             QString proposed;
             Ui().OnModal(QStringLiteral("frmPHEntry"), [&](QDialog& entry) { proposed = RequestSaved(entry, {"10001", "TID", "2"}); });
             Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& form) { form.close(); });
             Chart().Form_KeyDown(Qt::Key_F6);
             EXPECT_EQ(proposed, "D003") << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(Stored("SELECT DoctorCode FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'R1B' AND ItemID = '10001'"), "D003");
             ExpectHerRequestForm("PH");
             proposed.clear();
             Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& form) { form.close(); });
             RequestEntryFromTheMenu(2, QStringLiteral("frmCSREntry"), [&](QDialog& entry) { proposed = RequestSaved(entry, {"20001", "2"}); });
             EXPECT_EQ(proposed, "D003") << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(Stored("SELECT DoctorCode FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'R1B' AND ItemID = '20001'"), "D003");
             ExpectHerRequestForm("CS");
         },
         false,
         {},
         [this] { DoctorReplacedInHerChart(); }},
        {"the clinical assessment from her chart after her attending doctor was replaced",
         [this] { HerChartUnderHerFirstDoctor(); },
         {"mnuORSchedule"},
         [this] {
             namespace clinical = itemgrid::clinicalassessment;
             SetSwitch("ClinAssessRequireDx", "1");
             const QString* proposed = nullptr;
             Ui().OnModal(QStringLiteral("frmAssessmentClinical"), [&](QDialog& dialog) {
                 auto& assessment = static_cast<assessment::frmAssessmentClinical&>(dialog);
                 Ui().OnModal(QStringLiteral("frmClinicalAssessmentRemarks"), [](QDialog& remarks) { remarks.reject(); });
                 PricedLine(*assessment.entry, clinical::Department, clinical::ItemCode, clinical::UnitPrice, "ER", "E010");
                 ScriptValidation(true);
                 proposed = WatchProposedDoctor();
                 Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& slip) { slip.close(); });
                 assessment.Command1_Click(0);
             });
             ClickBar(10);
             ASSERT_NE(proposed, nullptr);
             EXPECT_EQ(*proposed, "D003") << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(Stored("SELECT DoctorID FROM BILLING..tbCashAssessment WHERE IDNum = 'R1B' AND ItemID = 'E010'"), "D003");
             ExpectHerSlip("R1B", false);
         },
         false,
         {},
         [this] { DoctorReplacedInHerChart(); }},
        {"the case-rate discharge order from her admission's chart after her attending doctor was replaced",
         [this] { HerChartLoadedAgain("R2"); },
         {"mnuORSchedule"},
         [this] {
             session::DischargeOrder().ERDOrderCaseRate = true;
             QMap<QString, QColor> colours;
             Ui().OnModal(QStringLiteral("frmHBPSCaseRate"), [&](QDialog& dialog) {
                 auto& order = static_cast<frmHBPSCaseRate&>(dialog);
                 for (QTableWidget* grid : {order.flxCaseRate1Dr, order.flxCaseRate2Dr, order.mshflxPF})
                     for (int row = 0; row < grid->rowCount(); ++row)
                         if (grid->item(row, 0) && !grid->item(row, 0)->text().trimmed().isEmpty())
                             colours[grid->item(row, 0)->text().trimmed()] = grid->item(row, 0)->foreground().color();
                 dialog.reject();
             });
             ASSERT_EQ(Chart().ChartIdNum(), "R2");
             ClickBar(6);
             session::DischargeOrder().ERDOrderCaseRate = false;
             ASSERT_TRUE(colours.contains("D003")) << QStringList(colours.keys()).join(u',').toStdString();
             EXPECT_EQ(colours["D003"], QColor(Qt::blue)) << "her attending doctor is marked";
             EXPECT_FALSE(colours.contains("D001") && colours["D001"] == QColor(Qt::blue));
         },
         false,
         {},
         [this] { DoctorReplacedInHerChart("R2"); }},
        // Last: her admission is discharged.
        {"the station discharge of her admission after her attending doctor was replaced",
         [this] {
             Db().Execute("UPDATE PATIENT_DATA..tbPatient SET AttendingDr1 = 'D001' WHERE IDNum = 'R2'");
             InsertRow("STATION..tbNurseDischargeNotice", {{"IDNUM", "R2"}, {"HOSPNUM", "H100"}, {"RECORDSTATUS", "P"}});
             HerChartLoadedAgain("R2");
         },
         {"mnuORSchedule"},
         [this] {
             ASSERT_EQ(Chart().ChartIdNum(), "R2");
             DischargeWhenItOpens(Ui());
             ASSERT_TRUE(chart::OpenLinked(chart::Links().StationDischarge, QStringLiteral("Discharge Patient/Room Transfer")));
             EXPECT_EQ(BoxTexts().last(), "Patient successfully discharged.");
             EXPECT_EQ(Stored("SELECT DcrDoctorID FROM PATIENT_DATA..tbPatient WHERE IDNum = 'R2'"), "D003");
         },
         false,
         {},
         [this] { DoctorReplacedInHerChart("R2"); }},
    };
    Walk(rows);
}

}  // namespace
