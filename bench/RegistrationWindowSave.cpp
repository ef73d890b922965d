#include "bench/RegistrationWindowSave.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextStream>
#include <utility>

#include "components/login/AccessCodeCipher.h"
#include "components/login/CurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/server/AccessCodes.h"
#include "platform/ui/Script.h"
#include "registration/window/frmRegister.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/access/SignInCheck.h"

namespace bench {

namespace {

const QString kClerk = QStringLiteral("ERNURSE");  // the demo hospital's nurse
const QString kClerkAccessCode = QStringLiteral("demo2026");

// The shipped settings, whose access-code key the embedded demo hospital's users are kept for.
Quorix_User::LoginSettings ShippedLoginSettings()
{
    return Quorix_User::LoginSettings::Load(QStringLiteral(ER_SOURCE_DIR "/app/LoginSettings.ini"));
}

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

void SetSwitch(db::Connection& conn, const QString& key, const QString& value)
{
    conn.Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {key});
    conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"), {key, value});
}

}  // namespace

RegistrationWindowSave::RegistrationWindowSave(db::Connection& conn, const QString& folder)
    : run_(QString::number(QDateTime::currentMSecsSinceEpoch(), 36).toUpper())
{
    // The ER fee is charged with the registration, as the raw floor charges it.
    SetSwitch(conn, QStringLiteral("AutoRoomCharge"), QStringLiteral("1"));
    SetSwitch(conn, QStringLiteral("DisableDataSheet"), QStringLiteral("1"));
    // The save's lines in the ER log file are written, as at a site that keeps it.
    SetSwitch(conn, QStringLiteral("ERActivateWriteToLog"), QStringLiteral("1"));

    session::ResetProgramState();
    session::ProgramState& app = session::App();
    app.frame.ProgramFolder = folder;
    // The shipped settings' access-code key, so that the clerk's code typed at the save is checked as at a workstation.
    auto user = std::make_shared<Quorix_User::clsCurrentuser>(ShippedLoginSettings());
    user->UseConnection(conn);
    app.session.connection = &conn;
    app.session.CurrentUser = user;
    app.session.StationCode = QStringLiteral("ER");
    LoadHospitalSettings();
    LoadDischargeOrderSettings();
    session::CreateFamilyComponents();
    session::SetUpCodeSearch();
    session::ConnectFamilyComponents([user] { return user->ConnectionString(); });

    clerk_ = std::make_unique<ui::Script>([this](const QString& failure) {
        ++unscripted_;
        Err() << "unscripted: " << failure << Qt::endl;
    });
}

RegistrationWindowSave::~RegistrationWindowSave()
{
    frmRegister::Unload();
    clerk_.reset();
    session::ResetProgramState();
}

void RegistrationWindowSave::Type(int n)
{
    frmRegister::Unload();
    frmRegister& w = frmRegister::Instance();
    w.Form_Load();
    w.show();
    QApplication::processEvents();
    w.EnableEntryArea(true);
    w.SearchOnEnter = false;

    w.txtName[0]->setText(QStringLiteral("BENCH"));
    w.txtName[1]->setText(QStringLiteral("WINDOW %1 %2").arg(run_).arg(n));
    w.txtName[2]->setText(QStringLiteral("CRUZ"));
    w.optSex[1]->setChecked(true);
    w.mskBirthDate->setText(QStringLiteral("05/17/1990").replace(u'/', w.BirthDateSeparator()));
    w.txtBirth->setText(QStringLiteral("36"));
    const std::initializer_list<std::pair<QLineEdit*, const char*>> entries = {
        {w.txtCivil, "1"},        {w.txtNationality, "FIL"},     {w.txtReligion, "RC"},    {w.txtService[0], "IM"}, {w.txtDoctor[0], "D001"}, {w.txtChiefID[0], "CC03"},
        {w.txtOccupation, "CLERK"}, {w.txtMother, "LUZ SANTOS"}, {w.txtBarangay, "KAMPUTHAW"},
        {w.txtEmergencyName, "JOSE CRUZ"}, {w.txtEmergencyAddress, "MANILA"}, {w.txtEmergencyTelNo, "2535678"},
        {w.txtTown, "1000"},      {w.txtBirthPlace, "MANILA"},     {w.txtTelNo, "555-0101"}, {w.txtStreet, "12 P. DEL ROSARIO"},
        {w.txtWeight, "55"},      {w.txtHeight, "160"},          {w.txtBP[0], "120"},       {w.txtBP[1], "80"},
        {w.txtTemperature, "37.5"}, {w.txtPulse, "80"},          {w.txtRespiratory, "18"}};
    for (const auto& [box, text] : entries)
        box->setText(QString::fromLatin1(text));
    // What the look-ups of those codes show beside them.
    w.lblCivil->setText(QStringLiteral("SINGLE"));
    w.lblNationality->setText(QStringLiteral("FILIPINO"));
    w.lblReligion->setText(QStringLiteral("ROMAN CATHOLIC"));
    w.lblTown->setText(QStringLiteral("MANILA, METRO MANILA"));
    w.lblServiceDesc[0]->setText(QStringLiteral("INTERNAL MEDICINE"));
    w.txtDoctor[5]->setText(QStringLiteral("CRUZ, JUAN"));
    w.lblChiefID[0]->setText(QStringLiteral(" FEVER"));
    w.txtChief->setPlainText(QStringLiteral("ABDOMINAL PAIN"));
    w.optHowADM[3]->setChecked(true);
    w.optBrought[3]->setChecked(true);
    w.optAccountType[1]->setChecked(true);
    w.optClass[0]->setChecked(true);
    for (QComboBox* list : {w.cboClass, w.cboType})
        if (list->count() > 0)
            list->setCurrentIndex(0);
    w.mshflexDependents->setRowCount(2);
    w.mshflexDependents->setItem(1, 1, new QTableWidgetItem(QStringLiteral("CHILD")));
    w.mshflexDependents->setItem(1, 2, new QTableWidgetItem(QStringLiteral("02/03/2015")));
    // What was typed is on the screen before the click, as the event loop paints it while the clerk types:
    // the save does not pay for the typing's paints.
    QApplication::processEvents();
}

bool RegistrationWindowSave::Save()
{
    const int unscriptedBefore = unscripted_;
    const qsizetype boxesBefore = clerk_->Boxes().size();
    // The clerk types the access code again: the validation is answered with the clerk's code at once. The
    // signing is timed apart: the server checks the code by its deliberately slow key derivation.
    signNs_ = 0;
    clerk_->OnModal(QStringLiteral("frmTransaction_UserValidation"), [this](QDialog& dialog) {
        QElapsedTimer sign;
        sign.start();
        auto& validation = static_cast<frmTransaction_UserValidation&>(dialog);
        validation.txtUserID->setText(kClerk);
        validation.txtAccessCode->setText(kClerkAccessCode);
        validation.cmdOK_Click();
        signNs_ += sign.nsecsElapsed();
    });
    clerk_->Answer(ui::Button::Ok);  // "Saved Successfully"
    frmRegister::Instance().cmdSave_Click();
    const QList<ui::BoxRecord>& boxes = clerk_->Boxes();
    const bool saved = unscripted_ == unscriptedBefore && boxes.size() == boxesBefore + 1 &&
                       boxes.back().title == QLatin1String("Saved Successfully");
    if (!saved)
        for (qsizetype i = boxesBefore; i < boxes.size(); ++i)
            Err() << "box: " << boxes[i].title << ": " << boxes[i].text << Qt::endl;
    return saved && clerk_->PendingAnswers() == 0 && clerk_->PendingModals().isEmpty();
}

}  // namespace bench

namespace bench {

namespace {

enum FloorStatement {
    kDuplicate, kClock, kCivilStatus, kNationality, kReligion, kZipCode, kService, kDoctor, kChiefComplaint,
    kDrawCounter, kHospNumTaken, kTown, kInsertMaster, kPatientType, kInsertVisit, kInsertHistory, kInsertERMaster,
    kInsertMaster2, kOtherInfo, kPhilhealth, kDeleteDependents, kInsertDependent, kNewerColumns, kExtraMaster2, kExtraMaster,
    kExtraVisit, kExtraEmergencyLevel, kExtraMedications, kExtraVitals, kExtraPwd, kFee, kMoveSlip, kReadSlip, kSlipUsed,
    kInsertCharge, kStationLog, kSigner
};

// In the order of FloorStatement.
constexpr const char* kFloorStatements[] = {
    "SELECT TOP 1 1 FROM PATIENT_DATA..tbMaster WHERE LastName = ? AND FirstName = ? AND MiddleName = ? "
    "AND CONVERT(DATE, BirthDate) = CONVERT(DATE, ?)",
    "select GETDATE() AS Tdate",
    "SELECT TOP 1 1 FROM BUILD_FILE..tbCoCivilStatus WHERE CivilStatusID = ?",
    "SELECT TOP 1 1 FROM BUILD_FILE..tbCoNationality WHERE NationalityID = ?",
    "SELECT TOP 1 1 FROM BUILD_FILE..tbCoReligion WHERE ReligionID = ?",
    "SELECT TOP 1 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = ?",
    "SELECT TOP 1 1 FROM BUILD_FILE..tbcoservice WHERE ServiceID = ?",
    "SELECT TOP 1 1 FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?",
    "SELECT TOP 1 1 FROM BUILD_FILE..tbcoChiefComplaint WHERE ChiefComplaintID = ?",
    "UPDATE PATIENT_DATA..tbERCounter SET LastNumber = LastNumber + 1 WHERE CounterName = ? RETURNING LastNumber",
    "SELECT 1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?",
    "SELECT Town, Province FROM BUILD_FILE..tbCoAddress WHERE ZipCode = ?",
    "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, "
    "BloodType, Occupation, TelNum, CivilStatusID, NationalityID, HouseStreet, Barangay, Town, Province, ZipCode, "
    "AccountNum, ContactName, ContactAddress, ContactTelNum, ContactRelationship, EmployerName, EmployerAddress, "
    "EmployerTelNum, FatherName, FatherAddress, FatherTelNum, MotherName, MotherAddress, MotherTelNum, SpouseName, "
    "SpouseAddress, SpouseTelNum) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    "SELECT AdmissiontypeID FROM BUILD_FILE..tbCoAdmissionType WHERE AdmissionType = ?",
    "INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, OPDStatus, OPDType, HospPlan, "
    "ServiceID1, ServiceID2, ServiceID3, ServiceID4, ServiceID5, DoctorID1, DoctorID2, DoctorID3, DoctorID4, DoctorID5, "
    "PatientType, AdmType, Tesnova, ISHouseCase, LOANum, ReferredBy, RecordStatus) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')",
    "INSERT INTO PATIENT_DATA..tbOutPatientHistory (IDNum, HospNum, BloodPressure, Temperature, Weight, ChiefComplaints, "
    "HowAdm, BroughtBy, ChiefComplaintID1, ChiefComplaintID2, ChiefComplaintID3, PulseRate, RespiratoryRate, Height, "
    "SepsisRR, SepsisPR, SepsisTemp, SepsisSBP, SepsisDBP, IsSepticShock) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    "INSERT INTO PATIENT_DATA..tbERMaster (IDNum, HospNum, ERNum, PatientClassification) VALUES (?, ?, ?, ?)",
    "INSERT INTO PATIENT_DATA..tbMaster2 (HospNum) VALUES (?)",
    "UPDATE PATIENT_DATA..tbMaster SET CellNum = ?, Email = ?, Position = ?, EmploymentType = ?, EmploymentLocation = ?, "
    "EmployerFax = ?, EmployerEmail = ?, SpouseEMPName = ?, SpouseEMPAddress = ?, SpouseEMPTelNum = ?, SpouseEMPFax = ?, "
    "SpouseEmail = ?, Insurance = ?, Household = ? WHERE HospNum = ?",
    "UPDATE PATIENT_DATA..tbMaster2 SET Philhealth = ? WHERE HospNum = ?",
    "DELETE FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ?",
    "INSERT INTO PATIENT_DATA..tbMasterDependent (SeqNum, DependentName, BirthDate) VALUES (?, ?, ?)",
    "SELECT COL_LENGTH(?, ?), COL_LENGTH(?, ?)",
    "UPDATE PATIENT_DATA..tbMaster2 SET PHICNum = ?, ReligionID = ? WHERE HospNum = ?",
    "UPDATE PATIENT_DATA..tbMaster SET Educational = ?, Own_PHICMemberNumber = ?, Title = ?, NameSuffix = ? WHERE HospNum = ?",
    "UPDATE PATIENT_DATA..tbOutPatient SET MedicareType = ?, Used_PHICMemberNumber = ? WHERE IDNum = ?",
    "UPDATE PATIENT_DATA..tbERMaster SET EmergencyLevel = ? WHERE IDNum = ?",
    "UPDATE PATIENT_DATA..tbOutPatientHistory SET ERRegMedications = ? WHERE IDNum = ?",
    "UPDATE PATIENT_DATA..tbOutPatientHistory SET OxygenSaturation = ?, Waist = ? WHERE IDNum = ?",
    "UPDATE PATIENT_DATA..tbMaster SET PWDID = ? WHERE HospNum = ?",
    "SELECT RateA AS Rate FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = ? AND OtherRevenueID = ?",
    "UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = ChargeSlip + 1",
    "SELECT ChargeSlip - 1 AS Drawn FROM PATIENT_DATA..tbERChargeSlip",
    "SELECT RefNum FROM BILLING..tbBillDailyBill WHERE RefNum = ? UNION ALL SELECT RefNum FROM BILLING..tbBillOPDailyOut "
    "WHERE RefNum = ? UNION ALL SELECT RefNum FROM INVENTORY..tbInvStockcard WHERE RefNum = ?",
    "INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, "
    "Description, PackageID, DoctorID, MarkUp, HospNum, PatientType, RoomID, StationID, ARCode) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    "INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
    "VALUES (?, GETDATE(), ?, ?, Host_Name(), ?)",
    "SELECT AccessCodeHash, LastName, FirstName, MiddleName FROM PASSWORD..tbPasswordMain WHERE EmployeeID = ? AND OriginalDepartment = ?",
};

}  // namespace

RegistrationWindowFloor::RegistrationWindowFloor(const QString& path)
    : run_(QString::number(QDateTime::currentMSecsSinceEpoch(), 36).toUpper()),
      writer_(path, kFloorStatements),
      enciphered_(components::EncipheredAccessCode(ShippedLoginSettings().accessCode, kClerkAccessCode))
{
}

double RegistrationWindowFloor::TakeSignMilliseconds()
{
    return double(std::exchange(signNs_, 0)) / 1e6;
}

qint64 RegistrationWindowFloor::Draw(const char* counter)
{
    return qint64(writer_.Single(kDrawCounter, {counter}));
}

void RegistrationWindowFloor::Save(int n)
{
    const Utf8 firstName = QStringLiteral("FLOOR %1 %2").arg(run_).arg(n);
    const char* const birthDate = "1990-05-17 00:00:00";
    const char* const registered = "2026-12-14 09:00:00";
    const char* const none = "";
    RawWriter& w = writer_;

    // The guards and the validation, before the transaction.
    w.All(kDuplicate, {"BENCH", firstName, "CRUZ", birthDate});
    w.All(kClock, {});
    for (const auto& [check, code] : std::initializer_list<std::pair<FloorStatement, const char*>>{
             {kCivilStatus, "1"}, {kNationality, "FIL"}, {kReligion, "RC"}, {kZipCode, "1000"}, {kService, "IM"},
             {kDoctor, "D001"}, {kChiefComplaint, "CC03"}})
        w.All(check, {code});

    // The clerk's signing, as the server checks it: her row read, her access code's key derived and compared.
    // Timed apart, as the window's is: neither side counts the derivation, and both go on from where it
    // leaves the processor.
    QElapsedTimer sign;
    sign.start();
    const Utf8 department = modGlobals::ERDepartmentCode;
    if (!server::AccessCodeMatches(enciphered_, QString::fromUtf8(w.Text(kSigner, {"ERNURSE", department}))))
        qFatal("the floor's clerk was refused");
    signNs_ += sign.nsecsElapsed();

    w.Exec("BEGIN IMMEDIATE");
    // Looked for again inside the transaction, as any save of a new person must: two clerks may register one
    // walk-in at once.
    w.All(kDuplicate, {"BENCH", firstName, "CRUZ", birthDate});
    QString drawn = QString::number(Draw("HOSPNUM"));
    while (w.All(kHospNumTaken, {drawn}) > 0)
        drawn = QString::number(Draw("HOSPNUM"));
    const Utf8 hospNum = drawn;
    w.All(kTown, {"1000"});
    w.Run(kInsertMaster, {hospNum, "BENCH", firstName, "CRUZ", "F", birthDate, "MANILA", nullptr, "CLERK", "555-0101", "1", "FIL",
                          "12 P. DEL ROSARIO", "KAMPUTHAW", "MANILA", "METRO MANILA", "1000", hospNum, "JOSE CRUZ", "MANILA", "2535678",
                          none, none, none, none, none, none, none, "LUZ SANTOS", none, none, none, none, none});
    const Utf8 idNum = QString::number(Draw("IDNUM")) + QStringLiteral("B");
    const Utf8 erNum = QString::number(Draw("ERNUM"));
    w.All(kClock, {});
    w.All(kPatientType, {nullptr});
    w.Run(kInsertVisit, {idNum, hospNum, registered, hospNum, "E", "N", "P", "IM", none, none, none, none, "D001", none, none, none,
                         none, none, none, 0, 0, none, none});
    w.Run(kInsertHistory, {idNum, hospNum, "120/80", "37.5", "55", "ABDOMINAL PAIN", "D", "4", "CC03", none, none, "80", "18", "160",
                           "0", "0", "0", "0", "0", "0"});
    w.Run(kInsertERMaster, {idNum, hospNum, erNum, "W"});
    // The person's further row, made with a new person: the PhilHealth answer and the religion go into it.
    w.Run(kInsertMaster2, {hospNum});
    w.Run(kOtherInfo, {none, none, none, "0", none, none, none, none, none, none, none, none, none, none, hospNum});
    w.Run(kPhilhealth, {nullptr, hospNum});
    w.Run(kDeleteDependents, {hospNum});
    w.Run(kInsertDependent, {hospNum, "CHILD", "2015-02-03 00:00:00"});
    w.All(kNewerColumns, {"PATIENT_DATA..tbERMaster", "EmergencyLevel", "PATIENT_DATA..tbOutPatientHistory", "ERRegMedications"});
    w.Run(kExtraMaster2, {none, "RC", hospNum});
    w.Run(kExtraMaster, {none, none, none, none, hospNum});
    w.Run(kExtraVisit, {none, none, idNum});
    w.Run(kExtraEmergencyLevel, {nullptr, idNum});
    w.Run(kExtraMedications, {none, idNum});
    w.Run(kExtraVitals, {none, none, idNum});
    w.Run(kExtraPwd, {none, hospNum});
    const double price = w.Single(kFee, {"ER", "5914"});
    w.Run(kMoveSlip, {});
    const Utf8 slip = QStringLiteral("C%1T").arg(qint64(w.Single(kReadSlip, {})));
    w.All(kSlipUsed, {slip, slip, slip});
    w.Run(kInsertCharge, {idNum, slip, "ER", "5914", 1, price, registered, "ERNURSE", "EMERGENCY ROOM FEE", nullptr, none, 0, hospNum, "O",
                          "ER/OPD", "ER", none});
    w.Exec("COMMIT");

    // The station log's row, written once the registration is committed, in a write of its own.
    w.Run(kStationLog, {idNum, "Save Registration Info", "ERNURSE", "ER"});
}

}  // namespace bench
