// The account, insurance and benefit options of the registration window: who pays (company or personal
// account, with the HMO's accredited doctors), PhilHealth, HMO, senior citizen and PWD cards, employment,
// who brought the patient, the case, the sex and the informant. Each reaction enables, fills or empties
// the fields that depend on the choice, whether the clerk or the window's own code made it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>

#include "components/personfinder/PersonFinder.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OptionButtons.h"
#include "registration/data/AccountOptionsData.h"
#include "registration/data/CodeLookup.h"
#include "registration/RegistrationGlobals.h"
#include "registration/window/frmRegister.h"
#include "session/lookups/PatientLookups.h"
#include "session/picklist/clsSearcher.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace {

void NotifyOption(const QString& text)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
}

// A detail box that only a "Yes" opens; any other answer empties it.
void EnableOrEmpty(QLineEdit& box, bool enabled)
{
    box.setEnabled(enabled);
    if (!enabled)
        box.clear();
}

// The highlight of the brought-by name when "Relatives" asks for it.
const QColor kLightRed(255, 192, 192);

}  // namespace

void frmRegister::ConnectOptionHandlers()
{
    // Every reaction runs when its option becomes chosen, by a click or by the window's own code.
    const auto onChosen = [this](QAbstractButton* option, std::function<void()> reaction) {
        connect(option, &QAbstractButton::toggled, this, [reaction = std::move(reaction)](bool chosen) {
            if (chosen)
                reaction();
        });
    };
    for (int i = 0; i < 2; ++i) {
        onChosen(optAccountType[i], [this, i] { optAccountType_Click(i); });
        onChosen(optPhilhealth[i], [this, i] { optPhilhealth_Click(i); });
        onChosen(optCareOff[i], [this, i] { optCareOff_Click(i); });
        onChosen(optHMO[i], [this] { optHMO_Click(); });
        onChosen(optSenior[i], [this] { optSenior_Click(); });
        onChosen(optSCcard[i], [this] { optSCcard_Click(); });
        onChosen(optPWD[i], [this, i] { optPWD_Click(i); });
        onChosen(optPWDCard[i], [this, i] { optPWDCard_Click(i); });
        onChosen(optEmployed[i], [this] { optEmployed_Click(); });
        onChosen(optCase[i], [this] { optCase_Click(); });
        onChosen(optSex[i], [this] { optSex_Click(); });
    }
    for (int i = 0; i < 6; ++i)
        onChosen(optBrought[i], [this, i] { optBrought_Click(i); });
    connect(cmdAccredited, &QPushButton::clicked, this, &frmRegister::cmdAccredited_Click);
    connect(cmdGetPHIC, &QPushButton::clicked, this, &frmRegister::cmdGetPHIC_Click);
    connect(cmdMembership, &QPushButton::clicked, this, &frmRegister::cmdMembership_Click);
    connect(txtPHIC, &QLineEdit::textChanged, this, &frmRegister::txtPHIC_Change);
    connect(chkSamePatient, &QCheckBox::toggled, this, &frmRegister::chkSamePatient_Click);
}

std::optional<PersonFinder::AccountValue> frmRegister::AccountOfThisVisit()
{
    const QString hospNum = txtHospital[0]->text().trimmed();
    const QString idNum = txtHospital[2]->text().trimmed();
    const PersonFinder::OutPatientVisit& held = PatientSearch().PatientClass.clsOutPatient;
    // The window's component keeps the last visit it opened, which may be of the patient searched before
    // this one: only this patient's own visit (the one on screen, once the window has one) gives the account.
    if (!held.IdNumber.isEmpty() && held.HospitalNumber.trimmed() == hospNum &&
        (idNum.isEmpty() || held.IdNumber.trimmed() == idNum))
        return held.Account;
    if (idNum.isEmpty())
        return std::nullopt;
    db::Connection* conn = &session::Db();
    PersonFinder::OutPatientVisit visit(conn);
    if (!visit.OpenOutPatient(idNum, hospNum))
        return std::nullopt;
    return visit.Account;
}

void frmRegister::optAccountType_Click(int index)
{
    modGlobals::Trap([&] {
        if (index == 0) {
            for (QWidget* entry : {static_cast<QWidget*>(txtAccount), static_cast<QWidget*>(lblAccount),
                                   static_cast<QWidget*>(txtApprovalNo), static_cast<QWidget*>(txtLOANum)})
                entry->setEnabled(true);
            txtAccount->clear();
            if (registration::Registration().PatientMasterLoaded) {
                const std::optional<PersonFinder::AccountValue> account = AccountOfThisVisit();
                const bool ownAccount =
                    !account || txtHospital[0]->text().trimmed() == account->AccountNumber.trimmed();
                txtAccount->setText(ownAccount ? QString() : account->AccountNumber);
                lblAccount->setText(ownAccount ? QString() : account->Company);
            }
            ui::Unchoose(*optClass[0]);
            optClass[0]->setEnabled(false);
            optClass[2]->setChecked(true);
            optClass[2]->setEnabled(true);
            cmdAccredited->show();
            return;
        }
        txtAccount->setText(txtHospital[0]->text());
        txtLOANum->clear();
        txtAccount->setEnabled(false);
        lblAccount->clear();
        lblAccount->setEnabled(false);
        ui::Unchoose(*optClass[2]);
        optClass[0]->setChecked(true);
        optClass[0]->setEnabled(true);
        EnableOrEmpty(*txtApprovalNo, false);
        txtLOANum->setEnabled(false);
        frAccredited->hide();
        cmdAccredited->hide();
    });
}

void frmRegister::txtAccount_Enter()
{
    modGlobals::Trap([this] {
        const std::optional<registration::CodeRow> company =
            registration::LookUpCode(registration::Lookup::Company, txtAccount->text());
        if (!company) {
            NotifyOption(QStringLiteral("Code does not exist."));
            return;
        }
        const QString accountNumber = company->value(QStringLiteral("Code")).toString();
        if (modGlobals::IsCompanyClassS(accountNumber)) {
            NotifyOption(QStringLiteral("Records indicate that this account is under EMPLOYEE'S MEDICINE."));
            txtAccount->clear();
            txtAccount->setFocus();
            return;
        }
        txtAccount->setText(accountNumber);
        lblAccount->setText(company->value(QStringLiteral("Description")).toString());
        MoveToNextField(*txtAccount);
    });
}

void frmRegister::cmdAccredited_Click()
{
    const QString account = txtAccount->text().trimmed();
    if (account.isEmpty()) {
        NotifyOption(QStringLiteral("Please provide HMO company of patient."));
        frAccredited->hide();
        return;
    }
    modGlobals::Trap([&] {
        const QStringList doctors = registration::data::AccreditedDoctors(account);
        if (doctors.isEmpty()) {
            NotifyOption(QStringLiteral("No accredited doctors."));
            frAccredited->hide();
            return;
        }
        lstAccredited->clear();
        frAccredited->show();
        frAccredited->raise();
        for (const QString& doctor : doctors)
            new QTreeWidgetItem(lstAccredited, {doctor});
    });
}

void frmRegister::optPhilhealth_Click(int index)
{
    const bool member = index == 0;
    for (QWidget* entry : std::initializer_list<QWidget*>{txtPHIC, optCareOff[0], optCareOff[1], txtCareOffPHIC,
                                                          txtMembership, cmdMembership, cmdGetPHIC})
        entry->setEnabled(member);
    if (member)
        return;
    // "Self" goes first: while it is chosen the claimant's PIN follows the patient's, and it must keep
    // its text when the patient's is emptied.
    ui::Unchoose(*optCareOff[0]);
    ui::Unchoose(*optCareOff[1]);
    txtPHIC->clear();
    txtMembership->clear();
    lblMembership->clear();
}

void frmRegister::optCareOff_Click(int index)
{
    // The claimant's own PIN is typed.
    if (index == 0)
        txtCareOffPHIC->setText(txtPHIC->text());
}

void frmRegister::txtPHIC_Change()
{
    if (optCareOff[0]->isChecked())
        txtCareOffPHIC->setText(txtPHIC->text());
}

void frmRegister::cmdGetPHIC_Click()
{
    try {
        const std::optional<QString> number =
            registration::data::PhilHealthMemberNumber(txtName[0]->text(), txtName[1]->text(), txtName[2]->text());
        if (number)
            txtPHIC->setText(*number);
        else
            NotifyOption(QStringLiteral("No record found."));
    } catch (const std::exception&) {
        // The PIN is then typed: a failed look-up changes nothing.
    }
}

void frmRegister::cmdMembership_Click()
{
    modGlobals::Trap([this] {
        clsSearcher& searcher = clsSearcher::Instance();
        if (!searcher.SearchMembership(txtMembership->text()))
            return;
        lblMembership->setText(searcher.Description);
        txtMembership->setText(searcher.Code);
    });
}

void frmRegister::optHMO_Click()
{
    EnableOrEmpty(*txtHMOInsurance, optHMO[0]->isChecked());
}

void frmRegister::optSenior_Click()
{
    // The card's answer and number stay: the age may be corrected back.
    fraSCcard->setEnabled(optSenior[0]->isChecked());
}

void frmRegister::optSCcard_Click()
{
    EnableOrEmpty(*txtSCcard, optSCcard[0]->isChecked());
}

void frmRegister::optPWD_Click(int index)
{
    const bool pwd = index == 0;
    fraPWDCard->setEnabled(pwd);
    if (pwd)
        return;
    ui::Unchoose(*optPWDCard[0]);
    ui::Unchoose(*optPWDCard[1]);
    txtPWDCard->clear();
}

void frmRegister::optPWDCard_Click(int index)
{
    EnableOrEmpty(*txtPWDCard, index == 0);
}

void frmRegister::optEmployed_Click()
{
    const bool employed = optEmployed[0]->isChecked();
    for (QGroupBox* frame : {fraLocation, fraType, fraEmployer})
        frame->setEnabled(employed);
    txtPosition->setReadOnly(!employed);
    if (employed)
        return;
    for (QLineEdit* box : {txtPosition, txtEmployer, txtEmployerAddress, txtEmployerTelNo, txtEmployerFax, txtEmployerEmail})
        box->clear();
    for (QRadioButton* option : optEmployeeType)
        ui::Unchoose(*option);
    for (QRadioButton* option : optLocation)
        ui::Unchoose(*option);
}

void frmRegister::optBrought_Click(int index)
{
    if (index != 1 || !session::Switches().EREnableBroughtByInfo())
        return;
    fraBroughtByInfo->show();
    tabRegistration->setCurrentIndex(0);
    txtBroughtByName->setFocus();
    QPalette highlighted = txtBroughtByName->palette();
    highlighted.setColor(QPalette::Base, kLightRed);
    txtBroughtByName->setPalette(highlighted);
}

void frmRegister::optCase_Click()
{
    txtLvlUrgency->setEnabled(true);
}

void frmRegister::optSex_Click()
{
    if (mskBirthDate->isEnabled())
        mskBirthDate->setFocus();
}

void frmRegister::chkSamePatient_Click()
{
    const bool same = chkSamePatient->isChecked();
    for (QLineEdit* box : {txtInformantName, txtInformantAddress, txtInformantContact, txtInformantRelation}) {
        box->setReadOnly(same);
        if (!same)
            box->clear();
    }
    if (!same)
        return;
    txtInformantName->setText(txtName[0]->text() + QStringLiteral(", ") + txtName[1]->text() + QStringLiteral(" ") +
                              txtName[2]->text());
    const QString town = lblTown->text();
    const bool withStreet = !txtStreet->text().isEmpty() || !txtBarangay->text().isEmpty();
    txtInformantAddress->setText(
        withStreet ? (txtStreet->text() + QStringLiteral(" ") + txtBarangay->text() + QStringLiteral(", ") + town).trimmed()
                   : town);
    txtInformantContact->setText(txtTelNo->text());
    txtInformantRelation->setText(QStringLiteral("Informant is Patient"));
}
