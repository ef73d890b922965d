#pragma once
#include <QString>
#include <array>

#include "results/tab/ResultLists.h"
#include "results/ResultsData.h"

// The result tab's sub-tabs and the three radiology panels as data: which sub-tab a site shows, and
// where each radiology sub-tab keeps its details in the label array the three share.
namespace results {

using data::RadiologyDepartment;

constexpr int kSubTabCount = 9;
enum SubTabIndex {
    kSubXray = 0,
    kSubUltrasound = 1,
    kSubCT = 2,
    kSubLaboratory = 3,
    kSubHeartStation = 4,
    kSubRehabilitation = 5,
    kSubNuclear = 6,
    kSubPulmonary = 7,
    kSubNeurology = 8,
};

struct SubTab {
    int index;
    const char* caption;
    bool brloOnly;  // shown at site BRLO only; hidden elsewhere, keeping its index
};
const std::array<SubTab, kSubTabCount>& SubTabs();
bool SubTabShownAtSite(int index, const QString& siteCode);

// The labels of lblXrayInfo are in 36 places; each radiology panel uses six value labels and six captions.
constexpr int kXrayInfoLabels = 36;
// The detail rows of a panel, in this order.
enum PanelDetail { kTransNo = 0, kTransDate, kResultDate, kExamName, kFilms, kDoctor, kPanelDetails };

struct RadiologyPanel {
    int subTab;
    ResultList list;
    data::RadiologyDepartment department;
    const char* kind;  // the results component's kind
    const char* grid;
    const char* interpretationBox;
    const char* buttons;
    std::array<int, kPanelDetails> valueLabels;    // lblXrayInfo index of each detail
    std::array<int, kPanelDetails> captionLabels;  // lblXrayInfo index of its caption
    const char* doctorCaption;
    bool disablesViewAfterPrint;  // at sites other than BRLO
};
const std::array<RadiologyPanel, 3>& RadiologyPanels();
const RadiologyPanel& PanelOf(data::RadiologyDepartment department);

// The caption of each detail row; the doctor's is the panel's own.
QString DetailCaption(const RadiologyPanel& panel, int detail);

}  // namespace results
