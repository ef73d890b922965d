// The registration window's life cycle, its clearing routine, the toolbar, Ignore and activation.
#include "registration/window/frmRegister.h"
#include "components/personfinder/PersonFinder.h"
#include "session/lookups/OwnRecords.h"

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <functional>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolBar>

#include "platform/ui/MsgBox.h"
#include "platform/ui/OptionButtons.h"
#include "platform/ui/WindowHelpers.h"
#include "registration/data/RegistrationData.h"
#include "registration/RegistrationGlobals.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/StationLog.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"
#include "platform/ui/FormConstants.h"

namespace {

using ui::kTwipsPerPixel;
constexpr int kLoadedMasterValues = 13;

using ui::Unchoose;

template <class Button, std::size_t N>
void UnchooseAll(Button* (&options)[N])
{
    for (Button* option : options)
        Unchoose(*option);
}

}  // namespace

frmRegister::frmRegister()
{
    BuildWindow();
    ConnectHandlers();
    ConnectOptionHandlers();
    InstallKeyHandlers();
    RememberDesign();
    for (int i = 0; i < kLoadedMasterValues; ++i)
        LoadedMasterValues.append(QString());
}

frmRegister::~frmRegister() = default;

frmRegister& frmRegister::Instance()
{
    return session::FormInstance<frmRegister>::Get();
}

bool frmRegister::Loaded()
{
    return session::FormInstance<frmRegister>::Loaded();
}

void frmRegister::Unload()
{
    session::FormInstance<frmRegister>::Unload();
}

PersonFinder::clsPatientSearch& frmRegister::PatientSearch()
{
    if (!patientSearch_)
        patientSearch_ = session::NewPatientSearch();
    return *patientSearch_;
}

void frmRegister::ForgetPerson()
{
    // A new patient typed next is saved through an empty record: nothing of the earlier person's master
    // record (his blood type, his town for an empty zip code) goes with him.
    formerSearch_ = std::move(patientSearch_);
    FromOPD = false;
    OPDHospNum.clear();
    OPDIdNum.clear();
}

void frmRegister::UnloadLater()
{
    session::FormInstance<frmRegister>::UnloadLater();
}

QObject* frmRegister::Control(const QString& name) const
{
    if (name.startsWith(QLatin1String("Toolbar1.")))
        return Toolbar1->findChild<QAction*>(name);
    // The names are the design's and never change; a control deleted since they were taken leaves an
    // empty place, and they are taken again.
    auto it = controlsByName_.constFind(name);
    if ((it != controlsByName_.constEnd() && !it.value()) || controlsByName_.isEmpty()) {
        NameControls();
        it = controlsByName_.constFind(name);
    }
    if (it != controlsByName_.constEnd())
        return it.value();
    // A control made after the names were taken.
    QObject* found = findChild<QObject*>(name);
    if (found)
        controlsByName_.insert(name, found);
    return found;
}

void frmRegister::NameControls() const
{
    // The order findChild searches in: an object's own children first, then each child's tree in turn; the
    // first of a name is the one a search by that name finds.
    controlsByName_.clear();
    textBoxes_.clear();
    const std::function<void(const QObject&)> take = [&](const QObject& parent) {
        for (QObject* child : parent.children()) {
            const QString name = child->objectName();
            if (name.isEmpty())
                continue;
            if (!controlsByName_.contains(name))
                controlsByName_.insert(name, child);
            if (modGlobals::IsTextBox(*child))
                textBoxes_.append(static_cast<QWidget*>(child));
        }
        for (QObject* child : parent.children())
            take(*child);
    };
    take(*this);
}

void frmRegister::ReplaceQuotesInTextBoxes()
{
    // A box deleted since the names were taken leaves an empty place: they are taken again.
    if (controlsByName_.isEmpty() || std::any_of(textBoxes_.cbegin(), textBoxes_.cend(), [](const QPointer<QWidget>& box) { return !box; }))
        NameControls();
    for (QWidget* box : std::as_const(textBoxes_))
        modGlobals::ReplaceQuotesInTextBox(*box);
}

void frmRegister::Form_Initialize()
{
    const session::ProgramState& app = session::App();
    const bool brlo = app.site.SiteCode == QLatin1String("BRLO");
    const QDateTime now = app.session.ServerNow;

    // 1.
    ForgetPerson();
    InitDependentsGrid();
    Unread.Clear();
    LoadedVisit.reset();
    OPDIdNumToDischarge.clear();
    BlacklistApproval = {};
    tabRegistration->setCurrentIndex(0);
    // 2.
    for (QLineEdit* box : {txtMobile, txtEmail, txtTelNo, txtOccupation, txtHousehold, txtEducAttainment, txtReligion,
                           txtHMOInsurance, txtPHIC, txtPosition, txtEmployer, txtEmployerAddress, txtEmployerTelNo,
                           txtEmployerFax, txtEmployerEmail, txtSpousename, txtSpouseAddress, txtSpouseTelNo,
                           txtSpouseEmail, txtSpouseEmployer, txtSpouseEmployerAddress, txtSpouseEmployerTelNo,
                           txtSpouseEmployerFax, txtFather, txtFatherAddress, txtFatherTelNo, txtMother,
                           txtMotherAddress, txtMotherTelNo, txtEmergencyName, txtEmergencyAddress, txtEmergencyTelNo,
                           txtEmergencyReltoPx})
        box->clear();
    lblReligion->clear();
    for (QLineEdit* box : txtDoctor)
        box->clear();
    // 3.
    UnchooseAll(optEmployed);
    UnchooseAll(optLocation);
    UnchooseAll(optEmployeeType);
    UnchooseAll(optPhilhealth);
    UnchooseAll(optSenior);
    UnchooseAll(optHMO);
    UnchooseAll(optSCcard);
    // 4.
    optClass[2]->setEnabled(true);
    registration::Registration().PatientMasterLoaded = false;
    for (QLineEdit* box : txtName)
        box->clear();
    for (QString& value : LoadedMasterValues)
        value.clear();
    // 5.
    UnchooseAll(optSex);
    optSex[0]->setEnabled(true);
    optSex[1]->setEnabled(true);
    // 6. The birth date keeps the mask the set-up chose for this workstation.
    mskBirthDate->clear();
    for (QLineEdit* box : {txtBP[0], txtBP[1], txtTemperature, txtPulse, txtRespiratory, txtBirth, txtHospital[0],
                           txtHospital[2], txtHospital[3]})
        box->clear();
    // 7.
    dtpDateRegister[0]->setMaximumDate(now.date());
    dtpDateRegister[0]->setDate(now.date());
    dtpDateRegister[1]->setTime(now.time());
    // 8.
    optType[1]->setChecked(true);
    optType[0]->setEnabled(true);
    optType[1]->setEnabled(true);
    // 9.
    for (QLineEdit* box : {txtBirthPlace, txtBarangay, txtStreet, txtNationality, txtTown, txtCivil})
        box->clear();
    for (QLabel* label : {lblNationality, lblTown, lblCivil})
        label->clear();
    for (int i = 0; i < 5; ++i) {
        txtService[i]->clear();
        lblServiceDesc[i]->clear();
    }
    // 10.
    UnchooseAll(optAccountType);
    for (QLineEdit* box : {txtAccount, txtLOANum, txtApprovalNo, txtWeight, txtAdmissionType[0], txtAdmissionType[1]})
        box->clear();
    lblAccount->clear();
    chkHouseCase->setChecked(false);
    chkTesnova->setChecked(false);
    // 11. At site BRLO a chosen "Self" and "Ambulatory" stay.
    for (int i = 0; i < 6; ++i) {
        if (!(brlo && i == 0))
            Unchoose(*optBrought[i]);
    }
    for (int i = 0; i < 4; ++i) {
        if (!(brlo && i == 0))
            Unchoose(*optHowADM[i]);
    }
    // 12. All five chief complaints, so that a new registration starts with none.
    for (QLineEdit* box : txtName) {
        box->setEnabled(true);
        box->setReadOnly(false);
    }
    txtChief->clear();
    for (int i = 0; i < 5; ++i) {
        txtChiefID[i]->clear();
        lblChiefID[i]->clear();
    }
    for (QLineEdit* box : {txtOxygenSat, txtWaist, txtHeight})
        box->clear();
    // 13. The member tab's entries only while it is shown.
    if (tabRegistration->isTabVisible(3)) {
        for (QLineEdit* box : txtTrauma)
            box->clear();
        Unchoose(*optMedicoLegalYes);
        Unchoose(*optMedicoLegalNo);
        for (QLineEdit* box : {dtpEmbarkment, dtpdisEmbarkment, txtVesselName, txtVesselCode, txtSeafarer,
                               txtManningAgency, txtBedNumber, txtActionSlipNo})
            box->clear();
        lblValidity->hide();
        UnchooseAll(optCondition);
        for (QCheckBox* box : {chkResponse[0], chkResponse[1], chkHemo, chkChemo, chkDOTS, chkOMP, chkDiabet,
                               chkCPClearance, chkHomeCare, chkRTherapy, chkRehab, chkPEME, chkRepat})
            box->setChecked(false);
        dtpExpiration->setDate(now.date());
    }
    // Entries the clearing leaves nowhere else: what an earlier registration typed must not carry over.
    for (QLineEdit* box : {txtTitle, txtSuffix, txtReferred, txtInformantName, txtInformantAddress, txtInformantContact,
                           txtInformantRelation, txtBroughtByName, txtBroughtByRelation, txtBroughtByTel,
                           txtBroughtByAddress, txtCareOffPHIC, txtMembership, txtSCcard})
        box->clear();
    lblMembership->clear();
    UnchooseAll(optCareOff);
    chkSamePatient->setChecked(false);
    chkSepsis->setChecked(false);
    cboClass->setCurrentIndex(-1);
    cboType->setCurrentIndex(-1);
    if (session::Switches().TimeSeenArrived()) {
        dtpDOA->setDate(now.date());
        dtpDateSeen->setDate(now.date());
        dtpTOA->setTime(now.time());
        dtpTimeSeen->setTime(now.time());
    }
    // 14.
    EnableEntryArea(false);
    SearchOnEnter = true;
    // 15.
    ui::SetChosen(*optClass[2], session::SiteSettings().ERPersonalAsCharge);
    if (brlo) {
        Unchoose(*optClass[3]);
        Unchoose(*optClass[4]);
    }
    // 16. The additional information, with its vehicular accident, urgency and medications.
    if (session::Switches().ShowAddlInfo()) {
        UnchooseAll(optAddMedLegal);
        UnchooseAll(optCase);
        UnchooseAll(optArrivalCondition);
        UnchooseAll(optPWD);
        UnchooseAll(optPWDCard);
        UnchooseAll(optVehicular);
        txtPWDCard->clear();
        txtLvlUrgency->clear();
        txtERRegMeds->clear();
    }
    // 17.
    if (session::Switches().ERRenalTag())
        chkRenal->setChecked(false);
    // 18.
    txtAdmDiagnosis->clear();
    txtWorkingDiagnosis->clear();
    ReferralHospitalCode.clear();
}

void frmRegister::EnableEntryArea(bool enabled)
{
    for (QWidget* area : {static_cast<QWidget*>(tabRegistration), static_cast<QWidget*>(fraSex),
                          static_cast<QWidget*>(fraBirth), static_cast<QWidget*>(fraHospital),
                          static_cast<QWidget*>(txtName[1]), static_cast<QWidget*>(txtName[2])})
        area->setEnabled(enabled);
}

void frmRegister::InitDependentsGrid()
{
    const QDate today = session::App().session.ServerNow.date();
    dtpBirthDependent->setMaximumDate(today);
    dtpBirthDependent->setDate(today);

    QTableWidget& grid = *mshflexDependents;
    grid.clear();
    grid.setColumnCount(3);
    grid.setRowCount(2);
    // Row 0 is the grid's header row; the data rows follow it.
    const char* headers[] = {"", "NAME", "BIRTH DATE"};
    for (int column = 0; column < 3; ++column) {
        auto* item = new QTableWidgetItem(QString::fromLatin1(headers[column]));
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setBackground(palette().button());
        item->setFlags(Qt::ItemIsEnabled);
        grid.setItem(0, column, item);
    }
    const int widths[] = {0, 8000, 2000};
    for (int column = 0; column < 3; ++column) {
        grid.setColumnHidden(column, widths[column] == 0);
        grid.setColumnWidth(column, widths[column] / kTwipsPerPixel);
    }
}

void frmRegister::Toolbar1_ButtonClick(const QString& key)
{
    static const QHash<QString, QString> logText = {
        {QStringLiteral("Registered"), QStringLiteral("Clicked Registered;")},
        {QStringLiteral("Search"), QStringLiteral("Clicked Search;")},
        {QStringLiteral("Save"), QStringLiteral("Clicked Save;")},
        {QStringLiteral("Ignore"), QStringLiteral("Clicked Ignore;")},
        {QStringLiteral("ManualEntry"), QStringLiteral("Clicked Manual Entry;")},
    };
    if (!logText.contains(key))
        return;
    // A log line that cannot be written is reported; the command goes on.
    const auto writeLog = [&] { modGlobals::Trap([&] { modGlobals::WriteERLogFile(logText.value(key)); }); };

    if (key == QLatin1String("ManualEntry")) {
        if (!IsHospitalNumberFree(txtHospital[0]->text())) {
            ui::MsgBox(ui::Icon::Critical, ui::Buttons::OkOnly, QStringLiteral("Error"),
                       QStringLiteral("Not Allowed! Cannot Edit Hospital Number."));
            return;
        }
        writeLog();
        EnterManualHospitalNumber();
        return;
    }
    writeLog();
    if (key == QLatin1String("Registered")) {
        cmdRegistered_Click();
    } else if (key == QLatin1String("Search")) {
        cmdSearch_Click();
    } else if (key == QLatin1String("Save")) {
        cmdSave_Click();
    } else {
        cmdIgnore_Click();
        txtName[0]->setFocus();
        SearchOnEnter = true;
    }
}

bool frmRegister::cmdIgnore_Click()
{
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Unsaved data will be lost. Are you sure to ignore changes?")) != ui::Button::Yes)
        return false;
    Form_Initialize();
    modGlobals::Trap([this] { Form_Load(); });
    return true;
}

void frmRegister::cmdClose_Click()
{
    frAccredited->hide();
}

void frmRegister::Form_Activate()
{
    SearchOnEnter = true;
}

void frmRegister::Form_Unload()
{
    StopRFIDReader();
}

void frmRegister::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // A message box or dialog of this window closing gives the activation back: that is no new activation.
    if (isActiveWindow()) {
        if (!returningFromOwnWindow_)
            Form_Activate();
        returningFromOwnWindow_ = false;
    } else {
        QWidget* active = QApplication::activeWindow();
        returningFromOwnWindow_ = active && isAncestorOf(active);
    }
}

void frmRegister::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QDialog::closeEvent(event);
}

void frmRegister::keyPressEvent(QKeyEvent* event)
{
    // Esc must not close the window and lose what was typed; it is closed through its title bar.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
