#pragma once
#include <QString>
#include <functional>
#include <optional>

// What the discharge order asks of the windows around it, plugged in by the program at start-up (app/), so
// this library does not depend on theirs. A link nobody plugged does nothing.
namespace discharge_order {

struct RVSChoice {
    QString Code;  // empty when the search was closed without a choice
    QString Description;
};

struct OrderLinks {
    // Rebuilds the chart's pending-requests grid before a send (the send's own test asks the server).
    std::function<void()> ReloadPendingRequests;

    // The dialogs that refine a final diagnosis row; one nobody plugged says it is not available yet and
    // answers as if cancelled.
    // Whether the code has PhilHealth sub-descriptions or its case-rate description several ";" parts.
    std::function<bool(const QString& description, const QString& code)> HasSubDescriptions;
    // Offers the code's specific descriptions (by its package's description when it has a package, else by
    // the catalogue's), starting from the row's current one; the chosen or typed text, nothing on Cancel.
    std::function<std::optional<QString>(const QString& code, const QString& description, bool byPackage, const QString& current)>
        SpecificDiagnosis;
    // The procedure's description as the user edits it; nothing on Cancel.
    std::function<std::optional<QString>(const QString& rvs, const QString& original, const QString& current)> SpecificProcedure;
    // The RVS search opened on a key.
    std::function<RVSChoice(const QString& key)> SearchRVS;
};

// The program-wide links; empty at first and again after each ResetProgramState.
OrderLinks& Links();

}  // namespace discharge_order
