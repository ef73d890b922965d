#pragma once
#include <QString>
#include <optional>

#include "session/pricing/Price.h"

// The pricing statements of their own, on the session connection with every value bound. Errors reach
// the caller, whose handler shows the standard error box.
namespace pricing::data {

// STATION..Nurse_GetExamAmount (department, rate letter, exam): the catalogue's rate column.
Price ExamAmount(const QString& revenueId, const QString& rateClass, const QString& examCode);
// Inventory..sp_Get_CompanyPrice (item, location).
Price CompanyPrice(const QString& itemCode, const QString& locationId);
// The account test of the company price: an ER visit whose account is not the patient's own; an
// admission also when its Medicare type is not "NN"; false without a row.
bool IsCompanyAccount(const QString& IdNum);
// The visit's admission type from its tbPatient2 row; none without a row.
std::optional<QString> AdmissionTypeOf(const QString& IdNum);
// The first Markup of Station..tbCoMarkUp; empty when none is kept.
QString AdmissionTypeMarkUpText();

}  // namespace pricing::data
