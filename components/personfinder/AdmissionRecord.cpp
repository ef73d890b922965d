#include "components/personfinder/AdmissionRecord.h"

#include <QLocale>

#include "platform/db/Connection.h"

namespace PersonFinder {

namespace {

const QString kSelectAdmission = QStringLiteral(
    "SELECT p.IDNum, p.HospNum, p.AdmDate, p.DcrDate, p.BillingDate, p.HowAdm, p.RoomID, p.RoomRate, "
    "rm.RoomClassID, rm.StationID, rm.RoomRate AS RoomClassRate, rc.Accomodation, st.Station, p.AccountNum, "
    "c.Company, p.AdmittingDr, p.AttendingDr1, p.AttendingDr2, p.ReferringDr, h.AdmDiagnosis, h.AdmImpression, "
    "h.ChiefComplaint, h.FinalDiagnosis, h.Procedures, h.Height, h.Weight, p2.OkeyLab, p2.OkeyXray, "
    "p2.OkeyUltra, p2.OkeyCT, p2.OkeyHS, p2.OkeyNU, p2.OkeyPT, p2.OkeyRTS, p2.OkeyAU, p2.OkeyPH, p2.OkeyCS "
    "FROM PATIENT_DATA..tbPatient p "
    "LEFT JOIN PATIENT_DATA..tbPatient2 p2 ON p2.IDNum = p.IDNum "
    "LEFT JOIN PATIENT_DATA..tbPatientHistory h ON h.IDNum = p.IDNum "
    "LEFT JOIN BUILD_FILE..tbCoRoom rm ON rm.RoomID = p.RoomID "
    "LEFT JOIN BUILD_FILE..tbCoRoomClass rc ON rc.RoomClassID = rm.RoomClassID "
    "LEFT JOIN BUILD_FILE..tbCoStation st ON st.StationID = rm.StationID "
    "LEFT JOIN BUILD_FILE..tbCoCompany c ON c.AccountNum = p.AccountNum "
    "WHERE p.IDNum = ?");

// A department flag: only a stored 0 closes the department.
bool Okey(const db::Recordset& rs, const char* column)
{
    return rs.IsNull(QLatin1String(column)) || rs.Number(QLatin1String(column)) != 0;
}

}  // namespace

void AdmissionRecord::Clear()
{
    static_cast<AdmissionData&>(*this) = {};
    Patient.Clear();
    loaded_.clear();
}

bool AdmissionRecord::Load(const QString& idNum)
{
    Clear();
    db::Recordset rs = Read(kSelectAdmission, idNum);
    if (rs.Eof())
        return false;
    const auto t = [&rs](const char* column) { return rs.Text(QLatin1String(column)); };
    IdNumber = t("IDNum").trimmed();
    HospitalNumber = t("HospNum").trimmed();
    AdmissionDate = rs.Date(QStringLiteral("AdmDate"));
    DischargeDate = rs.Date(QStringLiteral("DcrDate"));
    BillingDate = rs.Date(QStringLiteral("BillingDate"));
    HowAdmitted = {t("HowAdm"), HowAdmittedText(t("HowAdm"))};
    Room.RoomID = t("RoomID");
    Room.RoomClassID = t("RoomClassID");
    Room.RoomRate = rs.IsNull(QStringLiteral("RoomRate")) ? rs.Number(QStringLiteral("RoomClassRate"))
                                                           : rs.Number(QStringLiteral("RoomRate"));
    Room.Accomodation = {t("RoomClassID"), t("Accomodation")};
    Room.Station = {t("StationID"), t("Station")};
    Account = {t("AccountNum"), t("Company")};
    const auto doctors = DoctorNames(Conn(), {t("AdmittingDr"), t("AttendingDr1"), t("AttendingDr2"), t("ReferringDr")});
    const auto doctor = [&](const char* column) { return DoctorValue{t(column), ForCode(doctors, t(column))}; };
    AdmittingDoctor = doctor("AdmittingDr");
    AttendingDoctor1 = doctor("AttendingDr1");
    AttendingDoctor2 = doctor("AttendingDr2");
    ReferringDoctor = doctor("ReferringDr");
    History = {t("AdmDiagnosis"), t("AdmImpression"), t("ChiefComplaint"), t("FinalDiagnosis"),
               t("Procedures"), t("Height"), t("Weight")};
    OkeyLab = Okey(rs, "OkeyLab");
    OkeyXray = Okey(rs, "OkeyXray");
    OkeyUltra = Okey(rs, "OkeyUltra");
    OkeyCT = Okey(rs, "OkeyCT");
    OkeyHS = Okey(rs, "OkeyHS");
    OkeyNU = Okey(rs, "OkeyNU");
    OkeyPT = Okey(rs, "OkeyPT");
    OkeyRTS = Okey(rs, "OkeyRTS");
    OkeyAU = Okey(rs, "OkeyAU");
    OkeyPH = Okey(rs, "OkeyPH");
    OkeyCS = Okey(rs, "OkeyCS");
    Patient.LoadPatient(HospitalNumber);
    Age = AgeText(Patient.BirthDate, AdmissionDate.date());
    loaded_ = IdNumber;
    return true;
}

void AdmissionRecord::Refresh()
{
    if (!loaded_.isEmpty())
        Load(QString(loaded_));
}

bool AdmissionRecord::DischargePatient(const QString& idNum, QString& dischargeDate, const QString& result,
                                       const QString& disposition, const QString& user, const QString& room, const QString& doctor)
{
    DischargeRefusal.clear();
    const QDateTime when = QLocale::c().toDateTime(dischargeDate.trimmed(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    const auto refuse = [this](const QString& reason) {
        DischargeRefusal = reason;
        return false;
    };
    if (!when.isValid())
        return refuse(QStringLiteral("The discharge date and time \"") + dischargeDate + QStringLiteral("\" is not a date."));
    static const QStringList results = {"1", "2", "3", "4", "5"};
    static const QStringList dispositions = {"1", "2", "3", "4", "5", "6"};
    if (!results.contains(result) || !dispositions.contains(disposition))
        return refuse(QStringLiteral("The result or the disposition is missing."));
    // Who discharged the patient, from which room and under which attending doctor stay with the discharge,
    // apart from the admission's own room and doctors.
    const int changed = Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DcrDate = ?, DcrResult = ?, DcrDisposition = ?, "
                                                      "DcrUserID = ?, DcrRoomID = ?, DcrDoctorID = ? "
                                                      "WHERE IDNum = ? AND DcrDate IS NULL"),
                                       {when, result, disposition, user.trimmed(), room.trimmed(), doctor.trimmed(), idNum.trimmed()});
    if (changed == 0)
        return refuse(QStringLiteral("Admission ") + idNum.trimmed() + QStringLiteral(" is not in the hospital."));
    dischargeDate = QLocale::c().toString(when, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    return true;
}

}  // namespace PersonFinder
