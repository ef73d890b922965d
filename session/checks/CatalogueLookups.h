#pragma once
#include <QString>
#include <QVariant>

// Catalogue checks and texts: doctors, services, chief complaints, doctors' licences, the ER's and the
// operating room's procedures, departments and rooms. How each fails and what it answers when nothing is
// found is its row in LookupTable.cpp.
namespace modGlobals {

bool DoctorExists(const QString& doctorCode);
bool ServiceExists(const QString& serviceCode);
bool ChiefComplaintExists(const QString& complaintCode);
bool CivilStatusExists(const QString& civilStatusCode);
bool NationalityExists(const QString& nationalityCode);
bool ReligionExists(const QString& religionCode);
bool ZipCodeExists(const QString& zipCode);
// The complaint's text; empty, without asking, for a code of blanks.
QString GetChiefComplaintText(const QString& complaintCode);
// Whether the doctor's professional licence has expired.
bool IsPRCExpired(const QString& doctorCode);
// Whether the other-revenue item of the operating room (or of the ER) is a procedure (section "PRC").
bool IsORProcedureRevenue(const QString& otherRevenueCode);
bool IsERProcedureRevenue(const QString& otherRevenueCode);
// Whether the department's stock card lines are the pharmacy's.
bool IsPharmacyStockRevenue(const QString& revenueId);
// Whether the department takes its items from an inventory location; when it does, the location becomes
// InventoryLocationID, which otherwise keeps its value.
bool GetRevenueLocation(const QString& revenueId);
// The nursing station of the room; the room code may be any value, read as text.
QString GetStationOfRoom(const QVariant& roomCode);

}  // namespace modGlobals
