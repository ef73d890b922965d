// Entry from the keyboard: the window's key filter and each box's key rule, Enter moving on, the names,
// the code look-ups, the birth date with the age, and the seafarer's dates.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/ui/CaptionColour.h"
#include "platform/ui/FocusChain.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "registration/data/CodeLookup.h"
#include "registration/rules/DateRules.h"
#include "registration/rules/KeyRules.h"
#include "registration/RegistrationGlobals.h"
#include "registration/window/frmRegister.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"

using registration::EnterAction;
using registration::Lookup;

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

void NotifyEntry(const QString& text, ui::Icon icon = ui::Icon::Information, const QString& title = QStringLiteral("Notification"))
{
    ui::Notify(icon, title, text);
}

// The index in a box name such as "txtDoctor(3)"; -1 when it has none.
int IndexOf(const QString& name)
{
    const qsizetype open = name.indexOf(u'(');
    return open < 0 ? -1 : name.mid(open + 1, name.size() - open - 2).toInt();
}

QString Trimmed(const QVariant& value)
{
    return value.toString().trimmed();
}

}  // namespace

void frmRegister::ConnectHandlers()
{
    for (int i = 0; i < 5; ++i) {
        connect(cmdSearchDoctor[i], &QPushButton::clicked, this, [this, i] { CodeLookup_Enter(txtDoctor[i]->objectName()); });
        connect(cmdSearchService[i], &QPushButton::clicked, this, [this, i] { CodeLookup_Enter(txtService[i]->objectName()); });
        connect(cmdChiefIDSearch[i], &QPushButton::clicked, this, [this, i] { CodeLookup_Enter(txtChiefID[i]->objectName()); });
    }
    connect(cmdVessel, &QPushButton::clicked, this, &frmRegister::cmdVessel_Click);
    connect(cmdSearchReferral, &QPushButton::clicked, this, &frmRegister::cmdSearchReferral_Click);
    connect(cmdSearchAdmissionType, &QPushButton::clicked, this, &frmRegister::cmdSearchAdmissionType_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRegister::cmdClose_Click);
    connect(cmdAddDependents, &QPushButton::clicked, this, &frmRegister::cmdAddDependents_Click);
    connect(cmdDeleteDep, &QPushButton::clicked, this, &frmRegister::cmdDeleteDep_Click);
    connect(dtpdisEmbarkment, &QLineEdit::textChanged, this, &frmRegister::dtpdisEmbarkment_Change);
    for (QLineEdit* box : {txtBP[0], txtBP[1], txtTemperature, txtPulse, txtRespiratory})
        connect(box, &QLineEdit::textChanged, this, &frmRegister::UpdateSepsisCriteria);
    // The description of the type of admission is reached by the mouse only: Enter there runs the look-up.
    txtAdmissionType[1]->setFocusPolicy(Qt::ClickFocus);
    for (QWidget* box : {static_cast<QWidget*>(txtAdmissionType[0]), static_cast<QWidget*>(txtAdmissionType[1]),
                         static_cast<QWidget*>(txtBroughtByName)})
        box->installEventFilter(this);
}

void frmRegister::InstallKeyHandlers()
{
    // Every box that takes text: the window's filter, then the box's own rule.
    QList<QWidget*> boxes;
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        // The line edits inside date pickers and lists belong to them.
        if (qobject_cast<QAbstractSpinBox*>(box->parentWidget()) || qobject_cast<QComboBox*>(box->parentWidget()))
            continue;
        boxes.append(box);
    }
    for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>())
        boxes.append(box);
    for (QComboBox* box : findChildren<QComboBox*>())
        boxes.append(box);
    for (QWidget* box : boxes)
        modGlobals::OnKeyPress(*box, [this, box](int& keyAscii) {
            Form_KeyPress(keyAscii);
            BoxKeyPress(*box, keyAscii);
        });

    // Text that arrives without typing (pasted, dropped) gets the same backquote as typed text.
    for (QWidget* box : boxes) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            connect(line, &QLineEdit::textEdited, this, [line](const QString& text) {
                if (!text.contains(u'\''))
                    return;
                const int cursor = line->cursorPosition();
                line->setText(modGlobals::ApostrophesAsBackquotes(text));
                line->setCursorPosition(cursor);
            });
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            connect(plain, &QPlainTextEdit::textChanged, this, [plain] {
                const QString text = plain->toPlainText();
                if (!text.contains(u'\''))
                    return;
                const int cursor = plain->textCursor().position();
                plain->setPlainText(modGlobals::ApostrophesAsBackquotes(text));
                QTextCursor moved = plain->textCursor();
                moved.setPosition(cursor);
                plain->setTextCursor(moved);
            });
        }
    }
}

void frmRegister::Form_KeyPress(int& keyAscii)
{
    // The window's own filter, before any box's: an apostrophe becomes a backquote.
    keyAscii = modGlobals::ApostropheAsBackquote(keyAscii);
}

void frmRegister::BoxKeyPress(QWidget& box, int& keyAscii)
{
    const registration::BoxKeyRule* rule = registration::FindKeyRule(box.objectName());
    if (!rule || keyAscii == 0)
        return;
    if (keyAscii == kEnter) {
        keyAscii = 0;
        RunEnter(box, rule->enter);
        return;
    }
    if (rule->filter == registration::KeyFilter::ChiefCode && keyAscii == kBackspace) {
        const int index = IndexOf(box.objectName());
        txtChiefID[index]->clear();
        lblChiefID[index]->clear();
        keyAscii = 0;
        return;
    }
    keyAscii = registration::FilterKey(rule->filter, keyAscii, session::Switches().SearchReferred());
}

void frmRegister::RunEnter(QWidget& box, EnterAction action)
{
    switch (action) {
    case EnterAction::NextField: MoveToNextField(box); break;
    case EnterAction::Discarded: break;
    case EnterAction::LastName: txtName_Enter(0); break;
    case EnterAction::CodeLookUp: CodeLookup_Enter(box.objectName()); break;
    case EnterAction::BloodPressure: txtBP_Enter(IndexOf(box.objectName())); break;
    case EnterAction::Temperature: txtTemperature_Enter(); break;
    case EnterAction::BirthDate: mskBirthDate_Enter(); break;
    case EnterAction::Vessel: txtVesselName_Enter(); break;
    case EnterAction::AdmissionType: cmdSearchAdmissionType_Click(); break;
    case EnterAction::Company: txtAccount_Enter(); break;
    case EnterAction::Membership: cmdMembership_Click(); break;
    }
}

void frmRegister::MoveToNextField(QWidget& from)
{
    ui::MoveToNextField(from);
}

bool frmRegister::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return QDialog::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (watched == txtBroughtByName) {
        // Undoes the highlight that "Relatives" gives the box.
        txtBroughtByName->setPalette(QPalette());
    } else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
               reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason) {
        // Leaving the type of admission for another box of this window: a code not found keeps the focus.
        QWidget* next = focusWidget();
        if (next != txtAdmissionType[0] && next != txtAdmissionType[1] && !txtAdmissionType_Validate()) {
            QPointer<QLineEdit> box = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, this, [box] {
                if (box)
                    box->setFocus();
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmRegister::txtName_Enter(int index)
{
    if (index != 0) {
        MoveToNextField(*txtName[index]);
        return;
    }
    if (RFIDSearchPending || (txtHospital[0]->text().isEmpty() && SearchOnEnter)) {
        cmdSearch_Click();
        RFIDSearchPending = false;
    } else {
        MoveToNextField(*txtName[0]);
    }
}

void frmRegister::CodeLookup_Enter(const QString& boxName)
{
    auto* box = findChild<QLineEdit*>(boxName);
    const int index = IndexOf(boxName);
    modGlobals::Trap([&] {
        if (box == txtCivil || box == txtNationality || box == txtReligion || box == txtTown) {
            const Lookup lookup = box == txtCivil         ? Lookup::CivilStatus
                                  : box == txtNationality ? Lookup::Nationality
                                  : box == txtReligion    ? Lookup::Religion
                                                          : Lookup::Town;
            const std::optional<registration::CodeRow> row = registration::LookUpCode(lookup, box->text());
            if (!row) {
                NotifyEntry(QStringLiteral("Code does not exist."));
                return;
            }
            box->setText(row->value(QStringLiteral("Code")).toString());
            const QString description = row->value(QStringLiteral("Description")).toString();
            if (box == txtCivil) {
                lblCivil->setText(description);
                // A married patient's spouse is asked for.
                const bool married = description.toUpper() == QLatin1String("MARRIED");
                fraSpouse->setEnabled(married);
                for (int label : {19, 20})
                    ui::SetCaptionColour(*lblpersonal[label], married ? ui::CaptionColour::Red : ui::CaptionColour::Black);
            } else if (box == txtNationality) {
                lblNationality->setText(description);
            } else if (box == txtReligion) {
                lblReligion->setText(description);
            } else {
                lblTown->setText(Trimmed(row->value(QStringLiteral("Town"))) + QStringLiteral(", ") +
                                 Trimmed(row->value(QStringLiteral("Province"))));
            }
            MoveToNextField(*box);
        } else if (index >= 0 && box == txtDoctor[index]) {
            const std::optional<registration::CodeRow> row = registration::LookUpCode(Lookup::Doctor, box->text());
            if (row) {
                box->setText(row->value(QStringLiteral("Code")).toString());
                txtDoctor[index + 5]->setText(Trimmed(row->value(QStringLiteral("LastName"))) + QStringLiteral(", ") +
                                              Trimmed(row->value(QStringLiteral("FirstName"))));
                MoveToNextField(*box);
            } else if (!box->text().trimmed().isEmpty()) {
                NotifyEntry(QStringLiteral("Doctor code does not exist."));
            }
            // A doctor whose licence has expired is refused, found or not.
            if (session::Switches().CheckExpiredPRC() && registration::IsPRCExpired(box->text())) {
                NotifyEntry(QStringLiteral("Doctor's PRC is expired, Please check for other doctor."), ui::Icon::Information,
                       QStringLiteral("WARNING"));
                box->clear();
                txtDoctor[index + 5]->clear();
            }
        } else if (index >= 0 && box == txtService[index]) {
            const std::optional<registration::CodeRow> row = registration::LookUpCode(Lookup::Service, box->text());
            if (!row) {
                if (!box->text().trimmed().isEmpty())
                    NotifyEntry(QStringLiteral("Service code does not exist."));
                return;
            }
            const QString code = row->value(QStringLiteral("Code")).toString();
            box->setText(code);
            if (IsServiceAlreadySelected(code, index)) {
                box->clear();
                lblServiceDesc[index]->clear();
                NotifyEntry(QStringLiteral("Service already selected."));
                return;
            }
            lblServiceDesc[index]->setText(row->value(QStringLiteral("Description")).toString());
            MoveToNextField(*box);
        } else if (index >= 0 && box == txtChiefID[index]) {
            const QString typed = box->text().trimmed();
            const std::optional<registration::CodeRow> row = registration::LookUpCode(Lookup::ChiefComplaint, typed);
            if (!row) {
                if (!typed.isEmpty())
                    NotifyEntry(QStringLiteral("Chief complaint code does not exist."));
                return;
            }
            box->setText(row->value(QStringLiteral("Code")).toString());
            lblChiefID[index]->setText(QStringLiteral(" ") + row->value(QStringLiteral("Description")).toString());
            MoveToNextField(*box);
        }
    });
}

bool frmRegister::IsServiceAlreadySelected(const QString& code, int index) const
{
    for (int i = 0; i < 5; ++i) {
        if (i != index && !txtService[i]->text().isEmpty() && txtService[i]->text() == code)
            return true;
    }
    return false;
}

void frmRegister::mskBirthDate_Enter()
{
    const QString text = mskBirthDate->text();
    if (registration::MaskedBoxEmpty(text)) {
        // No birth date: the age is typed instead.
        txtBirth->setEnabled(true);
        txtBirth->setReadOnly(false);
        txtBirth->setFocusPolicy(Qt::StrongFocus);
        MoveToNextField(*mskBirthDate);
        return;
    }
    QString birthDate = text;
    bool valid = false;
    if (!modGlobals::Trap([&] { valid = IsValidBirthDate(birthDate); }))
        return;
    if (!valid) {
        NotifyEntry(QStringLiteral("You have entered an invalid birthdate."), ui::Icon::Critical);
        mskBirthDate->setFocus();
        return;
    }
    ShowAgeOfBirthDate();
    MoveToNextField(*mskBirthDate);
}

void frmRegister::ChooseSenior(int age)
{
    optSenior[age > 59 ? 0 : 1]->setChecked(true);
}

void frmRegister::txtVesselName_Enter()
{
    registration::RegistrationValues& values = registration::Registration();
    if (!txtVesselName->text().trimmed().isEmpty() || values.ForceVesselSearch) {
        modGlobals::Trap([this] {
            if (const auto row = registration::LookUpCode(Lookup::Vessel, txtVesselName->text())) {
                txtVesselName->setText(row->value(QStringLiteral("Description")).toString());
                txtVesselCode->setText(row->value(QStringLiteral("Code")).toString());
            }
        });
    } else {
        txtVesselName->clear();
    }
    values.ForceVesselSearch = false;
}

void frmRegister::cmdVessel_Click()
{
    registration::Registration().ForceVesselSearch = true;
    txtVesselName_Enter();
}

void frmRegister::cmdSearchReferral_Click()
{
    modGlobals::Trap([this] {
        if (const auto row = registration::LookUpCode(Lookup::Hospital, txtReferred->text())) {
            txtReferred->setText(row->value(QStringLiteral("Description")).toString());
            ReferralHospitalCode = row->value(QStringLiteral("Code")).toString();
        }
    });
}

namespace {

Lookup AdmissionTypeLookup()
{
    return session::Switches().ERRegSelectAdmType() ? Lookup::AdmissionType : Lookup::PatientClass;
}

}  // namespace

void frmRegister::cmdSearchAdmissionType_Click()
{
    modGlobals::Trap([this] {
        if (const auto row = registration::LookUpCode(AdmissionTypeLookup(), txtAdmissionType[0]->text())) {
            txtAdmissionType[0]->setText(row->value(QStringLiteral("Code")).toString());
            txtAdmissionType[1]->setText(row->value(QStringLiteral("Description")).toString());
        } else {
            txtAdmissionType[0]->clear();
            txtAdmissionType[1]->clear();
        }
    });
    txtAdmissionType[0]->setFocus();
    MoveToNextField(*txtAdmissionType[0]);
}

bool frmRegister::txtAdmissionType_Validate()
{
    if (validatingAdmissionType_)
        return true;
    if (txtAdmissionType[0]->text().trimmed().isEmpty()) {
        txtAdmissionType[1]->clear();
        return true;
    }
    validatingAdmissionType_ = true;
    bool found = false;
    modGlobals::Trap([&] {
        if (const auto row = registration::LookUpCode(AdmissionTypeLookup(), txtAdmissionType[0]->text())) {
            txtAdmissionType[0]->setText(row->value(QStringLiteral("Code")).toString());
            txtAdmissionType[1]->setText(row->value(QStringLiteral("Description")).toString());
            found = true;
        }
    });
    validatingAdmissionType_ = false;
    return found;
}

void frmRegister::dtpdisEmbarkment_Change()
{
    if (!modGlobals::Trap([] { modGlobals::RefreshServerDate(); }))
        return;
    if (const std::optional<QDate> disembarked = registration::MaskedDate(dtpdisEmbarkment->text(), u'/'))
        lblValidity->setVisible(
            registration::IsDateSixMonthsAhead(*disembarked, session::App().session.ServerNow.date()));
}
