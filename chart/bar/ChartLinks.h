#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

#include "session/shared/PatientHeader.h"
#include "session/shared/Stay.h"

// The windows of other subsystems that the chart's button bar, keys and schedule tab open. The program
// plugs each in at start-up (app/), so the chart does not depend on their folders; until one is plugged
// in, opening it says that the window is not available yet. Each link opens its window for the stay given
// and returns when a modal window has closed (a modeless one returns at once).
namespace chart {

// The departments a charge or assessment window offers: RevenueID and ItemName, in the order read.
using DepartmentRows = QList<QPair<QString, QString>>;

// The clearance marks of the OR's clearance-details dialog: 0 not set, 1 "( + )", 2 "( - )".
struct ORClearance {
    int con = 0;
    int bo = 0;
    int blood = 0;
    int cpp = 0;
    QString strBlood;
    QString strBO;
};

struct ChartLinks {
    // frmHtWt: height and weight of the chart's stay (it reads and writes the chart's boxes itself).
    std::function<void()> HeightAndWeight;
    // frmPharmacyRequest, the medicine ("PH") or central-supply ("CS") request menu.
    std::function<void(bool vaPatient, const QString& idNum, const QString& hospNum, const QString& revenue)> PharmacyRequest;
    // frmPHEntry, the medicine request entry.
    std::function<void(bool vaPatient, const QString& idNum, const QString& hospNum)> PharmacyEntry;
    // frmCSREntry, the central-supply request entry (it reads the stay from the chart).
    std::function<void(bool vaPatient)> SupplyEntry;
    // frmPostDiet and frmPrecautions, for the chart's stay.
    std::function<void()> PostDiet;
    std::function<void()> Precautions;
    // frmHBPS and frmHBPSCaseRate, the discharge order of the chart's stay, its patient's name as the header
    // shows it; the case-rate order also takes the user who signed in to open it (empty when not asked).
    std::function<void(const session::StayValues& stay, const QString& patientName)> DischargeOrder;
    std::function<void(const session::StayValues& stay, const QString& patientName, const QString& signedIn)> DischargeOrderCaseRate;
    // frmCashAssessment (modeless) and frmAssessmentClinical: the departments, the station, the header.
    std::function<void(const DepartmentRows& departments, const QString& station, const session::PatientHeader& header)> CashAssessment;
    std::function<void(const DepartmentRows& departments, const QString& station, const session::PatientHeader& header)> ClinicalAssessment;
    // frmNotificationforHemodialysis for the chart's stay.
    std::function<void(const session::StayValues& stay)> HemodialysisNotification;
    // frmDCRInstructionMedicationSheetNew, for the chart's stay.
    std::function<void(const session::StayValues& stay)> DischargeInstructions;
    // frmDischargeMenu: the station discharge or room transfer of the chart's admission (nothing calls it yet).
    std::function<void()> StationDischarge;
    // frmReprintLabFormBRLO: the laboratory request reprints of the chart's stay.
    std::function<void()> ReprintLabRequests;
    // frmScheduleRequestStatus, "List of OR Schedule Requests".
    std::function<void()> ScheduleRequestStatus;
    // frmDoctors, the stay's doctors; answers whether they were saved.
    std::function<bool(bool smsMode, const QString& idNum, const QString& patientName)> Doctors;
    // The clearance marks that frmOthers holds for this stay; a dialog filled for another stay gives none.
    std::function<ORClearance(const QString& idNum)> ORClearanceOf;
    // The clearance box of the stay: ticked opens frmOthers ("CLEARANCE DETAILS") for it, unticked forgets its marks.
    std::function<void(const QString& idNum, bool checked)> ORClearanceDetails;
};

// The program-wide links; empty at first and again after each ResetProgramState.
ChartLinks& Links();

// The box of a window not plugged in yet, named by its caption.
void NotAvailable(const QString& caption);

// Runs the link when it is plugged in, else tells that the window (by its caption) is not available yet.
// Answers whether the window was opened.
template <class Link, class... Args>
bool OpenLinked(const Link& link, const QString& caption, Args&&... args)
{
    if (!link) {
        NotAvailable(caption);
        return false;
    }
    link(std::forward<Args>(args)...);
    return true;
}

}  // namespace chart
