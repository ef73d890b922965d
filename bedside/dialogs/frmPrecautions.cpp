#include "bedside/dialogs/frmPrecautions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bedside/BedsideData.h"
#include "bedside/dialogs/PrecautionsSave.h"
#include "bedside/SaveSteps.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Named.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/lookups/PatientLookups.h"

namespace {

using frmPrecautionsForm = session::FormInstance<frmPrecautions>;

}  // namespace

frmPrecautions::frmPrecautions()
{
    setObjectName(QStringLiteral("frmPrecautions"));
    setWindowTitle(QStringLiteral("Precautions Entry"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Precautions Entry?"));
    lblPrecautions[0] = ui::Named(new QLabel(QStringLiteral("Please review the precautions that should be taken for the patient."), this),
                                  QStringLiteral("lblPrecautions_0"));
    lblPrecautions[1] = ui::Named(new QLabel(QStringLiteral("Precaution details:"), this), QStringLiteral("lblPrecautions_1"));
    QFont bold = lblPrecautions[0]->font();
    bold.setBold(true);
    lblPrecautions[0]->setFont(bold);
    txtPrecautions = ui::Named(new QPlainTextEdit(this), QStringLiteral("txtPrecautions"));
    txtPrecautions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPrecautions->setReadOnly(true);
    cmdBtn[0] = ui::Named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("cmdBtn_0"));
    cmdBtn[1] = ui::Named(new QPushButton(QStringLiteral("Edit"), this), QStringLiteral("cmdBtn_1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i : {1, 0}) {
        cmdBtn[i]->setAutoDefault(false);
        buttons->addWidget(cmdBtn[i]);
        connect(cmdBtn[i], &QPushButton::clicked, this, [this, i] { cmdBtn_Click(i); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrecautions[0]);
    layout->addWidget(lblPrecautions[1]);
    layout->addWidget(txtPrecautions, 1);
    layout->addLayout(buttons);
    resize(440, 260);
}

frmPrecautions& frmPrecautions::Instance()
{
    return ::frmPrecautionsForm::Get();
}

void frmPrecautions::Unload()
{
    ::frmPrecautionsForm::Unload();
}

void frmPrecautions::Open(const bedside::ChartBoxes& chart)
{
    ::frmPrecautionsForm::ShowModal([&](frmPrecautions& form) {
        form.Chart = chart;
        form.Form_Load();
    });
}

void frmPrecautions::Form_Load()
{
    loaded_.clear();
    unread_.Clear();
    unread_.Read(QStringLiteral("Precaution details"), [&] {
        loaded_ = bedside::data::StoredPrecautions(session::Db(), Chart.txtID->text()).value_or(QString());
    });
    txtPrecautions->setPlainText(loaded_);
}

void frmPrecautions::cmdBtn_Click(int index)
{
    if (index == 0) {
        close();
        return;
    }
    if (cmdBtn[1]->text() == QLatin1String("Edit")) {
        txtPrecautions->setReadOnly(false);
        txtPrecautions->setFocus();
        cmdBtn[1]->setText(QStringLiteral("Save"));
        return;
    }
    Save();
}

void frmPrecautions::Save()
{
    if (unread_.Refuses())
        return;
    if (ui::MsgBox(ui::Icon::Information, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("You are about to save the changes made. Do you want to continue?")) != ui::Button::Yes)
        return;
    if (!modGlobals::SavedBoxesFit(bedside::PrecautionsBoxes(Chart.txtID->text(), txtPrecautions->toPlainText())))
        return;
    const session::Signer signer = bedside::UserValidated();
    if (!signer)
        return;
    const session::ProgramState& app = session::App();
    const bedside::PrecautionsValues values{Chart.txtID->text(), txtPrecautions->toPlainText(), loaded_, signer.EmployeeCode,
                                            app.session.StationCode};
    if (!bedside::RunSave([&] { bedside::SavePrecautions(session::Db(), values); }))
        return;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Successfully updated precautions for the patient."));
    close();
}
