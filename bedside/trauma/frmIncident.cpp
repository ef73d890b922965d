#include "bedside/trauma/frmIncident.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bedside/SaveSteps.h"
#include "bedside/trauma/IncidentSave.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Named.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

namespace {

using frmIncidentForm = session::FormInstance<frmIncident>;

}  // namespace

frmIncident::frmIncident()
{
    setObjectName(QStringLiteral("frmIncident"));
    setWindowTitle(QString());
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Incident Details?"));
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("INCIDENT DETAILS"), this), QStringLiteral("Frame1"));
    auto* form = new QFormLayout(Frame1);
    const auto box = [&](QLineEdit*& edit, const char* name, const char* label) {
        edit = ui::Named(new QLineEdit(Frame1), QLatin1String(name));
        edit->setMinimumWidth(320);
        form->addRow(new QLabel(QLatin1String(label), Frame1), edit);
    };
    box(txtNOI, "txtNOI", "Name of Incident:");
    box(txtDOI, "txtDOI", "Date of Incident:");
    box(txtTOI, "txtTOI", "Time of Incident:");
    box(txtPOI, "txtPOI", "Place of Incident:");
    cmdClear = ui::Named(new QPushButton(QStringLiteral("C&lear"), this), QStringLiteral("cmdClear"));
    cmdSave = ui::Named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdSave"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdClear, cmdSave, cmdClose}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    connect(cmdClear, &QPushButton::clicked, this, &frmIncident::cmdClear_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmIncident::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
}

frmIncident& frmIncident::Instance()
{
    return ::frmIncidentForm::Get();
}

bool frmIncident::Loaded()
{
    return ::frmIncidentForm::Loaded();
}

void frmIncident::Unload()
{
    ::frmIncidentForm::Unload();
}

void frmIncident::Open(const QString& idNum)
{
    frmIncident& form = Instance();
    form.SetIDNum = idNum;
    if (form.LoadIncidentDetails())
        ui::RunModal(form);
    Unload();
}

bool frmIncident::LoadIncidentDetails()
{
    return modGlobals::Trap([&] {
        // A visit without a history row opens empty.
        loaded_ = bedside::trauma::data::StoredIncident(session::Db(), SetIDNum).value_or(bedside::trauma::data::Incident{});
        txtNOI->setText(loaded_.NOI);
        txtTOI->setText(loaded_.TOI);
        txtPOI->setText(loaded_.POI);
        txtDOI->setText(loaded_.DOI);
    });
}

void frmIncident::cmdClear_Click()
{
    for (QLineEdit* box : {txtNOI, txtDOI, txtTOI, txtPOI})
        box->clear();
}

bedside::trauma::data::Incident frmIncident::Typed() const
{
    return {txtNOI->text(), txtDOI->text(), txtTOI->text(), txtPOI->text()};
}

void frmIncident::cmdSave_Click()
{
    const bedside::trauma::data::Incident typed = Typed();
    if (!modGlobals::SavedBoxesFit(bedside::trauma::IncidentBoxes(typed)))
        return;
    if (!bedside::RunSave([&] { bedside::trauma::SaveIncident(session::Db(), SetIDNum, typed, loaded_); }))
        return;
    loaded_ = typed;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Successfully updated incident details of patient."));
    close();
}
