#include "components/personfinder/OutPatientVisit.h"

#include "components/personfinder/Columns.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"

namespace PersonFinder {

namespace {

constexpr auto kVisit = Columns(
    "op.IDNum", "op.HospNum", "op.AdmDate", "op.DcrDate", "op.BillingDate", "op.OPDStatus", "op.OPDType", "op.HospPlan",
    "op.AccountNum", "c.Company", "op.DoctorID1", "op.DoctorID2", "op.DoctorID3", "op.DoctorID4", "op.DoctorID5",
    "op.ServiceID1", "op.ServiceID2", "op.ServiceID3", "op.ServiceID4", "op.ServiceID5", "h.ChiefComplaints",
    "h.BloodPressure", "h.PulseRate", "h.Temperature", "h.Weight", "h.BroughtBy", "h.DiagnosisID1", "h.DiagnosisID2",
    "h.DiagnosisID3", "h.DiagnosisID4", "h.DiagnosisID5", "h.Findings", "h.Medications");
// The numbered columns are read as a run of five.
static_assert(kVisit["DoctorID5"] == kVisit["DoctorID1"] + 4 && kVisit["ServiceID5"] == kVisit["ServiceID1"] + 4 &&
              kVisit["DiagnosisID5"] == kVisit["DiagnosisID1"] + 4);

// Composed on first use, so that no other file's start-up can meet it unmade.
const QString& SelectVisit()
{
    static const QString statement = QStringLiteral("SELECT ") + kVisit.SelectList() + QStringLiteral(
        " FROM PATIENT_DATA..tbOutPatient op "
        "LEFT JOIN PATIENT_DATA..tbOutPatientHistory h ON h.IDNum = op.IDNum "
        "LEFT JOIN BUILD_FILE..tbCoCompany c ON c.AccountNum = op.AccountNum "
        "WHERE op.IDNum = ? AND (ISNULL(?, '') = '' OR op.HospNum = ?)");
    return statement;
}

template <class T>
const T& Numbered(int number, const T& first, const T& second, const T& third, const T& fourth, const T& fifth)
{
    static const T none{};
    switch (number) {
    case 1: return first;
    case 2: return second;
    case 3: return third;
    case 4: return fourth;
    case 5: return fifth;
    default: return none;
    }
}

}  // namespace

const CodedValue& VisitHistory::Diagnosis(int number) const
{
    return Numbered(number, Diagnosis1, Diagnosis2, Diagnosis3, Diagnosis4, Diagnosis5);
}

const DoctorValue& VisitData::Doctor(int number) const
{
    return Numbered(number, Doctor1, Doctor2, Doctor3, Doctor4, Doctor5);
}

const CodedValue& VisitData::Service(int number) const
{
    return Numbered(number, Service1, Service2, Service3, Service4, Service5);
}

const QString& OutPatientVisit::SelectStatement()
{
    return SelectVisit();
}

void OutPatientVisit::Clear()
{
    static_cast<VisitData&>(*this) = {};
    Patient.Clear();
    loaded_.clear();
    loadedHospNum_.clear();
}

bool OutPatientVisit::OpenOutPatient(const QString& idNum, const QString& hospNum)
{
    const QString person = hospNum.trimmed();
    Clear();
    db::Recordset rs = Read(SelectVisit(), idNum, {person, person});
    if (rs.Eof())
        return false;
    db::Connection& conn = Conn();
    const auto t = [&rs](int column) { return rs.Text(column); };
    const auto date = [&rs](int column) { return db::dates::FromVariant(rs.Value(column)); };
    IdNumber = t(kVisit["IDNum"]).trimmed();
    HospitalNumber = t(kVisit["HospNum"]).trimmed();
    AdmissionDate = date(kVisit["AdmDate"]);
    DischargeDate = date(kVisit["DcrDate"]);
    BillingDate = date(kVisit["BillingDate"]);
    OPDStatus = t(kVisit["OPDStatus"]);
    OPDType = t(kVisit["OPDType"]);
    HospPlan = t(kVisit["HospPlan"]);
    Account = {t(kVisit["AccountNum"]), t(kVisit["Company"])};

    const auto numbered = [&t](int first) {
        QStringList codes;
        codes.reserve(5);
        for (int i = 0; i < 5; ++i)
            codes.append(t(first + i));
        return codes;
    };
    const QStringList doctorCodes = numbered(kVisit["DoctorID1"]);
    const auto doctors = DoctorNames(conn, doctorCodes);
    DoctorValue* doctorSlots[] = {&Doctor1, &Doctor2, &Doctor3, &Doctor4, &Doctor5};
    for (int i = 0; i < 5; ++i)
        *doctorSlots[i] = {doctorCodes[i], ForCode(doctors, doctorCodes[i])};

    const QStringList serviceCodes = numbered(kVisit["ServiceID1"]);
    static const InLookup serviceLookup = CatalogueLookup("BUILD_FILE..tbCoService", "ServiceID", "Service");
    const auto services = Descriptions(conn, serviceLookup, serviceCodes);
    CodedValue* serviceSlots[] = {&Service1, &Service2, &Service3, &Service4, &Service5};
    for (int i = 0; i < 5; ++i)
        *serviceSlots[i] = {serviceCodes[i], ForCode(services, serviceCodes[i])};

    OPDHistory.ChiefComplaint = t(kVisit["ChiefComplaints"]);
    OPDHistory.BloodPressure = t(kVisit["BloodPressure"]);
    OPDHistory.PulseRate = t(kVisit["PulseRate"]);
    OPDHistory.Temperature = t(kVisit["Temperature"]);
    OPDHistory.Weight = t(kVisit["Weight"]);
    OPDHistory.BroughtBy = {t(kVisit["BroughtBy"])};
    OPDHistory.Findings = t(kVisit["Findings"]);
    OPDHistory.Medications = t(kVisit["Medications"]);
    const QStringList diagnosisCodes = numbered(kVisit["DiagnosisID1"]);
    static const InLookup diagnosisLookup = CatalogueLookup("BUILD_FILE..tbicddiagmain", "code", "Description");
    const auto diagnoses = Descriptions(conn, diagnosisLookup, diagnosisCodes);
    CodedValue* diagnosisSlots[] = {&OPDHistory.Diagnosis1, &OPDHistory.Diagnosis2, &OPDHistory.Diagnosis3,
                                    &OPDHistory.Diagnosis4, &OPDHistory.Diagnosis5};
    for (int i = 0; i < 5; ++i)
        *diagnosisSlots[i] = {diagnosisCodes[i], ForCode(diagnoses, diagnosisCodes[i])};

    Patient.LoadPatient(HospitalNumber);
    loaded_ = IdNumber;
    loadedHospNum_ = person;
    return true;
}

void OutPatientVisit::Refresh()
{
    if (!loaded_.isEmpty())
        OpenOutPatient(QString(loaded_), QString(loadedHospNum_));
}

}  // namespace PersonFinder
