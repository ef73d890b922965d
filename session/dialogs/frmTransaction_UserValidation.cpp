#include "session/dialogs/frmTransaction_UserValidation.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <utility>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/dialogs/frmCMRemarks.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/access/SignInCheck.h"
#include "session/settings/HospitalSettings.h"
#include "platform/ui/FormConstants.h"

ER_DIALOG_OPENER(UserValidation)

namespace {

using ui::kTwipsPerPixel;
constexpr int kPostingHeightTwips = 2505;
constexpr int kCancellationHeightTwips = 4155;

// The style's icon is read from its image files each time it is asked for: read once for the process.
const QIcon& RemarksIcon(const QStyle& style)
{
    static const QIcon icon = style.standardIcon(QStyle::SP_FileDialogContentsView);
    return icon;
}

QLineEdit* SignInBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Who signed last, as this window leaves it program-wide for no window to read.
session::DialogResults& ValidationAnswers()
{
    return session::App().dialogs(session::dialog_openers::UserValidation::Key());
}

}  // namespace

void frmTransaction_UserValidation::KeepAsValidated(const session::Signer& signer)
{
    ValidationAnswers().ValidatedEmployeeName = signer.EmployeeName;
    ValidationAnswers().ValidatedEmployeeCode = signer.EmployeeCode;
}

frmTransaction_UserValidation::frmTransaction_UserValidation()
{
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    setWindowTitle(QStringLiteral("Access Code Entry"));

    lblHeading[0] = new QLabel(QStringLiteral("Access Code Entry"), this);
    QFont heading = lblHeading[0]->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblHeading[0]->setFont(heading);
    lblHeading[1] = new QLabel(QStringLiteral("Please sign in to validate user..."), this);

    txtUserID = SignInBox(this, "txtUserID");
    txtAccessCode = SignInBox(this, "txtAccessCode");
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    fraRemarks = new QGroupBox(QStringLiteral("Reason"), this);
    txtRemarks = new QPlainTextEdit(fraRemarks);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setTabChangesFocus(true);
    cmdRemarks = new QToolButton(fraRemarks);
    cmdRemarks->setObjectName(QStringLiteral("cmdRemarks"));
    cmdRemarks->setIcon(RemarksIcon(*style()));
    cmdRemarks->setToolTip(QStringLiteral("Search CM Remarks"));
    auto* remarksLayout = new QHBoxLayout(fraRemarks);
    remarksLayout->addWidget(txtRemarks, 1);
    remarksLayout->addWidget(cmdRemarks, 0, Qt::AlignTop);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User ID"), txtUserID);
    fields->addRow(QStringLiteral("Password"), txtAccessCode);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading[0]);
    layout->addWidget(lblHeading[1]);
    layout->addLayout(fields);
    layout->addWidget(fraRemarks, 1);
    layout->addLayout(buttons);
    setMinimumWidth(5000 / kTwipsPerPixel);

    keys_ = new modGlobals::SignInKeys(*txtUserID, *txtAccessCode, [this] { Form_Escape(); }, [this] { cmdOK_Click(); });
    keys_->Watch(*txtRemarks);
    keys_->Watch(*cmdRemarks);
    keys_->Watch(*cmdOK);
    ui::OnEscape(*this, [this] { Form_Escape(); });
    ui::OnCloseBox(*this, [this] { Form_Escape(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmTransaction_UserValidation::cmdOK_Click);
    connect(cmdRemarks, &QToolButton::clicked, this, &frmTransaction_UserValidation::cmdRemarks_Click);
}

frmTransaction_UserValidation& frmTransaction_UserValidation::Instance()
{
    return session::FormInstance<frmTransaction_UserValidation>::Get();
}

void frmTransaction_UserValidation::ShowOnce()
{
    // Asked for before every save, so it is built once and kept (until the program's state is reset): each
    // showing starts as a fresh load would, and leaves nothing typed behind for the next.
    Form_Load();
    ui::RunModal(*this);
    Form_Unload();
}

session::Signer frmTransaction_UserValidation::Ask()
{
    frmTransaction_UserValidation& form = Instance();
    form.ShowOnce();
    return std::exchange(form.answer_, {});
}

session::Signer frmTransaction_UserValidation::AskToCancel()
{
    Instance().PostOrCancel = 1;
    return Ask();
}

void frmTransaction_UserValidation::Form_Unload()
{
    hide();
    setResult(QDialog::Rejected);
    PostOrCancel = 0;
    txtUserID->clear();
    txtAccessCode->clear();
    // Emptying the reason box relays its document out even when it holds nothing.
    if (!txtRemarks->document()->isEmpty())
        txtRemarks->clear();
}

void frmTransaction_UserValidation::Form_Load()
{
    answer_ = {};
    auto& dialogs = ValidationAnswers();
    dialogs.ValidatedEmployeeCode.clear();
    dialogs.ValidatedEmployeeName.clear();
    // A cancellation never carries the reason or approval text of an earlier action.
    if (PostOrCancel == 1)
        dialogs.ValidationRemarks.clear();
    const bool cancellation = PostOrCancel != 0;
    fraRemarks->setVisible(cancellation);
    cmdOK->setVisible(cancellation);
    layout()->activate();
    const int designHeight = (cancellation ? kCancellationHeightTwips : kPostingHeightTwips) / kTwipsPerPixel;
    setFixedHeight(std::max(designHeight, minimumSizeHint().height()));
    txtUserID->setFocus();
}

void frmTransaction_UserValidation::Form_Escape()
{
    // A reason typed for a cancellation is work the user would have to type again: Esc and the close box
    // ask before dropping it. With no reason typed they leave at once, as the sign-in boxes alone hold
    // nothing worth a question.
    if (PostOrCancel != 0 && !txtRemarks->toPlainText().trimmed().isEmpty() &&
        ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Are you sure you want to leave Access Code Entry? The reason you typed will be lost.")) != ui::Button::Yes) {
        txtRemarks->setFocus();
        return;
    }
    answer_ = {};
    answer_.Cancelled = true;
    ValidationAnswers().ValidatedEmployeeCode.clear();
    reject();
}

void frmTransaction_UserValidation::cmdOK_Click()
{
    auto& dialogs = ValidationAnswers();
    const QString userId = txtUserID->text().trimmed();
    bool valid = false;
    QString name;
    const bool asked = modGlobals::Trap([&] { valid = modGlobals::ValidateUser(userId, txtAccessCode->text(), &name); });
    answer_ = {};
    if (!valid) {
        if (asked)
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), modGlobals::UnauthorizedUserMessage());
        dialogs.ValidatedEmployeeCode.clear();
        reject();
        return;
    }
    if (PostOrCancel == 1) {
        dialogs.ValidationRemarks.clear();
        // The box holds each line break as CR LF, as typed on the workstation; each of the two becomes a blank.
        QString reason = txtRemarks->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        if (session::SiteSettings().IsAllowEntryOfReasonForCancellation &&
            QString(reason).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).trimmed().isEmpty()) {
            // The user counts as validated only once the reason is given, so closing the window now cancels.
            ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), QStringLiteral("Please provide reason or remarks."));
            txtRemarks->setFocus();
            return;
        }
        // Where the hospital does not require a reason the box is still there, and what the user typed in
        // it is the reason kept with the cancellation.
        dialogs.ValidationRemarks = reason.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
        answer_.Remarks = dialogs.ValidationRemarks;
    }
    dialogs.ValidatedEmployeeCode = userId;
    answer_.EmployeeCode = userId;
    answer_.EmployeeName = name;
    accept();
}

void frmTransaction_UserValidation::cmdRemarks_Click()
{
    const QString picked = frmCMRemarks::Pick().trimmed();
    const QString text = txtRemarks->toPlainText();
    if (picked.isEmpty() || text.contains(picked))
        return;
    txtRemarks->setPlainText(text.trimmed().isEmpty() ? text + picked : text + QStringLiteral(", ") + picked);
}

session::Signer SignedInOrGivenUp(ui::Icon icon, const QString& title, const QString& question)
{
    for (;;) {
        session::Signer signer = frmTransaction_UserValidation::Ask();
        if (signer)
            return signer;
        if (ui::MsgBox(icon, ui::Buttons::YesNo, title, question) != ui::Button::Yes)
            return {};
    }
}
