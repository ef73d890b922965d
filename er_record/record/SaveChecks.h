#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "er_record/record/SaveDerivation.h"
#include "platform/ui/MsgBox.h"

// The save's checks before it writes anything, in their order, over a plain record of what the window
// holds. Each answers nothing when it passes, or what the user is told: the message, its icon, the tab
// brought forward and the box given the focus. One check asks a question instead; the window asks it.
namespace er_record {

struct SaveEntries {
    QString site;
    // Switches and nursing settings.
    bool DcrOnlyBilled = false;
    bool ChkUnpaidAssessResultEntry = false;
    bool CheckSameDayForAdmission = false;
    bool ERNoDcrDateForAdm = false;
    bool ERMustDiagnosis = false;
    bool ERMustComplaints = false;
    bool RequireAdmDiagIfForAdm = false;
    bool ShowReferredACC = false;
    bool ShowConditionDischarge = false;
    bool RequireNewPrecaution = false;
    bool ValidateNotForAdmission = false;

    Derivation derived;
    bool class2Chosen = false;  // optERClass(2)
    QString reason;             // untrimmed, as the boxes hold them
    QString referredTo;
    QString dischargeShown;     // the date box as shown, blanks where nothing is typed
    QTime dischargeTime;
    QDateTime admission;
    QString findings;
    QString complaints;
    QStringList complaintIds;
    bool conditionChosen = false;
    bool precautionChosen = false;
    bool deathTabShown = false;
    QString deathType;  // "D", "N" or empty
};

// What the checks ask the server, answered when a check needs it.
struct ServerAnswers {
    std::function<bool()> accountClosed;
    std::function<bool()> unpaidAssessments;
    std::function<bool()> sameDayRequest;
};

enum class CheckKind {
    Refuse,          // the message, then the save stops
    ValidateDate,    // the date box judges itself (and says so), then the save stops
    Ask,             // a question: No shows the follow-up and stops; Yes goes on
};

struct CheckAnswer {
    CheckKind kind = CheckKind::Refuse;
    QString text;
    ui::Icon icon = ui::Icon::Critical;
    int tab = -1;       // -1 leaves the tabs as they are
    QString focus;      // the control's name; empty for none
    QString followUp;   // Ask: what No shows
};

struct SaveCheck {
    const char* name;
    std::function<std::optional<CheckAnswer>(const SaveEntries&, const ServerAnswers&)> check;
};

// The checks in the order the save runs them.
const std::vector<SaveCheck>& SaveChecks();

// Runs them in order: the first refusal, or an Ask answered No (ask returns false), ends the run and is
// answered; nothing when every check passes.
std::optional<CheckAnswer> RunSaveChecks(const SaveEntries& entries, const ServerAnswers& server,
                                         const std::function<bool(const CheckAnswer&)>& ask);

}  // namespace er_record
