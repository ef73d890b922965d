#pragma once
#include <QString>

namespace ResultBrowser {
class Labresultviewer;
}

namespace results {

// Gives the laboratory result viewer the listed row's own patient: the hospital number and name the row
// holds, every other patient member emptied, so that nothing of the viewer's previous patient (the
// chart's, say) is printed over another patient's result.
void GiveRowPatient(ResultBrowser::Labresultviewer& viewer, const QString& hospNum, const QString& patientName);

// The program's viewer; a DbError when the program has none.
ResultBrowser::Labresultviewer& LabViewer();

}  // namespace results
