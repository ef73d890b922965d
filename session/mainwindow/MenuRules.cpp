#include "session/mainwindow/MenuRules.h"

#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace session {

namespace {

using enum MenuStage;
using enum RuleAction;

#define SWITCH(name) [] { return bool(Switches().name()); }
#define SETTING(name) [] { return bool(SiteSettings().name); }
#define NOT_SWITCH(name) [] { return !Switches().name(); }
#define NOT_SETTING(name) [] { return !SiteSettings().name; }

bool SiteMatches(const char* sites, const QString& siteCode)
{
    const QString list = QString::fromLatin1(sites);
    return list.isEmpty() || list.split(u'|').contains(siteCode);
}

}  // namespace

const std::vector<MenuRule>& MenuRules()
{
    static const std::vector<MenuRule> rules = {
        // Sites.
        {BeforeComponents, "OJD", TimerOn, "tmrComm"},
        {BeforeComponents, "OJD", TimerOn, "tmrButton"},
        {BeforeComponents, "VQ", Show, "mnuTrauma"},
        {BeforeComponents, "VQ", Show, "mnuLogbook"},
        {BeforeComponents, "JXP", TimerOn, "TimerDischargeNotice"},
        {BeforeComponents, "", Show, "mnuTrauma"},
        {BeforeComponents, "", Caption, "mnuTrauma", nullptr, "Anatomical/Trauma Sheet"},
        {BeforeComponents, "PEVLO", Show, "mnuConsultationSheet"},
        {BeforeComponents, "PEVLO", Show, "mnuClinicalHistory"},
        {BeforeComponents, "PEVLO", Show, "mnuBurnAdult"},
        {BeforeComponents, "PEVLO", Show, "mnuBurnPedia"},
        {BeforeComponents, "PEVLO", Show, "mnuLabChemistry"},
        {BeforeComponents, "PEVLO", Show, "mnuLabHematology"},
        {BeforeComponents, "PEVLO", Show, "mnuLabMicrobiology"},
        {BeforeComponents, "PEVLO", Show, "mnuLabMicroscopic"},
        {BeforeComponents, "PEVLO", Show, "mnuLabImmunoSerology"},
        {BeforeComponents, "PEVLO", Show, "mnuLogbook"},
        {BeforeComponents, "PEVLO", Caption, "mnuTrauma", nullptr, "Anatomical Diagram"},
        {BeforeComponents, "NYBOR", ButtonCaption, "Result", nullptr, "Discharge Status"},
        {BeforeComponents, "NYBOR", Caption, "mnuResult", nullptr, "Discharge Status"},
        {BeforeComponents, "NYBOR", Show, "mnuProcMeds"},
        {BeforeComponents, "NYBOR", Show, "mnuDaily"},
        {BeforeComponents, "NYBOR", Hide, "mnuDailyWalkin"},
        {BeforeComponents, "NYBOR", Hide, "mnuProcedures"},
        {BeforeComponents, "XOMP", Hide, "mnuProcedures"},
        {BeforeComponents, "RUZ", Show, "mnuBurnChart"},
        {BeforeComponents, "HUDRA", Show, "mnuAudit"},
        {BeforeComponents, "HUDRA", Show, "mnuMonthly"},
        {BeforeComponents, "HUDRA", Show, "mnuDaily"},
        {BeforeComponents, "HUDRA", Show, "mnuCensusBySpecialization"},
        {BeforeComponents, "HUDRA", Show, "mnuCensusPatientType"},
        {BeforeComponents, "KLU", Show, "mnuAudit"},
        {BeforeComponents, "KLU", Show, "mnuMonthly"},
        {BeforeComponents, "KLU", Show, "mnuAdmCensus"},
        {BeforeComponents, "GELTRO", Show, "mnuSummary"},
        {BeforeComponents, "GELTRO", Show, "mnuConsultation"},
        {BeforeComponents, "GELTRO", Show, "mnuAge"},
        {BeforeComponents, "KORBY", Show, "mnuProcedures"},
        {BeforeComponents, "TOVE|VQ", Show, "mnuAuthorityRoomingIn"},
        {BeforeComponents, "TOVE|VQ", Show, "mnuAcknowledgement"},
        {BeforeComponents, "TOVE|VQ", Show, "mnuAuthorizationForm"},
        {BeforeComponents, "TOVE|VQ", Show, "mnuAuthorizationSurgicalForm"},
        {BeforeComponents, "TOVE|VQ", Show, "mnuConsentSpecialTreatment"},
        {BeforeComponents, "TOVE|VQ", Show, "mnuRulesandRegulations"},
        {BeforeComponents, "TOVE|VQ", Show, "mnuVarMenu"},
        {BeforeComponents, "TOVE|VQ", Caption, "mnuVarMenu", nullptr, "Summary of ER Admission and Discharge Report"},
        {BeforeComponents, "YOPH", ButtonCaptionTip, "Result", nullptr, "Discharge Entry"},
        {BeforeComponents, "YOPH", Caption, "mnuResult", nullptr, "Discharge Entry"},

        // Switches and settings.
        {BeforeComponents, "", VisibleIf, "mnuPerType", SWITCH(ShowRPTPerType)},
        {BeforeComponents, "", VisibleIf, "mnuERDaily", SWITCH(ShowRPTDailyTx)},
        {BeforeComponents, "", VisibleIf, "mnuReprintLab", SWITCH(ShowReprintLab)},
        {BeforeComponents, "", VisibleIf, "mnuReprintLab2", SWITCH(ShowReprintLab)},
        {BeforeComponents, "", VisibleIf, "mnuDOA", SWITCH(ERDOA)},
        {BeforeComponents, "", VisibleIf, "mnu24HourCensus", SWITCH(ER24HrCensus)},
        {BeforeComponents, "", VisibleIf, "mnuTransferred", SWITCH(ERTransferred)},
        {BeforeComponents, "", VisibleIf, "mnuMedicolegal", SWITCH(ERMedicoLegal)},
        {BeforeComponents, "", VisibleIf, "mnuERAdmType", SWITCH(CensusPerAdmissionType)},
        {BeforeComponents, "", VisibleIf, "mnuERByHMO", SWITCH(CensusByHMO)},
        {BeforeComponents, "", VisibleIf, "mnuDOHMonthly", SWITCH(CensusDOHMonthly)},
        {BeforeComponents, "", VisibleIf, "mnuSummaryERAdmission", SWITCH(SummaryERAdmission)},
        {BeforeComponents, "", VisibleIf, "mnuEROPDPx", SWITCH(SummaryEROPD)},
        {BeforeComponents, "", VisibleIf, "mnuIPDMonthly", SWITCH(IPDMonthly)},
        {BeforeComponents, "", VisibleIf, "mnuSummaryERDiagnosis", SWITCH(SummaryERDiagnosis)},
        {BeforeComponents, "", VisibleIf, "mnuReplenishReport", SWITCH(ReplenishmentReport)},
        {BeforeComponents, "", VisibleIf, "mnuERLOATxn", SWITCH(ERLOATxn)},
        {BeforeComponents, "", VisibleIf, "mnuPxDiagnosisPerService", SWITCH(PxDiagnosisPerService)},
        {BeforeComponents, "", VisibleIf, "mnuERAdmissionRec", SWITCH(ERAdmissionRec)},
        {BeforeComponents, "", VisibleIf, "mnuDetailedJOLV", SWITCH(ShowNewFormatIncomeReport)},
        {BeforeComponents, "", VisibleIf, "mnuSummaryJOLV", SWITCH(ShowNewFormatIncomeReport)},
        {BeforeComponents, "", VisibleIf, "mnuUpdatePatient", SWITCH(ShowUpdateERRecord)},
        {BeforeComponents, "", VisibleIf, "mnuMarkUp", SWITCH(UseNewERMarkUp)},
        {BeforeComponents, "", VisibleIf, "mnuMedCertificate", SWITCH(ShowMedicalCert)},
        {BeforeComponents, "", VisibleIf, "mnuRFID", SWITCH(EnableRFID)},
        {BeforeComponents, "", VisibleIf, "mnuCensusByShift", SETTING(ShowERCensusByShift)},
        {BeforeComponents, "", EnabledIf, "mnuRevoke", SETTING(isAllowERRevoke)},
        {BeforeComponents, "", VisibleIf, "mnuAssess", NOT_SETTING(HideERAssessmentEntry)},
        {BeforeComponents, "", VisibleIf, "mnuBuild", NOT_SETTING(HideERBuildFile)},
        {BeforeComponents, "", VisibleIf, "mnuTagOR", SETTING(TagforOR)},
        {BeforeComponents, "", VisibleIf, "mnuRepTagOR", SETTING(TagforOR)},
        {BeforeComponents, "", TimerOn, "tmrLBAbnormal", SETTING(ShowLBAbnormal)},
        {BeforeComponents, "", VisibleIf, "mnuDetailed", NOT_SWITCH(ShowNewFormatIncomeReport)},
        {BeforeComponents, "", VisibleIf, "mnuSummaryI", NOT_SWITCH(ShowNewFormatIncomeReport)},
        {BeforeComponents, "", VisibleIf, "mnuListDischargeNotice", NOT_SWITCH(DisableERDcrNotice)},
        {BeforeComponents, "", VisibleIf, "mnuReprintDsheet", NOT_SWITCH(DisableDataSheet)},
        {BeforeComponents, "", VisibleIf, "mnuPHCSonHand", NOT_SWITCH(HideStockMonitor)},

        // Site DUV, after the switches.
        {BeforeComponents, "DUV", Show, "mnuDoctors"},
        {BeforeComponents, "DUV", Show, "mnuAudit"},
        {BeforeComponents, "DUV", Show, "mnuVarMenu"},
        {BeforeComponents, "DUV", Caption, "mnuVarMenu", nullptr, "Summary of ER Monthly Admission and Discharge"},

        // Site BRLO comes after the switches, so its hidden income commands stay hidden whatever they say.
        {AfterComponents, "BRLO", Show, "mnuAbsconded"},
        {AfterComponents, "BRLO", Show, "mnuAgeOfPatient"},
        {AfterComponents, "BRLO", Show, "mnuBRLOAuditReport"},
        {AfterComponents, "BRLO", Show, "mnuComparativeStats"},
        {AfterComponents, "BRLO", Show, "mnuEmployees"},
        {AfterComponents, "BRLO", Show, "mnuBRLOERAdmission"},
        {AfterComponents, "BRLO", Show, "mnuBRLODischarges"},
        {AfterComponents, "BRLO", Show, "mnuExpired"},
        {AfterComponents, "BRLO", Show, "mnuIncomeBRLO"},
        {AfterComponents, "BRLO", Show, "mnuProfService"},
        {AfterComponents, "BRLO", Show, "mnuRegional"},
        {AfterComponents, "BRLO", Show, "mnuSumService"},
        {AfterComponents, "BRLO", Show, "mnuBRLOTotalStay"},
        {AfterComponents, "BRLO", Show, "mnuBRLOTotalStayDays"},
        {AfterComponents, "BRLO", Show, "mnuSOA"},
        {AfterComponents, "BRLO", Show, "mnuConfinedER"},
        {AfterComponents, "BRLO", Show, "mnuDOABRLO"},
        {AfterComponents, "BRLO", Show, "mnuPatientRegistry"},
        {AfterComponents, "BRLO", Show, "mnuCensusBRLO"},
        {AfterComponents, "BRLO", Hide, "mnuDischargereport"},
        {AfterComponents, "BRLO", Hide, "mnuDetailed"},
        {AfterComponents, "BRLO", Hide, "mnuSummaryI"},

        // Switches read once the components exist.
        {AfterComponents, "", VisibleIf, "mnuFluidIO", SWITCH(ShowFluidIO)},
        {AfterComponents, "", VisibleIf, "mnuAdjustmentSlip", SWITCH(AdjustmentSlip)},
        {AfterComponents, "", VisibleIf, "mnuCF4", SWITCH(ShowCF4)},
        {AfterComponents, "", VisibleIf, "mnuCSF", SWITCH(NursePrintCSF)},
        {AfterComponents, "", VisibleIf, "mnuCSFTemplate", SWITCH(ERCSFTemplate)},
        {AfterComponents, "", VisibleIf, "mnuMedCert", SWITCH(ShowMedicalCertificate)},
        {AfterComponents, "", VisibleIf, "mnuClinOperation", SWITCH(ShowClinOperation)},
        {AfterComponents, "", VisibleIf, "mnuEROPDLogbook", SWITCH(ShowOPDERLogBook)},
        {AfterComponents, "", VisibleIf, "mnuPatientProblem", SWITCH(ShowCovidPatients)},
        {AfterComponents, "", CaptionFrom, "mnuERDeath", nullptr, nullptr, [] { return Switches().MnuErDeathCaption(); }},
        {AfterComponents, "", VisibleIf, "mnuERDeath", SWITCH(ShowErDeath)},
        {AfterComponents, "", ControlShowIf, "lblCS_Visibility", SWITCH(ERShowTotalCurrent)},

        {AfterAffiliated, "ZELT", Caption, "mnuUpdatePatient", nullptr, "Viewing of Previous Records"},

        // Last, once Timer1 is on.
        {AfterTimer1, "", VisibleIf, "mnuHCPTemplates", SWITCH(EnableDischargeMedication)},
        {AfterTimer1, "", TimerOn, "tmrDCRInstructions", SWITCH(EnableDischargeMedication)},
        {AfterTimer1, "", ControlSet, "ForLabRelease_Timer_Enable", SWITCH(EnableLabResultRelease)},
        {AfterTimer1, "", VisibleIf, "mnuListOfPatientLabResultReceived", SWITCH(EnableLabResultRelease)},
        {AfterTimer1, "", ControlRunIf, "tmrCheck_OPDCom_Timer", SWITCH(EnableOPDCommunicationBtn)},
    };
    return rules;
}

#undef SWITCH
#undef SETTING
#undef NOT_SWITCH
#undef NOT_SETTING

void ApplyMenuRules(MenuStage stage, const QString& siteCode, MenuRuleTarget& target)
{
    for (const MenuRule& rule : MenuRules()) {
        if (rule.stage != stage || !SiteMatches(rule.sites, siteCode))
            continue;
        const QString name = QString::fromLatin1(rule.target);
        const bool holds = !rule.when || rule.when();
        switch (rule.action) {
        case Show: target.SetMenuVisible(name, true); break;
        case Hide: target.SetMenuVisible(name, false); break;
        case VisibleIf: target.SetMenuVisible(name, holds); break;
        case EnabledIf: target.SetMenuEnabled(name, holds); break;
        case Caption: target.SetMenuCaption(name, QString::fromUtf8(rule.text)); break;
        case CaptionFrom: target.SetMenuCaption(name, rule.textFrom()); break;
        case ButtonCaption: target.SetButtonCaption(name, QString::fromUtf8(rule.text), false); break;
        case ButtonCaptionTip: target.SetButtonCaption(name, QString::fromUtf8(rule.text), true); break;
        case TimerOn:
            target.SetTimerOn(name, holds);
            if (holds && rule.when)
                target.RunTimerNow(name);
            break;
        case ControlSet: target.SetToolbarControl(name, holds); break;
        case ControlShowIf:
            if (holds)
                target.SetToolbarControl(name, true);
            break;
        case ControlRunIf:
            if (holds)
                target.RunToolbarControl(name);
            break;
        }
    }
}

}  // namespace session
