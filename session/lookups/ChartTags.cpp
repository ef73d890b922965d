// The chart visit's transplant and dialysis codes, and the tags of the chart's caption.
#include <QWidget>

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/lookups/LookupRules.h"
#include "session/lookups/PatientLookups.h"

namespace modGlobals {

void SetTransplantDialysisLabels(const QString& transplantCode, const QString& dialysisCode)
{
    if (const std::optional<QString> label = TransplantLabelOf(transplantCode))
        session::App().patient.TransplantLabel = *label;
    if (const std::optional<QString> label = DialysisLabelOf(dialysisCode))
        session::App().patient.DialysisLabel = *label;
}

std::optional<QString> TransplantLabelOf(const QString& transplantCode)
{
    const QString transplant = transplantCode.trimmed();
    if (transplant == QLatin1String("0"))
        return QStringLiteral("Non_Transplant");
    if (transplant == QLatin1String("1"))
        return QStringLiteral("Transplant");
    return std::nullopt;
}

std::optional<QString> DialysisLabelOf(const QString& dialysisCode)
{
    const QString dialysis = dialysisCode.trimmed();
    if (dialysis == QLatin1String("0"))
        return QStringLiteral("None");
    if (dialysis == QLatin1String("1"))
        return QStringLiteral("Pre-Dialysis");
    if (dialysis == QLatin1String("2"))
        return QStringLiteral("Post-Dialysis");
    return std::nullopt;
}

namespace {

// The codes as the chart's visit keeps them, and as the program-wide values take them.
void KeepCodes(ChartTags& tags, const QString& transplantCode, const QString& dialysisCode)
{
    tags.transplantCode = transplantCode;
    tags.dialysisCode = dialysisCode;
    session::App().patient.TransplantCode = transplantCode;
    session::App().patient.DialysisCode = dialysisCode;
    SetTransplantDialysisLabels(transplantCode, dialysisCode);
}

}  // namespace

ChartTags LoadPatientTags(QWidget& chart, const QString& idNum, const QString& baseCaption)
{
    ChartTags tags;
    RunLookup<void>("LoadPatientTags", [&] {
        db::Recordset rs = session::Db().Open(
            QStringLiteral("SELECT ISNULL(A.transplantID, '0') AS transplantID, ISNULL(A.dialysisID, '0') AS dialysisID, "
                           "ISNULL(B.Description, '') AS Package, ISNULL(A.VIP, 0) AS VIP FROM PATIENT_DATA..tbPatient2 A "
                           "LEFT OUTER JOIN build_file..tbExecPackageCode B ON A.PackageId = B.PackageID WHERE A.idnum = ?"),
            {idNum});
        if (rs.Eof()) {
            // A visit without its row has no codes: the previous chart visit's must not reach its order lines.
            KeepCodes(tags, QStringLiteral("0"), QStringLiteral("0"));
            return;
        }
        tags.transplantCode = rs.Text(QStringLiteral("transplantID"));
        tags.dialysisCode = rs.Text(QStringLiteral("dialysisID"));
        session::App().patient.TransplantCode = tags.transplantCode;
        session::App().patient.DialysisCode = tags.dialysisCode;

        // Built from the chart's own caption each time, never from the one a refresh already tagged.
        QString caption = baseCaption;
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
        // A blank between the caption and the package, which would otherwise run into the text before it.
        if (!package.isEmpty()) {
            if (!caption.isEmpty())
                caption += QLatin1Char(' ');
            caption += QStringLiteral("Executive Package Type : ") + package;
        }
        chart.setWindowTitle(caption);
        SetTransplantDialysisLabels(tags.transplantCode, tags.dialysisCode);
    });
    return tags;
}

void SaveOtherInfo(const QString& idNum, const QString& transplantCode, const QString& dialysisCode)
{
    RunLookup<void>("SaveOtherInfo", [&] {
        session::Db().Call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"), {idNum, transplantCode, dialysisCode, QStringLiteral("I")});
    });
}

}  // namespace modGlobals
