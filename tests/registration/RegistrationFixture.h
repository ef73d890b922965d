#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "platform/ui/CaptionColour.h"
#include "registration/data/CodeLookup.h"
#include "registration/RegistrationGlobals.h"
#include "registration/window/frmRegister.h"
#include "session/settings/HospitalSettings.h"
#include "session/core/ProgramState.h"
#include "tests/support/Builders.h"
#include "tests/support/ErTest.h"

// The catalogue rows of the codes a complete registration refers to (civil status, nationality, religion,
// town, service, chief complaint).
inline void AddRegistrationCodes(db::Connection& conn)
{
    build::InsertRow(conn, QStringLiteral("BUILD_FILE..tbCoCivilStatus"), {{"CivilStatusID", "S"}, {"CivilStatus", "SINGLE"}});
    build::InsertRow(conn, QStringLiteral("BUILD_FILE..tbCoNationality"), {{"NationalityID", "FIL"}, {"Nationality", "FILIPINO"}});
    build::InsertRow(conn, QStringLiteral("BUILD_FILE..tbCoReligion"), {{"ReligionID", "RC"}, {"Religion", "ROMAN CATHOLIC"}});
    build::InsertRow(conn, QStringLiteral("BUILD_FILE..tbCoAddress"), {{"ZipCode", "6000"}, {"Town", "CEBU CITY"}, {"Province", "CEBU"}});
    build::InsertRow(conn, QStringLiteral("BUILD_FILE..tbCoService"), {{"ServiceID", "IM"}, {"Service", "INTERNAL MEDICINE"}});
    build::InsertRow(conn, QStringLiteral("BUILD_FILE..tbCoChiefComplaint"), {{"ChiefComplaintID", "CC01"}, {"ChiefComplaint", "FEVER"}});
}

// Every entry that any site or switch may require, filled in as a clerk would.
inline void FillCompleteRegistration(frmRegister& w)
{
    w.txtName[0]->setText(QStringLiteral("REYES"));
    w.txtName[1]->setText(QStringLiteral("ANA"));
    w.optSex[1]->setChecked(true);
    w.mskBirthDate->setText(QStringLiteral("05/20/1990").replace(u'/', w.BirthDateSeparator()));
    w.txtBirth->setText(QStringLiteral("36"));
    using Entry = std::pair<QLineEdit*, const char*>;
    const std::initializer_list<Entry> entries = {
        {w.txtCivil, "S"}, {w.txtNationality, "FIL"}, {w.txtReligion, "RC"}, {w.txtTown, "6000"},
        {w.txtBirthPlace, "CEBU"}, {w.txtMobile, "09171234567"}, {w.txtTelNo, "2531234"},
        {w.txtOccupation, "CLERK"}, {w.txtEducAttainment, "COLLEGE"}, {w.txtEmergencyName, "JOSE REYES"},
        {w.txtEmergencyAddress, "CEBU CITY"}, {w.txtEmergencyTelNo, "2535678"}, {w.txtMother, "LUZ SANTOS"},
        {w.txtStreet, "12 P. DEL ROSARIO"}, {w.txtBarangay, "KAMPUTHAW"}, {w.txtService[0], "IM"},
        {w.txtDoctor[0], "D001"}, {w.txtChiefID[0], "CC01"}, {w.txtWeight, "55"}, {w.txtHeight, "160"},
        {w.txtBP[0], "120"}, {w.txtBP[1], "80"}, {w.txtTemperature, "37"}, {w.txtPulse, "80"},
        {w.txtRespiratory, "18"}, {w.txtAdmissionType[0], "ER"}, {w.txtAdmDiagnosis, "PNEUMONIA"},
        {w.txtWorkingDiagnosis, "FEVER, UNDETERMINED"}};
    for (const auto& [box, text] : entries)
        box->setText(QString::fromLatin1(text));
    // What the look-ups of those codes show beside them.
    w.lblCivil->setText(QStringLiteral("SINGLE"));
    w.lblNationality->setText(QStringLiteral("FILIPINO"));
    w.lblReligion->setText(QStringLiteral("ROMAN CATHOLIC"));
    w.lblTown->setText(QStringLiteral("CEBU CITY, CEBU"));
    w.lblServiceDesc[0]->setText(QStringLiteral("INTERNAL MEDICINE"));
    w.txtDoctor[5]->setText(QStringLiteral("DOCTOR, D001"));
    w.lblChiefID[0]->setText(QStringLiteral(" FEVER"));
    w.optBrought[0]->setChecked(true);
    w.optHowADM[0]->setChecked(true);
    w.optAccountType[1]->setChecked(true);
    w.optClass[3]->setChecked(true);
    for (QComboBox* list : {w.cboClass, w.cboType}) {
        if (list->count() == 0)
            list->addItem(QStringLiteral("REGULAR"));
        list->setCurrentIndex(0);
    }
    for (QRadioButton* no : {w.optPhilhealth[1], w.optHMO[1], w.optSCcard[1], w.optPWD[1], w.optAddMedLegal[1],
                             w.optVehicular[1]})
        no->setChecked(true);
}

// The registration window on a fresh hospital: the site and the settings rows a test names, the window
// made and set up as an opening does, and helpers that type into it as a clerk would.
class RegistrationTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        SetSite(QStringLiteral("DEMO"));
    }

    // The hospital settings row with that client name (the site code) and further columns.
    void SetSite(const QString& site, QVariantMap hospital = {})
    {
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        hospital.insert(QStringLiteral("ClientName"), site);
        InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), hospital);
    }
    void SetStationSettings(const QVariantMap& station)
    {
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNursing_Settings"));
        if (!station.isEmpty())
            InsertRow(QStringLiteral("STATION..tbNursing_Settings"), station);
    }

    // A fresh window, set up for the site, shown (offscreen) and active, as an opening leaves it.
    frmRegister& Open()
    {
        frmRegister::Unload();
        frmRegister& window = frmRegister::Instance();
        window.Form_Load();
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        return window;
    }
    // Opened with the entry area open, as after the patient search took a new patient.
    frmRegister& OpenForEntry()
    {
        frmRegister& window = Open();
        window.EnableEntryArea(true);
        window.SearchOnEnter = false;
        return window;
    }

    static void Type(QWidget& box, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&box, &press);
        }
    }
    static void Press(QWidget& box, int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&box, &press);
    }
    static void PressEnter(QWidget& box) { Press(box, Qt::Key_Return, QStringLiteral("\r")); }
    static void PressBackspace(QWidget& box) { Press(box, Qt::Key_Backspace, QStringLiteral("\b")); }
    // Focus in the box, then Enter there, as a clerk presses it.
    static void EnterIn(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.setText(text);
        PressEnter(box);
    }

    // What the clerk sees of a named control.
    static bool Shown(frmRegister& window, const QString& name) { return window.ControlShown(name); }
    static QString Caption(frmRegister& window, const QString& name) { return window.ControlCaption(name); }
    static ui::CaptionColour Colour(frmRegister& window, const QString& name)
    {
        return ui::CaptionColourOf(*static_cast<QWidget*>(window.Control(name)));
    }
    // The clerk answers the next n message boxes with OK.
    void AnswerOk(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            Ui().Answer(ui::Button::Ok);
    }
    static QStringList BoxTitles(const QList<ui::BoxRecord>& boxes)
    {
        QStringList texts;
        for (const ui::BoxRecord& box : boxes)
            texts << box.text;
        return texts;
    }

    // The codes, the doctor and the companies that a complete registration refers to.
    void AddRegistrationCatalogues()
    {
        AddRegistrationCodes(Db());
        build::AddDoctor(Db(), {.DoctorID = "D001"});
        build::AddCompany(Db(), {.AccountNum = "PHC01", .Company = "PACIFIC HEALTH CARE", .Class = "C"});
        build::AddCompany(Db(), {.AccountNum = "EMP01", .Company = "HOSPITAL EMPLOYEES", .Class = "S"});
    }
    static void FillComplete(frmRegister& w) { FillCompleteRegistration(w); }
};
