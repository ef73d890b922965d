#include "discharge_instructions/templates/frmHCPTemplate.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "components/KeyFilter.h"
#include "discharge_instructions/data/PlanData.h"
#include "discharge_instructions/data/SheetSave.h"
#include "discharge_instructions/data/TemplateSave.h"
#include "discharge_instructions/sheet/UserValidation.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Named.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "platform/ui/FormConstants.h"
#include "platform/ui/EscapeKey.h"

using namespace discharge_instructions;
using ui::Named;

namespace {

using ui::kTwipsPerPixel;
// The frames of the five texts by their box's index.
const char* const kFrames[] = {"", "Activity Level", "Diet Instructions", "Other Considerations", "What To Observe", "Treatments"};

}  // namespace

frmHCPTemplate::frmHCPTemplate()
{
    setObjectName(QStringLiteral("frmHCPTemplate"));
    setWindowTitle(QStringLiteral("Home Care Plan - Template Entry"));
    // The close box asks while a template is being written or edited (Close is then Cancel).
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Home Care Plan - Template Entry?"), [this] {
        return state_ == discharge_instructions::TemplateState::Writing || state_ == discharge_instructions::TemplateState::Editing;
    });
    resize(900, 640);
    MSHFlexBuild = Named(new QTableWidget(this), QStringLiteral("MSHFlexBuild"));
    MSHFlexBuild->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexBuild->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexBuild->verticalHeader()->hide();
    fraDetails = Named(new QGroupBox(QStringLiteral("Details"), this), QStringLiteral("fraDetails"));
    txtTitle = Named(new QLineEdit(fraDetails), QStringLiteral("txtHCP_0"));
    txtCode = Named(new QLineEdit(fraDetails), QStringLiteral("txtHCP_6"));
    txtCode->setEnabled(false);
    chkStatus = Named(new QCheckBox(QStringLiteral("Active"), fraDetails), QStringLiteral("chkStatus"));
    auto* details = new QGridLayout(fraDetails);
    details->addWidget(new QLabel(QStringLiteral("Title"), fraDetails), 0, 0);
    details->addWidget(txtTitle, 0, 1, 1, 3);
    details->addWidget(new QLabel(QStringLiteral("Code"), fraDetails), 1, 0);
    details->addWidget(txtCode, 1, 1);
    details->addWidget(new QLabel(QStringLiteral("Status"), fraDetails), 1, 2);
    details->addWidget(chkStatus, 1, 3);
    for (int i = 1; i <= 5; ++i) {
        auto* frame = new QGroupBox(QLatin1String(kFrames[i]), fraDetails);
        txtHCP[i] = Named(new QPlainTextEdit(frame), QStringLiteral("txtHCP_%1").arg(i));
        txtHCP[i]->setTabChangesFocus(true);
        (new QVBoxLayout(frame))->addWidget(txtHCP[i]);
        details->addWidget(frame, 2 + (i - 1) / 2, (i - 1) % 2 * 2, 1, 2);
    }
    btnAdd = Named(new QPushButton(QStringLiteral("&New"), this), QStringLiteral("btnAdd"));
    btnEdit = Named(new QPushButton(QStringLiteral("&Edit"), this), QStringLiteral("btnEdit"));
    btnSave = Named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("btnSave"));
    btnExit = Named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("btnExit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {btnAdd, btnEdit, btnSave, btnExit}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSHFlexBuild, 2);
    layout->addWidget(fraDetails, 3);
    layout->addLayout(buttons);

    connect(MSHFlexBuild, &QTableWidget::cellClicked, this, [this](int row) { modGlobals::Trap([&] { MSHFlexBuild_Click(row); }); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
    modGlobals::OnKeyPress(*txtTitle, [this](int& keyAscii) { txtTitle_KeyPress(keyAscii); });
}

void frmHCPTemplate::Open()
{
    frmHCPTemplate window;
    if (modGlobals::Trap([&] { window.Form_Load(); }))
        ui::RunModal(window);
}

void frmHCPTemplate::Form_Load()
{
    Apply(TemplateState::Opened);
    LoadHCPTemplates();
}

void frmHCPTemplate::Apply(TemplateState state)
{
    state_ = state;
    const TemplateControls c = ControlsFor(state);
    if (c.textsEmptied.value_or(false))
        EmptyBoxes();
    txtTitle->setEnabled(c.textsEnabled);
    for (int i = 1; i <= 5; ++i)
        txtHCP[i]->setEnabled(c.textsEnabled);
    chkStatus->setEnabled(c.activeEnabled);
    if (c.activeTicked)
        chkStatus->setChecked(*c.activeTicked);
    btnAdd->setEnabled(c.newEnabled);
    btnEdit->setEnabled(c.editEnabled);
    btnSave->setEnabled(c.saveEnabled);
    if (c.closeCaption)
        btnExit->setText(*c.closeCaption);
}

void frmHCPTemplate::EmptyBoxes()
{
    txtTitle->clear();
    txtCode->clear();
    for (int i = 1; i <= 5; ++i)
        txtHCP[i]->clear();
}

void frmHCPTemplate::LoadHCPTemplates()
{
    QTableWidget& grid = *MSHFlexBuild;
    grid.clear();
    grid.setColumnCount(9);
    grid.setHorizontalHeaderLabels({QString(), QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Status")});
    const int twips[] = {80, 1000, 5200, 2000, 0, 0, 0, 0, 0};
    for (int column = 0; column < 9; ++column) {
        grid.setColumnHidden(column, twips[column] == 0);
        if (twips[column] > 0)
            grid.setColumnWidth(column, twips[column] / kTwipsPerPixel);
    }
    const QList<PlanTemplate> templates = data::StationTemplates(session::Db(), session::App().session.StationCode);
    grid.setRowCount(templates.size());
    for (int row = 0; row < templates.size(); ++row) {
        const PlanTemplate& t = templates[row];
        const QString cells[] = {QString(), t.Code, t.Description, t.Status, t.ActivityLevel, t.DietInstruction, t.Treatment,
                                 t.WhatToObserve, t.Consideration};
        for (int column = 0; column < 9; ++column)
            grid.setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    grid.setEnabled(!templates.isEmpty());
}

void frmHCPTemplate::MSHFlexBuild_Click(int row)
{
    const QTableWidgetItem* code = MSHFlexBuild->item(row, 1);
    if (!code)
        return;
    const std::optional<PlanTemplate> shown = data::TemplateByCode(session::Db(), code->text());
    clicked_ = data::TemplateStamp(session::Db(), code->text());
    chkStatus->setChecked(MSHFlexBuild->item(row, 3)->text() == QLatin1String("ACTIVE"));
    txtCode->setText(code->text());
    txtTitle->setText(MSHFlexBuild->item(row, 2)->text());
    const PlanTemplate texts = shown.value_or(PlanTemplate{});
    txtHCP[1]->setPlainText(texts.ActivityLevel);
    txtHCP[2]->setPlainText(texts.DietInstruction);
    txtHCP[5]->setPlainText(texts.Treatment);
    txtHCP[4]->setPlainText(texts.WhatToObserve);
    txtHCP[3]->setPlainText(texts.Consideration);
    Apply(TemplateState::Showing);
}

void frmHCPTemplate::btnAdd_Click()
{
    clicked_.clear();
    Apply(TemplateState::Writing);
    txtTitle->setFocus();
}

void frmHCPTemplate::btnEdit_Click()
{
    Apply(TemplateState::Editing);
}

void frmHCPTemplate::btnExit_Click()
{
    if (btnExit->text() == QLatin1String("&Close")) {
        reject();
        return;
    }
    clicked_.clear();
    Apply(TemplateState::Cancelled);
    txtTitle->setFocus();
}

void frmHCPTemplate::txtTitle_KeyPress(int& keyAscii)
{
    if (keyAscii == '\'') {
        keyAscii = '`';
        return;
    }
    qint16 code = qint16(keyAscii);
    if (const auto& filter = session::App().components.KeyPressFilter)
        keyAscii = filter->AllUppers(code);
    else
        keyAscii = modGlobals::UpperCaseKey(keyAscii);
}

void frmHCPTemplate::btnSave_Click()
{
    modGlobals::Trap([&] {
        if (txtTitle->text().trimmed().isEmpty()) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please provide template title."));
            return;
        }
        TemplateRecord record;
        record.ActivityLevel = txtHCP[1]->toPlainText();
        record.DietInstruction = txtHCP[2]->toPlainText();
        record.Treatment = txtHCP[5]->toPlainText();
        record.WhatToObserve = txtHCP[4]->toPlainText();
        record.Consideration = txtHCP[3]->toPlainText();
        record.Title = txtTitle->text();
        if (!modGlobals::SavedBoxesFit(TemplateBoxes(record)))
            return;
        const session::Signer signer = ValidateUntilUser(QStringLiteral("Template was not saved. ") + QStringLiteral("\r\n") +
                                                         QStringLiteral("Do you want to save the template?"));
        if (!signer)
            return;
        record.Active = chkStatus->isChecked();
        record.ValidatedUser = signer.EmployeeCode;
        record.Code = txtCode->text();
        record.StationCode = session::App().session.StationCode;
        record.Loaded = clicked_;
        try {
            SaveTemplate(session::Db(), record);
        } catch (const SheetRefused& refused) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), refused.Text());
            return;
        }
        LoadHCPTemplates();
        clicked_.clear();
        Apply(TemplateState::Saved);
    });
}
