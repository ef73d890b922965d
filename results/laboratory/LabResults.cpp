#include "results/laboratory/LabResults.h"

#include <array>

#include "components/visits/ResultBrowser.h"
#include "session/core/ProgramState.h"

namespace results {

namespace {

struct SectionShade {
    const char* section;
    unsigned bgr;  // &HBBGGRR, as the laboratory's colour chart writes it
};

// Both spellings of microbiology are in use in the laboratory's section names.
constexpr std::array<SectionShade, 10> kSectionShades{{
    {"BLOOD CHEMISTRY", 0xC0C0FF},
    {"CLINICAL CHEMISTRY", 0xC0C0FF},
    {"HEMATOLOGY", 0x8080FF},
    {"SEROLOGY", 0x80FF},
    {"HISTOPATHOLOGY", 0x80FFFF},
    {"MICBIOLOGY", 0x80FF80},
    {"MICROBIOLOGY", 0x80FF80},
    {"BLOOD BANK", 0xFFFF80},
    {"VIROLOGY", 0xFF8080},
    {"CLINICAL MICROSCOPY", 0xFF80FF},
}};

}  // namespace

std::optional<QColor> SectionColour(const QString& sectionName)
{
    const QString name = sectionName.trimmed();
    for (const SectionShade& shade : kSectionShades)
        if (name == QLatin1String(shade.section))
            return QColor(int(shade.bgr & 0xFF), int((shade.bgr >> 8) & 0xFF), int((shade.bgr >> 16) & 0xFF));
    return std::nullopt;
}

void SetViewerFromChart(ResultBrowser::Labresultviewer& viewer, LabView view, const QString& selectedSlip, const QString& rowRequestNum,
                        const session::PatientHeader& header, const QString& employeeCode)
{
    viewer.CSNumber = selectedSlip;
    const bool perSlip = view == LabView::PerChargeSlip;
    viewer.RequestNum = perSlip ? QString() : rowRequestNum.trimmed();
    viewer.AutoPrint = !perSlip;
    viewer.ViewMode = 0;
    viewer.SQLConnection = &session::Db();
    viewer.HospitalNumber = header.txtPno.trimmed();
    viewer.IdNumber = header.txtID.trimmed();
    viewer.RoomNumber = header.txtRoom.trimmed();
    viewer.PatientName = header.txtPatient;
    viewer.Age = header.txtAge;
    viewer.Sex = header.txtSex;
    viewer.Status = QString();
    viewer.UserID = employeeCode;
    viewer.StationID = QStringLiteral("ER");
    // An older viewer has no such member; the results show all the same.
    try {
        viewer.SetERPanicValuePrint(false);
    } catch (...) {
    }
}

}  // namespace results
