#include "er_record/certificate/CertificateData.h"

#include "platform/db/Connection.h"

namespace er_record::data {

std::optional<QString> CertificateRemarks(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT DischargeRemarks FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {idNum});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("DischargeRemarks"));
}

std::optional<CertificateFindings> LoadCertificateFindings(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs =
        conn.Open(QStringLiteral("SELECT Findings, Medications FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
    if (rs.Eof())
        return std::nullopt;
    return CertificateFindings{rs.Text(QStringLiteral("Findings")), rs.Text(QStringLiteral("Medications"))};
}

int SaveCertificateFindings(db::Connection& conn, const QString& idNum, const QString& findings)
{
    return conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Findings = ? WHERE IDNum = ?"), {findings, idNum});
}

int SaveCertificateMedications(db::Connection& conn, const QString& idNum, const QString& medications)
{
    return conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Medications = ? WHERE IDNum = ?"),
                        {medications, idNum});
}

int SaveCertificateRemarks(db::Connection& conn, const QString& idNum, const QString& remarks)
{
    return conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET DischargeRemarks = ? WHERE IDNum = ?"), {remarks, idNum});
}

}  // namespace er_record::data
