#pragma once
// What the tests of editing and revoking an open registration share: the family components connected
// to the test hospital, the rights to edit and revoke, the clerk's answer in the open-registration
// choice and in the user validation, and the window opened on a visit.
#include <QPushButton>

#include "registration/dialogs/frmMessage.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"

class EditRegistrationTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        GrantRights(TestUser(), QStringLiteral("|14|39|40"));
    }
    session::ProgramState& App() { return session::App(); }

    // The clerk's next choice in the open-registration dialog: "cmdEdit", "cmdRevoke", "cmdCancel", or
    // an empty name to close it without a button.
    void Choose(const QString& button)
    {
        Ui().OnModal(QStringLiteral("frmMessage"), [button](QDialog& dialog) {
            if (!button.isEmpty())
                dialog.findChild<QPushButton*>(button)->click();
        });
    }
    // A fresh window that handles the visit as the patient search hands it over, the clerk choosing the
    // button; the window afterwards, or null when the handling unloaded it.
    frmRegister* Handle(const QString& hospNum, const QString& idNum, const QString& button = QStringLiteral("cmdEdit"))
    {
        frmRegister& window = Open();
        window.PatientHospNum = hospNum;
        window.PatientIdNum = idNum;
        Choose(button);
        window.Check_OPDExist();
        return frmRegister::Loaded() ? &frmRegister::Instance() : nullptr;
    }
    // An open ER visit of a new person, left in hospNum and idNum.
    void AddOpenVisit()
    {
        idNum = build::AddErVisit(Db());
        hospNum = HospNumOf(idNum);
    }
    QString HospNumOf(const QString& visit)
    {
        return Text(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {visit});
    }
    QString hospNum, idNum;

    QString Text(const QString& sql, const QVariantList& params = {}) { return Db().Open(sql, params).Text(0); }
};
