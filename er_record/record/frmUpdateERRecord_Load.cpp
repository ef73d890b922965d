#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimeEdit>
#include <stdexcept>

#include "components/personfinder/PersonFinder.h"
#include "er_record/record/DispositionLetters.h"
#include "er_record/record/ERRecordData.h"
#include "er_record/record/RecordRules.h"
#include "er_record/record/ShownText.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "platform/db/Dates.h"
#include "platform/ui/BackColour.h"
#include "session/checks/CatalogueLookups.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/AgeRule.h"
#include "session/shared/database/ServerClockHelpers.h"

using modGlobals::Trap;
using session::App;
using session::Switches;
using er_record::ShowText;
namespace data = er_record::data;

namespace {

QString LoadSite()
{
    return App().site.SiteCode;
}

db::Connection& Conn()
{
    return session::Db();
}

QDateTime ServerNow()
{
    modGlobals::RefreshServerDate();
    return App().session.ServerNow;
}

// As the boxes: a picker set to what it shows already would only be redrawn.
void SetPickers(QDateEdit* date, QTimeEdit* time, const QDateTime& when)
{
    if (date->date() != when.date())
        date->setDate(when.date());
    if (time->time() != when.time())
        time->setTime(when.time());
}

// Options stored by position choose the option at that place; a position outside the array is an error
// of the stored row, reported like any other loader's.
template <class Choose>
void ChooseStored(const QString& text, int offset, int count, Choose&& choose)
{
    bool ok = false;
    const int position = text.toInt(&ok) - offset;
    if (!ok || position < 0 || position >= count)
        throw std::runtime_error(QStringLiteral("No option for the stored value %1.").arg(text).toStdString());
    choose(position);
}

}  // namespace

void frmUpdateERRecord::LoadVisit()
{
    const PersonFinder::OutPatientVisit& visit = Search().PatientClass.clsOutPatient;
    const session::StayValues& patient = stay_;
    lblHospitalNo->setText(patient.HospNum);
    lblAdmissionNo->setText(patient.IdNum);
    SetPickers(dtpAdmDate, dtpAdmTime, visit.AdmissionDate);

    Trap([&] {
        const QDateTime discharge = visit.DischargeDate.isValid() ? visit.DischargeDate : ServerNow();
        // Set in code, the box sends no edit: its own date check runs only on typing and on leaving it.
        ShowText(*mskDcrDate, db::dates::MonthFirstText(discharge.date()));
        if (dtpDcrTime->time() != discharge.time())
            dtpDcrTime->setTime(discharge.time());
        loadedDischarge_ = QDateTime(discharge.date(), dtpDcrTime->time());
    });
    if (visit.OPDType == QLatin1String("O"))
        optType[0]->setChecked(true);
    else if (visit.OPDType == QLatin1String("N"))
        optType[1]->setChecked(true);

    const QString site = LoadSite();
    if (const std::optional<int> option = er_record::OptionOfLetter(site, visit.OPDStatus)) {
        // The flag spares the question only to the loader's own choice; a reload of a visit already shown
        // as for admission chooses nothing, and leaves no flag behind.
        if (visit.OPDStatus == QLatin1String("A") && !er_record::DispositionOnERClass(site) && !optPatient[*option]->isChecked())
            loading_ = true;
        if (er_record::DispositionOnERClass(site))
            ChooseERClass(*option);
        else
            ChooseCategory(*option);
        // "D" is a death wherever the category is one: at VQ it is a transfer, and never brings a death record.
        const bool death = (visit.OPDStatus == QLatin1String("D") && site != QLatin1String("VQ")) ||
                           (visit.OPDStatus == QLatin1String("X") && er_record::DispositionOnERClass(site));
        if (death && Switches().ShowDeathInfo()) {
            SetDeathTab(true);
            unread_.Read(QStringLiteral("Death Details"), [this] { LoadDeathDetails(lblHospitalNo->text()); });
        }
    }

    for (int i = 0; i < 5; ++i) {
        ShowText(*txtService[i], visit.Service(i + 1).Code);
        ShowText(*txtService[i + 5], visit.Service(i + 1).Description);
        ShowText(*txtDoctor[i], visit.Doctor(i + 1).Code);
        ShowText(*txtDoctor[i + 5], visit.Doctor(i + 1).CompleteName);
        ShowText(*txtICDCode[i], visit.OPDHistory.Diagnosis(i + 1).Code);
        ShowText(*txtICDCode[i + 5], visit.OPDHistory.Diagnosis(i + 1).Description);
    }
    ShowText(*txtFindings, visit.OPDHistory.Findings);
    ShowText(*txtMedications, visit.OPDHistory.Medications);
    ShowText(*txtChiefComplaints, visit.OPDHistory.ChiefComplaint);
    unread_.Read(QStringLiteral("Brief History"), [&] { ShowText(*txtBriefHistory, data::BriefHistory(Conn(), loadedRecord_, patient.IdNum)); });
}

void frmUpdateERRecord::LoadSideFields()
{
    // The hospital shown next is the one stored, with its code.
    referralTypedOver_ = false;
    const QString hospNum = stay_.HospNum;
    const QString idNum = stay_.IdNum;
    const QString site = LoadSite();

    unread_.Read(QStringLiteral("ER Classification"), [&] {
        const std::optional<data::ERClassRow> row = data::ERClassification(Conn(), loadedRecord_, hospNum, idNum);
        if (!row)
            return;
        lblERNo->setText(row->erNum);
        if (er_record::DispositionOnERClass(site)) {
            // Boxes are only ever ticked here: one the user ticked stays ticked through a reload.
            for (const QString& id : row->classIds)
                if (!id.trimmed().isEmpty())
                    ChooseStored(id.trimmed(), 0, er_record::kProcedures, [this](int i) { chkERClass[i]->setChecked(true); });
        } else if (!row->classification.isEmpty()) {
            ChooseStored(row->classification, 0, er_record::kERClasses, [this](int i) { ChooseERClass(i); });
        }
    });
    unread_.Read(QStringLiteral("Reason of Referral"), [&] {
        if (const auto referral = data::LoadReferral(Conn(), loadedRecord_, hospNum, idNum)) {
            ShowText(*txtReasonofReferral, referral->reason);
            ShowText(*txtReferredTo, referral->referredTo);
        }
    });
    unread_.Read(QStringLiteral("Remarks"), [&] {
        if (const auto remarks = data::DischargeRemarks(Conn(), loadedRecord_, hospNum, idNum))
            ShowText(*txtRemarks, *remarks);
    });
    unread_.Read(QStringLiteral("Date/Time Transferred"), [&] {
        // The server's time stands when the row is missing or cannot be read; the pickers are set once.
        const QDateTime now = ServerNow();
        std::optional<QDateTime> when;
        const auto shown = qScopeGuard([&] { SetPickers(dtpDateTransferred, dtpTimeTransferred, when.value_or(now)); });
        when = data::TransferDateTime(Conn(), loadedRecord_, hospNum, idNum);
    });
    if (Switches().SearchReferred())
        unread_.Read(QStringLiteral("Referred To"), [&] {
            if (const auto code = data::ReferredToID(Conn(), loadedRecord_, lblAdmissionNo->text()))
                referralCode_ = *code;
        });
    if (Switches().ShowConditionDischarge())
        unread_.Read(QStringLiteral("Condition on Discharge"), [&] {
            const auto condition = data::DischargeCondition(Conn(), loadedRecord_, hospNum, idNum);
            if (condition && !condition->isEmpty())
                ChooseStored(*condition, 0, 3, [this](int i) { optCondition[i]->setChecked(true); });
        });
    if (Switches().NewPrecaution())
        unread_.Read(QStringLiteral("Precaution"), [&] {
            const auto precaution = data::PrecautionID(Conn(), loadedRecord_, hospNum, idNum);
            if (precaution && !precaution->isEmpty())
                ChooseStored(*precaution, 1, 10, [this](int i) { ChoosePrecaution(i); });
        });
    unread_.Read(QStringLiteral("Patient"), [&] { LoadPerson(hospNum); });
    unread_.Read(QStringLiteral("Admitting Diet"), [&] {
        if (const auto diet = data::AdmittingDiet(Conn(), lblAdmissionNo->text())) {
            ShowText(*txtDietID, diet->id);
            ShowText(*txtDietName, diet->name);
            ShowText(*txtDietRemarks, diet->remarks);
        }
    });
    unread_.Read(QStringLiteral("Chief Complaints"), [&] {
        const auto complaints = data::LoadChiefComplaints(Conn(), loadedRecord_, lblAdmissionNo->text());
        if (!complaints)
            return;
        ShowText(*txtChiefComplaints, complaints->text);
        for (int i = 0; i < 3; ++i) {
            ShowText(*txtChiefID[i], complaints->ids.value(i));
            lblChiefID[i]->setText(modGlobals::GetChiefComplaintText(complaints->ids.value(i)));
        }
    });
}

void frmUpdateERRecord::LoadPerson(const QString& hospNum)
{
    PersonFinder::clsPatientSearch& search = Search();
    if (!search.ValidatePatient(hospNum))
        return;
    const PersonFinder::PersonRecord& person = search.PatientMaster;
    lblPatientName[0]->setText(person.LastName);
    lblPatientName[1]->setText(person.FirstName);
    lblPatientName[2]->setText(person.MiddleName);
    if (person.Sex == QLatin1String("M"))
        optSex[0]->setChecked(true);
    else if (person.Sex == QLatin1String("F"))
        optSex[1]->setChecked(true);
    lblBirthDate[0]->setText(db::dates::MonthFirstText(person.BirthDate));
    lblBirthDate[1]->setText(QString::number(modGlobals::AgeInYears(person.BirthDate, App().session.ServerNow.date())));
}

void frmUpdateERRecord::LoadDeathDetails(const QString& hospNum)
{
    const std::optional<data::DeathRecord> record = data::DeathDetails(Conn(), hospNum);
    if (!record) {
        const QDateTime now = ServerNow();
        SetPickers(dtpDateExpired, dtpTimeExpired, now);
        SetPickers(dtpDateReleased, dtpTimeReleased, now);
        txtFuneral->clear();
        return;
    }
    SetPickers(dtpDateExpired, dtpTimeExpired, record->expired);
    SetPickers(dtpDateReleased, dtpTimeReleased, record->released);
    ShowText(*txtFuneral, record->funeralParlor);
    if (record->deathType == QLatin1String("D"))
        optDeathType[0]->setChecked(true);
    else if (record->deathType == QLatin1String("N"))
        optDeathType[1]->setChecked(true);
}

void frmUpdateERRecord::LoadPrecautionOptions()
{
    for (QRadioButton* option : optPrecaution)
        option->setVisible(false);
    precautionIds_ = {};
    const QList<data::Precaution> rows = data::ActivePrecautions(Conn());
    // An empty ID keeps its place hidden; rows past the tenth are not offered.
    for (int i = 0; i < rows.size() && i < 10; ++i) {
        if (rows[i].id.isEmpty())
            continue;
        optPrecaution[i]->setText(rows[i].caption);
        optPrecaution[i]->setVisible(true);
        precautionIds_[i] = rows[i].id;
        const std::optional<QString> colour = data::PrecautionColourText(Conn(), rows[i].id);
        ui::SetBackColour(*optPrecaution[i], colour ? er_record::PrecautionColour(*colour)
                                                    : QApplication::palette().color(QPalette::Button));
    }
}
