#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <stdexcept>

#include "components/codes/CodeFinder.h"
#include "operating_room/OperatingRoomGlobals.h"
#include "operating_room/record/OperationRecordChecks.h"
#include "operating_room/record/OperationRecordFields.h"
#include "operating_room/record/OperationRecordSave.h"
#include "operating_room/record/frmChart.h"
#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/settings/clsParameters.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/FormConstants.h"
#include "platform/ui/CodeFollowsName.h"

namespace operating_room {

namespace {

using ui::kNotification;

QString FreeText(QString text) { return text.replace(QLatin1Char('\''), QLatin1Char('`')); }

}  // namespace

ChartEntries frmChart::Entries() const
{
    const session::clsParameters& switches = session::Switches();
    ChartEntries e;
    e.SiteCode = session::App().site.SiteCode;
    e.ClinicalOperationWithNoPostCharge = switches.ClinicalOperationWithNoPostCharge();
    e.DontRequirePHICCOde = switches.DontRequirePHICCOde();
    e.DontRequireAnes = switches.DontRequireAnes();
    e.DontRequireAnesthesia = switches.DontRequireAnesthesia();
    e.ValidateIfORProcedure = switches.ValidateIfORProcedure();
    e.DontRequireCirc = switches.DontRequireCirc();
    e.DontRequireScrub = switches.DontRequireScrub();
    e.ShowAnesthesiaDone = switches.ShowAnesthesiaDone();
    e.RequireChartCategory = switches.RequireChartCategory();
    e.txtOPerformed = txtOPerformed->text();
    e.txtPhicCode = txtPhicCode->text();
    for (std::size_t i = 0; i < 3; ++i)
        e.txtSurgeon[i] = txtSurgeon[i]->text();
    e.txtAnesthesiologist = txtAnesthesiologist->text();
    e.txtAnesthesia = txtAnesthesia->text();
    e.txtCNurse = {txtCNurse[0]->text(), txtCNurse[1]->text()};
    e.txtCOthers = txtCOthers->text();
    e.txtSNurse = {txtSNurse[0]->text(), txtSNurse[1]->text()};
    e.txtSOthers = txtSOthers->text();
    e.cboORRoom = cboORRoom->currentText();
    e.cboCategory = cboCategory->currentText();
    e.dtpOp = dtpOp->date();
    e.dtpAnesDate = dtpAnesDate->date();
    e.dtpCutDate = dtpCutDate->date();
    e.dtpCloseDate = dtpCloseDate->date();
    e.dtpAnesDoneDate = dtpAnesDoneDate->date();
    e.dtpOut = dtpOut->date();
    e.dtpTimeIn = dtpTimeIn->time();
    e.dtpAnesTime = dtpAnesTime->time();
    e.dtpCuttingTime = dtpCuttingTime->time();
    e.dtpClosingTime = dtpClosingTime->time();
    e.dtpAnesDone = dtpAnesDone->time();
    e.dtpTimeOut = dtpTimeOut->time();
    return e;
}

QVariant frmChart::FieldValue(const QString& source, ValueForm form, const QString& format) const
{
    if (source == sources::User)
        return savedBy_;
    if (source == sources::PatientType)
        return stay_.PatientType;
    if (source == sources::Station)
        return session::App().session.StationCode;
    if (source == sources::RefNum)
        return RefNum;
    if (source == sources::OperatingNum)
        return OperatingRoom().CurrentOperatingNum;
    if (source == sources::SaveTime)
        return QString();  // the save reads the server's clock itself
    if (source == sources::SpongeCount) {
        return session::Switches().ShowCompleteInc() ? CountCode(optSpongeCount[0]->isChecked(), optSpongeCount[1]->isChecked())
                                                     : YesNoSpongeCode(optSponge[0]->isChecked());
    }
    if (source == QLatin1String("optInstruments"))
        return CountCode(optInstruments[0]->isChecked(), optInstruments[1]->isChecked());
    if (source == QLatin1String("optSutures"))
        return CountCode(optSutures[0]->isChecked(), optSutures[1]->isChecked());
    if (source == QLatin1String("optTO")) {
        int chosen = -1;
        for (int i = 0; i < 3; ++i) {
            if (optTO[std::size_t(i)]->isChecked())
                chosen = i;
        }
        return TransferCode(chosen);
    }
    QWidget* control = findChild<QWidget*>(source);
    if (!control)
        throw std::logic_error("The operation chart has no control " + source.toStdString());
    // Dates and times go in one form whatever the workstation's own short date: the server reads a date text
    // month first, so a day-first workstation's "04/03/2026" would be stored as the 3rd of April, and its
    // "13/04/2026" refused; the record's load reads back the forms written here.
    if (auto* date = qobject_cast<QDateEdit*>(control))
        return QLocale::c().toString(date->date(), form == ValueForm::Formatted ? format : QStringLiteral("MM/dd/yyyy"));
    if (auto* time = qobject_cast<QTimeEdit*>(control))
        return QLocale::c().toString(time->time(), form == ValueForm::Formatted ? format : QStringLiteral("hh:mm:ss AP"));
    if (auto* picker = qobject_cast<QDateTimeEdit*>(control)) {
        const bool isDate = picker->displayedSections() & QDateTimeEdit::DateSections_Mask;
        return isDate ? QLocale::c().toString(picker->date(), QStringLiteral("MM/dd/yyyy"))
                      : QLocale::c().toString(picker->time(), QStringLiteral("hh:mm:ss AP"));
    }
    QString text;
    if (auto* box = qobject_cast<QLineEdit*>(control))
        text = box->text();
    else if (auto* notes = qobject_cast<QPlainTextEdit*>(control))
        text = notes->toPlainText();
    else if (auto* list = qobject_cast<QComboBox*>(control))
        text = list->currentText();
    else if (auto* label = qobject_cast<QLabel*>(control))
        text = label->text();
    if (form == ValueForm::CategoryCode)
        return CategoryCode(text);
    return form == ValueForm::FreeText ? FreeText(text) : text;
}

OperationRecord frmChart::Record() const
{
    OperationRecord record;
    for (const ProcedureValue& value : ProcedureValues()) {
        QVariant field = FieldValue(value.source, value.form, value.format);
        if (!value.trailing.isEmpty())
            field = field.toString() + value.trailing;
        record.values << field;
    }
    const session::clsParameters& switches = session::Switches();
    for (const UpdateColumn& column : UpdateColumns()) {
        const bool written = column.when == UpdateWhen::Always || (column.when == UpdateWhen::ShowCompleteInc && switches.ShowCompleteInc()) ||
                             (column.when == UpdateWhen::ShowAnesthesiaDone && switches.ShowAnesthesiaDone()) ||
                             (column.when == UpdateWhen::AnesthesiaRecord && layout_.anesthesiaRecordShown);
        if (written)
            record.updates.append({column.column, FieldValue(column.source, column.form, column.format)});
    }
    record.operatingNum = OperatingRoom().CurrentOperatingNum;
    record.loaded = loadedRow_;
    record.guard = modGlobals::VisitGuard{stay_.IdNum.trimmed(), {}}.Check(modGlobals::VisitState::Revoked, modGlobals::RevokedWords());
    return record;
}

void frmChart::ShowRefusal(const CheckFailure& failure)
{
    ui::Notify(failure.icon, kNotification, failure.message);
    SSTab2->setCurrentIndex(failure.tab);
    if (!failure.focus.isEmpty()) {
        if (QWidget* control = findChild<QWidget*>(failure.focus))
            control->setFocus();
    }
}

bool frmChart::SaveOperationChart()
{
    auto& search = session::App().components.CodeSearch;
    if (!search)
        throw std::runtime_error("The code search component is not available.");
    if (!ui::CodesLookedUp(*this))
        return false;
    if (const std::optional<CheckFailure> failure = FirstFailingCheck(Entries(), *search)) {
        ShowRefusal(*failure);
        return false;
    }
    if (!modGlobals::SavedBoxesFit(OperationRecordBoxes(Record())))
        return false;
    const session::Signer signer = SignedInOrGivenUp(ui::Icon::Information, kNotification,
                                                     QStringLiteral("Are you sure you want to save this operating procedure details?\r\n"
                                                                    "Entered operating procedure details  will not be saved! "));
    if (!signer)
        return false;
    if (!modGlobals::HasUserRight(modGlobals::Rights::SaveClinicalOperation, signer.EmployeeCode)) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, you don't have access to save clinical operation."));
        return false;
    }
    SavedRecord saved;
    savedBy_ = signer.EmployeeCode;
    try {
        saved = SaveOperationRecord(session::Db(), Record());
    } catch (const modGlobals::VisitRefused& refused) {
        // Revoked at another workstation since the window opened: nothing was written, the entries stay.
        refused.Show();
        return false;
    } catch (const std::exception& error) {
        // Nothing was written; the entries stay for another try.
        ui::Notify(ui::Icon::Warning, QStringLiteral("Warning"),
                   QStringLiteral("The operation record was not saved.\n\n") + modGlobals::ErrorDescription(error));
        return false;
    }
    OperatingRoom().CurrentOperatingNum = saved.operatingNum;
    loadedRow_ = saved.stored;
    // Each column the server refused has its own error box; the rest of the record is saved.
    for (const RefusedColumn& column : saved.refused)
        modGlobals::ShowErrorMessage(column.error);
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Details of operation saved."));
    return true;
}

}  // namespace operating_room
