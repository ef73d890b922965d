#include "nursing/profile/ProfileWiring.h"

#include "chart/ChartHooks.h"
#include "chart/window/frmFinal.h"
#include "nursing/profile/ClinicalSummaryPage.h"
#include "nursing/profile/ProfilePage.h"

namespace nursing {

namespace {

// Runs what another page plugged into the same step first, then the profile's share.
void Chain(chart::ChartStep& step, chart::ChartStep mine)
{
    step = [previous = step, mine = std::move(mine)](chart::frmFinal& chart) {
        if (previous)
            previous(chart);
        mine(chart);
    };
}

}  // namespace

void WireProfilePages()
{
    using profile::ProfilePage;
    using profile::ProfilePageOf;
    chart::ChartHooks& hooks = chart::Hooks();
    hooks.Pages[chart::kTabPatientProfile] = [](chart::frmFinal& chart) -> QWidget* { return new ProfilePage(chart); };
    hooks.Pages[chart::kTabClinicalSummary] = [](chart::frmFinal& chart) -> QWidget* { return new profile::ClinicalSummaryPage(chart); };
    hooks.ShowPastHistoryField = [](chart::frmFinal& chart) {
        if (ProfilePage* page = ProfilePageOf(chart)) {
            page->ShowPastHistoryField();
            page->ApplyChartSetUp();
            if (auto* summary = profile::ClinicalSummaryPageOf(chart))
                page->RefreshClinicalSummary = [summary] { summary->cmdClinicalOption_Click(0); };
        }
    };
    hooks.ShowPhysicalExamPanel = [](chart::frmFinal& chart, chart::PhysicalExamPanel panel) {
        if (ProfilePage* page = ProfilePageOf(chart))
            page->ShowPhysicalExamPanel(panel == chart::PhysicalExamPanel::SiteHistory);
    };
    hooks.LoadPatientProfile = [](chart::frmFinal& chart) {
        if (ProfilePage* page = ProfilePageOf(chart))
            page->TabChosen();
    };
    Chain(hooks.HeaderLoaded, [](chart::frmFinal& chart) {
        if (ProfilePage* page = ProfilePageOf(chart))
            page->ShowAdmissionInfo();
    });
}

}  // namespace nursing
