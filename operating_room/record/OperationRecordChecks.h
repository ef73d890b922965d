#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

#include "platform/ui/MsgBox.h"

namespace CodeFinder {
class clsCodeSearch;
}

// The checks an operation record passes before it is saved, in their order: the first that fails names its
// message, icon, and the tab or box the window shows. They read a plain copy of the window's entries and
// ask the code search, silently, whether the procedure and the doctors are known.
namespace operating_room {

struct ChartEntries {
    QString SiteCode;
    bool ClinicalOperationWithNoPostCharge = false;
    bool DontRequirePHICCOde = false;
    bool DontRequireAnes = false;
    bool DontRequireAnesthesia = false;
    bool ValidateIfORProcedure = false;
    bool DontRequireCirc = false;
    bool DontRequireScrub = false;
    bool ShowAnesthesiaDone = false;
    bool RequireChartCategory = false;

    QString txtOPerformed;
    QString txtPhicCode;
    std::array<QString, 3> txtSurgeon;
    QString txtAnesthesiologist;
    QString txtAnesthesia;
    std::array<QString, 2> txtCNurse;
    QString txtCOthers;
    std::array<QString, 2> txtSNurse;
    QString txtSOthers;
    QString cboORRoom;
    QString cboCategory;

    QDate dtpOp, dtpAnesDate, dtpCutDate, dtpCloseDate, dtpAnesDoneDate, dtpOut;
    QTime dtpTimeIn, dtpAnesTime, dtpCuttingTime, dtpClosingTime, dtpAnesDone, dtpTimeOut;
};

// Where the window takes the user after a refusal.
struct CheckFailure {
    QString message;
    ui::Icon icon;
    int tab;        // SSTab2's tab brought to the front
    QString focus;  // the control given the focus; "" none
};

// The sort key of a time point: "yyyy/MM/dd" then "HH:mm:ss", so keys compare as the points do.
QString TimeKey(const QDate& date, const QTime& time);

// The record's checks in order; nothing when all pass. The look-ups leave the code search's mode and
// section as the chart has always left them: silent after a procedure or doctor look-up that passed, until
// the checks of the times pass.
std::optional<CheckFailure> FirstFailingCheck(const ChartEntries& entries, CodeFinder::clsCodeSearch& search);

}  // namespace operating_room
