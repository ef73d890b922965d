#include "results/tab/ResultCommands.h"

#include "chart/ChartHooks.h"
#include "chart/window/frmFinal.h"
#include "results/tab/ResultTabPage.h"

namespace results {

namespace {

// Runs the step already plugged, then the page's own.
chart::ChartStep After(chart::ChartStep earlier, void (ResultTabPage::*step)())
{
    return [earlier = std::move(earlier), step](chart::frmFinal& chart) {
        if (earlier)
            earlier(chart);
        if (ResultTabPage* page = ResultTabPage::Of(chart))
            (page->*step)();
    };
}

}  // namespace

void WireResultPages()
{
    chart::ChartHooks& hooks = chart::Hooks();
    hooks.Pages[chart::kTabResults] = [](chart::frmFinal& chart) -> QWidget* { return new ResultTabPage(chart); };
    // Its errors reach the chart's trap, which shows them and keeps the x-ray list's first-visit flag.
    hooks.LoadXrayResults = [](chart::frmFinal& chart) {
        if (ResultTabPage* page = ResultTabPage::Of(chart))
            page->LoadXrayResults();
    };
    hooks.HeaderLoaded = After(std::move(hooks.HeaderLoaded), &ResultTabPage::HeaderLoaded);
    hooks.Activated = After(std::move(hooks.Activated), &ResultTabPage::Activated);
}

}  // namespace results
