#include "requests/cytology/CytologyData.h"

#include "platform/db/Connection.h"
#include "session/shared/database/VisitGuard.h"

namespace requests::data {

namespace {

// The boxes of each form by their place among the save's values (from the fourth on), and their columns.
const struct {
    const char* box;
    const char* column;
} kCytologyBoxes[] = {{"Specimen", "Specimen"},
                      {"Brief Clinical History", "History"},
                      {"X-Ray Findings", "XRayFindings"},
                      {"Clinical Impression", "Impression"},
                      {"Remarks", "Remarks"}},
  kSurgicalBoxes[] = {{"Source of Tissue", "Tissue"},
                      {"Type of Operation", "OperationType"},
                      {"Findings of Operation", "OperationFindings"},
                      {"Previous Operation/s", "PreviousOperations"},
                      {"Previous Radiation therapy and dates", "PreviousRadiation"},
                      {"Menstrual History", "MenstrualHistory"},
                      {"Pertinet Clinical Data(Past dieseases, Present illness, and duration)", "PastDiseases"},
                      {"Clinical Diagnosis", "ClinicalDiagnosis"},
                      {"Any questions desired to be answered by pathological examination", "Questions"}};

}  // namespace

QList<modGlobals::SavedBox> TissueBoxes(TissueForm form, const QStringList& values)
{
    const bool cytology = form == TissueForm::Cytology;
    const QString table = cytology ? QStringLiteral("LABORATORY..tbLabRequestForm_Cytology") : QStringLiteral("LABORATORY..tbLabRequestForm_Surgical");
    QList<modGlobals::SavedBox> boxes;
    int value = 3;
    const auto add = [&](const auto& list) {
        for (const auto& box : list)
            boxes.append({QLatin1String(box.box), table, QLatin1String(box.column), values.value(value++)});
    };
    if (cytology)
        add(kCytologyBoxes);
    else
        add(kSurgicalBoxes);
    return boxes;
}

QString SaveTissueRequest(db::Connection& conn, TissueForm form, const QStringList& values, const QString& previousNumber)
{
    const bool cytology = form == TissueForm::Cytology;
    db::Transaction transaction(conn);
    // The form is for the stay the chart showed when it opened the form: its registration not revoked since.
    modGlobals::GuardVisit(conn, modGlobals::VisitGuard{values.value(0).trimmed(), {}}.Check(modGlobals::VisitState::Revoked,
                                                                                           modGlobals::RevokedWords()));
    db::Recordset drawn = conn.Call(QStringLiteral("LABORATORY..Lab_RequestForm_GenerateControlNumber"),
                                    {cytology ? QStringLiteral("0") : QStringLiteral("1")}).rows;
    const QString number = drawn.Eof() ? previousNumber : drawn.Text(QStringLiteral("CNumber"));
    // The control number goes third on the cytology form, fourth (after the constant '0') on the surgical one.
    db::Params params;
    if (!cytology)
        params << QStringLiteral("0");
    for (int i = 0; i < values.size(); ++i) {
        if (i == 2)
            params << number;
        params << values[i];
    }
    conn.Call(cytology ? QStringLiteral("LABORATORY..Lab_RequestForm_Cytology_SaveRequest")
                       : QStringLiteral("LABORATORY..Lab_RequestForm_Surgical_SaveRequest"),
              params);
    transaction.Commit();
    return number;
}

}  // namespace requests::data
