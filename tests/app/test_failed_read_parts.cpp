// A part of a record whose read fails when a window loads it is never saved over what is stored: the
// failed read shows its box, and the window's save leaves the part's stored rows as they are (or refuses),
// saying which part it left. A list whose read failed shows nothing, so nothing is done to an earlier row.
#include <QAction>
#include <QDialog>
#include <QImage>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/ProgramWiring.h"
#include "bedside/dialogs/frmHtWt.h"
#include "bedside/dialogs/frmPostDiet.h"
#include "bedside/dialogs/frmPrecautions.h"
#include "bedside/doctors/frmDoctors.h"
#include "bedside/inquiry/frmFluid.h"
#include "bedside/trauma/DiagramCanvas.h"
#include "bedside/trauma/DiagramSave.h"
#include "bedside/trauma/frmAnatomicalDiagram.h"
#include "bedside/trauma/frmIncident.h"
#include "chart/ChartHooks.h"
#include "chart/window/ChartCommands.h"
#include "chart/window/frmFinal.h"
#include "charges/dialogs/frmPipe.h"
#include "charges/settings/frmChargeSlipVerification.h"
#include "components/codes/CodeFinder.h"
#include "components/frmPickList.h"
#include "components/personfinder/PersonFinder.h"
#include "components/visits/WardTasks.h"
#include "discharge_instructions/data/SheetSave.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNew.h"
#include "discharge_order/plain/frmHBPS.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "er_record/certificate/frmMedCert.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "menu_reports/admin/StationUserSearch.h"
#include "menu_reports/admin/frmUserRights.h"
#include "nursing/notes/NursesNotesTab.h"
#include "nursing/profile/ProfilePage.h"
#include "nursing/profile/ProfileWiring.h"
#include "patients/list/PatientListCommands.h"
#include "patients/list/PatientPick.h"
#include "registration/dialogs/frmCheckData.h"
#include "registration/window/RegistrationCommands.h"
#include "patients/list/frmSearch.h"
#include "patients/lookups/frmPatientIndex.h"
#include "receivables/frmAdjustmentSlip.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/UnreadParts.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/DischargeOrderSettings.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace failed_read_test {

class FailedReadTest;

// One part of one window: the read that fails while the window loads the record, what the nurse does
// next, and what the stored record must still hold afterwards.
struct FailedRead {
    using Step = std::function<void(FailedReadTest&)>;
    const char* name;
    const char* failingRead;  // a fragment of the statement or procedure that reads the part
    const char* part;         // how the window's message names the part; none where a list is acted on
    Step load;                // opens the window on the stored record while the read fails
    Step act;                 // what the nurse does next: types, saves, picks a command
    const char* addedDependent = nullptr;  // a dependent the nurse added, stored beside the kept ones
    int loadBoxes = 1;                     // the failed read's boxes: one for each load that ran it
    Step before = nullptr;  // what the window showed before the failed read
    Step check = nullptr;   // what else holds afterwards
    bool recovers = false;  // the server answers that read again by the time the nurse saves
    // The window the load opens modally: what follows the load is done while it is open.
    const char* modal = nullptr;
    // The rows of the window's own record, read with the visit's number: the same afterwards.
    const char* watched = nullptr;
    // The save refuses with the one refusal naming the part, before anyone signs: nothing it shows speaks
    // of another workstation, which changed nothing.
    bool refuses = false;
};

void PrintTo(const FailedRead& c, std::ostream* os)
{
    *os << c.name;
}

class FailedReadTest : public RegistrationTest, public ::testing::WithParamInterface<FailedRead> {
public:
    using RegistrationTest::Db;
    using RegistrationTest::SetSwitch;
    using RegistrationTest::Ui;
    using RegistrationTest::InsertRow;
    using RegistrationTest::GrantRights;
    using RegistrationTest::ScriptValidation;
    using RegistrationTest::FixedNow;
    using RegistrationTest::Reports;

    void SetUp() override
    {
        RegistrationTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        AddRegistrationCatalogues();
        elena = build::AddPatient(Db(), {.LastName = "TORRES", .FirstName = "ELENA", .MiddleName = "CRUZ", .Sex = "F",
                                         .BirthDate = QDate(1985, 4, 2), .Own_PHICMemberNumber = "12-345678901-2",
                                         .withMaster2 = true, .PHICNum = "12-345678901-2",
                                         .more = {{"Educational", "COLLEGE"}, {"CivilStatusID", "S"}, {"NationalityID", "FIL"},
                                                  {"ZipCode", "6000"}, {"BirthPlace", "CEBU"}},
                                         .more2 = {{"ReligionID", "RC"}}});
        Db().Call(QStringLiteral("PATIENT_DATA..sp_Update_Other_Master_Info"),
                  {elena, "0917-000-1111", "ELENA@MAIL.PH", "CLERK", 2, "1", "", "", "", "", "", "", "", "1", "", "4"});
        InsertRow(QStringLiteral("PATIENT_DATA..tbMasterDependent"),
                  {{"SeqNum", elena}, {"DependentName", "TORRES, LEA"}, {"BirthDate", QDate(2012, 6, 18)}});
    }

    void TearDown() override
    {
        index.reset();
        slips.reset();
        pipe.reset();
        rights.reset();
        sheet.reset();
        order.reset();
        session::DischargeOrder() = {};
        frmUpdateERRecord::Unload();
        frmAnatomicalDiagram::Unload();
        frmIncident::Unload();
        frmDoctors::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
        patients::SetChartOpener({});
        chart::ClearHooks();
        RegistrationTest::TearDown();
    }

    // What is stored of the person and her visits, as one comparable picture.
    QStringList Stored()
    {
        QStringList picture;
        const auto add = [&](const QString& sql) {
            for (db::Recordset rs = Db().Open(sql, {elena}); !rs.Eof(); rs.MoveNext()) {
                QStringList row;
                for (int i = 0; i < rs.FieldCount(); ++i)
                    row << rs.Text(i);
                picture << row.join(u'|');
            }
        };
        add(QStringLiteral("SELECT Educational, Own_PHICMemberNumber, CellNum, Email, Position, Household, EmbarkedDate, "
                           "DisEmbarkedDate FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"));
        add(QStringLiteral("SELECT PHICNum, Philhealth FROM PATIENT_DATA..tbMaster2 WHERE HospNum = ?"));
        add(QStringLiteral("SELECT DependentName FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ? ORDER BY DependentName"));
        add(QStringLiteral("SELECT E.DischargeRemarks FROM PATIENT_DATA..tbERMaster E "
                           "JOIN PATIENT_DATA..tbOutPatient P ON P.IDNum = E.IDNum "
                           "WHERE P.HospNum = ? AND E.DischargeRemarks IS NOT NULL ORDER BY E.IDNum"));
        add(QStringLiteral("SELECT BriefHistory, PEskin FROM STATION..tbNurseProfile WHERE Hospnum = ?"));
        // The doctors of the visit the fixture made (the one with ER remarks), not of one a row registers.
        add(QStringLiteral("SELECT O.DoctorID1 FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
                           "WHERE O.HospNum = ? AND E.DischargeRemarks IS NOT NULL"));
        add(QStringLiteral("SELECT FileName, FileSize FROM PATIENT_DATA..tbPatientImage WHERE HospNum = ? ORDER BY FileName"));
        add(QStringLiteral("SELECT S.Instructions FROM STATION..tbNurseDischargeInstructions S "
                           "JOIN PATIENT_DATA..tbOutPatient P ON P.IDNum = S.IDNum WHERE P.HospNum = ?"));
        add(QStringLiteral("SELECT D.Drug, D.Dose FROM STATION..tbNurseDischargeMedications D "
                           "JOIN PATIENT_DATA..tbOutPatient P ON P.IDNum = D.IDNum WHERE P.HospNum = ? ORDER BY D.Drug"));
        add(QStringLiteral("SELECT R.CASETYPE, R.RVS, R.ICD FROM STATION..tbPxICDRVS R "
                           "JOIN PATIENT_DATA..tbOutPatient P ON P.IDNum = R.IDNUM WHERE P.HospNum = ? ORDER BY R.ICD"));
        add(QStringLiteral("SELECT F.DOCTORID, F.PF, F.CASETYPE FROM STATION..tbNurseProfFees F "
                           "JOIN PATIENT_DATA..tbOutPatient P ON P.IDNum = F.IDNUM WHERE P.HospNum = ? ORDER BY F.DOCTORID"));
        add(QStringLiteral("SELECT C.ItemID FROM STATION..tbNurse_BillingCheckList C "
                           "JOIN PATIENT_DATA..tbOutPatient P ON P.IDNum = C.IDNum WHERE P.HospNum = ? ORDER BY C.ItemID"));
        return picture;
    }

    // The registration window's patient search, as the clerk runs it: the last and first names, Search.
    void SearchRegistration()
    {
        frmRegister& w = Open();
        w.txtName[0]->setText(QStringLiteral("TORRES"));
        w.txtName[1]->setText(QStringLiteral("ELENA"));
        w.cmdSearch_Click();
    }
    // The visit's entries typed after the search, then Save: signed, "Saved Successfully" read, the data
    // sheet closed.
    void RegisterVisit()
    {
        frmRegister& w = frmRegister::Instance();
        using Entry = std::pair<QLineEdit*, const char*>;
        for (const auto& [box, text] :
             std::initializer_list<Entry>{{w.txtService[0], "IM"},  {w.txtDoctor[0], "D001"}, {w.txtChiefID[0], "CC01"},
                                          {w.txtWeight, "55"},      {w.txtHeight, "160"},     {w.txtBP[0], "120"},
                                          {w.txtBP[1], "80"},       {w.txtTemperature, "37"}, {w.txtPulse, "80"},
                                          {w.txtRespiratory, "18"}, {w.txtAdmissionType[0], "ER"}})
            box->setText(QString::fromLatin1(text));
        // What the look-ups of those codes show beside them.
        w.lblServiceDesc[0]->setText(QStringLiteral("INTERNAL MEDICINE"));
        w.txtDoctor[5]->setText(QStringLiteral("DOCTOR, D001"));
        w.lblChiefID[0]->setText(QStringLiteral(" FEVER"));
        w.optBrought[0]->setChecked(true);
        w.optHowADM[0]->setChecked(true);
        w.optClass[0]->setChecked(true);
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
        w.cmdSave_Click();
    }
    // Her open visit picked in the Patient List, and Edit chosen for it, as the Edit command opens it.
    void EditRegistration()
    {
        GrantRights(TestUser(), QStringLiteral("|14|39|40"));
        registration::WireRegistrationCommands();
        ASSERT_EQ(patients::PickPatient(1, elena, visit, false), patients::PickResult::Picked);
        Ui().OnModal(QStringLiteral("frmMessage"), [](QDialog& dialog) { dialog.findChild<QPushButton*>("cmdEdit")->click(); });
        registration::mnuEdit_Click();
        ASSERT_TRUE(frmRegister::Loaded());
    }
    void AddDependent(const QString& name, const QDate& born = QDate(2019, 3, 4))
    {
        frmRegister& w = frmRegister::Instance();
        w.txtDependent->setText(name);
        w.dtpBirthDependent->setDate(born);
        w.cmdAddDependents_Click();
    }

    // The ER patient index, looked up by hospital number as the nurse leaves the box.
    void FindInIndex(const QString& hospNum)
    {
        if (!index)
            index = std::make_unique<frmPatientIndex>();
        index->txtHospNum->setText(hospNum);
        bool cancel = false;
        index->txtHospNum_Validate(cancel);
    }

    // Her ER visit, its ER record's remarks and its discharge sheet with two medicines as stored.
    void AddVisit()
    {
        visit = build::AddErVisit(Db(), {.visit = {.HospNum = elena, .AdmDate = FixedNow().addSecs(-3 * 3600),
                                                   .outPatient = {{"OPDStatus", "E"}}},
                                         .erMaster = {{"DischargeRemarks", "REST AT HOME"}}});
        InsertRow(QStringLiteral("STATION..tbNurseDischargeNotice"),
                  {{"IDNUM", visit}, {"HOSPNUM", elena}, {"RECORDSTATUS", "F"}, {"NoticeDate", FixedNow().addSecs(-1800)},
                   {"FinalDiagnosis", "DENGUE FEVER"}});
        discharge_instructions::SheetRecord record;
        record.IdNum = visit;
        record.Instructions = QStringLiteral("REST AT HOME.");
        record.CheckUpTo = QStringLiteral("GARCIA, MARIA");
        record.Changed = true;
        record.ValidatedUser = TestUser();
        record.WithMedicines = true;
        record.Medicines = {{"PARACETAMOL 500MG", "1 TAB", "Q4", "3 DAYS", "8AM", "", "", ""},
                            {"ASCORBIC ACID", "1 TAB", "OD", "30 DAYS", "", "", "9PM", ""}};
        discharge_instructions::SaveSheet(Db(), record);
    }
    session::StayValues Stay() const
    {
        session::StayValues stay;
        stay.HospNum = elena;
        stay.IdNum = visit;
        stay.PatientName = QStringLiteral("TORRES, ELENA CRUZ");
        stay.PatientType = QStringLiteral("O");
        return stay;
    }
    // The ER record opened from the chart: its opening loads the visit, and so does its first activation.
    void OpenERRecord()
    {
        frmUpdateERRecord& w = frmUpdateERRecord::Instance();
        w.Form_Load(Stay());
        w.Form_Initialize();
        w.Form_Activate();
    }
    void OpenSheetFromChart()
    {
        sheet = std::make_unique<frmDCRInstructionMedicationSheetNew>();
        sheet->Form_Load(Stay());
    }

    // Her visit's discharge order saved (not yet sent): pneumonia as the first case rate, paired with the
    // appendectomy the nurse typed on its row, the attending doctor's fee, and one billing check ticked.
    void SaveCaseRateOrder()
    {
        AddVisit();
        Db().Execute(QStringLiteral("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = ? WHERE IDNUM = ?"), {QStringLiteral("S"), visit});
        session::DischargeOrderSettings& settings = session::DischargeOrder();
        settings = {};
        settings.ERDOrderCaseRate = true;
        settings.UseICDNurseDischarge = true;
        settings.ERSaveButtonDischargeOrder = true;
        settings.IsAllowBillingCheckListEntry = true;
        InsertRow(QStringLiteral("BUILD_FILE..tbicddiagmain"), {{"code", "J18.9"}, {"Description", "PNEUMONIA, UNSPECIFIED"}});
        InsertRow(QStringLiteral("MEDICARE..tbMedRVS"), {{"node_key", "44950"}, {"description", "APPENDECTOMY"}, {"Unit", "90"}});
        InsertRow(QStringLiteral("STATION..tbPxICDRVS"), {{"IDNUM", visit}, {"CASETYPE", "1"}, {"RVS", "44950"}, {"ICD", "J18.9"},
                                                          {"ICDDEScRIPTION", "PNEUMONIA"}, {"RVSDESCRIPTION", "APPENDECTOMY"}});
        InsertRow(QStringLiteral("STATION..tbNurseProfFees"), {{"IDNUM", visit}, {"DOCTORID", "D001"}, {"DOCTORNAME", "GARCIA, MARIA"},
                                                               {"PF", 4500}, {"ORDERNUMBER", 1}, {"CASETYPE", "1"}});
        Db().Execute(QStringLiteral("INSERT INTO STATION..tbNurse_BillingCheckListItem (ItemID, Description, DefaultStatus, Status) "
                                    "VALUES (?, ?, ?, ?)"),
                     {1, QStringLiteral("PHILHEALTH FORMS COMPLETE"), QStringLiteral("0"), QStringLiteral("1")});
        InsertRow(QStringLiteral("STATION..tbNurse_BillingCheckList"), {{"IDNum", visit}, {"ItemID", 1}, {"UserID", "NURSE1"}});
    }
    // The order opened as the chart opens it: a failure while it loads shows the error box, and the window stays.
    void OpenCaseRateOrder()
    {
        order = std::make_unique<frmHBPSCaseRate>();
        order->SetStay(Stay(), TestUser());
        order->SetPName(QStringLiteral("TORRES, ELENA CRUZ"));
        modGlobals::Trap([&] { order->Form_Load(); });
    }

    // The chart of her visit opened from the Patient List, turned to the profile tab, whose choice loads it.
    void OpenProfile()
    {
        OpenChart(QStringLiteral("|11"));
        chart::frmFinal& chart = chart::frmFinal::Instance();
        chart.tabSSTab1->setCurrentIndex(chart::kTabPatientProfile);
        profile = nursing::profile::ProfilePageOf(chart);
    }
    // The chart of her visit in the program as it starts, its bar's windows wired, the nurse holding every right.
    void OpenChartWithItsBar(bool inPatients = false)
    {
        app::WireProgram();
        QStringList codes;
        for (int code = 1; code <= 60; ++code)
            codes << QString::number(code);
        OpenChart(u'|' + codes.join(u'|'), inPatients);
    }
    // A button of the chart's bar, clicked: 0 Height and Weight, 3 Change Diet, 4 Precautions, 6 the discharge order.
    static void ClickBar(int index)
    {
        QPushButton& button = *chart::frmFinal::Instance().cmdNextPatient[std::size_t(index)];
        ASSERT_TRUE(button.isEnabled()) << index;
        button.click();
    }
    // The chart's Nurses' Notes tab on its past notes.
    static nursing::notes::NursesNotesTab& PastNotes()
    {
        chart::frmFinal& chart = chart::frmFinal::Instance();
        chart.tabSSTab1->setCurrentIndex(chart::kTabNursesNotes);
        auto& tab = *qobject_cast<nursing::notes::NursesNotesTab*>(chart.TabPage(chart::kTabNursesNotes));
        tab.tabNotes->setCurrentIndex(1);
        return tab;
    }
    // A click on a list's row, as the mouse gives it.
    static void ClickRow(QAbstractItemView& grid, int row)
    {
        const QModelIndex cell = grid.model()->index(row, 1);
        grid.scrollTo(cell);
        const QPoint at = grid.visualRect(cell).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), QPointF(grid.viewport()->mapToGlobal(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &event);
        }
    }
    // The chart of her visit opened from the Patient List, as a double click on its row opens it.
    void OpenChart(const QString& rights, bool inPatients = false)
    {
        auto& components = session::App().components;
        auto search = std::make_shared<PersonFinder::clsPatientSearch>();
        QString server;
        search->InitConnection(&Db(), server);
        components.PatientSearch(PickKeyForTests()) = search;
        components.ConfinementList = std::make_shared<WardTasks::clsConfinement>();
        components.ConfinementResultList = std::make_shared<WardTasks::clsConfinementResults>();
        components.CodeSearch = std::make_shared<CodeFinder::clsCodeSearch>();
        chart::WireChartCommands();
        nursing::WireProfilePages();
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {TestUser()});
        GrantRights(TestUser(), rights);
        frmSearch::Instance(PickKeyForTests()).optPatientType[inPatients ? 0 : 1]->setChecked(true);
        session::App().patient.ChartPatient(PickKeyForTests()) = {visit, elena};
        session::App().patient.ChartTabPending.SetAll(true);
        patients::OpenChart(patients::ChartTab::Orders);
        chart::frmFinal& chart = chart::frmFinal::Instance();
        if (chart.Timer1->isActive())
            chart.Timer1_Timer();
    }
    // The rows a query of the visit's own record answers, one line each.
    QStringList Watched(const char* sql)
    {
        QStringList rows;
        for (db::Recordset rs = Db().Open(QString::fromLatin1(sql), {visit}); !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row << rs.Text(i);
            rows << row.join(u'|');
        }
        return rows;
    }

    // Her visit's trauma diagram with its front view stored, opened from the chart.
    void StoreFrontView()
    {
        QImage marks(800, 600, QImage::Format_RGB32);
        marks.fill(Qt::red);
        storedFront = bedside::trauma::EncodeView(marks);
        InsertRow(QStringLiteral("PATIENT_DATA..tbPatientImage"),
                  {{"HospNum", elena}, {"IDNum", visit}, {"FileName", bedside::trauma::kFrontView}, {"FileType", "jpg"},
                   {"FileSize", int(storedFront.size())}, {"PatImage", storedFront}});
    }
    void OpenDiagram()
    {
        frmAnatomicalDiagram& w = frmAnatomicalDiagram::Instance();
        w.SetSex = QStringLiteral("F");
        w.SetIDNum = visit;
        w.SetHospNum = elena;
        w.Form_Load();
    }
    // A line drawn on the front view with the line tool.
    static void DrawOnFront()
    {
        frmAnatomicalDiagram& w = frmAnatomicalDiagram::Instance();
        w.btnLine->click();
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(at), w.Picture1->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(w.Picture1, &event);
        };
        send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {200, 200}, Qt::LeftButton, Qt::NoButton);
    }
    QByteArray StoredFront()
    {
        const db::Recordset rs = Db().Open(QStringLiteral("SELECT PatImage FROM PATIENT_DATA..tbPatientImage WHERE IDNum = ? AND FileName = ?"),
                                           {visit, bedside::trauma::kFrontView});
        return rs.Eof() ? QByteArray() : rs.Value(0).toByteArray();
    }

    // An admission of hers whose admitting diagnosis and chief complaints are on file.
    void AddAdmissionWithHistory()
    {
        admission = build::AddAdmission(Db());
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET AdmDiagnosis = ?, ChiefComplaint = ? WHERE IDNum = ?"),
                     {QStringLiteral("PNEUMONIA"), QStringLiteral("COUGH"), admission});
    }
    QStringList StoredHistory()
    {
        const db::Recordset rs = Db().Open(QStringLiteral("SELECT AdmDiagnosis, ChiefComplaint FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"),
                                           {admission});
        return {rs.Text(0), rs.Text(1)};
    }
    // Her visit's pipe-in oxygen, turned on three hours ago and still running.
    void OpenPipeInPeriod()
    {
        AddVisit();
        InsertRow(QStringLiteral("BUILD_FILE..tbCoOtherRevenue"), {{"OtherRevenueID", "OX09"}, {"OtherRevenue", "OXYGEN, PIPE-IN"},
                                                                   {"OtherSectionID", "OX"}, {"IsOpenCLose", "1"}, {"RateA", 120}});
        InsertRow(QStringLiteral("STATION..tbopenclosetank"), {{"IDNum", visit}, {"HospNum", elena}, {"ItemID", "OX09"}, {"Status", 1},
                                                               {"openingtime", FixedNow().addSecs(-3 * 3600)}, {"UserID", "NURSE1"}});
    }
    QString StoredPipeIn()
    {
        const db::Recordset rs = Db().Open(QStringLiteral("SELECT Status, closingtime, Amount FROM STATION..tbopenclosetank WHERE IDNum = ?"), {visit});
        return QStringLiteral("%1|%2|%3").arg(rs.Text(0), rs.Text(1), rs.Text(2));
    }
    QString StoredRights(const QString& employeeId)
    {
        const db::Recordset rs = Db().Open(QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {employeeId});
        return rs.Eof() ? QString() : rs.Text(0);
    }

    QString elena;
    QString visit;
    QString admission;
    CheckDataChart checkChart;
    QString rightsBefore;
    std::unique_ptr<frmChargeSlipVerification> slips;
    std::unique_ptr<charges::frmPipe> pipe;
    std::unique_ptr<frmUserRights> rights;
    QByteArray storedFront;
    nursing::profile::ProfilePage* profile = nullptr;
    std::unique_ptr<frmPatientIndex> index;
    std::unique_ptr<frmDCRInstructionMedicationSheetNew> sheet;
    std::unique_ptr<frmHBPSCaseRate> order;
};

const FailedRead kFailedReads[] = {
    // The registration search: each part of the person read on its own, each failure its own box.
    {"RegistrationOtherMasterInformation", "sp_Get_Other_Master_Info", "Other Information",
     [](FailedReadTest& t) { t.SearchRegistration(); }, [](FailedReadTest& t) { t.RegisterVisit(); }},
    {"RegistrationEducationalAttainment", "SELECT Educational FROM", "Educational Attainment",
     [](FailedReadTest& t) { t.SearchRegistration(); }, [](FailedReadTest& t) { t.RegisterVisit(); }},
    {"RegistrationPhilHealthPin", "ISNULL(M.Own_PHICMemberNumber", "Patient's PIN",
     [](FailedReadTest& t) { t.SearchRegistration(); }, [](FailedReadTest& t) { t.RegisterVisit(); }},
    {"RegistrationDependents", "sp_ER_Get_Master_Dependents", "Dependents",
     [](FailedReadTest& t) { t.SearchRegistration(); }, [](FailedReadTest& t) { t.RegisterVisit(); }},
    // Dependents added after the failed read are stored, not dropped under "Saved Successfully".
    {"RegistrationDependentAdded", "sp_ER_Get_Master_Dependents", "stored beside those on file",
     [](FailedReadTest& t) { t.SearchRegistration(); },
     [](FailedReadTest& t) {
         t.AddDependent(QStringLiteral("TORRES, MIA"));
         t.RegisterVisit();
     },
     "TORRES, MIA"},
    // A dependent added again as she is stored (same name and birth date) is the stored one, not a second,
    // and the save does not say it stored one.
    {.name = "RegistrationDependentAddedAgain",
     .failingRead = "sp_ER_Get_Master_Dependents",
     .part = "Dependents",
     .load = [](FailedReadTest& t) { t.SearchRegistration(); },
     .act =
         [](FailedReadTest& t) {
             t.AddDependent(QStringLiteral("TORRES, LEA"), QDate(2012, 6, 18));
             t.RegisterVisit();
         },
     .check =
         [](FailedReadTest& t) {
             EXPECT_FALSE(t.Ui().Boxes().last().text.contains(QStringLiteral("stored beside"))) << t.Ui().Boxes().last().text.toStdString();
         },
     .recovers = true},
    // The additional information panel goes out through one procedure with the embarkation dates, which
    // are read with the other information: while those are unread the panel is not sent at all.
    {"RegistrationAdditionalInformationPanel", "sp_Get_Other_Master_Info", "Additional Information",
     [](FailedReadTest& t) { t.SearchRegistration(); }, [](FailedReadTest& t) { t.RegisterVisit(); }, nullptr, 1,
     [](FailedReadTest& t) {
         t.SetSwitch(QStringLiteral("ERShowTabIndex4"), QStringLiteral("1"));
         t.Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET EmbarkedDate = ?, DisEmbarkedDate = ? WHERE HospNum = ?"),
                        {QDate(2026, 3, 1), QDate(2026, 11, 20), t.elena});
     }},
    // An edit whose load was cut short: the boxes it did not reach are not the stored visit's.
    {"RegistrationEditLoad", "Select Title, NameSuffix", "Registration", [](FailedReadTest& t) { t.EditRegistration(); },
     [](FailedReadTest& t) {
         t.Ui().Answer(ui::Button::Ok);
         frmRegister::Instance().cmdSave_Click();
     },
     nullptr, 1, [](FailedReadTest& t) { t.AddVisit(); }},
    // The patient index: B's header never over A's visits, and Medical Certificate then has no visit.
    {"PatientIndexVisits", "sp_ER_PatientIndex", nullptr, [](FailedReadTest& t) { t.FindInIndex(t.elena); },
     [](FailedReadTest& t) {
         t.SetSwitch(QStringLiteral("ERShowMedicalCert"), QStringLiteral("1"));
         t.index->grdAdmissionList_RightClick(QPoint(10, 10));
         t.index->mnuPop->hide();
         t.index->mnuMedCert->trigger();
     },
     nullptr, 1,
     [](FailedReadTest& t) {
         const QString jose = build::AddPatient(t.Db(), {.LastName = "REYES", .FirstName = "JOSE"});
         build::AddErVisit(t.Db(), {.visit = {.HospNum = jose}});
         t.FindInIndex(jose);
         t.index->grdAdmissionList->setCurrentCell(0, 2);
         t.index->grdAdmissionList_Click();
     },
     [](FailedReadTest& t) {
         EXPECT_EQ(t.index->txtHospNum->text(), t.elena);
         EXPECT_EQ(t.index->grdAdmissionList->rowCount(), 0) << "another person's visits under this one's name";
         EXPECT_TRUE(t.index->RememberedVisit().isEmpty());
     }},
    // The ER record's save writes the whole record: it refuses while a part of it is unread.
    {"ERRecordRemarks", "DischargeRemarks", "Remarks", [](FailedReadTest& t) { t.OpenERRecord(); },
     [](FailedReadTest& t) {
         frmUpdateERRecord& w = frmUpdateERRecord::Instance();
         w.ChooseCategory(0);
         w.txtFindings->setPlainText(QStringLiteral("TYPED FINDINGS"));
         t.Ui().Answer(ui::Button::Ok);
         w.cmdSave_Click();
     },
     nullptr, 2, [](FailedReadTest& t) { t.AddVisit(); }},
    // The discharge sheet's medicines: an empty grid is not saved over the stored medicines.
    {"DischargeSheetMedicines", "LoadNurseMedications", "Discharge Medications",
     [](FailedReadTest& t) { t.OpenSheetFromChart(); },
     [](FailedReadTest& t) {
         t.sheet->txtDCRInstructions->setPlainText(QStringLiteral("REST AT HOME. PLENTY OF FLUIDS."));
         t.Ui().Answer(ui::Button::Ok);
         t.sheet->cmdSaveMedication_Click();
     },
     nullptr, 1, [](FailedReadTest& t) { t.AddVisit(); }},
    // The sheet's own row, read again by the save's guard once the server answers: a stored sheet that
    // was not read is not written over, and the refusal says why.
    {"DischargeSheetInstructions", "sp_ER_Get_DischargeInstructions", "Discharge Instructions",
     [](FailedReadTest& t) { t.OpenSheetFromChart(); },
     [](FailedReadTest& t) {
         t.sheet->txtDCRInstructions->setPlainText(QStringLiteral("PLENTY OF FLUIDS."));
         t.ScriptValidation(true);
         t.Ui().Answer(ui::Button::Ok);
         t.sheet->lblExit_Click(2);
     },
     nullptr, 1, [](FailedReadTest& t) { t.AddVisit(); }, nullptr, true},
    // The trauma diagram: a view whose stored marks were not read shows the bare outline; drawn on, it is
    // not stored over them.
    {"TraumaDiagramFrontView", "SELECT TOP 1 PatImage", "Front and Back", [](FailedReadTest& t) { t.OpenDiagram(); },
     [](FailedReadTest& t) {
         FailedReadTest::DrawOnFront();
         t.Ui().OnModal(QStringLiteral("frmIncident"), [](QDialog& window) { window.reject(); });
         t.Ui().Answer(ui::Button::Ok);
         frmAnatomicalDiagram::Instance().cmdSave->click();
     },
     nullptr, 2,
     [](FailedReadTest& t) {
         t.AddVisit();
         t.StoreFrontView();
     },
     [](FailedReadTest& t) { EXPECT_TRUE(t.StoredFront() == t.storedFront) << "the stored marks were written over"; }},
    // The patient's doctors: slots a failed read left empty are not stored over the visit's doctors.
    {"PatientsDoctors", "FROM PATIENT_DATA..tbOutPatient op", "Doctors",
     [](FailedReadTest& t) {
         frmDoctors& w = frmDoctors::Instance();
         w.IdNum = t.visit;
         w.PName = QStringLiteral("TORRES, ELENA CRUZ");
         w.Form_Load();
         w.Form_Activate();
     },
     [](FailedReadTest& t) {
         t.Ui().Answer(ui::Button::Ok);
         frmDoctors::Instance().cmdOption[0]->click();
     },
     nullptr, 1,
     [](FailedReadTest& t) {
         t.SetSwitch(QStringLiteral("ERDoc1AttendingDR"), QStringLiteral("1"));
         t.AddVisit();
         t.Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DoctorID1 = ? WHERE IDNum = ?"), {QStringLiteral("D001"), t.visit});
     }},
    // The discharge order rewrites its diagnoses' rows whole: a row whose saved operation and case rate tag
    // could not be read is not saved without them.
    {"CaseRateOrderDiagnoses", "AS RVS FROM STATION..tbPxICDRVS WHERE IDNUM = ? AND ICD", "Final Diagnoses",
     [](FailedReadTest& t) { t.OpenCaseRateOrder(); },
     [](FailedReadTest& t) {
         t.Ui().Answer(ui::Button::Ok);
         t.order->Command1[0]->click();
     },
     nullptr, 1, [](FailedReadTest& t) { t.SaveCaseRateOrder(); }},
    // Its doctors' fees: a grid that could not be read is not saved as the order's fees.
    {"CaseRateOrderFees", "SELECT 1 FROM STATION..tbNurseProfFees WHERE", "Professional Fees",
     [](FailedReadTest& t) { t.OpenCaseRateOrder(); },
     [](FailedReadTest& t) {
         t.Ui().Answer(ui::Button::Ok);
         t.order->Command1[0]->click();
     },
     nullptr, 1, [](FailedReadTest& t) { t.SaveCaseRateOrder(); }},
    // Its billing check list, which Send Final writes whole: an empty list is not sent over the ticks on file.
    {"CaseRateOrderCheckList", "sp_Nurse_Get_Patient_BillingCheckList", "Billing Check List",
     [](FailedReadTest& t) { t.OpenCaseRateOrder(); },
     [](FailedReadTest& t) {
         t.Ui().Answer(ui::Button::Ok);
         t.order->Command1[1]->click();
     },
     nullptr, 1, [](FailedReadTest& t) { t.SaveCaseRateOrder(); }},
    // The Patient Profile's save writes every box of it: it refuses while the profile is unread.
    {"PatientProfile", "SELECT * FROM STATION..tbNurseProfile WHERE", "Patient Profile", [](FailedReadTest& t) { t.OpenProfile(); },
     [](FailedReadTest& t) {
         t.profile->cmdUpdate->click();
         t.profile->txtImpression->setPlainText(QStringLiteral("DENGUE FEVER"));
         t.Ui().Answer(ui::Button::Ok);
         t.profile->cmdSaveprofile->click();
     },
     nullptr, 1,
     [](FailedReadTest& t) {
         t.AddVisit();
         t.InsertRow(QStringLiteral("STATION..tbNurseProfile"), {{"Hospnum", t.elena}, {"IDNum", t.visit},
                                                                 {"BriefHistory", "FEVER FOR 3 DAYS"}, {"PEskin", "NO RASH"}});
     }},
    // The missing-information check writes the admitting diagnosis and chief complaints whole: boxes left
    // empty by a failed read do not blank them.
    {"MissingInformationHistory", "SELECT p.IDNum, p.HospNum, p.AdmDate", "Admitting Diagnosis and Chief Complaints",
     [](FailedReadTest& t) {
         t.checkChart = {t.admission, QStringLiteral("SOFT DIET"), QString(), QString(), QString()};
         frmCheckData::Show(t.checkChart);
     },
     [](FailedReadTest& t) {
         t.Ui().Answer(ui::Button::Ok);
         frmCheckData::Instance().cmdOption[0]->click();
     },
     nullptr, 1, [](FailedReadTest& t) { t.AddAdmissionWithHistory(); },
     [](FailedReadTest& t) {
         EXPECT_EQ(t.StoredHistory(), (QStringList{QStringLiteral("PNEUMONIA"), QStringLiteral("COUGH")}));
         EXPECT_EQ(t.checkChart.txtAdmDiagnosis, QString()) << "the chart took what was not saved";
     },
     false, "frmCheckData"},
    // The charge-slip counter: an empty box is not saved as the next number.
    {"ChargeSlipCounter", "SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip", "Charge Slip Number",
     [](FailedReadTest& t) {
         t.slips = std::make_unique<frmChargeSlipVerification>();
         t.slips->Form_Activate();
     },
     [](FailedReadTest& t) {
         t.Ui().Answer(ui::Button::Ok);
         t.slips->lblExit[1]->click();
     },
     nullptr, 1,
     [](FailedReadTest& t) {
         t.Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargeSlip"));
         t.InsertRow(QStringLiteral("PATIENT_DATA..tbERChargeSlip"), {{"ChargeSlip", 1500}, {"AssessNum", 77}});
     },
     [](FailedReadTest& t) {
         EXPECT_EQ(t.Db().Open(QStringLiteral("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip")).Text(0), QStringLiteral("1500"));
     }},
    // Pipe-in oxygen: with the running period unread, Save does not close it at no amount.
    {"PipeInPeriod", "FROM station..tbopenclosetank", "Pipe In Period",
     [](FailedReadTest& t) {
         t.pipe = std::make_unique<charges::frmPipe>();
         t.pipe->Code = QStringLiteral("OX09");
         t.pipe->Description = QStringLiteral("OXYGEN, PIPE-IN");
         t.pipe->HospNum = t.elena;
         t.pipe->IdNum = t.visit;
         t.pipe->Form_Load();
     },
     [](FailedReadTest& t) {
         t.Ui().Answer(ui::Button::Ok);
         t.pipe->cmdSave_Click();
     },
     nullptr, 1, [](FailedReadTest& t) { t.OpenPipeInPeriod(); },
     [](FailedReadTest& t) { EXPECT_TRUE(t.StoredPipeIn().startsWith(QStringLiteral("1||"))) << t.StoredPipeIn().toStdString(); }},
    // User Rights: with the rights list unread, a picked user's stored rights are not saved over as none.
    {"UserRightsCatalogue", "FROM STATION..tbNurseUserSettings", "Rights",
     [](FailedReadTest& t) {
         t.rights = std::make_unique<frmUserRights>();
         t.rights->Form_Load();
     },
     [](FailedReadTest& t) {
         t.rights->users->txtEmployeeID->setText(FailedReadTest::TestUser());
         t.rights->SearchUsers();
         t.Ui().Answer(ui::Button::Ok);
         t.rights->users->Pick();
         t.rights->cmdSave->click();
     },
     nullptr, 1,
     [](FailedReadTest& t) {
         t.GrantRights(FailedReadTest::TestUser(), QStringLiteral("|14|39"));
         t.rightsBefore = t.StoredRights(FailedReadTest::TestUser());
     },
     [](FailedReadTest& t) {
         EXPECT_FALSE(t.rights->cmdSave->isEnabled());
         EXPECT_EQ(t.StoredRights(FailedReadTest::TestUser()), t.rightsBefore);
     }},
    // The windows whose save compares what they loaded with what is stored: an unread part is not taken
    // for another workstation's change. Each refuses naming the part before the nurse signs.
    {.name = "PrecautionsEntry",
     .failingRead = "SELECT Precautions FROM",
     .part = "Precaution details",
     .load = [](FailedReadTest&) { FailedReadTest::ClickBar(4); },
     .act =
         [](FailedReadTest& t) {
             auto& w = frmPrecautions::Instance();
             w.cmdBtn[1]->click();  // Edit
             w.txtPrecautions->setPlainText(QStringLiteral("CONTACT ISOLATION"));
             t.Ui().Answer(ui::Button::Ok);
             w.cmdBtn[1]->click();  // Save
         },
     .before =
         [](FailedReadTest& t) {
             t.AddVisit();
             t.Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Precautions = ? WHERE IDNum = ?"),
                            {QStringLiteral("FALL RISK"), t.visit});
             t.OpenChartWithItsBar();
         },
     .recovers = true,
     .modal = "frmPrecautions",
     .watched = "SELECT Precautions FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?",
     .refuses = true},
    {.name = "HeightAndWeight",
     .failingRead = "SELECT Height, Weight FROM",
     .part = "Height and Weight",
     .load = [](FailedReadTest&) { FailedReadTest::ClickBar(0); },
     .act =
         [](FailedReadTest& t) {
             auto& w = frmHtWt::Instance();
             w.txtHeight[1]->setText(QStringLiteral("171"));
             w.txtHeight[0]->setText(QStringLiteral("66"));
             t.Ui().Answer(ui::Button::Ok);
             w.cmdOption_Click(0);
         },
     .before =
         [](FailedReadTest& t) {
             t.AddVisit();
             t.Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Height = ?, Weight = ? WHERE IDNum = ?"),
                            {QStringLiteral("170"), QStringLiteral("65"), t.visit});
             t.OpenChartWithItsBar();
         },
     .recovers = true,
     .modal = "frmHtWt",
     .watched = "SELECT Height, Weight FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?",
     .refuses = true},
    {.name = "PostNewDiet",
     .failingRead = "SELECT P.DietID, P.DietRemarks",
     .part = "Old Diet",
     .load = [](FailedReadTest&) { FailedReadTest::ClickBar(3); },
     .act =
         [](FailedReadTest& t) {
             auto& w = frmPostDiet::Instance();
             t.Ui().OnModal(QStringLiteral("frmCodeSearchList"), [](QDialog& dialog) {
                 auto& list = static_cast<components::frmPickList&>(dialog);
                 ASSERT_TRUE(list.SelectRow(0, QStringLiteral("DT02")));
                 list.cmdOK_Click();
             });
             w.cmdSearchDiet_Click();
             t.Ui().Answer(ui::Button::Ok);
             w.Command1_Click(0);
         },
     .before =
         [](FailedReadTest& t) {
             // A diet is posted to an admission: the chart's Change Diet is off for an ER visit.
             t.visit = build::AddAdmission(t.Db(), {.HospNum = t.elena, .patient2 = {{"DietID", "DT01"}, {"DietRemarks", "SOFT"}}});
             t.InsertRow(QStringLiteral("BUILD_FILE..tbCoDiet"), {{"DietID", "DT02"}, {"Diet", "LOW SALT DIET"}, {"Remark", "NO ADDED SALT"}});
             t.OpenChartWithItsBar(true);
             session::SetUpCodeSearch();
         },
     .recovers = true,
     .modal = "frmPostDiet",
     .watched = "SELECT DietID, DietRemarks FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?",
     .refuses = true},
    // The past note clicked could not be read: Edit does not take it for another nurse's note.
    {.name = "NursesNotesPastNote",
     .failingRead = "Select Transdate,Dayshift,Notes",
     .part = "Past Notes",
     .load = [](FailedReadTest&) { FailedReadTest::ClickRow(*FailedReadTest::PastNotes().mshflexPrevNotes, 0); },
     .act =
         [](FailedReadTest& t) {
             auto& tab = FailedReadTest::PastNotes();
             ASSERT_TRUE(tab.cmdSaveNotes[1]->isEnabled());
             t.Ui().Answer(ui::Button::Ok);
             tab.cmdSaveNotes[1]->click();  // Edit
             EXPECT_TRUE(tab.txtPrevNotes->isReadOnly());
         },
     .before =
         [](FailedReadTest& t) {
             t.AddVisit();
             t.SetSwitch(QStringLiteral("EREditNotes"), QStringLiteral("1"));
             t.InsertRow(QStringLiteral("STATION..tbNurseNotes"),
                         {{"IDNum", t.visit}, {"Transdate", FailedReadTest::FixedNow().addSecs(-3600)}, {"Dayshift", "6AM-2PM"},
                          {"Notes", "GAVE PARACETAMOL 500MG"}, {"UserID", FailedReadTest::TestUser()}, {"StationID", "ER"}});
             t.OpenChartWithItsBar();
             FailedReadTest::PastNotes();
         },
     .watched = "SELECT Notes FROM STATION..tbNurseNotes WHERE IDNum = ?",
     .refuses = true},
    {.name = "PlainDischargeOrder",
     .failingRead = "Nurse_CheckDcrNotice",
     .part = "Discharge Order",
     .load = [](FailedReadTest&) { FailedReadTest::ClickBar(6); },
     .act =
         [](FailedReadTest& t) {
             auto& w = session::FormInstance<frmHBPS>::Get();
             w.txtMedDiagnosis->setPlainText(QStringLiteral("DENGUE FEVER WITHOUT WARNING SIGNS"));
             t.Ui().Answer(ui::Button::Ok);
             w.Command1_Click(1);
         },
     .before =
         [](FailedReadTest& t) {
             t.AddVisit();
             t.SetSwitch(QStringLiteral("EnableDischargeOrderOPD"), QStringLiteral("1"));
             session::DischargeOrder() = {};
             session::DischargeOrder().ERDOrderCaseRate = false;
             t.OpenChartWithItsBar();
         },
     .recovers = true,
     .modal = "frmHBPS",
     .watched = "SELECT RECORDSTATUS, FinalDiagnosis, NoticeDate FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?",
     .refuses = true},
    {.name = "FluidIntakeAndOutput",
     .failingRead = "FROM STATION..tbNurseFluid WHERE",
     .part = "Fluid Intake and Output",
     .load = [](FailedReadTest& t) { frmFluid::Open(t.visit, QStringLiteral("TORRES, ELENA CRUZ")); },
     .act =
         [](FailedReadTest& t) {
             auto& w = frmFluid::Instance();
             w.txtOral[1]->setText(QStringLiteral("150"));
             t.Ui().Answer(ui::Button::Ok);
             w.cmdSave_Click(1);
         },
     .before =
         [](FailedReadTest& t) {
             t.AddVisit();
             t.InsertRow(QStringLiteral("STATION..tbNurseFluid"),
                         {{"IDNUM", t.visit}, {"DateEntered", FailedReadTest::FixedNow().date().toString(QStringLiteral("MM/dd/yyyy"))}, {"Shift", "1"},
                          {"Oral", "400"}, {"Urine", "300"}});
         },
     .recovers = true,
     .modal = "frmFluid",
     .watched = "SELECT Shift, Oral, Urine FROM STATION..tbNurseFluid WHERE IDNUM = ?",
     .refuses = true},
    {.name = "MedicalCertificate",
     .failingRead = "SELECT DischargeRemarks FROM",
     .part = "Remarks",
     .load =
         [](FailedReadTest& t) {
             t.index->grdAdmissionList_RightClick(QPoint(10, 10));
             t.index->mnuPop->hide();
             t.index->mnuMedCert->trigger();
         },
     .act =
         [](FailedReadTest& t) {
             auto& w = er_record::frmMedCert::Instance();
             w.txtFindings->setPlainText(QStringLiteral("DENGUE FEVER"));
             t.Ui().Answer(ui::Button::Ok);
             w.cmdMedOption_Click(0);
         },
     .before =
         [](FailedReadTest& t) {
             app::WireProgram();
             t.AddVisit();
             t.SetSwitch(QStringLiteral("ERShowMedicalCert"), QStringLiteral("1"));
             t.FindInIndex(t.elena);
             t.index->grdAdmissionList->setCurrentCell(0, 2);
             t.index->grdAdmissionList_Click();
         },
     .recovers = true,
     .modal = "frmMedCert",
     .watched = "SELECT Findings, Medications FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?",
     .refuses = true},
    // The profile shows the admitting diagnosis and the complaints from the chart's header and saves them
    // whole: after the header's failed read its boxes are empty, and the save refuses, naming the header.
    {.name = "PatientProfileAfterTheChartsHeader",
     .failingRead = "SELECT AdmDiagnosis,AdmImpression,Height,Weight",
     .part = "Patient Header",
     .load = [](FailedReadTest& t) { t.OpenProfile(); },
     .act =
         [](FailedReadTest& t) {
             t.profile->cmdUpdate->click();
             t.profile->txtImpression->setPlainText(QStringLiteral("DENGUE FEVER"));
             t.Ui().Answer(ui::Button::Ok);
             t.profile->cmdSaveprofile->click();
         },
     .before =
         [](FailedReadTest& t) {
             t.AddVisit();
             t.Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET AdmDiagnosis = ?, ChiefComplaints = ?, "
                                           "ChiefComplaintID1 = ? WHERE IDNum = ?"),
                            {QStringLiteral("DENGUE FEVER"), QStringLiteral("FEVER FOR 3 DAYS"), QStringLiteral("CC01"), t.visit});
         },
     .recovers = true,
     .watched = "SELECT AdmDiagnosis, ChiefComplaints, ChiefComplaintID1, AdmImpression FROM PATIENT_DATA..tbOutPatientHistory "
                "WHERE IDNum = ?",
     .refuses = true},
    // The vital signs sheet prints the patient from the chart's header: after its failed read nothing is
    // printed without a name, admission date, room, sex or age; the print says why.
    {.name = "VitalSignsPrintAfterTheChartsHeader",
     .failingRead = "SELECT AdmDiagnosis,AdmImpression,Height,Weight",
     .part = "Patient Header",
     .load =
         [](FailedReadTest& t) {
             t.OpenChartWithItsBar();
             chart::frmFinal::Instance().tabSSTab1->setCurrentIndex(chart::kTabVitalSigns);
         },
     .act =
         [](FailedReadTest& t) {
             t.Ui().Answer(ui::Button::Ok);
             auto& chart = chart::frmFinal::Instance();
             chart.TabPage(chart::kTabVitalSigns)->findChild<QPushButton*>(QStringLiteral("cmdPrintVitalSigns"))->click();
         },
     .before = [](FailedReadTest& t) { t.AddVisit(); },
     .check = [](FailedReadTest& t) { EXPECT_TRUE(t.Reports().Openings().isEmpty()) << "a sheet was sent without the patient"; },
     .recovers = true},
    // The deposit adjustment slip writes its remarks whole: the box a failed read left empty is not them.
    {.name = "AdjustmentSlipRemarks",
     .failingRead = "SELECT AdjustmentRemarks FROM PATIENT_DATA..tbERMaster",
     .part = "Remarks",
     .load = [](FailedReadTest& t) { receivables::frmAdjustmentSlip::Show(QStringLiteral("TORRES, ELENA CRUZ"), t.visit); },
     .act =
         [](FailedReadTest& t) {
             auto& w = receivables::frmAdjustmentSlip::Instance();
             w.txtRemarks->setPlainText(QStringLiteral("DEPOSIT OF 2,000 RETURNED"));
             t.Ui().Answer(ui::Button::Ok);
             w.cmdSavePrint->click();
         },
     .before =
         [](FailedReadTest& t) {
             t.AddVisit();
             t.Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET AdjustmentRemarks = ? WHERE IDNum = ?"),
                            {QStringLiteral("DEPOSIT OF 5,000 KEPT FOR THE OR"), t.visit});
         },
     .recovers = true,
     .modal = "frmAdjustmentSlip",
     .watched = "SELECT AdjustmentRemarks FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?",
     .refuses = true},
};

TEST_P(FailedReadTest, WhatCouldNotBeReadIsNotSavedOverWhatIsStored)
{
    const FailedRead& c = GetParam();
    if (c.before)
        c.before(*this);
    const int boxesBefore = int(Ui().Boxes().size());
    QStringList expected = Stored();
    if (c.addedDependent)
        expected << QString::fromLatin1(c.addedDependent);
    const QStringList watched = c.watched ? Watched(c.watched) : QStringList();
    // The server goes on failing that one read, as it did while the window loaded, unless the row has it
    // recover; the save's own statements reach it.
    std::optional<FailingStatements> failing(std::in_place, Db(), QString::fromLatin1(c.failingRead));
    for (int i = 0; i < c.loadBoxes; ++i)
        Ui().Answer(ui::Button::Ok);
    int boxesOfTheLoad = -1;
    const auto afterLoad = [&] {
        ASSERT_GE(failing->Failures(), 1) << "the read of the part was not made";
        // The windows keep the connection they loaded with: the server answers again through it.
        if (c.recovers)
            failing->FailOnlyFirst(0);
        ASSERT_GT(Ui().Boxes().size(), boxesBefore) << "the failed read showed no box";
        EXPECT_TRUE(Ui().Boxes()[boxesBefore].text.contains(FailingStatements::Text())) << Ui().Boxes()[boxesBefore].text.toStdString();
        boxesOfTheLoad = int(Ui().Boxes().size());
        c.act(*this);
    };
    if (c.modal) {
        Ui().OnModal(QString::fromLatin1(c.modal), [&](QDialog&) { afterLoad(); });
        c.load(*this);
    } else {
        c.load(*this);
        afterLoad();
    }
    ASSERT_GE(boxesOfTheLoad, 0) << "the window did not load";
    EXPECT_EQ(Stored().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    if (c.part) {
        ASSERT_GT(Ui().Boxes().size(), boxesOfTheLoad) << "the save said nothing";
        const QString said = Ui().Boxes().last().text;
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.part))) << said.toStdString();
    } else {
        EXPECT_EQ(Ui().Boxes().size(), boxesOfTheLoad) << Ui().Boxes().last().text.toStdString();
    }
    if (c.watched) {
        EXPECT_EQ(Watched(c.watched).join(u'\n').toStdString(), watched.join(u'\n').toStdString());
    }
    if (c.refuses) {
        session::UnreadParts unread;
        unread.MarkUnread(QString::fromLatin1(c.part));
        EXPECT_EQ(Ui().Boxes().last().text.toStdString(), unread.Refusal().toStdString());
        for (qsizetype i = boxesOfTheLoad; i < Ui().Boxes().size(); ++i)
            EXPECT_FALSE(Ui().Boxes()[i].text.contains(QStringLiteral("another workstation"))) << Ui().Boxes()[i].text.toStdString();
    }
    if (c.check)
        c.check(*this);
}

// The chart's header whose read failed shows no height and weight: Height and Weight Entry shows and keeps
// what is stored, and its save is not refused as another workstation's change.
TEST_F(FailedReadTest, HeightAndWeightAfterAChartHeaderThatCouldNotBeReadAreWhatIsStored)
{
    AddVisit();
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Height = ?, Weight = ? WHERE IDNum = ?"),
                 {QStringLiteral("170"), QStringLiteral("65"), visit});
    {
        FailingStatements failing(Db(), QStringLiteral("SELECT AdmDiagnosis,AdmImpression,Height,Weight"));
        Ui().Answer(ui::Button::Ok);
        OpenChartWithItsBar();
        ASSERT_GE(failing.Failures(), 1);
    }
    EXPECT_EQ(chart::frmFinal::Instance().txtHt->text(), QString());
    Ui().OnModal(QStringLiteral("frmHtWt"), [this](QDialog&) {
        auto& w = frmHtWt::Instance();
        EXPECT_EQ(w.txtHeight[1]->text(), QStringLiteral("170"));
        EXPECT_EQ(w.txtHeight[0]->text(), QStringLiteral("65"));
        w.txtHeight[1]->setText(QStringLiteral("171"));
        w.txtHeight[0]->setText(QStringLiteral("66"));
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdOption_Click(0);
    });
    ClickBar(0);
    EXPECT_EQ(Watched("SELECT Height, Weight FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), QStringList{"171|66"});
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Height and Weight was succesfully updated."));
    for (const QString& text : BoxTexts())
        EXPECT_FALSE(text.contains(QStringLiteral("another workstation"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Parts, FailedReadTest, ::testing::ValuesIn(kFailedReads),
                         [](const ::testing::TestParamInfo<FailedRead>& info) { return std::string(info.param.name); });

}  // namespace failed_read_test
