#include "assessment/core/AssessmentSlip.h"

#include <QDir>
#include <QLocale>

#include "session/reports/Reports.h"

namespace assessment {

QVariantList AssessmentSlipValues(const AssessmentSlipPrint& s)
{
    return {s.number,   s.patientName, s.hospNum, s.ageSex,   s.membership, s.company,  s.room,     s.idNum,  s.dateText,
            s.dateText, s.doctor,      s.admType, s.userName, s.postedBy,   s.signedBy, s.copy,     s.remarks};
}

QString AssessmentRemarkText(const QList<std::pair<QString, QString>>& departmentAndRemarks)
{
    QString text;
    for (const auto& [department, remarks] : departmentAndRemarks)
        text += (text.trimmed().isEmpty() ? QStringLiteral("FOR ") : QStringLiteral(", FOR ")) + department + QStringLiteral(": ") + remarks;
    return text;
}

void PrintAssessmentSlip(const AssessmentSlipPrint& slip, const QString& caption, bool modal)
{
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(kAssessmentSlip), AssessmentSlipValues(slip));
    modGlobals::ShowReportViewer(false, caption, false, modal, 125);
}

QVariantList WalkInSlipValues(const WalkInSlipPrint& s)
{
    const QLocale c = QLocale::c();
    return {s.number, c.toString(s.now, QStringLiteral("MM/dd/yyyy")), s.name, QStringLiteral("CASH"), QStringLiteral("CASH"),
            QStringLiteral("ER/OPD"), c.toString(s.now, QStringLiteral("hh:mm:ss AP")), QString(), s.stationDescription};
}

void PrintWalkInSlip(const WalkInSlipPrint& slip, const QString& caption)
{
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(kWalkInSlip), WalkInSlipValues(slip));
    modGlobals::ShowReportViewer(false, caption, false, false, 125);
}

}  // namespace assessment
