#include "requests/details/frmRequestingDoctor.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

#include "components/codes/CodeFinder.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SendKeys.h"
#include "requests/RequestKeys.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/CodeFollowsName.h"

namespace {

using frmRequestingDoctorForm = session::FormInstance<frmRequestingDoctor>;

void NoDoctor()
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Doctor code does not exist."));
}

}  // namespace

frmRequestingDoctor::frmRequestingDoctor()
{
    setObjectName(QStringLiteral("frmRequestingDoctor"));
    setWindowTitle(QStringLiteral("Enter Requesting Doctor"));
    // OK is the box's only button: its close box asks before the doctor typed is dropped unused.
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Enter Requesting Doctor?"));

    lblRequestingDoctor = new QLabel(QStringLiteral("Requesting Doctor :"), this);
    for (int i = 0; i < 2; ++i) {
        txtRequestingDoctor[i] = new QLineEdit(this);
        txtRequestingDoctor[i]->setObjectName(QStringLiteral("txtRequestingDoctor_%1").arg(i));
    }
    txtRequestingDoctor[1]->setMaximumWidth(110);
    txtRequestingDoctor[0]->setMinimumWidth(260);
    txtRequestingDoctor[0]->setEnabled(false);
    cmdReqDoc = new QPushButton(this);
    cmdReqDoc->setObjectName(QStringLiteral("cmdReqDoc"));
    cmdReqDoc->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdReqDoc->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(lblRequestingDoctor);
    boxes->addWidget(txtRequestingDoctor[1]);
    boxes->addWidget(txtRequestingDoctor[0], 1);
    boxes->addWidget(cmdReqDoc);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    connect(cmdReqDoc, &QPushButton::clicked, this, [this] { cmdReqDoc_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(txtRequestingDoctor[i], &QLineEdit::returnPressed, this, [this, i] { txtRequestingDoctor_Enter(i); });
        txtRequestingDoctor[i]->installEventFilter(this);
    }
    requests::FilterRequestKeys(*this, {txtRequestingDoctor[0], txtRequestingDoctor[1]});
    // A code typed over a looked-up one empties that doctor's name, so OK asks for the look-up; the name
    // typed beside code "0" (a doctor the catalogue lacks) is the request's own and leaves the code.
    ui::ClearCodeWhenNameEdited(txtRequestingDoctor[1], txtRequestingDoctor[0]);
}

frmRequestingDoctor& frmRequestingDoctor::Instance()
{
    return ::frmRequestingDoctorForm::Get();
}

std::optional<requests::RequestingDoctor> frmRequestingDoctor::Show(const QString& attendingDoctor)
{
    std::optional<requests::RequestingDoctor> answer;
    ::frmRequestingDoctorForm::ShowModal([&](frmRequestingDoctor& form) {
        form.Form_Load(attendingDoctor);
        // Taken as the window closes, before it unloads.
        connect(&form, &QDialog::finished, &form, [&form, &answer] { answer = std::exchange(form.answer_, std::nullopt); });
    });
    if (answer && (answer->code.trimmed().isEmpty() || answer->name.trimmed().isEmpty()))
        return std::nullopt;
    return answer;
}

void frmRequestingDoctor::Form_Load(const QString& attendingDoctor)
{
    // OK comes first in the tab order, unless the user is to start typing the code.
    if (session::Switches().NoDefaultRequestingDR()) {
        setTabOrder(txtRequestingDoctor[1], cmdOK);
        setTabOrder(cmdOK, txtRequestingDoctor[0]);
        txtRequestingDoctor[1]->setFocus();
    } else {
        setTabOrder(cmdOK, txtRequestingDoctor[1]);
        setTabOrder(txtRequestingDoctor[1], txtRequestingDoctor[0]);
        txtRequestingDoctor[1]->setText(attendingDoctor);
        cmdOK->setFocus();
    }
    answer_.reset();
    if (!txtRequestingDoctor[1]->text().trimmed().isEmpty())
        txtRequestingDoctor_Validate();
}

bool frmRequestingDoctor::TakeDoctor(const QString& code)
{
    bool found = false;
    const bool asked = modGlobals::Trap([&] {
        CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
        found = search.SearchListing(code, CodeFinder::kDoctors);
        if (found) {
            txtRequestingDoctor[1]->setText(search.DoctorRecord.ResultCode);
            txtRequestingDoctor[0]->setText(requests::DoctorDisplayName(search.DoctorRecord));
        }
    });
    if (asked && !found)
        NoDoctor();
    return found;
}

bool frmRequestingDoctor::txtRequestingDoctor_Validate()
{
    const QString code = txtRequestingDoctor[1]->text().trimmed();
    if (code != QLatin1String("0")) {
        txtRequestingDoctor[0]->setEnabled(false);
        return TakeDoctor(code);
    }
    txtRequestingDoctor[0]->setEnabled(true);
    if (txtRequestingDoctor[0]->isVisible())
        txtRequestingDoctor[0]->setFocus();
    if (txtRequestingDoctor[0]->text().isEmpty()) {
        ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"),
                   QStringLiteral("Please provide the name of the requesting doctor."));
        txtRequestingDoctor[0]->setFocus();
        return false;
    }
    return true;
}

void frmRequestingDoctor::txtRequestingDoctor_Enter(int index)
{
    if (index == 1) {
        txtRequestingDoctor[0]->clear();
        txtRequestingDoctor_Validate();
        return;
    }
    modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
}

void frmRequestingDoctor::cmdReqDoc_Click()
{
    TakeDoctor(txtRequestingDoctor[1]->text().trimmed());
}

void frmRequestingDoctor::cmdOK_Click()
{
    const QString code = txtRequestingDoctor[1]->text();
    const QString name = txtRequestingDoctor[0]->text();
    if (code.isEmpty() || name.isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please provide requesting doctor."));
        return;
    }
    answer_ = requests::RequestingDoctor{code, name};
    accept();
}

bool frmRequestingDoctor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == txtRequestingDoctor[0] || watched == txtRequestingDoctor[1])) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* next = focusWidget();
        // Leaving the boxes for another control of this window runs the code check; a failing check keeps
        // the focus in the box. Moving between the two boxes, or to a message box, does not.
        const bool toOtherControl = next != txtRequestingDoctor[0] && next != txtRequestingDoctor[1] &&
                                    (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                     reason == Qt::MouseFocusReason);
        if (toOtherControl && !txtRequestingDoctor_Validate()) {
            auto* box = static_cast<QLineEdit*>(watched);
            QMetaObject::invokeMethod(box, [box] { box->setFocus(); }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}
