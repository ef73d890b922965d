#pragma once
#include <QString>
#include <array>

// The chart's button bar as data: for each button the right tested at the click and its refusal, the
// window it opens, whether that window is modal, and what the chart refreshes once it has closed; and
// the texts of the checks that the bar and the function keys share.
namespace chart {

enum class AfterClose {
    Nothing,
    RefreshAdmission,  // PatientSearch.Admission.Refresh
    RequestStatus,     // Get_CanPenProc
    ReadDiet,          // the diet read back into txtAdiet
    PrecautionsBlink,  // tmrPrecautions_Timer once
    RefreshPatient,    // the loaded admission or visit of PatientSearch
};

struct BarButton {
    int index;
    const char* right;    // "" when none is tested
    const char* refusal;  // the refusal when the right is missing
    const char* window;   // what it opens
    bool modal;
    AfterClose after;
};

constexpr int kBarButtons = 12;
const std::array<BarButton, kBarButtons>& ButtonBar();

// "Patient is already cleared by (... Department). ..." for "PH", "CS", "ER" and "OR".
QString ClearanceRefusal(const QString& department);
// "The patient's account has been placed under cash basis ..." for "PH", "CS" and "ER".
QString CashBasisRefusal(const QString& department);
// The cash assessment's refusals: an ER or out-patient visit not classed cash, an admission not under cash
// basis for ER charges.
QString ChargeClassRefusal();
QString NoCashBasisRefusal();
// The refusal of a final discharge order already sent for the patient named.
QString FinalDischargeRefusal(const QString& patientName);

}  // namespace chart
