#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

#include "discharge_order/rules/OrderRows.h"

// What the order window shows and allows, as rules of its settings, switches, site, user and the order's
// state, kept apart from the window so that they can be checked on their own.
namespace discharge_order {

struct OpeningInputs {
    // The hospital's and the station's discharge-order settings.
    bool ERDOrderCaseRate = false;
    bool UseICDNurseDischarge = false;
    bool ERClearFinalDiag = false;
    bool RequireNurseMedicalFee = false;
    bool MultipleDxNurseCaseRate = false;
    bool ERSaveButtonDischargeOrder = false;
    bool IsAutoSavingOfDischargeOrderDateTime = false;
    // The switches.
    bool HideBillingCheckList = false;
    bool HideCaseRateOptions = false;
    bool ShowDoctorRoles = false;
    bool HBPSDoctorAccess = false;
    bool AdjustmentSlip = false;
    // The user this opening validated is a doctor; an order row exists.
    bool DoctorUser = false;
    bool OrderOnFile = false;
};

struct OpeningLayout {
    bool RedDiagnosisCaptions = false;
    bool RedFeeCaptions = false;
    QString CaseRate1Caption;
    QString CaseRate2Caption;
    QString OtherDoctorsCaption;

    bool FeeGrids = false;          // fraGridPF and the operation grid; else the free-text fees
    bool DiagnosisGrid = false;     // the ICD grid; else the free-text diagnosis
    bool CheckList = false;
    bool CaseRateGrids = false;     // the Case Rate 1 and 2 grids, captions and the VAT note
    bool CaseRateLegend = false;    // the tagging note, legend and totals
    bool WithOperationArea = false; // fraOperationBRLO with lblWOperation
    bool LoadRoles = false;

    bool OrderPickersEnabled = false;  // dtpOrder and dtpOrderTime
    bool AutoTimeLabel = false;        // lblAuto in place of the order time, for a new order
    bool OrderTimeShown = false;

    bool DoctorMode = false;
    bool SaveShown = false;
    bool SendShown = true;
    bool RevokeShown = true;
    bool ResetShown = true;
    bool MainFeeGridEnabled = true;
    bool RemarksLocked = false;
    bool DischargeInfoEnabled = true;
    bool DiagnosisFrameEnabled = true;
    bool AdjustmentShown = false;
};

// The opening's steps that depend on settings, switches and user (the loading itself is the window's).
OpeningLayout LayOutOpening(const OpeningInputs& in);

// The three buttons by the order's state (the trimmed RecordStatus) and what a doctor may still do with a
// final order. Without an order row, and in any state but 'P', 'F' and 'R', Save and Send Final are enabled
// and Revoke keeps its starting state (disabled).
struct StateButtons {
    bool Save = true;
    bool Send = true;
    bool Revoke = false;
    bool DoctorMode = false;
    bool DoctorMayAmendFinal = false;
    bool NoticeDateShown = false;  // status-bar panel 6
};
StateButtons ButtonsForState(const QString& state, bool orderOnFile, bool gyf, bool doctorAccess, bool doctorUser, bool timeLimitPassed);

// The operation as the order row keeps it: a Null date is no operation; empty or "NONE" procedures (any
// letter case) an order stated without one (the date still shown); a Null Procedures counts as neither.
struct OperationShown {
    bool WithOperation = false;   // "Yes"
    bool NoneTicked = false;      // chkNoOperation
    bool ControlsEnabled = false; // date, time and text
    bool DateShown = false;       // the pickers take the operation's date and time
};
OperationShown OperationOfOrder(bool dateSet, bool proceduresNull, const QString& procedures);

// Whether a send must first ask that the visit lasted 24 hours.
bool NeedsStayCheck(bool phicOneDay, bool overridden, const QList<CodedRow>& rows);

// The clock label's text: " SERVER DATE/TIME: " and the time as "MM/dd/yyyy hh:mm:ss AP".
QString ServerClockText(const QDateTime& now);

}  // namespace discharge_order
