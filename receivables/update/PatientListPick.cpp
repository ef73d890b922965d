#include "receivables/update/PatientListPick.h"

#include "session/core/ProgramState.h"

namespace receivables {

struct PatientListPick::SearchStart {
    session::CurrentPatientValues patient;
    qint16 PatientListPosition = 0;
    std::optional<Values> left;
};

PatientListPick::Values PatientListPick::Now()
{
    const session::PatientValues& values = session::App().patient;
    const session::CurrentPatientValues& p = values.CurrentPatient;
    return {p.HospNum, p.IdNum, p.PatientName, p.Address, p.AdmissionDate, p.DischargeDate, p.AccountNumber, p.Company,
            p.ListRow, values.PatientListPosition};
}

bool PatientListPick::SamePick(const Values& a, const Values& b)
{
    return a.HospNum == b.HospNum && a.IdNum == b.IdNum && a.ListRow == b.ListRow;
}

void PatientListPick::BeforeSearch()
{
    const Values now = Now();
    if (!kept_ || !left_ || !SamePick(now, *left_))
        kept_ = now;
    before_ = std::make_shared<const SearchStart>(
        SearchStart{session::App().patient.CurrentPatient, session::App().patient.PatientListPosition, left_});
}

void PatientListPick::DeclineSearch()
{
    if (!before_)
        return;
    session::App().patient.CurrentPatient = before_->patient;
    session::App().patient.PatientListPosition = before_->PatientListPosition;
    left_ = before_->left;
    before_.reset();
}

void PatientListPick::AfterSearch()
{
    left_ = Now();
}

void PatientListPick::GiveBack()
{
    if (!kept_ || !left_ || !SamePick(Now(), *left_))
        return;
    session::PatientValues& values = session::App().patient;
    session::CurrentPatientValues& p = values.CurrentPatient;
    p.HospNum = kept_->HospNum;
    p.IdNum = kept_->IdNum;
    p.PatientName = kept_->PatientName;
    p.Address = kept_->Address;
    p.AdmissionDate = kept_->AdmissionDate;
    p.DischargeDate = kept_->DischargeDate;
    p.AccountNumber = kept_->AccountNumber;
    p.Company = kept_->Company;
    p.ListRow = kept_->ListRow;
    values.PatientListPosition = kept_->PatientListPosition;
    kept_.reset();
    left_.reset();
}

}  // namespace receivables
