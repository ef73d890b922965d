#include "bench/RegistrationWindowSave.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextStream>

#include "components/login/CurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Script.h"
#include "registration/window/frmRegister.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

namespace bench {

namespace {

const QString kClerk = QStringLiteral("ERNURSE");  // the demo hospital's nurse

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
    auto user = std::make_shared<Quorix_User::clsCurrentuser>(Quorix_User::LoginSettings{});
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
    // The clerk types the access code again: the validation is answered with the clerk's code at once.
    clerk_->OnModal(QStringLiteral("frmTransaction_UserValidation"), [](QDialog& dialog) {
        session::App().dialogs.ValidatedEmployeeCode = kClerk;
        dialog.close();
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
