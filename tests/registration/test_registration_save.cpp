// The registration save: a new patient and a known one written into every table, a failure at any step
// leaving no row and no counter moved, two workstations saving at once, the ER fee's price and slip, the
// guards that stop before anything is written, and what follows the commit.
#include <QApplication>
#include "tests/support/Keys.h"
#include <functional>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QDateTimeEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <thread>

#include "patients/list/PatientPick.h"
#include <QPushButton>
#include "components/personfinder/PersonFinder.h"
#include "patients/lookups/LinkedWindows.h"
#include "patients/lookups/frmOPDCommunication.h"
#include "patients/lookups/frmPatientIndex.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "platform/server/EmbeddedServer.h"
#include "registration/data/CodeLookup.h"
#include "registration/data/RegistrationSave.h"
#include "registration/dialogs/frmRegConfirm.h"
#include "registration/window/RegistrationCommands.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/shared/MenuCommands.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/CapturedStatements.h"
#include "tests/support/PassedToHospital.h"
#include <optional>

namespace {

const QStringList kWrittenTables = {
    "PATIENT_DATA..tbMaster",          "PATIENT_DATA..tbOutPatient",         "PATIENT_DATA..tbOutPatientHistory",
    "PATIENT_DATA..tbERMaster",        "PATIENT_DATA..tbMasterDependent",    "PATIENT_DATA..tbInformant",
    "BILLING..tbBillOPDailyOut",       "STATION..tbTransferfromOPDtoER",     "STATION..tbSupervisorTransaction",
    "STATION..tbStationLogs"};

class RegistrationSaveTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        session::SetUpCodeSearch();
        AddRegistrationCatalogues();
        InsertRow("BUILD_FILE..tbCoOtherRevenue",
                  {{"OtherRevenueID", "5914"}, {"OtherSectionID", "ER"}, {"OtherRevenue", "EMERGENCY ROOM FEE"}, {"RateA", 500}});
        InsertRow("PATIENT_DATA..tbERChargeSlip", {{"ChargeSlip", 1041}});
        SetSwitch("AutoRoomCharge", "1");
    }

    // A new patient typed into a window opened for entry, as after a search that found nobody.
    frmRegister& NewPatient()
    {
        frmRegister& w = OpenForEntry();
        FillComplete(w);
        w.txtName[0]->setText("REYES");
        w.txtName[1]->setText("ANA");
        w.txtName[2]->setText("CRUZ");
        w.optSex[1]->setChecked(true);
        w.mskBirthDate->setText("05/17/1990");
        w.txtBirth->setText("36");
        w.txtTelNo->setText("555-0101");
        w.txtBP[0]->setText("120");
        w.txtBP[1]->setText("80");
        w.txtTemperature->setText("37.5");
        w.txtChief->setPlainText("ABDOMINAL PAIN");
        w.optHowADM[3]->setChecked(true);
        w.optBrought[3]->setChecked(true);
        w.optAccountType[1]->setChecked(true);
        w.optClass[0]->setChecked(true);
        w.mshflexDependents->setRowCount(2);
        w.mshflexDependents->setItem(1, 1, new QTableWidgetItem("REYES, LIZA"));
        w.mshflexDependents->setItem(1, 2, new QTableWidgetItem("02/03/2015"));
        return w;
    }

    // The clerk signs in, reads "Saved Successfully" and closes the data sheet.
    void ScriptSuccessfulSave()
    {
        ScriptValidation(true);
        AnswerOk();
        Ui().OnModal("frmReportMedicationsheet", [](QDialog& sheet) { sheet.close(); });
    }

    QList<QVariantList> Rows(const QString& sql, const db::Params& params = {})
    {
        QList<QVariantList> rows;
        for (db::Recordset rs = Db().Open(sql, params); !rs.Eof(); rs.MoveNext()) {
            QVariantList row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row.append(rs.Value(i));
            rows.append(row);
        }
        return rows;
    }
    // Every table the save writes and every counter it draws from, as one comparable picture; a table
    // that a test dropped shows as -1.
    QStringList Snapshot()
    {
        QStringList picture;
        for (const QString& table : kWrittenTables) {
            int count = -1;
            try {
                count = CountRows(table);
            } catch (const std::exception&) {
            }
            picture << table + "=" + QString::number(count);
        }
        for (const auto& row : Rows("SELECT CounterName, LastNumber FROM PATIENT_DATA..tbERCounter ORDER BY CounterName"))
            picture << row[0].toString() + "=" + row[1].toString();
        picture << "slip=" + Db().Open("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip").Text(0);
        return picture;
    }
};

TEST_F(RegistrationSaveTest, ANewPatientIsWrittenIntoEveryTableAndTheDataSheetShown)
{
    frmRegister& w = NewPatient();
    const QDateTime registered(w.dtpDateRegister[0]->date(), w.dtpDateRegister[1]->time());
    ScriptSuccessfulSave();
    w.cmdSave_Click();

    const auto visit = Rows("SELECT O.IDNum, O.HospNum, O.AccountNum, O.HospPlan, O.OPDType, O.OPDStatus, O.AdmDate, "
                            "H.BloodPressure, H.Temperature, H.HowAdm, H.BroughtBy, H.ChiefComplaints, E.ERNum, "
                            "E.PatientClassification FROM PATIENT_DATA..tbOutPatient O "
                            "JOIN PATIENT_DATA..tbOutPatientHistory H ON H.IDNum = O.IDNum "
                            "JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum AND E.HospNum = O.HospNum");
    ASSERT_EQ(visit.size(), 1);
    const QString idNum = visit[0][0].toString();
    const QString hospNum = visit[0][1].toString();
    EXPECT_TRUE(idNum.endsWith('B'));
    EXPECT_FALSE(hospNum.isEmpty());
    EXPECT_EQ(visit[0][2].toString(), hospNum) << "a personal account is the patient's own number";
    EXPECT_EQ(QVariantList(visit[0].mid(3, 3)), QVariantList({"P", "N", "E"}));
    EXPECT_EQ(Db().Open("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient").Date("AdmDate"), registered)
        << "registered at the pickers' date and time, stored as a date";
    EXPECT_EQ(QVariantList(visit[0].mid(7)), QVariantList({"120/80", "37.5", "D", "4", "ABDOMINAL PAIN", "1", "W"}));

    const auto person = Rows("SELECT LastName, FirstName, MiddleName, Sex, BirthDate, TelNum, AccountNum "
                             "FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {hospNum});
    ASSERT_EQ(person.size(), 1);
    EXPECT_EQ(QVariantList(person[0].mid(0, 4)), QVariantList({"REYES", "ANA", "CRUZ", "F"}));
    EXPECT_EQ(Db().Open("SELECT BirthDate FROM PATIENT_DATA..tbMaster").Date("BirthDate").date(), QDate(1990, 5, 17));
    EXPECT_EQ(person[0][6].toString(), hospNum);
    const auto dependents = Rows("SELECT DependentName, BirthDate FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ?", {hospNum});
    ASSERT_EQ(dependents.size(), 1);
    EXPECT_EQ(Db().Open("SELECT BirthDate FROM PATIENT_DATA..tbMasterDependent").Date("BirthDate").date(), QDate(2015, 2, 3));

    const auto fee = Rows("SELECT IDNum, RefNum, ItemID, RevenueID, UserID, Amount, Quantity FROM BILLING..tbBillOPDailyOut");
    ASSERT_EQ(fee.size(), 1);
    EXPECT_EQ(QVariantList(fee[0].mid(0, 5)), QVariantList({idNum, "C1041T", "5914", "ER", TestUser()}));
    EXPECT_EQ(fee[0][5].toDouble(), 500);
    EXPECT_EQ(fee[0][6].toDouble(), 1);
    EXPECT_EQ(Db().Open("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip").Int(0), 1042);

    EXPECT_EQ(Rows("SELECT Idnum, UserID FROM STATION..tbStationLogs WHERE Remarks = 'Save Registration Info'"),
              QList<QVariantList>({{idNum, TestUser()}}));
    const QString erNum = visit[0][12].toString();
    EXPECT_EQ(BoxTexts(), QStringList({"Hospital Number : " + hospNum + QString(24, ' ') + "\nAdmission Number : " + idNum +
                                       "\nER Number : " + erNum}));
    EXPECT_EQ(Ui().Boxes()[0].title, "Saved Successfully");
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& sheet = Reports().Openings()[0];
    EXPECT_TRUE(sheet.name.endsWith("DataSheet.RPT"));
    EXPECT_EQ(sheet.values, QVariantList({idNum}));
    EXPECT_EQ(sheet.caption, "ER DATA SHEET");
    EXPECT_EQ(sheet.outcome, reports::Opening::Outcome::ShownModal);
    EXPECT_FALSE(w.isVisible()) << "the window closes after a save";
}

// A code typed over the one its look-up found, and saved without Enter, stands beside nothing: the save
// refuses, naming the box, before the clerk signs, and nothing is written. The doctor whose licence has
// expired (refused at Enter) typed over a looked-up one is refused so too.
TEST_F(RegistrationSaveTest, ACodeTypedOverALookedUpOneIsRefusedNamingItsBox)
{
    SetSwitch("ERCheckExpiredPRC", "1");
    registration::SetPrcExpiredCheck([](const QString& code) { return code == QLatin1String("D009"); });
    const struct {
        const char* caption;
        std::function<QLineEdit&(frmRegister&)> box;
        const char* typed;
    } rows[] = {
        {"Doctor 1", [](frmRegister& w) -> QLineEdit& { return *w.txtDoctor[0]; }, "D1OO"},
        {"Doctor 1", [](frmRegister& w) -> QLineEdit& { return *w.txtDoctor[0]; }, "D009"},
        {"Service 1", [](frmRegister& w) -> QLineEdit& { return *w.txtService[0]; }, "SU"},
        {"Chief Complaint 1", [](frmRegister& w) -> QLineEdit& { return *w.txtChiefID[0]; }, "CC99"},
        {"Religion", [](frmRegister& w) -> QLineEdit& { return *w.txtReligion; }, "INC"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.caption) + " " + row.typed);
        frmRegister& w = NewPatient();
        w.show();
        QLineEdit& box = row.box(w);
        box.setFocus();
        box.selectAll();
        Type(box, QLatin1String(row.typed));
        const qsizetype before = Ui().Boxes().size();
        const qsizetype modals = Ui().ModalsRun().size();
        AnswerOk();
        w.cmdSave_Click();
        ASSERT_EQ(Ui().Boxes().size(), before + 1);
        EXPECT_EQ(Ui().Boxes().last().text,
                  QStringLiteral("The code in %1 was not looked up. Please press Enter in %1 to look it up, or erase it.").arg(row.caption));
        EXPECT_EQ(Ui().ModalsRun().size(), modals) << "nobody was asked to sign";
        EXPECT_EQ(CountRows("PATIENT_DATA..tbOutPatient"), 0);
        EXPECT_EQ(w.focusWidget(), &box);
        w.hide();
    }
}

// The person's further row (religion, PhilHealth numbers): a hospital that makes none for a new person.
class WithoutFurtherPersonRows : public PassedToHospital {
public:
    using PassedToHospital::PassedToHospital;
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        db::ProcResult result = PassedToHospital::Call(name, args, outputs);
        if (name.contains(QLatin1String("Master"), Qt::CaseInsensitive) && !args.isEmpty())
            PassedToHospital::Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbMaster2 WHERE HospNum = ?"), {args.first()});
        return result;
    }
    QString Describe() const override { return QStringLiteral("a hospital that makes no further row of a person"); }
};

// A new patient's religion (a required box) is stored in the person's further row, which the hospital
// makes with the person whether or not PhilHealth was answered; where the hospital has no such row, the
// save says what it could not store instead of dropping it without a word.
TEST_F(RegistrationSaveTest, ANewPatientsReligionIsStoredOrTheSaveSaysItCouldNotBe)
{
    for (const bool rowMade : {true, false}) {
        SCOPED_TRACE(rowMade ? "the hospital makes the row" : "the hospital makes none");
        Db().Execute("DELETE FROM PATIENT_DATA..tbMaster2");
        Db().Execute("DELETE FROM PATIENT_DATA..tbMaster");
        Db().Execute("DELETE FROM PATIENT_DATA..tbOutPatient");
        frmRegister& w = NewPatient();
        for (QRadioButton* answer : w.optPhilhealth) {  // PhilHealth left unanswered
            answer->setAutoExclusive(false);
            answer->setChecked(false);
            answer->setAutoExclusive(true);
        }
        const qsizetype before = Ui().Boxes().size();
        ScriptSuccessfulSave();
        std::optional<WithoutFurtherPersonRows> hospital;
        if (!rowMade)
            hospital.emplace(Db());
        w.cmdSave_Click();
        hospital.reset();
        const QString hospNum = Db().Open("SELECT HospNum FROM PATIENT_DATA..tbMaster").Text(0);
        ASSERT_FALSE(hospNum.isEmpty()) << "saved";
        ASSERT_GT(Ui().Boxes().size(), before);
        const QString said = Ui().Boxes()[before].text;
        if (rowMade) {
            EXPECT_EQ(Db().Open("SELECT ReligionID FROM PATIENT_DATA..tbMaster2 WHERE HospNum = ?", {hospNum}).Text(0), "RC");
            EXPECT_FALSE(said.contains("not stored")) << said.toStdString();
        } else {
            EXPECT_TRUE(said.endsWith("\nThe hospital's records hold no row for these, so they were not stored: Religion. "
                                      "Please notify your IT department."))
                << said.toStdString();
        }
    }
}

// The two numbers come back in output parameters sized as the hospital's procedures declare them, so the
// server never hands a wider text than the visit's number columns take.
TEST_F(RegistrationSaveTest, TheVisitNumbersAreDrawnIntoOutputsSizedAsTheProceduresDeclareThem)
{
    frmRegister& w = NewPatient();
    ScriptSuccessfulSave();
    {
        CapturedStatements captured(Db());
        w.cmdSave_Click();
        for (const char* procedure : {"PATIENT_DATA..ER_NewIDNum", "PATIENT_DATA..ER_NewERNum"}) {
            SCOPED_TRACE(procedure);
            const db::ProcedureDef* def = server::Procedures()->Find(QLatin1String(procedure));
            ASSERT_NE(def, nullptr);
            ASSERT_EQ(def->params.size(), 1);
            const QString declared = def->params.first().section(QStringLiteral(" OUTPUT"), 0, 0);
            int drawn = 0;
            for (const CapturedStatements::Statement& call : captured.calls)
                if (call.text.compare(QLatin1String(procedure), Qt::CaseInsensitive) == 0) {
                    ++drawn;
                    EXPECT_EQ(call.outputs, QStringList({declared}));
                }
            EXPECT_EQ(drawn, 1);
        }
    }
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IDNum LIKE '%B' AND ERNum <> ''").Int(0), 1);
}

TEST_F(RegistrationSaveTest, AKnownPatientsNewVisitUpdatesTheOneMasterRecordAndAnEditDrawsNothing)
{
    const QString hospNum = build::AddPatient(Db(), {.LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
    frmRegister& w = NewPatient();
    w.txtHospital[0]->setText(hospNum);
    w.optType[0]->setChecked(true);
    ScriptSuccessfulSave();
    w.cmdSave_Click();
    EXPECT_EQ(CountRows("PATIENT_DATA..tbMaster"), 1);
    EXPECT_EQ(Db().Open("SELECT TelNum FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {hospNum}).Text(0), "555-0101");
    const auto first = Rows("SELECT IDNum, OPDType FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?", {hospNum});
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0][1].toString(), "O");
    const QString idNum = first[0][0].toString();
    const QString erNum = Db().Open("SELECT ERNum FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?", {idNum}).Text(0);

    // The same visit loaded for editing and saved again: no numbers drawn, no second fee, rows rewritten.
    const QStringList before = Snapshot();
    frmRegister& edit = NewPatient();
    edit.txtHospital[0]->setText(hospNum);
    edit.txtHospital[2]->setText(idNum);
    edit.txtHospital[3]->setText(erNum);
    edit.txtChief->setPlainText("ABDOMINAL PAIN, VOMITING");
    edit.RegistrationAction = "E";
    ScriptSuccessfulSave();
    edit.cmdSave_Click();
    QStringList after = Snapshot();
    EXPECT_EQ(after.filter("tbERCounter"), before.filter("tbERCounter"));
    EXPECT_EQ(after.filter(QRegularExpression("^(IDNUM|ERNUM|slip)=")), before.filter(QRegularExpression("^(IDNUM|ERNUM|slip)=")));
    EXPECT_EQ(CountRows("BILLING..tbBillOPDailyOut"), 1);
    EXPECT_EQ(CountRows("PATIENT_DATA..tbOutPatient"), 1);
    EXPECT_EQ(CountRows("PATIENT_DATA..tbMasterDependent"), 1) << "the dependents are replaced, not added again";
    EXPECT_EQ(Db().Open("SELECT ChiefComplaints FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?", {idNum}).Text(0),
              "ABDOMINAL PAIN, VOMITING");
}

// Typed work in an open registration is replaced only after the clerk agrees: another registration opened
// from the toolbar or the main menu, and a second Search in the window the outpatient referral list opened.
// No keeps the window and what was typed; Yes goes on as before.
TEST_F(RegistrationSaveTest, TypedWorkIsReplacedOnlyAfterAQuestion)
{
    GrantRights(TestUser(), "|14");
    registration::WireRegistrationCommands();
    patients::Links().RegistrationFromOPD = registration::OpenRegistrationFromOPD;
    const QString referred = build::AddPatient(Db(), {.LastName = "CRUZ", .FirstName = "LUZ"});
    const QString clinic = build::AddOutPatientVisit(Db(), {.HospNum = referred});
    InsertRow("STATION..tbOPDToERReferral", {{"HospNum", referred}, {"OPDIDNum", clinic}, {"ReferralDate", FixedNow().addSecs(-600)},
                                              {"Reason", "FOR ADMISSION"}, {"Status", ""}});
    const QString leave = "Unsaved data will be lost. Are you sure you want to leave Patient Registration?";
    const QString ignore = "Unsaved data will be lost. Are you sure to ignore changes?";
    const struct Case {
        const char* what;
        std::function<frmRegister&()> open;
        std::function<void()> replace;
        QString question;
        bool replacedByModal;  // Yes runs a modal registration, which is gone after it
    } cases[] = {
        {"another registration from the toolbar", []() -> frmRegister& { return *registration::OpenRegistration(QString(), false); },
         [] { registration::OpenRegistration(QString(), false); }, leave, false},
        {"the main menu's registration", []() -> frmRegister& { return *registration::OpenRegistration(QString(), false); },
         [] { registration::mnuRegister_Click(); }, leave, true},
        {"a second Search in the referral's window",
         []() -> frmRegister& {
             frmOPDCommunication::Open();
             frmOPDCommunication::Instance().cmdAccept_Click();
             return frmRegister::Instance();
         },
         [] { frmRegister::Instance().cmdSearch_Click(); }, ignore, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmRegister& window = c.open();
        ASSERT_TRUE(frmRegister::Loaded());
        QApplication::processEvents();  // shown as the program's event loop shows it: what it holds is nobody's typing
        window.txtName[1]->setText("LUZVIMINDA");
        const qsizetype boxes = BoxTexts().size();
        Ui().Answer(ui::Button::No);
        c.replace();
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(BoxTexts().mid(boxes), QStringList{c.question});
        ASSERT_TRUE(frmRegister::Loaded());
        ASSERT_EQ(&frmRegister::Instance(), &window);
        EXPECT_EQ(window.txtName[1]->text(), "LUZVIMINDA");

        const qsizetype modals = Ui().ModalsRun().count("frmRegister");
        if (c.replacedByModal)
            Ui().OnModal("frmRegister", [](QDialog&) {});
        Ui().Answer(ui::Button::Yes);
        c.replace();
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        if (c.replacedByModal) {
            EXPECT_EQ(Ui().ModalsRun().count("frmRegister") - modals, 1);
        } else {
            ASSERT_TRUE(frmRegister::Loaded());
            EXPECT_NE(frmRegister::Instance().txtName[1]->text(), "LUZVIMINDA");
        }
        frmRegister::Unload();
    }
}

// A referral of the outpatient department belongs to the registration its list opened. The toolbar's "New
// Registration" that follows finds the person whose name the clerk types and records no transfer.
TEST_F(RegistrationSaveTest, NewRegistrationAfterAnAcceptedReferralTakesTheTypedPersonWithoutATransfer)
{
    GrantRights(TestUser(), "|14");
    registration::WireRegistrationCommands();
    patients::Links().RegistrationFromOPD = registration::OpenRegistrationFromOPD;  // as the program plugs it
    const QString referred = build::AddPatient(Db(), {.LastName = "CRUZ", .FirstName = "LUZ"});
    const QString clinic = build::AddOutPatientVisit(Db(), {.HospNum = referred});
    InsertRow("STATION..tbOPDToERReferral", {{"HospNum", referred}, {"OPDIDNum", clinic}, {"ReferralDate", FixedNow().addSecs(-600)},
                                              {"Reason", "FOR ADMISSION"}, {"Status", ""}});
    const QString walkIn = build::AddPatient(Db(), {.LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ", .Sex = "F",
                                                    .BirthDate = QDate(1990, 5, 20)});

    // The referral accepted: registration opens on the referred patient, and the clerk leaves it unsaved.
    frmOPDCommunication::Open();
    frmOPDCommunication::Instance().cmdAccept_Click();
    ASSERT_TRUE(frmRegister::Loaded());
    ASSERT_EQ(frmRegister::Instance().txtHospital[0]->text(), referred);

    QString found;
    Ui().OnModal("frmRegister", [&](QDialog& dialog) {
        auto& w = static_cast<frmRegister&>(dialog);
        w.txtName[0]->setText("REYES");
        w.txtName[1]->setText("ANA");
        w.cmdSearch_Click();
        found = w.txtHospital[0]->text();
        FillComplete(w);
        ScriptSuccessfulSave();
        w.cmdSave_Click();
    });
    Ui().Answer(ui::Button::Yes);  // the referral's registration, loaded and unsaved, is let go
    session::WiredCommand("Toolbar1.Register.Register")();

    EXPECT_EQ(found, walkIn);
    EXPECT_EQ(Rows("SELECT HospNum FROM PATIENT_DATA..tbERMaster"), QList<QVariantList>({{walkIn}}));
    EXPECT_EQ(CountRows("STATION..tbTransferfromOPDtoER"), 0);
}

// The registration window saves the person it found through a patient component of its own. While it stays
// open, other windows load other people (the ER patient index for another person here, or a supervisor
// approves something of another window): the save writes the window's person and nothing else's.
TEST_F(RegistrationSaveTest, WhatOtherWindowsLoadOrApproveMeanwhileIsNotSaved)
{
    GrantRights(TestUser(), "|14");
    AddUser("SUP1", "GARCIA", "ROSA", "CRUZ", "sup-code");
    GrantRights("SUP1", "|29");
    const QString ana = build::AddPatient(Db(), {.LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ", .Sex = "F",
                                                 .BirthDate = QDate(1990, 5, 20), .more = {{"BloodType", "O+"}}});
    const QString ben = build::AddPatient(Db(), {.LastName = "SANTOS", .FirstName = "BEN", .MiddleName = "LIM", .Sex = "M",
                                                 .BirthDate = QDate(1975, 1, 2), .more = {{"BloodType", "AB-"}}});
    build::AddErVisit(Db(), {.visit = {.HospNum = ben}});

    // Ana's registration, open without waiting as the toolbar opens it, finds her by name.
    frmRegister* w = registration::OpenRegistration(QString(), false);
    ASSERT_NE(w, nullptr);
    w->txtName[0]->setText("REYES");
    w->txtName[1]->setText("ANA");
    w->cmdSearch_Click();
    ASSERT_EQ(w->txtHospital[0]->text(), ana);
    FillComplete(*w);

    // Meanwhile: Ben's ER patient index loads him into the program's patient component, and a supervisor
    // approves another window's action.
    frmPatientIndex index;
    index.txtHospNum->setText(ben);
    bool cancel = false;
    index.txtHospNum_Validate(cancel);
    ASSERT_FALSE(cancel);
    ASSERT_EQ(index.txtBloodType->text(), "AB-");
    Ui().OnModal("frmSupervisorAccessCode", [](QDialog& dialog) {
        auto& supervisor = static_cast<frmSupervisorAccessCode&>(dialog);
        supervisor.txtUserID->setText("SUP1");
        supervisor.txtAccessCode->setText("sup-code");
        supervisor.cmdOption_Click(0);
    });
    ASSERT_TRUE(frmSupervisorAccessCode::Ask());

    ScriptSuccessfulSave();
    w->cmdSave_Click();
    ASSERT_EQ(Ui().Boxes().last().title, "Saved Successfully") << Ui().Boxes().last().text.toStdString();
    const auto master = [this](const QString& hospNum) {
        return Rows("SELECT LastName, FirstName, BloodType FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {hospNum});
    };
    EXPECT_EQ(master(ana), QList<QVariantList>({{"REYES", "ANA", "O+"}}));
    EXPECT_EQ(master(ben), QList<QVariantList>({{"SANTOS", "BEN", "AB-"}}));
    EXPECT_EQ(Rows("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?", {ana}).size(), 1);
    EXPECT_EQ(CountRows("STATION..tbSupervisorTransaction"), 0) << "nobody approved anything for this registration";
}

// The choice made over one open registration is that window's: after Edit was chosen in the window the
// Edit/Revoke command opened, the next registration, a new patient typed without a search, pays its ER fee.
TEST_F(RegistrationSaveTest, AnEditChosenInAnEarlierWindowDoesNotSpareTheNextRegistrationsFee)
{
    GrantRights(TestUser(), "|14|39|40");
    registration::WireRegistrationCommands();
    const QString ben = build::AddPatient(Db(), {.LastName = "SANTOS", .FirstName = "BEN"});
    const QString benVisit = build::AddErVisit(Db(), {.visit = {.HospNum = ben}});
    ASSERT_EQ(patients::PickPatient(1, ben, benVisit, false), patients::PickResult::Picked);
    Ui().OnModal("frmMessage", [](QDialog& dialog) { dialog.findChild<QPushButton*>("cmdEdit")->click(); });
    registration::mnuEdit_Click();
    ASSERT_TRUE(frmRegister::Loaded());
    ASSERT_EQ(frmRegister::Instance().txtHospital[2]->text(), benVisit);

    frmRegister& w = NewPatient();
    ScriptSuccessfulSave();
    w.cmdSave_Click();
    ASSERT_EQ(Ui().Boxes().last().title, "Saved Successfully") << Ui().Boxes().last().text.toStdString();
    EXPECT_EQ(CountRows("BILLING..tbBillOPDailyOut"), 1);
}

TEST_F(RegistrationSaveTest, DependentsThatCouldNotBeLoadedAreKeptAsStored)
{
    const QString hospNum = build::AddPatient(Db(), {.LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
    build::InsertRow(Db(), "PATIENT_DATA..tbMasterDependent",
                     {{"SeqNum", hospNum}, {"DependentName", "REYES, JUAN"}, {"BirthDate", QDate(2012, 1, 2)}});
    frmRegister& w = NewPatient();
    w.txtHospital[0]->setText(hospNum);
    w.optType[0]->setChecked(true);
    w.mshflexDependents->setRowCount(1);  // the grid shows nothing, because reading the list failed
    w.Unread.MarkUnread(frmRegister::kDependentsPart);
    ScriptSuccessfulSave();
    w.cmdSave_Click();
    EXPECT_EQ(Rows("SELECT DependentName FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ?", {hospNum}),
              QList<QVariantList>({{"REYES, JUAN"}}));
}

// A fault at any step undoes every table and every counter, says which step failed, and leaves the window
// open with what the clerk typed and without the numbers the undone save had drawn.
struct FaultCase {
    const char* table;  // dropped, so that the step writing it fails
    const char* step;
    bool fromOPD = false;
    bool supervisor = false;
    const char* column = nullptr;  // dropped instead of the table, where the table must stay readable
};
const FaultCase kFaults[] = {
    // The duplicate-person check reads the master file before the save starts: only a column it does not
    // read goes missing.
    {"PATIENT_DATA..tbMaster", "Writing the patient's master record", false, false, "Occupation"},
    {"PATIENT_DATA..tbERMaster", "Writing the ER master record"},
    // The visit's procedure fails after its first row, and at the person's further row it makes for a new
    // person; the other master data's would fail after the person's update.
    {"PATIENT_DATA..tbOutPatientHistory", "Writing the ER master record"},
    {"PATIENT_DATA..tbMaster2", "Writing the ER master record"},
    {"PATIENT_DATA..tbInformant", "Writing the informant"},
    {"PATIENT_DATA..tbMasterDependent", "Writing the dependents"},
    {"BILLING..tbBillOPDailyOut", "Posting the ER fee"},
    {"STATION..tbTransferfromOPDtoER", "Recording the transfer from the OPD", true},
    {"STATION..tbSupervisorTransaction", "Recording the supervisor's permission", false, true},
};

class RegistrationFaultTest : public RegistrationSaveTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RegistrationFaultTest, RollsBackEveryTableAndCounter)
{
    const FaultCase& c = GetParam();
    SetSwitch("ERShowInformant", "1");
    frmRegister& w = NewPatient();
    w.txtInformantName->setText("REYES, PEDRO");
    w.FromOPD = c.fromOPD;
    w.OPDIdNum = c.fromOPD ? "OPD1B" : "";
    w.BlacklistApproval = c.supervisor ? session::Approval{"SUPER1", "Allowed "} : session::Approval{};
    if (c.column)
        Db().Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(c.table, c.column));
    else
        Db().Execute(QStringLiteral("DROP TABLE ") + c.table);
    const QStringList before = Snapshot();
    ScriptValidation(true);
    AnswerOk();
    w.cmdSave_Click();

    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Db().TransactionLevel(), 0);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].title, "Warning");
    EXPECT_TRUE(Ui().Boxes()[0].text.startsWith(QString("Saving new ER patient. \n\n") + c.step + " failed: "))
        << Ui().Boxes()[0].text.toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtName[0]->text(), "REYES");
    EXPECT_EQ(w.txtChief->toPlainText(), "ABDOMINAL PAIN");
    EXPECT_TRUE(w.txtHospital[0]->text().isEmpty());
    EXPECT_TRUE(w.txtHospital[2]->text().isEmpty());
    EXPECT_TRUE(w.txtHospital[3]->text().isEmpty());
    EXPECT_TRUE(Reports().Openings().isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Steps, RegistrationFaultTest, ::testing::ValuesIn(kFaults));

// No fee line at 0: a fee the catalogue gives no price is an error naming the item, and nothing is saved.
class MissingFeePriceTest : public RegistrationSaveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingFeePriceTest, NamesTheItemAndSavesNothing)
{
    Db().Execute(GetParam());
    frmRegister& w = NewPatient();
    const QStringList before = Snapshot();
    ScriptValidation(true);
    AnswerOk();
    w.cmdSave_Click();
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.contains("Posting the ER fee failed: The catalogue has no price for EMERGENCY ROOM FEE "
                                              "(other revenue 5914 of section ER)."))
        << Ui().Boxes()[0].text.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Catalogue, MissingFeePriceTest,
                         ::testing::Values("UPDATE BUILD_FILE..tbCoOtherRevenue SET RateA = NULL",
                                           "DELETE FROM BUILD_FILE..tbCoOtherRevenue"));

// No fee under an empty slip number: without the charge-slip counter the draw fails, naming the counter,
// and nothing of the registration is kept.
TEST_F(RegistrationSaveTest, AMissingChargeSlipCounterNamesItAndSavesNothing)
{
    Db().Execute("DELETE FROM PATIENT_DATA..tbERChargeSlip");
    frmRegister& w = NewPatient();
    ScriptValidation(true);
    AnswerOk();
    w.cmdSave_Click();
    for (const char* table : {"PATIENT_DATA..tbMaster", "PATIENT_DATA..tbOutPatient", "BILLING..tbBillOPDailyOut"})
        EXPECT_EQ(CountRows(table), 0) << table;
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.contains("Posting the ER fee failed: The charge-slip counter "
                                              "(PATIENT_DATA..tbERChargeSlip) has no row"))
        << Ui().Boxes()[0].text.toStdString();
}

// Every check box the save writes reaches the server as 1 when ticked and 0 when clear, never Qt's 2.
TEST_F(RegistrationSaveTest, EveryCheckBoxTheSaveWritesIsStoredAsOneOrZero)
{
    SetSwitch("ERRenalTag", "1");
    SetSwitch("EREnableCAPMonitoring", "1");
    SetSwitch("ERShowTabIndex4", "1");
    const QStringList outPatient = {"Tesnova", "ISHouseCase", "isRenal", "IsHemodialysis", "IsChemo", "isOMP", "DOTS",
                                    "isDiabet", "isCPClearance", "isRehab", "IsRadiotherapy", "isHomeCare", "isPEME", "isREPAT"};
    const QStringList history = {"SepsisRR", "SepsisPR", "SepsisTemp", "SepsisSBP", "SepsisDBP", "IsSepticShock"};
    QStringList saved;
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "ticked" : "clear");
        frmRegister& w = NewPatient();
        w.txtName[0]->setText(ticked ? "REYES" : "SANTOS");  // two persons, so the second is no repeat
        for (QCheckBox* box : {w.chkTesnova, w.chkHouseCase, w.chkRenal, w.chkHemo, w.chkChemo, w.chkOMP, w.chkDOTS,
                               w.chkDiabet, w.chkCPClearance, w.chkRehab, w.chkRTherapy, w.chkHomeCare, w.chkPEME, w.chkRepat,
                               w.chkRR, w.chkPR, w.chkTemp, w.chkSBP, w.chkDBP, w.chkSepsis})
            box->setChecked(ticked);
        ScriptSuccessfulSave();
        w.cmdSave_Click();
        const QString idNum = Db().Open("SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum <> ?", {saved.value(0, "none")}).Text(0);
        saved << idNum;
        const QString expected = ticked ? "1" : "0";
        for (const QString& column : outPatient)
            EXPECT_EQ(Db().Open("SELECT " + column + " FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {idNum}).Text(0),
                      expected) << column.toStdString();
        for (const QString& column : history)
            EXPECT_EQ(Db().Open("SELECT " + column + " FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?", {idNum}).Text(0),
                      expected) << column.toStdString();
    }
}

// A name holding half of a surrogate pair is no text the store can keep (it would become "?"): the person
// record's plain statements refuse it as a procedure's arguments are refused, and nothing is registered.
TEST_F(RegistrationSaveTest, ANameWithALoneSurrogateIsRefusedWhole)
{
    for (const QString& name : {QStringLiteral("DELA CRUZ") + QChar(0xD83D), QString(QChar(0xDE00)) + QStringLiteral("SANTOS")}) {
        PersonFinder::PersonRecord master(session::App().session.connection);
        master.LastName = name;
        master.FirstName = QStringLiteral("JUAN");
        registration::RegistrationRecord record;
        record.registered = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
        record.user = QStringLiteral("ERTEST");
        try {
            registration::WriteRegistration(Db(), master, record, {});
            ADD_FAILURE() << "registered";
        } catch (const std::exception& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains("holds an invalid character (a lone UTF-16 surrogate) and cannot be stored."))
                << error.what();
        }
        for (const char* table : {"PATIENT_DATA..tbMaster", "PATIENT_DATA..tbOutPatient"})
            EXPECT_EQ(CountRows(table), 0) << table;
    }
}

// Two workstations, each its own connection in its own thread, register at the same time: every number
// is drawn once, and every registration lands with its fee.
TEST_F(RegistrationSaveTest, TwoWorkstationsSavingAtOnceGetDistinctNumbersAndBothLand)
{
    constexpr int kEach = 6;
    const QString path = HospitalPath();
    QStringList numbers[2];
    std::string failures[2];
    auto workstation = [&](int index) {
        try {
            auto conn = server::Open(path, false);
            db::Connection* connection = conn.get();
            for (int i = 0; i < kEach; ++i) {
                PersonFinder::PersonRecord master(connection);
                master.LastName = QStringLiteral("WORKSTATION%1").arg(index);
                master.FirstName = QString::number(i);
                registration::RegistrationRecord record;
                record.registered = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
                record.user = QStringLiteral("ERTEST");
                record.chargeERFee = true;
                record.dependents = {{QStringLiteral("CHILD"), QDate(2020, 1, 1)}};
                registration::WriteRegistration(*conn, master, record, {});
                numbers[index] << record.hospNum << record.idNum << record.erNum << record.feeSlip;
            }
        } catch (const std::exception& error) {
            failures[index] = error.what();
        }
    };
    std::thread a(workstation, 0), b(workstation, 1);
    a.join();
    b.join();
    ASSERT_EQ(failures[0], "");
    ASSERT_EQ(failures[1], "");
    // Each kind of number (hospital, admission, ER, charge slip) is drawn once per registration.
    for (int kind = 0; kind < 4; ++kind) {
        QSet<QString> drawn;
        for (const QStringList& list : numbers)
            for (int i = kind; i < list.size(); i += 4)
                drawn.insert(list[i]);
        EXPECT_EQ(drawn.size(), 2 * kEach) << "kind " << kind;
    }
    for (const char* table : {"PATIENT_DATA..tbMaster", "PATIENT_DATA..tbOutPatient", "PATIENT_DATA..tbERMaster",
                              "PATIENT_DATA..tbMasterDependent", "BILLING..tbBillOPDailyOut"})
        EXPECT_EQ(CountRows(table), 2 * kEach) << table;
    EXPECT_EQ(Db().Open("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip").Int(0), 1041 + 2 * kEach);
}

// Stopping before the transaction writes nothing and keeps the window and what was typed.
class StopBeforeSavingTest : public RegistrationSaveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StopBeforeSavingTest, WritesNothing)
{
    const bool cancelConfirmation = GetParam();
    SetSwitch("ERAddlRegConfirm", "1");
    frmRegister& w = NewPatient();
    QString confirmedName;
    Ui().OnModal("frmRegConfirm", [&](QDialog& dialog) {
        auto& confirm = static_cast<frmRegConfirm&>(dialog);
        confirmedName = confirm.lblName->text();
        cancelConfirmation ? confirm.cmdIgnore_Click() : confirm.cmdContinue_Click();
    });
    if (!cancelConfirmation)
        ScriptValidation(false);
    const QStringList before = Snapshot();
    w.cmdSave_Click();
    EXPECT_EQ(confirmedName, "REYES, ANA CRUZ");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtName[1]->text(), "ANA");
}
INSTANTIATE_TEST_SUITE_P(ConfirmationOrValidation, StopBeforeSavingTest, ::testing::Bool());

// Once committed the registration stays saved: a data sheet that cannot be shown is told as that.
TEST_F(RegistrationSaveTest, ADataSheetFailureAfterTheCommitLeavesTheRegistrationSaved)
{
    QTemporaryDir elsewhere;
    session::App().frame.ProgramFolder = elsewhere.path();  // no Reports folder there
    frmRegister& w = NewPatient();
    ScriptValidation(true);
    AnswerOk(2);
    w.cmdSave_Click();
    EXPECT_EQ(CountRows("PATIENT_DATA..tbERMaster"), 1);
    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_EQ(Ui().Boxes()[0].title, "Saved Successfully");
    EXPECT_TRUE(Ui().Boxes()[1].text.startsWith("The registration is saved. The ER data sheet could not be shown."));
}

// The ER log file names the numbers and the statement, never the patient's data.
TEST_F(RegistrationSaveTest, TheERLogFileHoldsTheNumbersAndNoPersonalData)
{
    SetSwitch("ERActivateWriteToLog", "1");
    frmRegister& w = NewPatient();
    ScriptSuccessfulSave();
    w.cmdSave_Click();
    const QString idNum = Db().Open("SELECT IDNum FROM PATIENT_DATA..tbOutPatient").Text(0);
    QFile log(QDir(ProgramFolder()).filePath("temp/ERLogs " + FixedNow().toString("MM.dd.yyyy") + ".txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(text.contains("ID No: " + idNum));
    EXPECT_TRUE(text.contains("Qry: PATIENT_DATA..sp_ER_UpdateMaster " + idNum));
    for (const char* personal : {"REYES", "ANA", "ABDOMINAL", "120/80", "555-0101"})
        EXPECT_FALSE(text.contains(personal)) << personal;
}

TEST(HospitalNumberFormat, FillsThePicturesPlacesFromTheRight)
{
    const struct {
        const char* number;
        const char* picture;
        const char* shown;
    } cases[] = {
        {"123456", "00-00-00", "12-34-56"}, {"1234", "00-00-00", "00-12-34"}, {"1234", "##-##-##", "-12-34"},
        {"12345678", "00-00-00", "1234-56-78"}, {"A1234", "00-00-00", "A1234"}, {"123456", "", "123456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registration::FormatHospitalNumber(c.number, c.picture), c.shown) << c.number << " " << c.picture;
}

}  // namespace
