#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "discharge_order/rules/CaseRateFigures.h"

namespace db {
class Connection;
}

// The PhilHealth case-rate look-ups: packages, descriptions and units of ICD-10 and RVS codes, a package's
// fee split, and the descriptions saved with a visit's order. The order window and the operation record use
// them. Each is one query with its arguments bound, first row only; nothing found or a Null column gives
// empty text (False for the tests). Descriptions and package names come back upper-cased unless switch
// DisableAutoUCaseHBPS is on, read at every call; package IDs, units and fees as stored. Errors of the
// server reach the caller.
namespace discharge_order::data {

QString GetICDPackageID(db::Connection& conn, const QString& icd);
// In the hospital's ICD catalogue, or else among the medical case rates.
bool IsValidICD(db::Connection& conn, const QString& code);
bool AllowsSecondCaseRate(db::Connection& conn, const QString& packageId);
QString GetPackageName(db::Connection& conn, const QString& packageId);
QString GetCaseRateDescription(db::Connection& conn, const QString& icd);
QString GetICDDescription(db::Connection& conn, const QString& icd);
// The procedure's description, or the scale's when the code has no procedure row.
QString GetRVSDescription(db::Connection& conn, const QString& rvs);
QString GetRVSUnit(db::Connection& conn, const QString& rvs);
QString GetRVSPackageName(db::Connection& conn, const QString& rvs);
QString GetRVSPackageID(db::Connection& conn, const QString& rvs);
std::optional<PackageFigures> ReadPackage(db::Connection& conn, const QString& packageId);
// The package's split for case type 1 or 2 as plain decimal text; empty without a package row.
QString GetHospitalFee(db::Connection& conn, const QString& packageId, int caseType);
QString GetProfessionalFee(db::Connection& conn, const QString& packageId, int caseType);
// The descriptions saved with the visit's order: the code first, then the visit.
QString GetSavedICDDescription(db::Connection& conn, const QString& icd, const QString& idNum);
QString GetSavedRVSDescription(db::Connection& conn, const QString& rvs, const QString& idNum);

// The sub-descriptions kept for an ICD code (STATION..TBPHICSUBDESC), in their display order.
QStringList SubDescriptions(db::Connection& conn, const QString& code);

// An active procedure case rate as the RVS search lists it: description as stored, no unit without an RVS
// row, and the package's amounts (0 without a package).
struct ProcedureMatch {
    QString RVSCode;
    QString Description;
    QString Unit;
    double Amount = 0;
    double PF = 0;
};
// Active procedures whose code or description holds the text anywhere ("%", "_" and "[" acting as
// wildcards); every active procedure when the text is blank. In the server's order.
QList<ProcedureMatch> SearchProcedures(db::Connection& conn, const QString& text);

}  // namespace discharge_order::data
