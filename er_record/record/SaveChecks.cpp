#include "er_record/record/SaveChecks.h"

#include "er_record/record/DispositionLetters.h"

namespace er_record {

namespace {

using Answer = std::optional<CheckAnswer>;

CheckAnswer Refusal(const QString& text, int tab = -1, const QString& focus = {}, ui::Icon icon = ui::Icon::Critical)
{
    return {CheckKind::Refuse, text, icon, tab, focus, {}};
}

bool ForAdmission(const SaveEntries& e)
{
    return e.derived.category == QLatin1String("A");
}

// Referred to the ACC needs neither findings nor complaints.
bool ReferredToACC(const SaveEntries& e)
{
    return e.ShowReferredACC && e.derived.classification == QLatin1String("10");
}

bool NoDischargeEntered(const SaveEntries& e)
{
    return e.dischargeShown.trimmed() == QLatin1String("/  /") || e.dischargeShown.trimmed().isEmpty();
}

Answer DischargeDate(const SaveEntries& e)
{
    if (e.ERNoDcrDateForAdm && e.class2Chosen)
        return std::nullopt;
    if (NoDischargeEntered(e) && ForAdmission(e))
        return CheckAnswer{CheckKind::ValidateDate, {}, ui::Icon::Information, -1, {}, {}};
    if (NoDischargeEntered(e))
        return Refusal(QStringLiteral("Please provide discharge date."), 0);
    const QDate date = QDate::fromString(e.dischargeShown.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!date.isValid())
        return CheckAnswer{CheckKind::ValidateDate, {}, ui::Icon::Information, -1, {}, {}};
    if (QDateTime(date, e.dischargeTime) <= e.admission)
        return Refusal(QStringLiteral("You can't discharge this patient earlier than the date and time of admission."), 0);
    return std::nullopt;
}

Answer Findings(const SaveEntries& e)
{
    if (ReferredToACC(e))
        return std::nullopt;
    const QString findings = e.findings.trimmed();
    const CheckAnswer empty = Refusal(QStringLiteral("Please provide diagnosis/findings for the patient."), 1,
                                      QStringLiteral("txtFindings"));
    if (e.ERMustDiagnosis) {
        if (findings.isEmpty())
            return empty;
        if (findings.size() < 3)
            return Refusal(QStringLiteral("Description of Diagnosis/findings is too short."));
    } else if (e.RequireAdmDiagIfForAdm && findings.isEmpty()) {
        return empty;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<SaveCheck>& SaveChecks()
{
    static const std::vector<SaveCheck> checks = {
        {"account not closed",
         [](const SaveEntries& e, const ServerAnswers& s) -> Answer {
             if (e.DcrOnlyBilled && !ForAdmission(e) && !s.accountClosed())
                 return Refusal(QStringLiteral("You can't discharge patient right now.\n\nPlease contact the Billing department to "
                                               "close patient's account."));
             return std::nullopt;
         }},
        {"unpaid assessments",
         [](const SaveEntries& e, const ServerAnswers& s) -> Answer {
             if (e.ChkUnpaidAssessResultEntry && s.unpaidAssessments())
                 return Refusal(QStringLiteral("You can't discharge patient right now. There are still unpaid assessments."));
             return std::nullopt;
         }},
        {"same-day admission request",
         [](const SaveEntries& e, const ServerAnswers& s) -> Answer {
             if (e.CheckSameDayForAdmission && ForAdmission(e) && s.sameDayRequest())
                 return Refusal(QStringLiteral("Patient has current pending request for admission. Please double-check list."));
             return std::nullopt;
         }},
        {"category",
         [](const SaveEntries& e, const ServerAnswers&) -> Answer {
             if (e.derived.category.isEmpty())
                 return Refusal(QStringLiteral("Please indicate Patient Category."), 0);
             return std::nullopt;
         }},
        {"classification",
         [](const SaveEntries& e, const ServerAnswers&) -> Answer {
             if (!DispositionOnERClass(e.site) && e.derived.classification.isEmpty())
                 return Refusal(QStringLiteral("Please indicate ER Classification."), 0);
             return std::nullopt;
         }},
        // The visit keeps five procedure positions; a sixth would be lost.
        {"at most five procedures",
         [](const SaveEntries& e, const ServerAnswers&) -> Answer {
             if (e.derived.classIds.size() > 5)
                 return Refusal(QStringLiteral("Please select at most five ER procedures."), 0);
             return std::nullopt;
         }},
        {"referral",
         [](const SaveEntries& e, const ServerAnswers&) -> Answer {
             const bool referred = e.derived.classification == QLatin1String("7") ||
                                   (DispositionOnERClass(e.site) && e.derived.category == QLatin1String("F"));
             if (!referred)
                 return std::nullopt;
             if (e.reason.isEmpty())
                 return Refusal(QStringLiteral("Please indicate reason of referral."), 0, QStringLiteral("txtReasonofReferral"));
             if (e.referredTo.isEmpty())
                 return Refusal(QStringLiteral("Please indicate where the patient was referred to."), 0,
                                QStringLiteral("txtReferredTo"));
             return std::nullopt;
         }},
        {"discharge date", [](const SaveEntries& e, const ServerAnswers&) { return DischargeDate(e); }},
        {"findings", [](const SaveEntries& e, const ServerAnswers&) { return Findings(e); }},
        {"chief complaints",
         [](const SaveEntries& e, const ServerAnswers&) -> Answer {
             if (!e.ERMustComplaints || ReferredToACC(e) || !e.complaints.trimmed().isEmpty())
                 return std::nullopt;
             for (const QString& id : e.complaintIds)
                 if (!id.trimmed().isEmpty())
                     return std::nullopt;
             return Refusal(QStringLiteral("Please provide chief complaints of the patient."), 1, QStringLiteral("txtChiefComplaints"));
         }},
        {"condition on discharge",
         [](const SaveEntries& e, const ServerAnswers&) -> Answer {
             if (e.ShowConditionDischarge && !e.conditionChosen)
                 return Refusal(QStringLiteral("Please provide condition on discharge."), 0);
             return std::nullopt;
         }},
        {"infection control",
         [](const SaveEntries& e, const ServerAnswers&) -> Answer {
             if (e.RequireNewPrecaution && !e.precautionChosen)
                 return Refusal(QStringLiteral("Please provide infection control for patient."), 3, {}, ui::Icon::Information);
             return std::nullopt;
         }},
        {"not for admission",
         [](const SaveEntries& e, const ServerAnswers&) -> Answer {
             if (!e.ValidateNotForAdmission || ForAdmission(e))
                 return std::nullopt;
             return CheckAnswer{CheckKind::Ask,
                                QStringLiteral("You tagged patient for discharge. Are you sure patient is not for admission?"),
                                ui::Icon::Question,
                                -1,
                                {},
                                QStringLiteral("If patient is for admission, please tag it as 'For Admission'.")};
         }},
        {"type of death",
         [](const SaveEntries& e, const ServerAnswers&) -> Answer {
             if (e.deathTabShown && e.deathType.isEmpty())
                 return Refusal(QStringLiteral("Please select type of death."), 2, {}, ui::Icon::Information);
             return std::nullopt;
         }},
    };
    return checks;
}

std::optional<CheckAnswer> RunSaveChecks(const SaveEntries& entries, const ServerAnswers& server,
                                         const std::function<bool(const CheckAnswer&)>& ask)
{
    for (const SaveCheck& check : SaveChecks()) {
        std::optional<CheckAnswer> answer = check.check(entries, server);
        if (!answer)
            continue;
        if (answer->kind == CheckKind::Ask && ask(*answer))
            continue;
        return answer;
    }
    return std::nullopt;
}

}  // namespace er_record
