#pragma once
#include <QString>
#include <functional>
#include <optional>

// The dialogs the final-diagnoses grid opens to refine a row: a diagnosis's specific description, a
// procedure's description, and the search for an RVS code. The window asks through these; a dialog
// nobody plugged tells the user it is not available yet and answers as if cancelled.
namespace discharge_order {

struct RVSChoice {
    QString Code;  // empty when the search was closed without a choice
    QString Description;
};

struct DiagnosisDialogs {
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

// The program-wide dialogs; empty at first and again after each ResetProgramState.
DiagnosisDialogs& Dialogs();

}  // namespace discharge_order
