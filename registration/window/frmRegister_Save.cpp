// The registration save: the guards, the user's access code again, the one transaction that writes the
// whole registration, and what follows its commit (the log, the numbers, the data sheet, the CF4 entry,
// the windows that would show stale data, the Patient List).
#include <array>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "components/login/CurrentUser.h"
#include "components/personfinder/PersonFinder.h"
#include "patients/list/frmSearch.h"
#include "platform/ui/CheckBoxValue.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "registration/rules/DateRules.h"
#include "registration/RegistrationGlobals.h"
#include "registration/data/RegistrationSave.h"
#include "registration/data/RegistrationSaveData.h"
#include "registration/dialogs/frmRegConfirm.h"
#include "registration/rules/SitePanelRule.h"
#include "registration/window/frmRegister.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/lookups/PatientLookups.h"
#include "session/reports/Reports.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/StationLog.h"
#include "session/shared/VisitWindows.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"
#include "platform/ui/CodeFollowsName.h"

namespace {

void Tell(const QString& text)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
}

// The code of the chosen option of a group, by position; the empty text when none is chosen.
template <std::size_t N>
QString ChosenCode(QRadioButton* const (&options)[N], const std::array<const char*, N>& codes)
{
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return QString::fromLatin1(codes[i]);
    return QString();
}

QString CheckValue(const QCheckBox& box)
{
    return QString::number(ui::CheckBoxValue(box));
}

}  // namespace

void frmRegister::AutoDischargeOPD(const QString& opdIdNum, const QString& employeeCode)
{
    registration::data::AutoDischargeOPD(session::Db(), opdIdNum);
    modGlobals::WriteStationLog(opdIdNum, QStringLiteral("Auto discharge OPD upon ER Registration"), employeeCode,
                                QStringLiteral("ER"));
}

bool frmRegister::PassSaveGuards()
{
    if (Unread.Refuses({kRegistrationPart}))
        return false;
    if (!ui::CodesLookedUp(*this))
        return false;
    const session::clsParameters& switches = session::Switches();
    if (!FromOPD && !txtHospital[2]->text().isEmpty() && session::SiteSettings().DisableERRegistrationIfOPD &&
        !modGlobals::ERMasterExists(PatientIdNum, PatientHospNum)) {
        Tell(QStringLiteral("Can't edit patient's information. The patient was not registered using the ER module."));
        return false;
    }
    if (txtHospital[0]->text().isEmpty() && DuplicatePatientExists()) {
        Tell(registration::kSameNameAndBirthDate);
        return false;
    }
    if (switches.AllowNoHtandWt()) {
        const auto missing = [](const QLineEdit* box) {
            const QString text = box->text().trimmed();
            return text.isEmpty() || text == QLatin1String("0");
        };
        if (missing(txtHeight) || missing(txtWeight)) {
            Tell(QStringLiteral("Please enter valid HEIGHT & WEIGHT of patient.\n\nValue cannot be ZERO!"));
            return false;
        }
    }
    if (!ValidateRegistration())
        return false;
    if (switches.AddlRegConfirm() && txtHospital[2]->text().trimmed().isEmpty()) {
        frmRegConfirm confirm;
        confirm.lblName->setText(txtName[0]->text() + QStringLiteral(", ") + txtName[1]->text() + QLatin1Char(' ') +
                                 txtName[2]->text());
        ui::RunModal(confirm);
        if (!registration::Registration().RegistrationConfirmed)
            return false;
    }
    ReplaceQuotesInTextBoxes();
    if (txtTemperature->text().trimmed() == QLatin1String("."))
        txtTemperature->clear();
    if (switches.ERAllowEnterManualHospnum() && registration::Registration().strRegType == QLatin1String("M") &&
        txtHospital[0]->text().isEmpty()) {
        Tell(QStringLiteral("Please Enter the patient's hospital number assigned by Medical Records Department.\n\n"
                            "Click MANUAL HOSPNUM ENTRY button above."));
        return false;
    }
    if (switches.ERRequireTypeofAdmission() && txtAdmissionType[1]->text().isEmpty()) {
        Tell(QStringLiteral("Type of Admission is Required!."));
        return false;
    }
    if (switches.ERRequireUrgentCareEntry()) {
        if (!optCase[0]->isChecked() && !optCase[1]->isChecked()) {
            Tell(QStringLiteral("Please select case type."));
            tabRegistration->setCurrentIndex(4);
            return false;
        }
        if (txtLvlUrgency->text().isEmpty()) {
            Tell(QStringLiteral("Please select enter Level of Urgency."));
            return false;
        }
    }
    if (!modGlobals::SavedBoxesFit(SavedTextBoxes()))
        return false;
    saveSigner_ = frmTransaction_UserValidation::Ask();
    return saveSigner_.Signed();
}

void frmRegister::SetMasterProperties(PersonFinder::PersonRecord& master) const
{
    master.LastName = txtName[0]->text().trimmed();
    master.FirstName = txtName[1]->text().trimmed();
    master.MiddleName = txtName[2]->text().trimmed();
    if (optSex[0]->isChecked())
        master.Sex = QStringLiteral("M");
    if (optSex[1]->isChecked())
        master.Sex = QStringLiteral("F");
    master.BirthPlace = txtBirthPlace->text();
    // The birth date goes to the master file as a date; an empty mask is no birth date at all.
    const QChar separator = mskBirthDate->inputMask().contains(u'-') ? u'-' : u'/';
    master.BirthDate = registration::MaskedDate(mskBirthDate->text(), separator).value_or(QDate());
    master.Age = txtBirth->text();
    master.Nationality.Code = txtNationality->text();
    master.Address.Barangay = txtBarangay->text();
    master.Address.HouseStreet = txtStreet->text();
    master.Address.ZipCode = txtTown->text();
    master.CivilStatus.Code = txtCivil->text();
    master.Account.AccountNumber = txtAccount->text();
    master.HospitalNumber = txtHospital[0]->text();
    master.telnumber = txtTelNo->text();
    master.Occupation = txtOccupation->text();
    master.Contact = {txtEmergencyName->text(), txtEmergencyAddress->text(), txtEmergencyTelNo->text(),
                      txtEmergencyReltoPx->text()};
    master.Spouse = {txtSpousename->text(), txtSpouseAddress->text(), txtSpouseTelNo->text()};
    master.Father = {txtFather->text(), txtFatherAddress->text(), txtFatherTelNo->text()};
    master.Mother = {txtMother->text(), txtMotherAddress->text(), txtMotherTelNo->text()};
    master.Employer = {txtEmployer->text(), txtEmployerAddress->text(), txtEmployerTelNo->text()};
}

registration::RegistrationRecord frmRegister::CollectRegistration()
{
    const session::ProgramState& app = session::App();
    const session::clsParameters& switches = session::Switches();
    const QString& site = app.site.SiteCode;
    const bool tove = site == QLatin1String("TOVE");
    registration::RegistrationRecord r;

    r.hospNum = txtHospital[0]->text();
    r.idNum = txtHospital[2]->text();
    r.erNum = txtHospital[3]->text();
    if (tove && app.session.CurrentUser)
        r.hospNumFormat = app.session.CurrentUser->QUORIXClasses.clsHospInfo.HospNumFormat;
    r.account = txtAccount->text();
    r.personalAccount = !optAccountType[0]->isChecked();

    r.registered = QDateTime(dtpDateRegister[0]->date(), dtpDateRegister[1]->time());
    r.opdType = optType[0]->isChecked() ? QStringLiteral("O") : QStringLiteral("N");
    r.accountType = optAccountType[0]->isChecked() ? QStringLiteral("C") : QStringLiteral("P");
    for (QLineEdit* box : txtService)
        r.services.append(box->text());
    const QString systolic = txtBP[0]->text().trimmed();
    const QString diastolic = txtBP[1]->text().trimmed();
    if (!systolic.isEmpty() && !diastolic.isEmpty())
        r.bloodPressure = systolic + QLatin1Char('/') + diastolic;
    r.temperature = txtTemperature->text().trimmed();
    r.weight = txtWeight->text();
    r.chiefComplaint = txtChief->toPlainText();
    r.howAdmitted = ChosenCode(optHowADM, {"A", "B", "C", "D"});
    r.broughtBy = ChosenCode(optBrought, {"1", "2", "3", "4", "5", "6"});
    if (site == QLatin1String("BRLO"))
        r.classification = optClass[3]->isChecked() ? QStringLiteral("S") : optClass[4]->isChecked() ? QStringLiteral("P") : QString();
    else
        r.classification = optClass[0]->isChecked() ? QStringLiteral("W") : optClass[1]->isChecked() ? QStringLiteral("P") : QStringLiteral("C");
    if (session::SiteSettings().DisableERClassificationTag)
        r.classificationFromType = cboType->currentText();
    r.user = saveSigner_.EmployeeCode;
    for (int i = 0; i < 5; ++i)
        r.doctors.append(txtDoctor[i]->text());
    for (int i = 0; i < 3; ++i)
        r.chiefIds.append(txtChiefID[i]->text().trimmed());
    r.pulse = txtPulse->text().trimmed();
    r.respiratory = txtRespiratory->text().trimmed();
    r.admissionType = txtAdmissionType[0]->text().trimmed();
    r.tesnova = ui::CheckBoxValue(*chkTesnova);
    r.houseCase = ui::CheckBoxValue(*chkHouseCase);
    r.loaNum = txtLOANum->text().trimmed();
    r.height = txtHeight->text().trimmed();
    r.referredBy = txtReferred->text().trimmed();
    if (switches.EnableCAPMonitoring())
        r.sepsisFlags = QStringList{CheckValue(*chkRR), CheckValue(*chkPR), CheckValue(*chkTemp),
                                    CheckValue(*chkSBP), CheckValue(*chkDBP), CheckValue(*chkSepsis)};

    int employment = 0;
    for (int i = 0; i < 3; ++i)
        if (optEmployeeType[i]->isChecked())
            employment = i + 1;
    r.otherMasterInfo = {txtMobile->text(), txtEmail->text(), txtPosition->text(), employment,
                         ChosenCode(optLocation, {"1", "2"}), txtEmployerFax->text(), txtEmployerEmail->text(),
                         txtSpouseEmployer->text(), txtSpouseEmployerAddress->text(), txtSpouseEmployerTelNo->text(),
                         txtSpouseEmployerFax->text(), txtSpouseEmail->text(), ChosenCode(optPhilhealth, {"1", "0"}),
                         txtHMOInsurance->text(), txtHousehold->text()};
    if (!fraInformant->isHidden())
        r.informant = registration::Informant{txtInformantName->text(), txtInformantAddress->text(),
                                              txtInformantRelation->text(), txtInformantContact->text()};
    if (switches.ShowApprovalNo())
        r.approvalNumber = txtApprovalNo->text();
    const bool seafarerLayout = tove || session::SiteSettings().Seafarer;
    // However many of the site's reasons hold, the additional information is written once.
    // The server's procedure writes the panel together with the embarkation dates, which are read with
    // the other information: while that is unread, sending the panel would store empty dates over them.
    const bool sitePanel = registration::SavesSitePanel(site, session::SiteSettings().Seafarer, switches.ERShowTabIndex4());
    r.keptAdditionalInformation = sitePanel && Unread.IsUnread(kOtherMasterInfoPart);
    r.saveAdditionalInformation = sitePanel && !r.keptAdditionalInformation;
    if (seafarerLayout)
        r.vesselCode = txtVesselCode->text();
    // A part that could not be read when the patient was loaded is not the person's: what is stored for
    // it is kept rather than replaced by what the window happens to show. Dependents added to the grid
    // since are stored beside the kept ones.
    r.keepStoredOtherMasterInfo = Unread.IsUnread(kOtherMasterInfoPart);
    r.keepStoredDependents = Unread.IsUnread(kDependentsPart);
    for (int row = 1; row < mshflexDependents->rowCount(); ++row) {
        const QTableWidgetItem* name = mshflexDependents->item(row, 1);
        if (!name || name->text().isEmpty())
            continue;
        const QTableWidgetItem* born = mshflexDependents->item(row, 2);
        r.dependents.append({name->text(), registration::GridDate(born ? born->text() : QString())});
    }
    if (switches.ERRenalTag())
        r.renal = ui::CheckBoxValue(*chkRenal);
    if (switches.SearchReferred()) {
        if (txtReferred->text().trimmed().isEmpty())
            ReferralHospitalCode.clear();
        r.referralHospital = ReferralHospitalCode;
    }
    r.chargeERFee = switches.AutoRoomCharge() && RegistrationAction != QLatin1String("E");
    if (FromOPD)
        r.transferFromOPD = OPDIdNum;
    r.supervisor = BlacklistApproval.EmployeeCode;
    if (switches.AutoDischargeOPD())
        r.opdVisitToDischarge = OPDIdNumToDischarge;
    if (!r.idNum.trimmed().isEmpty())
        r.loaded = LoadedVisit;
    return r;
}

void frmRegister::cmdSave_Click()
{
    bool passed = false;
    if (!modGlobals::Trap([&] { passed = PassSaveGuards(); }) || !passed)
        return;

    PersonFinder::PersonRecord& master = PatientSearch().PatientMaster;
    const PersonFinder::PersonData masterBefore = master;
    const QString boxesBefore[] = {txtHospital[0]->text(), txtHospital[2]->text(), txtHospital[3]->text(), txtAccount->text()};
    SetMasterProperties(master);
    registration::RegistrationRecord record = CollectRegistration();

    registration::WindowSteps steps;
    steps.autoDischarge = [&](const QString& opdIdNum) { AutoDischargeOPD(opdIdNum, saveSigner_.EmployeeCode); };
    steps.numbersAssigned = [this](const registration::RegistrationRecord& r) {
        txtHospital[0]->setText(r.hospNum);
        txtHospital[2]->setText(r.idNum);
        txtHospital[3]->setText(r.erNum);
        if (r.personalAccount)
            txtAccount->setText(r.hospNum);
    };
    steps.auditTrail = [this] { LogChangedMasterFields(saveSigner_.EmployeeCode); };
    steps.additionalInformation = [&](const QString& hospNum, const QString& idNum) {
        ERClassificationCode = record.erClassificationCode;
        SaveAdditionalInformation(hospNum, idNum);
    };
    NotStored.clear();
    steps.extras = [&] {
        ERClassificationCode = record.erClassificationCode;
        SaveMasterAndVisitExtras();
        SaveVisitHistoryExtras();
        if (session::Switches().ShowAddlInfo())
            SaveAdditionalERInfo();
    };

    // Nothing was kept: the window shows again what the clerk typed, without the numbers the rolled-back
    // save had drawn, so that the clerk can put the fault right (or reopen the visit) and save again.
    const auto restoreTyped = [&] {
        static_cast<PersonFinder::PersonData&>(master) = masterBefore;
        txtHospital[0]->setText(boxesBefore[0]);
        txtHospital[2]->setText(boxesBefore[1]);
        txtHospital[3]->setText(boxesBefore[2]);
        txtAccount->setText(boxesBefore[3]);
    };
    std::function<void()> tellNothingSaved;
    {
        // The save's lines in the ER log file: one clock read and one opening of the file for all of them;
        // the file is closed, its lines written, once the transaction is over.
        modGlobals::ERLogLines log;
        steps.log = [&log](const QString& text) { log.Write(text); };
        try {
            registration::WriteRegistration(session::Db(), master, record, steps);
        } catch (const registration::Refused& refused) {
            restoreTyped();
            tellNothingSaved = [title = refused.Title(), text = refused.Text()] { ui::Notify(ui::Icon::Warning, title, text); };
        } catch (const registration::SaveStepError& failure) {
            restoreTyped();
            const QString description = failure.Step() + QStringLiteral(" failed: ") + failure.Description();
            modGlobals::Trap([&] { log.Write(description); });
            tellNothingSaved = [description] {
                ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                           QStringLiteral("Saving new ER patient. \n\n") + description +
                               QStringLiteral("\n\nNothing of this registration was saved."));
            };
        }
    }
    if (tellNothingSaved) {
        tellNothingSaved();
        return;
    }
    FinishSavedRegistration(record);
}

void frmRegister::FinishSavedRegistration(const registration::RegistrationRecord& r)
{
    session::ProgramState& app = session::App();
    const QString user = saveSigner_.EmployeeCode;
    modGlobals::WriteStationLog(r.idNum, QStringLiteral("Save Registration Info"), user, QStringLiteral("ER"));
    QString leftAsStored = Unread.LeftAsStored();
    if (r.keptAdditionalInformation)
        leftAsStored += QStringLiteral("\nThe Additional Information (trauma, vessel and embarkation, bed, special patients) was not "
                                       "written with it; open the registration again to enter it.");
    if (r.keepStoredDependents && r.dependentsStored > 0)
        leftAsStored += QStringLiteral("\nThe dependents added were stored beside those on file.");
    if (!NotStored.isEmpty()) {
        QStringList captions;
        for (const QString& box : NotStored)
            captions.append(BoxCaption(box));
        leftAsStored += QStringLiteral("\nThe hospital's records hold no row for these, so they were not stored: ") +
                        captions.join(QStringLiteral(", ")) + QStringLiteral(". Please notify your IT department.");
    }
    ui::Notify(ui::Icon::Information, QStringLiteral("Saved Successfully"),
               QStringLiteral("Hospital Number : ") + r.hospNum + QString(24, u' ') + QStringLiteral("\nAdmission Number : ") +
                   r.idNum + QStringLiteral("\nER Number : ") + r.erNum + leftAsStored);

    // The registration is committed: what fails from here on is told as what it is, and it stays saved.
    const auto afterSave = [](const QString& what, const auto& body) {
        try {
            body();
        } catch (const std::exception& error) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                       QStringLiteral("The registration is saved. ") + what + QStringLiteral("\n\n") +
                           modGlobals::ErrorDescription(error));
        }
    };
    if (!session::Switches().DisableDataSheet())
        afterSave(QStringLiteral("The ER data sheet could not be shown."), [&] {
            modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("\\DataSheet.RPT"), {r.idNum.trimmed()});
            modGlobals::ShowReportViewer(false, QStringLiteral("ER DATA SHEET"), false, true, 125);
        });
    if (session::Switches().CF4AfterRegistration() && app.session.CurrentUser)
        afterSave(QStringLiteral("The PhilHealth CF4 entry could not be opened."), [&] {
            Quorix_User::PhilHealthCF4& cf4 = app.session.CurrentUser->QUORIXClasses.clsCF4();
            cf4.IdNum = r.idNum;
            cf4.StationID = app.session.StationCode;
            cf4.Title = QStringLiteral("PhilHealth CF4 Entries  - ") + txtName[0]->text() + QLatin1Char(',') +
                        txtName[1]->text() + QLatin1Char(' ') + txtName[2]->text() + QStringLiteral(" ( ") + r.idNum +
                        QStringLiteral(" )");
            cf4.ShowPrint = session::Switches().NursePrintCF4();
            cf4.HospitalName = app.site.HospitalName;
            cf4.HospitalAddress = app.site.HospitalAddress;
            cf4.ReportPath = modGlobals::ReportsFolder();
            cf4.EmployeeCode = user;
            cf4.ShowEntry(this);
        });
    session::CloseVisitWindows(r.idNum);
    if (frmSearch::Loaded())
        afterSave(QStringLiteral("The Patient List could not be refreshed."), frmSearch::Reload);
    close();
    if (!testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}
