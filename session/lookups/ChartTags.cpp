// The chart visit's transplant and dialysis codes, and the tags of the chart's caption.
#include <QWidget>

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/lookups/LookupRules.h"
#include "session/lookups/PatientLookups.h"

namespace modGlobals {

void SetTransplantDialysisLabels(const QString& transplantCode, const QString& dialysisCode)
{
    session::PatientValues& patient = session::App().patient;
    const QString transplant = transplantCode.trimmed();
    if (transplant == QLatin1String("0"))
        patient.TransplantLabel = QStringLiteral("Non_Transplant");
    else if (transplant == QLatin1String("1"))
        patient.TransplantLabel = QStringLiteral("Transplant");
    const QString dialysis = dialysisCode.trimmed();
    if (dialysis == QLatin1String("0"))
        patient.DialysisLabel = QStringLiteral("None");
    else if (dialysis == QLatin1String("1"))
        patient.DialysisLabel = QStringLiteral("Pre-Dialysis");
    else if (dialysis == QLatin1String("2"))
        patient.DialysisLabel = QStringLiteral("Post-Dialysis");
}

namespace {

void SetLabels(session::PatientValues& patient)
{
    SetTransplantDialysisLabels(patient.TransplantCode, patient.DialysisCode);
}

}  // namespace

void LoadPatientTags(QWidget& chart)
{
    RunLookup<void>("LoadPatientTags", [&] {
        auto& patient = session::App().patient;
        const QString idNum = patient.ChartPatient.IdNum;
        db::Recordset rs = session::Db().Open(
            QStringLiteral("SELECT ISNULL(A.transplantID, '0') AS transplantID, ISNULL(A.dialysisID, '0') AS dialysisID, "
                           "ISNULL(B.Description, '') AS Package, ISNULL(A.VIP, 0) AS VIP FROM PATIENT_DATA..tbPatient2 A "
                           "LEFT OUTER JOIN build_file..tbExecPackageCode B ON A.PackageId = B.PackageID WHERE A.idnum = ?"),
            {idNum});
        if (rs.Eof()) {
            // A visit without its row has no codes: the previous chart visit's must not reach its order lines.
            patient.TransplantCode = QStringLiteral("0");
            patient.DialysisCode = QStringLiteral("0");
            SetLabels(patient);
            return;
        }
        patient.TransplantCode = rs.Text(QStringLiteral("transplantID"));
        patient.DialysisCode = rs.Text(QStringLiteral("dialysisID"));

        QString caption = chart.windowTitle();
        const QString executive = rs.Text(QStringLiteral("Package")).trimmed();
        if (!executive.isEmpty())
            caption = QStringLiteral(" Executive Package Type : ") + executive;
        if (rs.Number(QStringLiteral("VIP")) != 0)
            caption = caption.trimmed() + QString(10, QLatin1Char(' ')) + QStringLiteral("( Patient is tagged As VIP PATIENT )");
        chart.setWindowTitle(caption);
        if (IsSeniorCitizen(idNum)) {
            caption = caption.trimmed() + QStringLiteral(" ( Patient is Senior Citizen )");
            chart.setWindowTitle(caption);
        }
        const QString kind = idNum.trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
        const QString package = GetPatientPackageName(idNum, kind).trimmed();
        caption = caption.trimmed();
        if (!package.isEmpty())
            caption += QStringLiteral("Executive Package Type : ") + package;
        chart.setWindowTitle(caption);
        SetLabels(patient);
    });
}

void SaveOtherInfo()
{
    RunLookup<void>("SaveOtherInfo", [] {
        const auto& patient = session::App().patient;
        session::Db().Call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"),
                           {patient.ChartPatient.IdNum, patient.TransplantCode, patient.DialysisCode, QStringLiteral("I")});
    });
}

}  // namespace modGlobals
