// The chart's header: the stay's boxes, the current-patient values, the rate class, the PhilHealth label
// and the order rules of the stay's account.
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QWidget>
#include <stdexcept>

#include "chart/ChartData.h"
#include "chart/ChartRules.h"
#include "chart/window/frmFinal.h"
#include "components/personfinder/PersonFinder.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/RateLookups.h"
#include "session/lookups/OwnRecords.h"
#include "session/lookups/PatientLookups.h"
#include "session/core/ProgramState.h"
#include "session/shared/VisitWindows.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace chart {

namespace {

session::ProgramState& HeaderApp()
{
    return session::App();
}

// "LAST, FIRST MIDDLE", each part without its trailing blanks.
QString HeaderName(const PersonFinder::PersonRecord& person)
{
    auto part = [](QString text) {
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    };
    return part(person.LastName) + QStringLiteral(", ") + part(person.FirstName) + QLatin1Char(' ') + part(person.MiddleName);
}

// The stay's guarantor account: the patient's own hospital number when the account is empty.
QString StayAccountNumber(const QString& hospNum, const QString& account)
{
    return account.trimmed().isEmpty() ? hospNum.trimmed() : account.trimmed();
}

QString BirthDateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

qint16 DaysSince(const QDateTime& admitted)
{
    if (!admitted.isValid())
        return 0;
    return qint16(admitted.date().daysTo(HeaderApp().session.ServerNow.date()));
}

}  // namespace

PersonFinder::clsPatientSearch& frmFinal::PatientRecords()
{
    if (!records_)
        records_ = session::NewPatientSearch();
    return *records_;
}

void frmFinal::ClearStayValues()
{
    stay_ = {};
    ChartAccountNumber.clear();
    RoomTransferFound = false;
    lblPhilhealth[1]->setText(QStringLiteral(" "));
    lblFinal[21]->hide();
    IsVAPatient = false;
}

void frmFinal::ClearStayBoxes()
{
    for (QLineEdit* box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtDateAdmitted, txtTimeAdmitted, txtDateDischarged, txtDob,
                           txtRoom, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet, txtDiagnosis, txtAccount, txtHt, txtWt})
        box->clear();
    admission_ = AdmissionInfo{};
}

void frmFinal::LoadPatientHeader()
{
    // The days admitted count to the server's day, read now rather than whenever it was last read.
    modGlobals::RefreshServerDate();
    const session::StayValues before = stay_;
    ClearStayValues();
    stay_.IdNum = txtID->text();
    stay_.HospNum = txtPno->text();
    stay_.PatientType = ChartPatientType();
    stay_.InPatientList = inPatientMode_;
    // Whether the visit's ER charges go to PhilHealth is the stay's: the windows opened from the chart take
    // it with the stay, never from a program-wide flag another chart's load may have set since.
    if (session::Switches().ERPxPHICAmountCharge())
        stay_.IsERPhicCharge = GetErPhicCharge(txtID->text());

    // Marked before the read, so that a read cut short leaves the header unread for the pages.
    const QString header = QStringLiteral("Patient Header");
    headerUnread_.MarkUnread(header);
    const bool found = IsVisitNumber(txtID->text()) ? LoadVisitHeader() : LoadAdmissionHeader();
    if (found)
        headerUnread_.MarkRead(header);
    // The stay's record was read just now: the order rules below need not read it again.
    const QScopedValueRollback<bool> readNow(stayReadByThisLoad_, found);
    if (!found) {
        // The boxes would otherwise go on showing the stay loaded before.
        ClearStayBoxes();
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("The admission or visit ") + txtID->text().trimmed() + QStringLiteral(" was not found."));
    }

    const data::Membership membership = data::ReadMembership(txtID->text());
    if (membership.found) {
        stay_.Membership = membership.membership;
        stay_.AdmType = membership.admType;
        stay_.Philhealth = membership.membership;
    }
    ShowPhilhealthLabel();
    Label20->setText(stay_.AdmType);

    pctMeter->show();
    lblMeter->setEnabled(true);
    lblMeter->show();
    Get_CanPenProc();
    pctMeter->hide();

    const modGlobals::ChartTags tags = modGlobals::LoadPatientTags(*this, txtID->text(), baseCaption_);
    stay_.TransplantCode = tags.transplantCode;
    stay_.DialysisCode = tags.dialysisCode;
    stay_.TransplantLabel = modGlobals::TransplantLabelOf(tags.transplantCode).value_or(QString());
    stay_.DialysisLabel = modGlobals::DialysisLabelOf(tags.dialysisCode).value_or(QString());
    modGlobals::ShowStartOfTexts(*fraDashBoard);
    ApplyDepartmentOrderFlags();
    const bool viewOnlyList = inPatientMode_ && session::Switches().InpatientViewOnly();
    cmdNextPatient[10]->setEnabled(!viewOnlyList && !session::SiteSettings().DisableERCash);
    if (!found)
        return;
    // The basket was priced for the room and rate letter the stay had: a load that finds them changed (the
    // patient moved, billing changed the account) prices it again before anything is sent.
    const bool sameStay = before.IdNum.trimmed() == stay_.IdNum.trimmed();
    if (sameStay && (before.RoomClassID != stay_.RoomClassID || before.RoomID != stay_.RoomID) && basket_->Count() > 0)
        PriceBasketAgain();
    // The windows open on this visit work from its values as now loaded; the pick takes them only when it
    // is this visit: a chart left open on another patient writes nothing under the patient picked since.
    session::HandOnVisitValues(PatientHeaderValues(), this);
}

bool frmFinal::LoadAdmissionHeader()
{
    PersonFinder::clsPatientSearch& search = PatientRecords();
    const QString idNum = txtID->text();
    if (!search.ValidateAdmission(idNum))
        return false;
    const PersonFinder::AdmissionRecord& admission = search.Admission;
    const bool viewOnly = session::Switches().InpatientViewOnly();

    cmdNextPatient[0]->setEnabled(!viewOnly);
    tabSSTab1->setTabEnabled(kTabSendRequests, true);
    txtPatient->setText(HeaderName(admission.Patient));
    txtSex->setText(admission.Patient.Sex);
    txtStatus->setText(admission.Patient.CivilStatus.Description);
    txtDob->setText(BirthDateText(admission.Patient.BirthDate));

    auto showHistory = [&](const QString& diagnosis, const QString& complaint, const QString& impression, const QString& height,
                           const QString& weight) {
        txtDiagnosis->setText(diagnosis);
        admission_.txtAdmDiagnosis = diagnosis;
        admission_.txtChiefComplaints = complaint;
        admission_.txtImpression = impression;
        txtHt->setText(height);
        txtWt->setText(weight);
        admission_.txtHt = height;
        admission_.txtWt = weight;
    };
    const PersonFinder::AdmissionHistory& history = admission.History;
    showHistory(history.AdmittingDiagnosis, history.ChiefComplaint, history.AdmittingImpression, history.Height, history.Weight);

    ChartAccountNumber = admission.Account.AccountNumber;
    stay_.Company = PersonFinder::GuarantorCompany(txtPno->text(), admission.Account);
    stay_.AccountNumber = StayAccountNumber(txtPno->text(), admission.Account.AccountNumber);
    txtAccount->setText(modGlobals::GetPatientAccountInfo(idNum));
    stay_.StationDescription = admission.Room.Station.Description;
    stay_.PatientName = txtPatient->text();
    stay_.RoomID = admission.Room.RoomID;
    stay_.AdmissionDate = CurrentPatientDate(admission.AdmissionDate);
    stay_.DischargeDate = CurrentPatientDate(admission.DischargeDate);
    txtAge->setText(admission.Age);
    txtRoom->setText(admission.Room.RoomID);
    stay_.RoomRate = QString::number(admission.Room.RoomRate);
    txtDateAdmitted->setText(HeaderDateTime(admission.AdmissionDate));
    txtTimeAdmitted->setText(HeaderTime(admission.AdmissionDate));
    txtDateDischarged->setText(HeaderDateTime(admission.DischargeDate));
    stay_.DaysAdmitted = DaysSince(admission.AdmissionDate);

    admission_.txtMannerOfAdmission = admission.HowAdmitted.Description;
    stay_.AttendingDoctorCode = admission.AttendingDoctor1.Code;
    admission_.txtDrCode = admission.AttendingDoctor1.Code;
    txtDoctor2->setText(admission.AttendingDoctor1.CompleteName);
    txtDoctor3->setText(admission.AttendingDoctor2.CompleteName);
    txtDoctor1->setText(admission.AdmittingDoctor.CompleteName);

    if (search.PatientMaster.LoadPatient(txtPno->text())) {
        stay_.ChartAddress = search.PatientMaster.Address.CompleteAddress();
        stay_.Address = stay_.ChartAddress;
        ChartAccountNumber = search.PatientMaster.Account.AccountNumber;
        txtBloodType->setText(search.PatientMaster.BloodType);
    }
    txtAdiet->setText(data::ReadDiet(idNum).value_or(QString()));
    const data::StayHistory kept = data::ReadAdmissionHistory(idNum);
    if (kept.found)
        showHistory(kept.admDiagnosis, kept.chiefComplaint, kept.admImpression, kept.height, kept.weight);

    SetOrderControlsEnabled(true);
    cmdNextPatient[1]->setEnabled(!viewOnly);
    cmdNextPatient[2]->setEnabled(!viewOnly);
    ApplyRateClass();
    return true;
}

bool frmFinal::LoadVisitHeader()
{
    PersonFinder::OutPatientVisit& visit = PatientRecords().PatientClass.clsOutPatient;
    const QString idNum = txtID->text();
    const QString hospNum = txtPno->text();
    if (!visit.OpenOutPatient(idNum, hospNum))
        return false;
    stay_.Company = PersonFinder::GuarantorCompany(hospNum, visit.Account);
    stay_.AccountNumber = StayAccountNumber(hospNum, visit.Account.AccountNumber);
    ApplyRateClass();
    stay_.AdmissionDate = CurrentPatientDate(visit.AdmissionDate);
    stay_.DischargeDate = CurrentPatientDate(visit.DischargeDate);
    stay_.RoomID = QStringLiteral("OPD");
    txtHt->clear();
    txtWt->clear();
    admission_.txtHt.clear();
    admission_.txtWt.clear();
    cmdNextPatient[0]->setEnabled(true);

    const data::StayHistory history = data::ReadVisitHistory(idNum);
    if (history.found) {
        txtDiagnosis->setText(history.admDiagnosis);
        admission_.txtAdmDiagnosis = history.admDiagnosis;
        admission_.txtImpression = history.admImpression;
        txtHt->setText(history.height);
        txtWt->setText(history.weight);
        admission_.txtHt = history.height;
        admission_.txtWt = history.weight;
    }

    if (visit.Patient.LoadPatient(hospNum)) {
        txtPatient->setText(HeaderName(visit.Patient));
        txtSex->setText(visit.Patient.Sex);
        txtStatus->setText(visit.Patient.CivilStatus.Description);
        txtDob->setText(BirthDateText(visit.Patient.BirthDate));
        txtAge->setText(visit.Patient.Age);
        txtRoom->setText(QStringLiteral("ER/OPD"));
        stay_.PatientName = txtPatient->text();
        stay_.StationDescription = QStringLiteral("ER/OP Department");
        stay_.AttendingDoctorCode = visit.Doctor1.Code;
        stay_.ChartAddress = visit.Patient.Address.CompleteAddress();
        stay_.Address = stay_.ChartAddress;
        const bool firstIsAttending = session::Switches().Doc1AttendingDR();
        txtDoctor1->setText(firstIsAttending ? QString() : visit.Doctor1.CompleteName);
        txtDoctor2->setText(firstIsAttending ? visit.Doctor1.CompleteName : visit.Doctor2.CompleteName);
        txtDoctor3->setText(firstIsAttending ? visit.Doctor2.CompleteName : visit.Doctor3.CompleteName);
        ChartAccountNumber = visit.Account.AccountNumber;
        txtAccount->setText(hospNum.trimmed() == visit.Account.AccountNumber.trimmed() ? QStringLiteral("PERSONAL")
                                                                                        : visit.Account.Company);
        lblFinal[21]->setText(QStringLiteral("Service: ") + visit.Service1.Description);
        lblFinal[21]->show();
    }

    admission_.txtChief = visit.OPDHistory.ChiefComplaint;
    admission_.txtMannerOfAdmission = modGlobals::GetHowAdmittedText(idNum);
    const data::ChiefComplaints complaints = data::ReadVisitChiefComplaints(idNum);
    if (complaints.found) {
        admission_.txtChief = complaints.text;
        for (std::size_t i = 0; i < 3; ++i) {
            admission_.txtChiefID[i] = complaints.ids[i];
            admission_.lblChiefID[i] = modGlobals::GetChiefComplaintText(complaints.ids[i]);
        }
    }
    txtDateAdmitted->setText(HeaderDateTime(visit.AdmissionDate));
    txtDateDischarged->setText(HeaderDate(visit.DischargeDate));
    stay_.DaysAdmitted = DaysSince(visit.AdmissionDate);
    return true;
}

void frmFinal::ApplyRateClass()
{
    const QString idNum = txtID->text();
    const bool visit = IsVisitNumber(idNum);
    // An admission keeps its room's class; a visit takes the ER's rule. Then HMO, then VA.
    QString rateClass = visit ? modGlobals::RateClassOfVisit(stay_, VisitNumberForRates(idNum), QString())
                              : modGlobals::RateClassOfVisit(stay_, idNum.trimmed(), PatientRecords().Admission.Room.RoomID);
    if (session::Switches().EnableERHMORate() && modGlobals::CheckIfHMO(idNum))
        rateClass = QStringLiteral("H");
    if (session::Switches().EnableVAMarkUp() && modGlobals::IsVAAccount(idNum)) {
        rateClass = QStringLiteral("H");
        IsVAPatient = true;
    }
    stay_.RoomClassID = rateClass;
}

QString frmFinal::ChartPatientType() const
{
    return inPatientMode_ ? QStringLiteral("I") : QStringLiteral("O");
}

void frmFinal::ShowPhilhealthLabel()
{
    const bool visitRule = IsVisitNumber(txtID->text()) && !session::Switches().OutInPHICSameChecking();
    if (visitRule)
        if (const std::optional<QString> flag = data::ReadMasterPhilhealth(txtPno->text())) {
            stay_.Philhealth = *flag;
        }
    lblPhilhealth[1]->setText(PhilhealthLabel(visitRule, stay_.Philhealth) + QLatin1Char(' '));
}

void frmFinal::ApplyDepartmentOrderFlags()
{
    if (session::SiteSettings().DisableERCash)
        return;
    const QString idNum = txtID->text();
    const std::initializer_list<QWidget*> laboratory = {lstListLaboratory, cmdLabMore};
    const std::initializer_list<QWidget*> xray = {lstListXray, cmdXrayMore};
    const std::initializer_list<QWidget*> ultra = {lstListUltra, cmdUltraMore};
    auto enable = [](std::initializer_list<QWidget*> controls, bool on) {
        for (QWidget* control : controls)
            control->setEnabled(on);
    };
    auto enableOrderLists = [&](bool on) {
        enable(laboratory, on);
        enable(xray, on);
        enable(ultra, on);
        enable({cmdNextPatient[1], cmdNextPatient[2]}, on);
    };
    if (!session::SiteSettings().isAllowERCashIfPostCharge) {
        if (!IsVisitNumber(idNum)) {
            PersonFinder::AdmissionRecord& admission = PatientRecords().Admission;
            // Only the admission this chart shows: one not found has no flags to follow.
            if (admission.IdNumber.trimmed() == idNum.trimmed() && !idNum.trimmed().isEmpty()) {
                if (!stayReadByThisLoad_)
                    admission.Refresh();
                if (!session::Switches().InpatientViewOnly()) {
                    enable(laboratory, admission.OkeyLab);
                    enable(xray, admission.OkeyXray);
                    enable(ultra, admission.OkeyUltra);
                    cmdNextPatient[1]->setEnabled(admission.OkeyPH);
                    cmdNextPatient[2]->setEnabled(admission.OkeyCS);
                }
            }
        } else {
            PersonFinder::OutPatientVisit& visit = PatientRecords().PatientClass.clsOutPatient;
            if (visit.IdNumber.trimmed() == idNum.trimmed() && !stayReadByThisLoad_)
                visit.Refresh();
        }
        // One look-up of the visit's rate type serves the visit's lists and the other departments' list.
        const bool cashOpen = modGlobals::GetOPDClassificationRateType(idNum.trimmed()) != QLatin1String("A");
        if (IsVisitNumber(idNum))
            enableOrderLists(cashOpen);
        lstListOthers->setEnabled(cashOpen);
    }
    if (session::SiteSettings().isAllowERPostChargesIfCashBasis) {
        enableOrderLists(true);
        lstListOthers->setEnabled(true);
        if (inPatientMode_ && session::Switches().InpatientViewOnly()) {
            cmdNextPatient[1]->setEnabled(false);
            cmdNextPatient[2]->setEnabled(false);
        }
    }
}

bool frmFinal::GetErPhicCharge(const QString& idNum)
{
    try {
        return data::HasErPhicCharge(idNum);
    } catch (...) {
        return false;
    }
}

void frmFinal::CheckPatientRoom()
{
    RoomTransferFound = false;
    const data::RoomTransfer transfer = data::CheckPatientRoom(txtID->text(), txtPno->text(), txtRoom->text());
    if (!transfer.moved)
        return;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("Patient is transfered to room ") + transfer.roomId + QStringLiteral("  -") + transfer.stationId +
                   QLatin1Char('.'));
    RoomTransferFound = true;
}

}  // namespace chart
