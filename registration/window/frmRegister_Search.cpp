// The patient search of the registration window: finding the person in the master patient file (through
// the patient component, the master search window or the patient the outpatient department sent), the
// fill from the master record, the new-patient path, and the manual entry of an old hospital number.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "components/personfinder/PersonFinder.h"
#include "patients/search/frmMasterSearch.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OptionButtons.h"
#include "registration/rules/DateRules.h"
#include "registration/data/RegistrationData.h"
#include "registration/RegistrationGlobals.h"
#include "registration/window/frmRegister.h"
#include "session/shared/AgeRule.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"
#include "session/checks/CheckValues.h"

namespace {

void Inform(const QString& text, ui::Icon icon = ui::Icon::Information, const QString& title = QStringLiteral("Notification"))
{
    ui::Notify(icon, title, text);
}

}  // namespace

bool frmRegister::ConfirmNewSearch()
{
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Searching new patient will clear the information of the current patient.\n\n"
                                  "Do you want to proceed?")) != ui::Button::Yes)
        return false;
    // A clerk who then keeps the shown patient (No to the second question) has not cleared the window:
    // searching on would mix the found person into the one on screen.
    if (!cmdIgnore_Click())
        return false;
    txtName[0]->setFocus();
    SearchOnEnter = true;
    return true;
}

void frmRegister::cmdSearch_Click()
{
    if (!FromOPD && !txtHospital[0]->text().trimmed().isEmpty() && !ConfirmNewSearch())
        return;
    // The referral's patient loaded again over what the clerk typed for him since the first search.
    if (FromOPD && registration::Registration().PatientMasterLoaded && ui::HoldsTypedWork(*this) &&
        ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Unsaved data will be lost. Are you sure to ignore changes?")) != ui::Button::Yes)
        return;

    PatientHospNum.clear();
    PatientIdNum.clear();
    RegistrationAction.clear();
    OPDIdNumToDischarge.clear();
    BlacklistApproval = {};
    EnableEntryArea(true);

    modGlobals::Trap([&] {
        auto& search = PatientSearch();
        bool found = false;
        bool load = false;
        if (session::SiteSettings().UseMasterSearchPx) {
            frmMasterSearch& masterSearch = frmMasterSearch::Instance();
            masterSearch.SearchText(txtName[0]->text());
            const QString chosen = masterSearch.Pick();
            load = !chosen.trimmed().isEmpty();
            if (load)
                PatientHospNum = chosen;
        } else if (FromOPD) {
            load = !OPDHospNum.trimmed().isEmpty();
            if (load) {
                PatientHospNum = OPDHospNum;
                PatientIdNum = OPDIdNum;
            }
        } else {
            found = search.ValidatePatient(txtName[0]->text(), txtName[1]->text(), txtName[2]->text());
            // The component empties its record when nobody was chosen, so no earlier person's number
            // is taken for a new patient.
            PatientHospNum = found ? search.PatientMaster.HospitalNumber : QString();
        }
        if (load) {
            if (!search.PatientMaster.LoadPatient(PatientHospNum)) {
                Inform(QStringLiteral("Invalid patient record."));
                return;
            }
            found = true;
        }
        if (!found) {
            TakeNewPatient();
            return;
        }

        const bool namesEditable = session::SiteSettings().EREnableEditOldPxName;
        for (QLineEdit* box : txtName)
            box->setReadOnly(!namesEditable);
        SearchOnEnter = false;
        if (!PassStatusChecks())
            return;
        // A revocation chosen for the open visit has closed this window: nothing is left to fill.
        if (RegistrationAction == QLatin1String("R"))
            return;
        // Exit from the open registration: the choice has emptied the window and opened its boxes for typing.
        if (RegistrationAction == QLatin1String("C")) {
            PatientHospNum.clear();
            PatientIdNum.clear();
            return;
        }
        search.PatientMaster.Refresh();
        registration::Registration().PatientMasterLoaded = true;
        FillFromMaster(search.PatientMaster);
    });
}

void frmRegister::TakeNewPatient()
{
    const auto& parameters = session::Switches();
    SearchOnEnter = false;
    optType[1]->setChecked(true);
    for (QRadioButton* option : optType)
        option->setEnabled(parameters.EREnableOPDTypeOldNew());
    for (int box : {0, 2, 3})
        txtHospital[box]->setReadOnly(true);
    txtName[0]->setFocus();
}

void frmRegister::FillFromMaster(const PersonFinder::PersonData& m)
{
    auto& app = session::App();
    const auto& parameters = session::Switches();
    txtName[0]->setText(m.LastName.trimmed());
    txtName[1]->setText(m.FirstName.trimmed());
    txtName[2]->setText(m.MiddleName.trimmed());
    const QString birthMask = registration::MaskedDateText(m.BirthDate, registration::kEmptyBirthMask);
    RememberLoadedMasterValues(m, birthMask);
    mskBirthDate->setText(birthMask);
    optSex[m.Sex == QLatin1String("M") ? 0 : 1]->setChecked(true);
    if (m.BirthDate.isValid()) {
        modGlobals::RefreshServerDate();
        const int age = modGlobals::AgeInYears(m.BirthDate, app.session.ServerNow.date());
        txtBirth->setText(QString::number(age));
        ChooseSenior(age);
    }
    for (QRadioButton* option : optType)
        option->setEnabled(parameters.EREnableOPDTypeOldNew());
    txtHospital[0]->setText(m.HospitalNumber);
    if (!FromOPD)
        txtHospital[2]->setText(PatientIdNum);
    ShowMasterPersonalData(m);
    optType[IsNewPatient() ? 1 : 0]->setChecked(true);
    LoadMSSInfo();
    if (parameters.CarryParentsInfo()) {
        txtFather->setText(m.Father.FatherName);
        txtFatherAddress->setText(m.Father.FatherAddress);
        txtFatherTelNo->setText(m.Father.FatherTelNumber);
        txtMother->setText(m.Mother.MotherName);
        txtMotherAddress->setText(m.Mother.MotherAddress);
        txtMotherTelNo->setText(m.Mother.MotherTelNumber);
    }
    if (app.site.SiteCode == QLatin1String("VQ")) {
        if (const auto type = registration::data::MasterPatientType(m.HospitalNumber)) {
            const int position = PatientClassCodes.indexOf(*type);
            if (position >= 0)
                cboClass->setCurrentIndex(position);
        }
    }
    fraSpouse->setEnabled(lblCivil->text().toUpper() == QLatin1String("MARRIED"));
    LoadOtherMasterInfo(OtherMasterFill::Search);
    LoadDependents();
    LoadPhilHealthNumbers();
    LoadEducationalAttainment();
    FillAccount(m.Account.AccountNumber);
}

void frmRegister::ShowMasterPersonalData(const PersonFinder::PersonData& m)
{
    txtNationality->setText(m.Nationality.Code);
    lblNationality->setText(m.Nationality.Description);
    txtReligion->setText(m.religion.Code);
    lblReligion->setText(m.religion.Description);
    txtBarangay->setText(m.Address.Barangay);
    txtStreet->setText(m.Address.HouseStreet);
    txtTown->setText(m.Address.ZipCode);
    lblTown->setText(m.Address.Town + QStringLiteral(", ") + m.Address.Province);
    txtBirthPlace->setText(m.BirthPlace);
    txtCivil->setText(m.CivilStatus.Code);
    lblCivil->setText(m.CivilStatus.Description);
    txtTelNo->setText(m.telnumber);
    txtOccupation->setText(m.Occupation);
    txtSpousename->setText(m.Spouse.SpouseName);
    txtSpouseAddress->setText(m.Spouse.SpouseAddress);
    txtSpouseTelNo->setText(m.Spouse.SpouseTelNumber);
    txtEmployer->setText(m.Employer.EmployerName);
    txtEmployerAddress->setText(m.Employer.EmployerAddress);
    txtEmployerTelNo->setText(m.Employer.EmployerTelNumber);
}

void frmRegister::FillAccount(const QString& accountNumber)
{
    const QString hospNum = txtHospital[0]->text();
    if (accountNumber.trimmed().isEmpty() || accountNumber == hospNum) {
        ShowPersonalAccount(accountNumber.trimmed().isEmpty() ? hospNum : accountNumber.trimmed());
        return;
    }
    // A company account: the clerk may correct the person's sex and age for the company's records.
    txtAccount->setEnabled(true);
    lblAccount->setEnabled(true);
    for (QRadioButton* option : optSex)
        option->setEnabled(true);
    txtBirth->setReadOnly(false);
    for (QLineEdit* box : txtName)
        box->setReadOnly(true);
    for (int box : {0, 2, 3})
        txtHospital[box]->setReadOnly(true);
    cmdAccredited->show();
}

void frmRegister::ShowPersonalAccount(const QString& accountNumber)
{
    optAccountType[1]->setChecked(true);
    txtAccount->setText(accountNumber);
    lblAccount->clear();
    txtAccount->setEnabled(false);
    lblAccount->setEnabled(false);
    cmdAccredited->hide();
}

bool frmRegister::IsNewPatient()
{
    return !registration::data::IsOldPatient(txtHospital[0]->text());
}

bool frmRegister::IsHospitalNumberFree(const QString& hospNum)
{
    bool free = false;
    modGlobals::Trap([&] { free = !registration::data::HospitalNumberOnFile(hospNum); });
    return free;
}

void frmRegister::EnterManualHospitalNumber()
{
    const QString answer = ui::InputBox(this, QStringLiteral("Enter Old Hospital Number."),
                                        QStringLiteral("Manual Hospital Number Entry."));
    if (answer.trimmed().isEmpty()) {
        Inform(QStringLiteral("Please enter 'Old Hospital Number' and click ok for verification."));
        return;
    }
    modGlobals::Trap([&] {
        if (registration::data::HospitalNumberOnFile(answer)) {
            Inform(QStringLiteral("Hospital Number Not Available. Hospital Number already in Use!"), ui::Icon::Critical,
                   QStringLiteral("Error"));
            txtHospital[0]->clear();
        } else {
            Inform(QStringLiteral("Hospital Number Available."));
            txtHospital[0]->setText(answer);
        }
    });
}
