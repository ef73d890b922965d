#include "bedside/dialogs/frmPostDiet.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "bedside/BedsideData.h"
#include "bedside/dialogs/DietPosting.h"
#include "bedside/SaveSteps.h"
#include "components/KeyFilter.h"
#include "components/codes/CodeFinder.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Named.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"

namespace {

using frmPostDietForm = session::FormInstance<frmPostDiet>;

}  // namespace

frmPostDiet::frmPostDiet()
{
    setObjectName(QStringLiteral("frmPostDiet"));
    setWindowTitle(QStringLiteral("Post New Diet"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Post New Diet?"));
    txtOldDiet = ui::Named(new QLineEdit(this), QStringLiteral("txtOldDiet"));
    txtOldDiet->setReadOnly(true);
    txtNewDiet = ui::Named(new QLineEdit(this), QStringLiteral("txtNewDiet"));
    txtNewDiet->setReadOnly(true);
    cmdSearchDiet = ui::Named(new QToolButton(this), QStringLiteral("cmdSearchDiet"));
    cmdSearchDiet->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    txtDietCode = ui::Named(new QLineEdit(this), QStringLiteral("txtDietCode"));
    txtDietCode->setReadOnly(true);
    txtDietCode->setMaximumWidth(80);
    txtRemarks = ui::Named(new QPlainTextEdit(this), QStringLiteral("txtRemarks"));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    chkExtraMeal = ui::Named(new QCheckBox(QStringLiteral("Extra Meal"), this), QStringLiteral("chkExtraMeal"));
    Command1[0] = ui::Named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("Command1_0"));
    Command1[1] = ui::Named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("Command1_1"));

    auto* newDiet = new QHBoxLayout;
    newDiet->addWidget(txtNewDiet, 1);
    newDiet->addWidget(cmdSearchDiet);
    newDiet->addWidget(txtDietCode);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Old Diet"), txtOldDiet);
    form->addRow(QStringLiteral("New Diet"), newDiet);
    form->addRow(QStringLiteral("Remarks"), txtRemarks);
    form->addRow(QString(), chkExtraMeal);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        Command1[i]->setAutoDefault(false);
        buttons->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(460, 280);

    connect(cmdSearchDiet, &QToolButton::clicked, this, [this] { cmdSearchDiet_Click(); });
    connect(txtNewDiet, &QLineEdit::returnPressed, this, [this] { txtNewDiet_Enter(); });
    modGlobals::KeyPreview(*this, [this](QWidget& control, int& keyAscii) {
        if (keyAscii == 39) {
            keyAscii = 0;
            return;
        }
        if (&control == txtNewDiet && keyAscii != 13) {
            qint16 key = qint16(keyAscii);
            keyAscii = session::App().components.KeyPressFilter->AllUppers(key);
        }
    });
}

frmPostDiet& frmPostDiet::Instance()
{
    return ::frmPostDietForm::Get();
}

void frmPostDiet::Unload()
{
    ::frmPostDietForm::Unload();
}

void frmPostDiet::Open(const bedside::ChartBoxes& chart)
{
    ::frmPostDietForm::ShowModal([&](frmPostDiet& form) {
        form.Chart = chart;
        form.Form_Load();
    });
}

void frmPostDiet::Form_Load()
{
    // The old diet is the one stored now, read with its code and remarks: the chart's header shows the diet
    // as it was when the chart read it, which another workstation may have changed since.
    txtOldDiet->clear();
    loadedCode_.clear();
    loadedRemarks_.clear();
    unread_.Clear();
    unread_.Read(QStringLiteral("Old Diet"), [&] { LoadCurrentDiet(); });
    txtNewDiet->clear();
}

void frmPostDiet::LoadCurrentDiet()
{
    const std::optional<bedside::data::CurrentDiet> diet = bedside::data::LoadCurrentDiet(session::Db(), Chart.txtID->text());
    txtOldDiet->setText(diet ? diet->diet : QString());
    txtDietCode->setText(diet ? diet->dietId : QString());
    txtRemarks->setPlainText(diet ? diet->remarks : QString());
    loadedCode_ = txtDietCode->text();
    // Kept as read, not as the box gives it back: the box turns a stored CR LF into LF, and the save's check
    // for another workstation's change compares this with what is stored.
    loadedRemarks_ = diet ? diet->remarks : QString();
}

void frmPostDiet::LookUp(const QString& text)
{
    modGlobals::Trap([&] {
        CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
        if (!search.SearchListing(text, CodeFinder::kDiets))
            return;
        txtNewDiet->setText(search.DietRecord.Diet);
        txtDietCode->setText(search.DietRecord.ResultCode);
        txtRemarks->setPlainText(search.DietRecord.Remarks);
    });
}

void frmPostDiet::cmdSearchDiet_Click()
{
    LookUp(QString());
}

void frmPostDiet::txtNewDiet_Enter()
{
    LookUp(txtNewDiet->text());
}

void frmPostDiet::Command1_Click(int index)
{
    if (index == 0)
        Save();
    else
        close();
}

void frmPostDiet::Save()
{
    if (unread_.Refuses())
        return;
    // Without a diet to post, Save offers the catalogue; the nurse saves again after picking.
    if (txtDietCode->text().isEmpty()) {
        cmdSearchDiet_Click();
        return;
    }
    const QString extraMeal = chkExtraMeal->isChecked() ? QStringLiteral("Y") : QString();
    if (!modGlobals::SavedBoxesFit(bedside::DietBoxes(txtRemarks->toPlainText())))
        return;
    const session::Signer signer = bedside::UserValidated();
    if (!signer)
        return;
    bedside::DietPostingValues values;
    const bool posted = bedside::RunSave([&] {
        modGlobals::RefreshServerDate();
        const session::ProgramState& app = session::App();
        values = {Chart.txtID->text(), Chart.txtPno->text(), txtDietCode->text(), app.session.ServerNow, txtRemarks->toPlainText(),
                  extraMeal, signer.EmployeeCode, signer.EmployeeName, app.session.StationCode,
                  txtOldDiet->text(), loadedCode_, loadedRemarks_, txtNewDiet->text()};
        bedside::PostDiet(session::Db(), values);
    });
    if (!posted)
        return;
    Chart.txtAdiet->setText(txtNewDiet->text());
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Successfully updated patient's diet."));
    close();
}
