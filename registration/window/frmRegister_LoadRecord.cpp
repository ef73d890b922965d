// The person's half of loading an open registration for editing: the master record as the patient
// component holds it, the informant of the visit, the Old/New type, the further master information and
// the person's extras. It keeps the master values as loaded, the "from" side of the audit trail.
#include <QSignalBlocker>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "components/visits/InformantKit.h"
#include "components/personfinder/PersonFinder.h"
#include "platform/ui/CaptionColour.h"
#include "registration/data/EditLoadData.h"
#include "registration/rules/DateRules.h"
#include "registration/rules/EditLoadRules.h"
#include "registration/RegistrationGlobals.h"
#include "registration/window/frmRegister.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

void frmRegister::LoadPatientRecord()
{
    auto& app = session::App();
    const auto& parameters = session::Switches();
    PersonFinder::PersonRecord& master = PatientSearch().PatientMaster;

    // 1 to 3.
    master.Refresh();
    registration::Registration().PatientMasterLoaded = true;
    txtName[0]->setText(master.LastName);
    txtName[1]->setText(master.FirstName);
    txtName[2]->setText(master.MiddleName);
    const QString birthMask = registration::MaskedDateText(master.BirthDate, registration::kEmptyBirthMask);
    RememberLoadedMasterValues(master, birthMask);
    // 4 to 6.
    for (QLineEdit* box : txtName)
        box->setReadOnly(!session::SiteSettings().EREnableEditOldPxName);
    optSex[master.Sex == QLatin1String("M") ? 0 : 1]->setChecked(true);
    mskBirthDate->setText(birthMask);
    // 7.
    txtBirth->setText(master.Age);
    optSenior[registration::SeniorByAgeText(master.Age) ? 0 : 1]->setChecked(true);
    fraSCcard->setEnabled(optSenior[0]->isChecked());
    // 8, 9.
    for (QRadioButton* option : optType)
        option->setEnabled(parameters.EREnableOPDTypeOldNew());
    txtHospital[0]->setText(master.HospitalNumber);
    // 10 and the person's own part of 15. The birthplace too: the save writes the box into the master record.
    ShowMasterPersonalData(master);
    // 11.
    db::Recordset type = registration::data::VisitOldOrNew(txtHospital[2]->text().trimmed());
    bool newPatient = true;
    if (!type.Eof()) {
        const QString column = app.site.SiteCode == QLatin1String("BOSKE") ? QStringLiteral("PatientType") : QStringLiteral("OPDType");
        newPatient = type.Text(column) == QLatin1String("N");
    }
    optType[newPatient ? 1 : 0]->setChecked(true);
    // 12, 13.
    LoadMSSInfo();
    fraSpouse->setEnabled(lblCivil->text().toUpper() == QLatin1String("MARRIED"));
    for (int label : {19, 20})
        ui::SetCaptionColour(*lblpersonal[label], txtCivil->text() == QLatin1String("2") ? ui::CaptionColour::Red
                                                                                         : ui::CaptionColour::Black);
    // 14.
    if (app.site.SiteCode != QLatin1String("VQ"))
        LoadAccountOfRecord(master);
    // 15: the contacts.
    txtEmergencyName->setText(master.Contact.ContactName);
    txtEmergencyAddress->setText(master.Contact.ContactAddress);
    txtEmergencyTelNo->setText(master.Contact.ContactTelNumber);
    txtEmergencyReltoPx->setText(master.Contact.ContactRelationship);
    txtFather->setText(master.Father.FatherName);
    txtFatherAddress->setText(master.Father.FatherAddress);
    txtFatherTelNo->setText(master.Father.FatherTelNumber);
    txtMother->setText(master.Mother.MotherName);
    txtMotherAddress->setText(master.Mother.MotherAddress);
    txtMotherTelNo->setText(master.Mother.MotherTelNumber);
    // 16.
    if (fraInformant->isVisibleTo(this))
        LoadInformant();
    // 17: the further master information and the choices that follow from it. The additional information
    // is read whether or not the person has further master information: the save writes it either way.
    LoadOtherMasterInfo();
    if (parameters.ShowAddlInfo())
        LoadAdditionalERInfo();
    // 18.
    LoadDependents();
    LoadPhilHealthNumbers();
    LoadEducationalAttainment();
}

void frmRegister::LoadAccountOfRecord(const PersonFinder::PersonData& m)
{
    if (m.Account.AccountNumber == txtHospital[0]->text()) {
        ShowPersonalAccount(m.Account.AccountNumber);
        return;
    }
    txtAccount->setEnabled(true);
    lblAccount->setEnabled(true);
    optAccountType[0]->setChecked(true);
    txtAccount->setText(m.Account.AccountNumber);
    lblAccount->setText(m.Account.Company);
    txtBirth->setReadOnly(true);
    for (int box : {0, 2, 3})
        txtHospital[box]->setReadOnly(true);
    if (txtBirthPlace->isEnabled())
        txtBirthPlace->setFocus();
    cmdAccredited->show();
}

void frmRegister::LoadInformant()
{
    auto& app = session::App();
    InformantKit::Informant& informant = *app.components.InformantRecord;
    informant.LoadInformant(txtHospital[2]->text(), session::Db());
    txtInformantName->setText(informant.InformantName);
    txtInformantAddress->setText(informant.InformantAddress);
    txtInformantContact->setText(informant.InformantTelNumber);
    txtInformantRelation->setText(informant.InformantRelationship);
    if (txtInformantRelation->text() == QLatin1String("Informant is Patient")) {
        // The box shows what was stored: ticking it here must not refill the informant from the patient's
        // boxes, or an unchanged edit would rewrite the stored informant.
        const QSignalBlocker quiet(chkSamePatient);
        chkSamePatient->setChecked(true);
        for (QLineEdit* box : {txtInformantName, txtInformantAddress, txtInformantContact, txtInformantRelation})
            box->setReadOnly(true);
    }
}
