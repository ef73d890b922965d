#pragma once
#include <QList>
#include <QString>

#include "session/shared/database/SavedBoxes.h"

// The request-details window's decisions that need no widget: which controls show for a department and
// a site, when a reason of procedure is required, and the codes of the transplant and dialysis boxes.
namespace requests {

struct RemarksContext {
    QString deptId;
    QString siteCode;
    bool scheduledRequests = false;  // switch ShowSchedExamReq
};

// One control shown only under its conditions when the window opens (the others always show). Departments
// are blank-separated codes; an empty text places no condition.
struct RemarksControlRule {
    const char* control;     // the control's name
    const char* onlyFor;     // shown only for these departments
    const char* exceptFor;   // hidden for these departments
    const char* site;        // shown only at this site
    bool scheduledOnly;      // shown only with scheduled requests
};
const QList<RemarksControlRule>& RemarksControlRules();
bool ShownAtOpening(const RemarksControlRule& rule, const RemarksContext& context);

// The remarks label at the site.
QString RemarksLabelText(const QString& siteCode);

// A reason of procedure is required for imaging (MR, MI, CT, US, XR) at site GYF or with the hospital
// setting blnRequireRadioReason.
bool ReasonRequired(const QString& deptId, const QString& siteCode, bool requireRadioReason);

// The request's typed remarks and reason with the columns of the request they are sent to (trimmed, as the
// request save sends them).
QList<modGlobals::SavedBox> RequestDetailBoxes(const QString& remarks, const QString& reason);

// The code of the transplant or dialysis box's text; the previous code for any other text (as the
// patient's loaded label, which is no item of the box, is).
QString TransplantCodeOf(const QString& boxText, const QString& previous);
QString DialysisCodeOf(const QString& boxText, const QString& previous);

}  // namespace requests
