#include "components/personfinder/OutPatientVisit.h"

#include "platform/db/Connection.h"

namespace PersonFinder {

namespace {

const QString kSelectVisit = QStringLiteral(
    "SELECT op.IDNum, op.HospNum, op.AdmDate, op.DcrDate, op.BillingDate, op.OPDStatus, op.OPDType, op.HospPlan, "
    "op.AccountNum, c.Company, op.DoctorID1, op.DoctorID2, op.DoctorID3, op.DoctorID4, op.DoctorID5, "
    "op.ServiceID1, op.ServiceID2, op.ServiceID3, op.ServiceID4, op.ServiceID5, h.ChiefComplaints, "
    "h.BloodPressure, h.PulseRate, h.Temperature, h.Weight, h.BroughtBy, h.DiagnosisID1, h.DiagnosisID2, "
    "h.DiagnosisID3, h.DiagnosisID4, h.DiagnosisID5, h.Findings, h.Medications "
    "FROM PATIENT_DATA..tbOutPatient op "
    "LEFT JOIN PATIENT_DATA..tbOutPatientHistory h ON h.IDNum = op.IDNum "
    "LEFT JOIN BUILD_FILE..tbCoCompany c ON c.AccountNum = op.AccountNum "
    "WHERE op.IDNum = ? AND (ISNULL(?, '') = '' OR op.HospNum = ?)");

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
    return kSelectVisit;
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
    db::Recordset rs = Read(kSelectVisit, idNum, {person, person});
    if (rs.Eof())
        return false;
    db::Connection& conn = Conn();
    const auto t = [&rs](const QString& column) { return rs.Text(column); };
    const auto c = [&t](const char* column) { return t(QLatin1String(column)); };
    IdNumber = c("IDNum").trimmed();
    HospitalNumber = c("HospNum").trimmed();
    AdmissionDate = rs.Date(QStringLiteral("AdmDate"));
    DischargeDate = rs.Date(QStringLiteral("DcrDate"));
    BillingDate = rs.Date(QStringLiteral("BillingDate"));
    OPDStatus = c("OPDStatus");
    OPDType = c("OPDType");
    HospPlan = c("HospPlan");
    Account = {c("AccountNum"), c("Company")};

    const auto numbered = [&t](const char* stem) {
        QStringList codes;
        for (int i = 1; i <= 5; ++i)
            codes.append(t(QLatin1String(stem) + QString::number(i)));
        return codes;
    };
    const QStringList doctorCodes = numbered("DoctorID");
    const auto doctors = DoctorNames(conn, doctorCodes);
    DoctorValue* doctorSlots[] = {&Doctor1, &Doctor2, &Doctor3, &Doctor4, &Doctor5};
    for (int i = 0; i < 5; ++i)
        *doctorSlots[i] = {doctorCodes[i], ForCode(doctors, doctorCodes[i])};

    const QStringList serviceCodes = numbered("ServiceID");
    const auto services = Descriptions(conn, "BUILD_FILE..tbCoService", "ServiceID", "Service", serviceCodes);
    CodedValue* serviceSlots[] = {&Service1, &Service2, &Service3, &Service4, &Service5};
    for (int i = 0; i < 5; ++i)
        *serviceSlots[i] = {serviceCodes[i], ForCode(services, serviceCodes[i])};

    OPDHistory.ChiefComplaint = c("ChiefComplaints");
    OPDHistory.BloodPressure = c("BloodPressure");
    OPDHistory.PulseRate = c("PulseRate");
    OPDHistory.Temperature = c("Temperature");
    OPDHistory.Weight = c("Weight");
    OPDHistory.BroughtBy = {c("BroughtBy")};
    OPDHistory.Findings = c("Findings");
    OPDHistory.Medications = c("Medications");
    const QStringList diagnosisCodes = numbered("DiagnosisID");
    const auto diagnoses = Descriptions(conn, "BUILD_FILE..tbicddiagmain", "code", "Description", diagnosisCodes);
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
