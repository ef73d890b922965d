#include "results/prints/RadiologyPrint.h"

#include <QDir>

#include "components/login/CurrentUser.h"
#include "results/tab/ResultLists.h"
#include "session/reports/Reports.h"
#include "session/core/ProgramState.h"

namespace results {

namespace {

struct DepartmentForms {
    RadiologyDepartment department;
    int standardKind;
    const char* standardSection;
    const char* standardCaption;
    const char* brloKind;
    const char* brloSection;  // x-ray: "MAMMOGRAPHY SECTION" for section "Q"
    const char* brloDoctorCaption;
};

const DepartmentForms kForms[] = {
    {RadiologyDepartment::Xray, 1, "X-RAY SECTION", "Xray Result", "2", "RADIOLOGY SECTION", "Radiologist"},
    {RadiologyDepartment::Ultrasound, 3, "ULTRASOUND SECTION", "ULTRASOUND Result", "3", "ULTRASOUND SECTION", "Ultrasonologist"},
    {RadiologyDepartment::CT, 2, "C.T. SCAN SECTION", "CTSCAN Result", "1", "CT-SCAN SECTION", "Radiologist"},
};

const DepartmentForms& FormsOf(RadiologyDepartment department)
{
    for (const DepartmentForms& forms : kForms)
        if (forms.department == department)
            return forms;
    return kForms[0];
}

QString EmployeeCode()
{
    return session::App().session.CurrentUser->EmployeeCode();
}

QString RadioResultTemplate(const char* spelling)
{
    return QDir(modGlobals::ReportsFolder()).filePath(QLatin1String(spelling));
}

bool PrintStandard(const DepartmentForms& forms, const RadiologyPrintValues& v, PrintOutput output)
{
    const db::Recordset record = data::StandardPrintRecord(v.requestNum.trimmed(), forms.standardKind);
    if (record.Eof())
        return false;
    // Every field reads a Null as empty text, the reading's code included.
    const auto field = [&](const char* name) { return record.Text(QLatin1String(name)); };
    const auto trimmable = [&](const char* name) { return v.trimResultFields ? field(name).trimmed() : field(name); };
    const QString user = EmployeeCode();
    const QString admission = v.admissionNum.trimmed();
    const QStringList arguments = {v.patientName, v.hospNum,       v.doctor,          v.examName,          v.civilStatus,
                                   v.age,         v.sex,           v.admissionNum,    trimmable("XrayNum"), v.room,
                                   v.transDate,   field("Interpretation"), v.radiologist, v.address,   trimmable("TelNum"),
                                   field("XrayNum"), field("ControlNum"), user,       trimmable("Radiologist2"), trimmable("Remarks"),
                                   QString(),     field("RadCode").trimmed(), trimmable("Radiologist3"), trimmable("Radiologist4")};
    data::StoreStandardPrint(session::Db(), user, admission, arguments);
    modGlobals::OpenCrystalReport(RadioResultTemplate("RadioResult.Rpt"),
                                  {v.sectionText, v.reportHospNum.trimmed(), session::App().site.HospitalAddress.trimmed(), user.trimmed(),
                                   admission});
    modGlobals::ShowReportViewer(false, v.caption, output == PrintOutput::Printer, false, 125);
    return true;
}

bool PrintBrlo(const DepartmentForms& forms, const RadiologyPrintValues& v, PrintOutput output)
{
    const db::Recordset record = data::OtherFormPrintRecord(QLatin1String(forms.brloKind), v.requestNum);
    if (record.Eof())
        return false;
    const auto field = [&](const char* name) { return record.Text(QLatin1String(name)); };
    const bool mammography = forms.department == RadiologyDepartment::Xray && field("XraySectionID") == QLatin1String("Q");
    const QString user = EmployeeCode();
    data::StoreOtherFormPrint(session::Db(),
                              {v.patientName, v.hospNum, v.doctor, field("Examination"), v.civilStatus, v.age, v.sex, v.admissionNum,
                               QString(), field("RoomID"), DisplayText(record.Value(QStringLiteral("TransDate"))), v.interpretation, field("Radiologist"), QString(),
                               QString(), field("Filenum"), QString(), user, field("Radiologist2"), field("Remarks")});
    const session::SiteValues& site = session::App().site;
    modGlobals::OpenCrystalReport(
        RadioResultTemplate("RadioResult.RPT"),
        {mammography ? QStringLiteral("MAMMOGRAPHY SECTION") : QLatin1String(forms.brloSection), site.HospitalName, site.HospitalAddress,
         user, QStringLiteral("File No."), field("TranscribedBy"), field("VerifiedBy"), QLatin1String(forms.brloDoctorCaption), QString(),
         mammography ? QStringLiteral("MAMMOGRAPHY REPORT") : QStringLiteral("INTERPRETATION")});
    modGlobals::ShowReportViewer(false, QString(), output == PrintOutput::Printer, false, 125);
    return true;
}

}  // namespace

QString StandardSectionText(RadiologyDepartment department)
{
    return QLatin1String(FormsOf(department).standardSection);
}

QString StandardCaption(RadiologyDepartment department)
{
    return QLatin1String(FormsOf(department).standardCaption);
}

bool PrintRadiologyResult(RadiologyDepartment department, const RadiologyPrintValues& values, PrintOutput output, PrintForm form)
{
    const DepartmentForms& forms = FormsOf(department);
    return form == PrintForm::Brlo ? PrintBrlo(forms, values, output) : PrintStandard(forms, values, output);
}

}  // namespace results
