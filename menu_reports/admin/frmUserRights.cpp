#include "menu_reports/admin/frmUserRights.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "components/login/CurrentUser.h"
#include "menu_reports/admin/AdminData.h"
#include "menu_reports/admin/RightsText.h"
#include "menu_reports/admin/StationUserSearch.h"
#include "platform/db/Connection.h"
#include "platform//ui/KeyFilters.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

using namespace menu_reports::admin;

frmUserRights::frmUserRights()
{
    Design();
    users->onPicked = [this] { PickUser(); };
    // Apostrophes are never typed into this window.
    modGlobals::KeyPreview(*this, [](QWidget&, int& keyAscii) {
        if (keyAscii == '\'')
            keyAscii = 0;
    });
    connect(users->txtEmployeeID, &QLineEdit::textEdited, this, [this] {
        // A changed ID is not the picked user: saving waits for the next pick.
        picked_.clear();
        cmdSave->setEnabled(false);
    });
    connect(chkSelectAll, &QCheckBox::clicked, this, [this] { chkSelectAll_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    ui::OnCloseBox(*this, *cmdClose);
}

// Rights ticked or unticked for the picked user and not saved are not dropped without a question.
void frmUserRights::cmdClose_Click()
{
    if (!picked_.isEmpty() && Ticks() != loadedTicks_ &&
        ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Are you sure you want to leave User Rights?")) != ui::Button::Yes)
        return;
    done(QDialog::Rejected);
}

QList<bool> frmUserRights::Ticks() const
{
    QList<bool> ticks;
    for (int row = 0; row < lstRights->count(); ++row)
        ticks << lstRights->item(row)->isSelected();
    return ticks;
}

void frmUserRights::Show()
{
    session::FormInstance<frmUserRights>::ShowModal([](frmUserRights& window) { window.Form_Load(); });
}

void frmUserRights::Form_Load()
{
    unread_.Clear();
    if (!unread_.Read(QStringLiteral("Rights"), [this] { LoadRightsCatalogue(); }))
        lstRights->clear();
    fraRights->setEnabled(false);
    cmdSave->setEnabled(false);
}

void frmUserRights::LoadRightsCatalogue()
{
    lstRights->clear();
    for (const RightEntry& entry : RightsCatalogue(session::Db()))
        lstRights->addItem(RightEntryText(entry.description, entry.itemId));
}

void frmUserRights::SearchUsers()
{
    users->Search();
}

void frmUserRights::PickUser()
{
    if (unread_.Any()) {
        // Save stays off: the list shows none of the rights the user holds.
        picked_.clear();
        unread_.ShowRefusal();
        return;
    }
    picked_ = users->txtEmployeeID->text().trimmed();
    if (!modGlobals::Trap([this] { LoadEmployeeRights(); })) {
        picked_.clear();
        return;
    }
    fraRights->setEnabled(true);
    cmdSave->setEnabled(true);
}

void frmUserRights::LoadEmployeeRights()
{
    const QString text = EmployeeRights(session::Db(), picked_);
    QStringList codes;
    for (int row = 0; row < lstRights->count(); ++row)
        codes << RightEntryCode(lstRights->item(row)->text());
    lstRights->clearSelection();
    for (int row : SelectedEntries(codes, text))
        lstRights->item(row)->setSelected(true);
    loadedTicks_ = Ticks();
}

void frmUserRights::chkSelectAll_Click()
{
    if (chkSelectAll->isChecked())
        lstRights->selectAll();
    else
        lstRights->clearSelection();
}

void frmUserRights::cmdSave_Click()
{
    if (picked_.isEmpty())
        return;
    if (unread_.Refuses())
        return;
    QStringList codes;
    QList<bool> selected;
    for (int row = 0; row < lstRights->count(); ++row) {
        codes << RightEntryCode(lstRights->item(row)->text());
        selected << lstRights->item(row)->isSelected();
    }
    const QString admin = session::App().session.CurrentUser ? session::App().session.CurrentUser->EmployeeCode() : QString();
    if (!modGlobals::Trap([&] { SaveUserRights(session::Db(), picked_, RightsTextOf(codes, selected), admin); }))
        return;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("User rights updated"));
    done(QDialog::Accepted);
}
