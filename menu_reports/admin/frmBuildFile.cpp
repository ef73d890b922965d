#include "menu_reports/admin/frmBuildFile.h"

#include <QLineEdit>
#include <QPushButton>

#include "components/codes/CodeFinder.h"
#include "menu_reports/admin/AdminData.h"
#include "menu_reports/admin/StationUserSearch.h"
#include "platform/db/Connection.h"
#include "platform//ui/KeyFilters.h"
#include "platform/ui/CodeFollowsName.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

frmBuildFile::frmBuildFile()
{
    Design();
    modGlobals::OnKeyPress(*txtDoctorID, [this](int& keyAscii) {
        if (auto& search = session::App().components.CodeSearch)
            search->SearchMode = true;
        if (keyAscii == 13) {
            keyAscii = 0;
            LookUpDoctor();
        }
    });
    // A doctor code typed over the looked-up one is nobody's until Enter looks it up.
    ui::ClearCodeWhenNameEdited(txtDoctorID, txtDoctorName);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    ui::OnCloseBox(*this, *cmdExit);
}

// A resident or a doctor chosen and not yet saved is not dropped without a question.
void frmBuildFile::cmdExit_Click()
{
    const bool typed = !users->txtEmployeeID->text().trimmed().isEmpty() || !txtDoctorID->text().trimmed().isEmpty();
    if (typed && ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                            QStringLiteral("Are you sure you want to leave Build File?")) != ui::Button::Yes)
        return;
    done(QDialog::Rejected);
}

void frmBuildFile::Show(const QString& validatedEmployee)
{
    session::FormInstance<frmBuildFile>::ShowModal([&](frmBuildFile& form) { form.validatedEmployee_ = validatedEmployee; });
}

void frmBuildFile::LookUpDoctor()
{
    modGlobals::Trap([this] {
        auto& search = session::App().components.CodeSearch;
        if (search && search->SearchListing(*txtDoctorID, CodeFinder::kDoctors)) {
            txtDoctorID->setText(search->DoctorRecord.ResultCode);
            txtDoctorName->setText(search->DoctorRecord.LastName + QStringLiteral(", ") + search->DoctorRecord.FirstName);
        } else {
            txtDoctorID->clear();
            txtDoctorName->clear();
        }
    });
}

void frmBuildFile::cmdSave_Click()
{
    // An empty link would be stored otherwise: both codes first, each with the name its pick gave (a code
    // typed over a pick has lost that name, and would be stored under another's).
    if (users->txtEmployeeID->text().trimmed().isEmpty() || users->txtEmployee->text().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select the resident."));
        return;
    }
    if (txtDoctorID->text().trimmed().isEmpty() || txtDoctorName->text().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select the doctor."));
        return;
    }
    const QStringList values = {txtDoctorID->text(), txtDoctorName->text(), users->txtEmployeeID->text(), users->txtEmployee->text(),
                                validatedEmployee_};
    if (!modGlobals::Trap([&] { menu_reports::admin::SaveResidentDoctor(session::Db(), values); }))
        return;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Added to Build File."));
    done(QDialog::Accepted);
}
