#pragma once
#include <QString>
#include <array>
#include <optional>

#include "platform/db/Recordset.h"
#include "platform/db/RowView.h"

// Every statement of the chart, on the session connection, values bound. Each answers what it read or
// that nothing was found; a database error reaches the caller.
namespace chart::data {

struct Membership {
    bool found = false;
    QString membership;
    QString admType;
};
// The stay's PhilHealth membership and admission type.
Membership ReadMembership(const QString& idNum);
// Whether the visit's ER charges go to PhilHealth.
bool HasErPhicCharge(const QString& idNum);

struct RoomTransfer {
    bool moved = false;
    QString roomId;
    QString stationId;
};
// Whether the patient now lies in a room other than the one given.
RoomTransfer CheckPatientRoom(const QString& idNum, const QString& hospNum, const QString& room);

// The admission's diet; nullopt when the admission has no row.
std::optional<QString> ReadDiet(const QString& idNum);

struct StayHistory {
    bool found = false;
    QString admDiagnosis;
    QString chiefComplaint;  // admissions only
    QString admImpression;
    QString height;
    QString weight;
};
StayHistory ReadAdmissionHistory(const QString& idNum);
StayHistory ReadVisitHistory(const QString& idNum);

struct ChiefComplaints {
    bool found = false;
    QString text;
    std::array<QString, 3> ids;
};
ChiefComplaints ReadVisitChiefComplaints(const QString& idNum);

struct TransplantDialysis {
    QString transplant = QStringLiteral("0");
    QString dialysis = QStringLiteral("0");
};
// The stay's transplant and dialysis codes as stored: "0" for a code not kept, and both "0" without its row.
TransplantDialysis ReadTransplantDialysis(const QString& idNum);

// The person's PhilHealth flag ("0" when not kept); nullopt without the person's row.
std::optional<QString> ReadMasterPhilhealth(const QString& hospNum);

// The station reports in use, by name: ReportType, the picture's empty column, Report Name.
db::Recordset ReadReportList();
// One catalogue source, called by its name, each row handed to visit as it is read.
void ReadCatalogue(const QString& source, const db::RowVisitor& visit);

}  // namespace chart::data
