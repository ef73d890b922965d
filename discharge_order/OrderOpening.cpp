#include "discharge_order/OrderOpening.h"

#include "discharge_order/data/DischargeNotice.h"

namespace discharge_order {

OpeningLayout LayOutOpening(const OpeningInputs& in)
{
    OpeningLayout out;
    out.RedDiagnosisCaptions = in.ERClearFinalDiag;
    out.RedFeeCaptions = in.RequireNurseMedicalFee;
    out.CaseRate1Caption = in.MultipleDxNurseCaseRate ? QStringLiteral("Case Rate 1 Doctors:") : QStringLiteral("Case Rate 1 Doctor:");
    out.CaseRate2Caption = in.MultipleDxNurseCaseRate ? QStringLiteral("Case Rate 2 Doctors:") : QStringLiteral("Case Rate 2 Doctor:");
    out.OtherDoctorsCaption = in.HideCaseRateOptions ? QStringLiteral("Doctors") : QStringLiteral("Other Doctors:");
    out.FeeGrids = in.ERDOrderCaseRate;
    out.DiagnosisGrid = in.UseICDNurseDischarge;
    out.CheckList = !in.HideBillingCheckList;
    out.CaseRateGrids = !in.HideCaseRateOptions;
    out.CaseRateLegend = !in.HideCaseRateOptions;
    out.WithOperationArea = in.HideCaseRateOptions;
    out.LoadRoles = in.HideCaseRateOptions && in.ShowDoctorRoles;
    out.OrderPickersEnabled = !in.IsAutoSavingOfDischargeOrderDateTime;
    out.AutoTimeLabel = !in.OrderOnFile;
    out.OrderTimeShown = in.OrderOnFile;
    out.SaveShown = in.ERSaveButtonDischargeOrder;
    out.AdjustmentShown = in.AdjustmentSlip;
    if (in.HBPSDoctorAccess) {
        out.DoctorMode = in.DoctorUser;
        out.DiagnosisFrameEnabled = in.DoctorUser;
        if (in.DoctorUser) {
            out.SendShown = false;
            out.RevokeShown = false;
            out.ResetShown = false;
            out.MainFeeGridEnabled = false;
            out.RemarksLocked = true;
            out.DischargeInfoEnabled = false;
        }
    }
    return out;
}

StateButtons ButtonsForState(const QString& state, bool orderOnFile, bool gyf, bool doctorAccess, bool doctorUser, bool timeLimitPassed)
{
    StateButtons out;
    if (!orderOnFile)
        return out;
    if (state == QLatin1String("P")) {
        out = {gyf, false, false};
    } else if (state == QLatin1String("F")) {
        out = {gyf, false, true};
    } else if (state == QLatin1String("R")) {
        out = {true, false, false};
    }
    if (doctorAccess && state == QLatin1String("F")) {
        out.DoctorMode = doctorUser;
        if (doctorUser && !timeLimitPassed) {
            out.Save = out.Send = true;
            out.DoctorMayAmendFinal = true;
        }
    }
    out.NoticeDateShown = state == QLatin1String("P") || state == QLatin1String("F");
    return out;
}

OperationShown OperationOfOrder(bool dateSet, bool proceduresNull, const QString& procedures)
{
    OperationShown out;
    if (!dateSet)
        return out;
    out.DateShown = true;
    const QString text = procedures.trimmed();
    const bool none = !proceduresNull && (text.isEmpty() || text.compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0);
    out.NoneTicked = none;
    out.WithOperation = !none;
    out.ControlsEnabled = !none;
    return out;
}

bool NeedsStayCheck(bool phicOneDay, bool overridden, const QList<CodedRow>& rows)
{
    if (!phicOneDay || overridden)
        return false;
    for (const CodedRow& row : rows)
        if (HasCaseRate(row))
            return true;
    return false;
}

QString ServerClockText(const QDateTime& now)
{
    return QStringLiteral(" SERVER DATE/TIME: ") + NoticeDateText(now);
}

}  // namespace discharge_order
