#include "results/tab/ResultPanels.h"

namespace results {

const std::array<SubTab, kSubTabCount>& SubTabs()
{
    static const std::array<SubTab, kSubTabCount> tabs = {{
        {kSubXray, "&X-ray", false},
        {kSubUltrasound, "&Ultrasound", false},
        {kSubCT, "CT-Scan", false},
        {kSubLaboratory, "&Laboratory", false},
        {kSubHeartStation, "Heart Station", false},
        {kSubRehabilitation, "Rehabilitation Medicine", true},
        {kSubNuclear, "Nuclear", true},
        {kSubPulmonary, "Pulmonary", false},
        {kSubNeurology, "Neurology", true},
    }};
    return tabs;
}

bool SubTabShownAtSite(int index, const QString& siteCode)
{
    return index >= 0 && index < kSubTabCount && (!SubTabs()[std::size_t(index)].brloOnly || siteCode == QLatin1String("BRLO"));
}

const std::array<RadiologyPanel, 3>& RadiologyPanels()
{
    using data::RadiologyDepartment;
    static const std::array<RadiologyPanel, 3> panels = {{
        {kSubXray, ResultList::Xray, RadiologyDepartment::Xray, "1", "mshflexXray", "txtXrayInterp", "cmdResultX",
         {6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5}, "Radiologist", true},
        {kSubUltrasound, ResultList::Ultrasound, RadiologyDepartment::Ultrasound, "2", "mshflexUltra", "txtUltraInterp", "cmdResultU",
         {17, 16, 15, 14, 13, 12}, {23, 22, 21, 20, 19, 18}, "Sonologist", false},
        {kSubCT, ResultList::CT, RadiologyDepartment::CT, "3", "mshflexCT", "txtCTInterp", "cmdCTExit",
         {29, 28, 27, 26, 25, 24}, {35, 34, 33, 32, 31, 30}, "Radiologist", true},
    }};
    return panels;
}

const RadiologyPanel& PanelOf(data::RadiologyDepartment department)
{
    for (const RadiologyPanel& panel : RadiologyPanels())
        if (panel.department == department)
            return panel;
    return RadiologyPanels()[0];
}

QString DetailCaption(const RadiologyPanel& panel, int detail)
{
    static const char* const captions[] = {"Trans. No.", "Trans.Date", "Result Date", "Exam Name", "No. of Films"};
    return detail == kDoctor ? QLatin1String(panel.doctorCaption) : QLatin1String(captions[detail]);
}

}  // namespace results
