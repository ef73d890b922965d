#include "charges/settings/frmMarkupSettings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OptionButtons.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/FormConstants.h"
#include "platform/ui/EscapeKey.h"
#include "session/shared/database/SavedBoxes.h"

namespace charges {

namespace {

using ui::kNotification;

void UpperCaseKeys(QLineEdit* box)
{
    modGlobals::OnKeyPress(*box, [](int& key) { key = modGlobals::UpperCaseKey(key); });
}

// A mark-up is a number of 0 or more: a multiplying type's fraction or an adding type's amount.
bool ValidMarkup(const QString& text)
{
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    return number && value >= 0;
}

}  // namespace

frmMarkupSettings::frmMarkupSettings()
{
    setObjectName(QStringLiteral("frmMarkupSettings"));
    setWindowTitle(QStringLiteral("Mark Up Settings"));
    // Close locks the editor and leaves; the close box asks first while a mark-up is being added or edited.
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Mark Up Settings?"),
                                   [this] { return txtDesc->isEnabled(); });
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setReadOnly(true);
    txtDesc = new QLineEdit(this);
    txtDesc->setObjectName(QStringLiteral("txtDesc"));
    txtMarkup = new QLineEdit(this);
    txtMarkup->setObjectName(QStringLiteral("txtMarkup"));
    chkActive = new QCheckBox(QStringLiteral("Active"), this);
    chkActive->setChecked(true);
    optMarkup[0] = new QRadioButton(QStringLiteral("*"), this);
    optMarkup[1] = new QRadioButton(QStringLiteral("+"), this);
    grdListing = modGlobals::NewListGrid(this, QStringLiteral("grdListing"));
    grdListing->setColumnCount(3);
    grdListing->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("MarkUp"), QStringLiteral("Description")});
    modGlobals::SetColumnWidthsInTwips(*grdListing, {800, 1000, 3000});
    grdListing->horizontalHeader()->setStretchLastSection(true);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    tlbbtnSearch = new QToolButton(this);
    tlbbtnSearch->setObjectName(QStringLiteral("tlbbtnSearch"));
    tlbbtnSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    tlbbtnSearch->setToolTip(QStringLiteral("Search"));
    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    cmdEdit = new QPushButton(QStringLiteral("&Edit"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    UpperCaseKeys(txtSearch);
    UpperCaseKeys(txtDesc);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(txtSearch, 1);
    search->addWidget(tlbbtnSearch);
    auto* options = new QHBoxLayout;
    options->addWidget(optMarkup[0]);
    options->addWidget(optMarkup[1]);
    options->addStretch(1);
    options->addWidget(chkActive);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Code"), txtCode);
    fields->addRow(QStringLiteral("Description"), txtDesc);
    fields->addRow(QStringLiteral("Mark up"), txtMarkup);
    fields->addRow(QString(), options);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {cmdAdd, cmdEdit, cmdSave, cmdExit})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grdListing, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(400, 460);

    connect(grdListing, &QTableWidget::cellClicked, this, [this](int row) { grdListing_Click(row); });
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] { Search(); });
    connect(tlbbtnSearch, &QToolButton::clicked, this, [this] { Search(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    SetEditing(false);
    cmdSave->setEnabled(true);
    modGlobals::Trap([this] { load_Normalvalues(); });
}

void frmMarkupSettings::SetEditing(bool editing)
{
    for (QWidget* field : std::initializer_list<QWidget*>{txtDesc, txtMarkup, chkActive, optMarkup[0], optMarkup[1]})
        field->setEnabled(editing);
    grdListing->setEnabled(!editing);
    cmdAdd->setEnabled(!editing);
    cmdEdit->setEnabled(!editing);
}

void frmMarkupSettings::ShowRows(const QList<data::ERMarkupRecord>& rows)
{
    grdListing->clearContents();
    grdListing->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        auto* code = new QTableWidgetItem(rows[row].MarkupID);
        code->setTextAlignment(Qt::AlignCenter);
        grdListing->setItem(row, 0, code);
        grdListing->setItem(row, 1, new QTableWidgetItem(rows[row].Markup));
        grdListing->setItem(row, 2, new QTableWidgetItem(rows[row].Description));
    }
}

void frmMarkupSettings::load_Normalvalues()
{
    ShowRows(data::AllERMarkups());
}

bool frmMarkupSettings::FetchRow(const QString& code)
{
    const std::optional<data::ERMarkupRecord> record = data::FetchERMarkup(code);
    if (!record) {
        ui::Notify(ui::Icon::None, QStringLiteral("Message"), QStringLiteral("No data found."));
        return false;
    }
    txtCode->setText(record->MarkupID);
    txtMarkup->setText(record->Markup);
    txtDesc->setText(record->Description);
    chkActive->setChecked(record->Status.trimmed() == QLatin1String("A"));
    const QString operation = record->Operation.trimmed();
    if (operation == QLatin1String("*") || operation == QLatin1String("+"))
        ui::SetChosen(*optMarkup[operation == QLatin1String("*") ? 0 : 1], true);
    return true;
}

void frmMarkupSettings::grdListing_Click(int row)
{
    const QTableWidgetItem* code = row >= 0 ? grdListing->item(row, 0) : nullptr;
    if (code)
        modGlobals::Trap([&] { FetchRow(code->text()); });
}

void frmMarkupSettings::Search()
{
    modGlobals::Trap([this] {
        const QList<data::ERMarkupRecord> rows = data::ERMarkupsStartingWith(txtSearch->text());
        if (!rows.isEmpty())
            ShowRows(rows);
    });
}

void frmMarkupSettings::cmdAdd_Click()
{
    txtCode->setText(QStringLiteral("NEW"));
    txtDesc->clear();
    SetEditing(true);
    cmdSave->setEnabled(true);
    txtMarkup->setFocus();
}

void frmMarkupSettings::cmdEdit_Click()
{
    const int row = grdListing->currentRow();
    const QTableWidgetItem* code = row >= 0 ? grdListing->item(row, 0) : nullptr;
    if (!code || code->text().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Critical, kNotification, QStringLiteral("Sorry, no code to edit."));
        return;
    }
    modGlobals::Trap([&] {
        if (FetchRow(code->text())) {
            SetEditing(true);
            cmdSave->setEnabled(true);
            txtMarkup->setFocus();
        }
    });
}

void frmMarkupSettings::cmdSave_Click()
{
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, kNotification, QStringLiteral("Are you sure you want to save this entry?")) !=
        ui::Button::Yes) {
        modGlobals::Trap([this] { load_Normalvalues(); });
        return;
    }
    if (txtDesc->text().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("Can't save blank description."));
        return;
    }
    // The mark-up prices every line that takes the type: nothing but a number of 0 or more is kept.
    if (!ValidMarkup(txtMarkup->text())) {
        ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("The mark up should be a number of 0 or more."));
        txtMarkup->setFocus();
        txtMarkup->selectAll();
        return;
    }
    const data::ERMarkupRecord record{txtCode->text(), txtMarkup->text().trimmed(), txtDesc->text(),
                                      chkActive->isChecked() ? QStringLiteral("A") : QStringLiteral("I"),
                                      optMarkup[0]->isChecked() ? QStringLiteral("*") : QStringLiteral("+")};
    if (!modGlobals::SavedBoxesFit(data::MarkupBoxes(record)))
        return;
    if (!modGlobals::Trap([&] { data::SaveERMarkup(record); }))
        return;
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Mark up successfully saved."));
    txtCode->clear();
    txtDesc->clear();
    txtMarkup->clear();
    ui::SetChosen(*optMarkup[0], false);
    ui::SetChosen(*optMarkup[1], false);
    SetEditing(false);
    modGlobals::Trap([this] { load_Normalvalues(); });
}

void frmMarkupSettings::LockMarkupEditor()
{
    cmdSave->setEnabled(false);
    for (QWidget* field : std::initializer_list<QWidget*>{txtDesc, txtMarkup, chkActive, optMarkup[0], optMarkup[1]})
        field->setEnabled(false);
    cmdAdd->setEnabled(true);
    cmdEdit->setEnabled(true);
}

void frmMarkupSettings::cmdExit_Click()
{
    LockMarkupEditor();
    accept();
}

// The settings price every "ER" line that takes a type, so they are opened as Charge Slip Setting is:
// by a user who signs in and holds the build-file right.
void frmMarkupSettings::Open()
{
    const QString employee = frmTransaction_UserValidation::Ask().EmployeeCode;
    if (employee.isEmpty())
        return;
    bool allowed = false;
    if (!modGlobals::Trap([&] { allowed = modGlobals::HasUserRight(modGlobals::Rights::BuildFile, employee); }))
        return;
    if (!allowed) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, you don't have access right for Mark Up Settings."));
        return;
    }
    session::FormInstance<frmMarkupSettings>::ShowModal([](frmMarkupSettings&) {});
}

}  // namespace charges
