#pragma once
#include <QString>

#include "medication/ItemNotices.h"

// The statements of the request windows, apart from what the family's components and the shared
// look-ups ask.
namespace medication::data {

// Whether the stay is billed to an account other than the patient's own: the account number of its row
// (an admission's in PATIENT_DATA..tbPatient, or with `visitsToo` a visit's, IdNum ending "B", in
// tbOutPatient) differs from its hospital number; false without a row.
bool IsCompanyAccount(const QString& IdNum, bool visitsToo);

// The route of an inventory item as its master row keeps it; empty without a row or a route.
QString GetRoute(const QString& itemCode);

// Whether the site has the notice of high-alert and refrigerated items shown: the switch row
// ERHighAlertRefrigeratedNotice of STATION..tbNurseSetup, active and "1"; off without it.
bool HighAlertNoticeOn();

// The item's high-alert and refrigerated tags (INVENTORY..CheckHAlertRefrigerated); none without a row.
HighAlertTags GetHighAlertTags(const QString& itemCode);

}  // namespace medication::data
