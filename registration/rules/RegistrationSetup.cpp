#include "registration/rules/RegistrationSetup.h"

#include "registration/rules/RuleConditions.h"

namespace registration {

namespace {

using session::clsParameters;
using session::HospitalSettings;

Condition RegTypeManual()
{
    return [](const SetupContext& c) { return c.regType == QLatin1String("M"); };
}

// Rows that follow a condition both ways.
void ShownWhen(std::vector<SetupRule>& rows, int step, const Condition& when, const Condition& shown,
               std::initializer_list<const char*> controls)
{
    for (const char* control : controls) {
        rows.push_back({step, when && shown, control, Change::Show});
        rows.push_back({step, when && !shown, control, Change::Hide});
    }
}
void RedWhen(std::vector<SetupRule>& rows, int step, const Condition& red, const char* control,
             Change otherwise = Change::Navy)
{
    rows.push_back({step, red, control, Change::Red});
    rows.push_back({step, !red, control, otherwise});
}

std::vector<SetupRule> BuildTable()
{
    const Condition vq = Site("VQ");
    const Condition seafarerLayout = Site("TOVE") || Setting(&HospitalSettings::Seafarer);
    std::vector<SetupRule> t;

    // 6: every site but VQ.
    t.push_back({6, !vq, "tabRegistration(2)", Change::Show});
    t.push_back({6, !vq, "tabRegistration(3)", Change::Hide});
    ShownWhen(t, 6, !vq, On(&clsParameters::ShowAddlInfo), {"tabRegistration(4)"});
    ShownWhen(t, 6, !vq, On(&clsParameters::ShowInformant), {"fraInformant"});
    ShownWhen(t, 6, !vq, On(&clsParameters::EREnablePxCategory), {"fraPxCategory"});

    // 7: site VQ.
    for (const char* control : {"fraERClassification", "tabRegistration(2)", "tabRegistration(4)", "lblConsultation(8)",
                                "txtLOANum", "fraTypeAdmission"})
        t.push_back({7, vq, control, Change::Hide});
    t.push_back({7, vq, "tabRegistration(3)", Change::Show});
    t.push_back({7, vq, "optAccountType(0)", Change::Caption, "COA"});
    t.push_back({7, vq, "optAccountType(1)", Change::Caption, "Pay"});
    t.push_back({7, vq, "lblActionSlip", Change::Show});
    t.push_back({7, vq, "txtActionSlipNo", Change::Show});

    // 8: site TOVE, or a hospital that registers seafarers.
    t.push_back({8, seafarerLayout, "tabRegistration(3)", Change::Show});
    t.push_back({8, seafarerLayout, "optAccountType(0)", Change::Caption, "COA"});
    t.push_back({8, seafarerLayout, "optAccountType(1)", Change::Caption, "Pay"});
    t.push_back({8, seafarerLayout, "fraTypeAdmission", Change::Show});

    // 9 to 13: captions and required labels of single sites and switches.
    t.push_back({9, Site("NYBOR"), "fraBroughtBy", Change::Caption, "Mode of Arrival"});
    t.push_back({9, Site("NYBOR"), "tabRegistration(1)", Change::Caption, "Admission Information"});
    t.push_back({9, Site("NYBOR"), "tabRegistration(2)", Change::Caption, "Account Information"});
    for (const char* label : {"lblpersonal(2)", "lblpersonal(3)"})
        t.push_back({10, Site("PEVLO"), label, Change::Black});
    for (const char* label : {"lblpersonal(9)", "lblpersonal(10)"})
        t.push_back({10, Site("PEVLO"), label, Change::Red});
    t.push_back({11, On(&clsParameters::RequireBrgy), "lblpersonal(10)", Change::Red});
    t.push_back({12, On(&clsParameters::RequireHouseStreet), "lblpersonal(9)", Change::Red});
    t.push_back({13, Site("DUV"), "lblpersonal(4)", Change::Red});
    t.push_back({13, Site("DUV"), "fraTypeAdmission", Change::Red});

    t.push_back({17, Setting(&HospitalSettings::ERMustVSRegistration), "fraVital", Change::Red});
    for (const char* label : {"lblpersonal(0)", "lblpersonal(5)", "lblpersonal(7)", "lblpersonal(12)", "lblpersonal(13)",
                              "lblpersonal(14)", "lblpersonal(37)", "lblpersonal(30)"})
        t.push_back({18, Site("TAVEN"), label, Change::Red});
    t.push_back({19, Always(), "lblConsultation(2)", Change::Caption, "Height              {ERHeightUnit}"});
    t.push_back({20, On(&clsParameters::RequirePHIC), "fraPhilhealth", Change::Red});
    t.push_back({20, On(&clsParameters::RequireHMO), "fraHMO", Change::Red});
    t.push_back({20, On(&clsParameters::RequireSC), "fraSC", Change::Red});
    t.push_back({20, On(&clsParameters::RequireSC), "fraSCcard", Change::Red});

    // 21: site BRLO's own classification and arrival options.
    const Condition brlo = Site("BRLO");
    t.push_back({21, brlo, "optBrought(3)", Change::Caption, "Ambul. (Coord)"});
    t.push_back({21, brlo, "optBrought(5)", Change::Caption, "Ambul. (Uncoord)"});
    for (const char* control : {"optBrought(5)", "pctClass", "lblMSSNum(0)", "lblMSSNum(1)"})
        t.push_back({21, brlo, control, Change::Show});
    t.push_back({21, brlo, "fraTypeAdmission", Change::Hide});
    t.push_back({21, brlo, "fraERClassification", Change::Hide});
    t.push_back({21, brlo, "lblpersonal(3)", Change::Black});
    t.push_back({21, brlo, "fraSex", Change::Caption, "Born as/Sex"});
    t.push_back({21, brlo, "lblMSSNum(1)", Change::Black});

    t.push_back({22, On(&clsParameters::WorkingDiagnosis), "frWorkingDiagnosis", Change::Show});
    ShownWhen(t, 23, Always(), On(&clsParameters::ShowApprovalNo), {"lblConsultation(11)", "txtApprovalNo"});

    // 25: site ZELT takes two doctors.
    for (const char* control : {"lblDoctor(1)", "lblDoctor(2)", "lblDoctor(3)", "cmdSearchDoctor(2)", "cmdSearchDoctor(3)",
                                "cmdSearchDoctor(4)", "txtDoctor(2)", "txtDoctor(3)", "txtDoctor(4)", "txtDoctor(7)",
                                "txtDoctor(8)", "txtDoctor(9)"})
        t.push_back({25, Site("ZELT"), control, Change::Hide});

    // 26: the frames whose entry a switch makes required.
    RedWhen(t, 26, On(&clsParameters::RequireServices), "fraService(0)");
    RedWhen(t, 26, On(&clsParameters::RequireDoctors), "fraDoctors");
    RedWhen(t, 26, On(&clsParameters::RequireBroughtBy), "fraBroughtBy");
    RedWhen(t, 26, On(&clsParameters::RequireHowAdmitted), "fraHowADM");
    RedWhen(t, 26, On(&clsParameters::RequireChiefComplaint), "fraChiefComplaints");

    ShownWhen(t, 28, Always(), On(&clsParameters::ERRenalTag), {"chkRenal"});
    ShownWhen(t, 29, Always(), On(&clsParameters::TimeSeenArrived), {"frmMember(7)", "frmMember(8)"});
    ShownWhen(t, 29, Always(), On(&clsParameters::SearchReferred), {"cmdSearchReferral"});
    ShownWhen(t, 29, Always(), On(&clsParameters::VehicularAccident), {"frmMember(9)"});
    RedWhen(t, 32, On(&clsParameters::RequireMedicoLegal), "frmMember(4)");
    RedWhen(t, 32, On(&clsParameters::RequireVehicular), "frmMember(9)");
    // 33: the sepsis criteria show only where arrivals are screened; the window narrows without them.
    ShownWhen(t, 33, Always(), On(&clsParameters::EnableCAPMonitoring),
              {"chkPR", "chkRR", "chkTemp", "chkSBP", "chkDBP", "chkSepsis"});
    t.push_back({34, On(&clsParameters::RequireMobileNo), "lblpersonal(5)", Change::Red});
    ShownWhen(t, 35, Always(), On(&clsParameters::ERAllowEnterManualHospnum) && RegTypeManual(),
              {"Toolbar1.ManualEntry"});
    t.push_back({36, On(&clsParameters::ERRequireTypeofAdmission), "fraTypeAdmission", Change::Red});

    // 37: the member tab on a switch; its member information only for a seafarers' hospital.
    const Condition tab4 = On(&clsParameters::ERShowTabIndex4);
    t.push_back({37, tab4, "tabRegistration(3)", Change::Show});
    ShownWhen(t, 37, tab4, Setting(&HospitalSettings::Seafarer), {"frmMember(2)"});

    // 38: the admitting diagnosis in the place of the classification frames.
    const Condition admDx = On(&clsParameters::EREnableShowAdmDx);
    t.push_back({38, admDx, "frAdmDiagnosis", Change::Show});
    t.push_back({38, admDx && On(&clsParameters::RequiredAdmDiagnosisRegistration), "frAdmDiagnosis", Change::Red});
    t.push_back({38, admDx && !On(&clsParameters::RequiredAdmDiagnosisRegistration), "frAdmDiagnosis", Change::Black});
    t.push_back({38, admDx, "fraPxCategory", Change::Hide});
    t.push_back({38, admDx, "fraERClassification", Change::Hide});
    t.push_back({38, !admDx, "frAdmDiagnosis", Change::Hide});

    t.push_back({39, On(&clsParameters::ERRateAUrgentCare), "optCase(0)", Change::Caption, "Urgent Care Rate"});
    t.push_back({39, On(&clsParameters::ERRateAUrgentCare), "optCase(1)", Change::Caption, "ER Rate"});
    return t;
}

}  // namespace

const std::vector<SetupRule>& SetupTable()
{
    static const std::vector<SetupRule> table = BuildTable();
    return table;
}

QString CaptionOf(const SetupRule& rule, const SetupContext& context)
{
    QString caption = QString::fromLatin1(rule.caption);
    caption.replace(QLatin1String("{ERHeightUnit}"), context.switches.ERHeightUnit());
    return caption;
}

bool FillsPatientCategoryLists(const SetupContext& c)
{
    const bool vq = c.site == QLatin1String("VQ");
    return vq || c.site == QLatin1String("TOVE") || c.settings.Seafarer || (!vq && c.switches.EREnablePxCategory());
}

bool PresetsExpiration(const SetupContext& c)
{
    return c.site == QLatin1String("VQ") || c.site == QLatin1String("TOVE") || c.settings.Seafarer;
}

bool PresetsArrivalAndSeen(const SetupContext& c)
{
    return c.site != QLatin1String("VQ") && c.switches.TimeSeenArrived();
}

}  // namespace registration
