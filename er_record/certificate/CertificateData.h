#pragma once
#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The statements of the medical certificate: the three texts it shows and writes back. Each runs on the
// connection it is given, so the save runs them inside its transaction; every value is bound.
namespace er_record::data {

// PATIENT_DATA..tbERMaster.DischargeRemarks of the visit; nothing without an ER row.
std::optional<QString> CertificateRemarks(db::Connection& conn, const QString& idNum);
struct CertificateFindings {
    QString findings;
    QString medications;
};
// PATIENT_DATA..tbOutPatientHistory of the visit; nothing without a history row.
std::optional<CertificateFindings> LoadCertificateFindings(db::Connection& conn, const QString& idNum);

// Each answers the rows it changed.
int SaveCertificateFindings(db::Connection& conn, const QString& idNum, const QString& findings);
int SaveCertificateMedications(db::Connection& conn, const QString& idNum, const QString& medications);
int SaveCertificateRemarks(db::Connection& conn, const QString& idNum, const QString& remarks);

}  // namespace er_record::data
