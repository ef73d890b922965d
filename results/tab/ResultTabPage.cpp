#include "results/tab/ResultTabPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "chart/window/frmFinal.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace results {

ResultTabPage::ResultTabPage(chart::frmFinal& chart) : chart_(chart)
{
    CreateControls();
    ConnectControls();
    ApplySiteSetUp();
}

ResultTabPage* ResultTabPage::Of(chart::frmFinal& chart)
{
    return qobject_cast<ResultTabPage*>(chart.TabPage(chart::kTabResults));
}

bool ResultTabPage::RunLoader(int subTab)
{
    using Loader = void (ResultTabPage::*)();
    static const Loader loaders[kSubTabCount] = {&ResultTabPage::LoadXrayResults,
                                                 &ResultTabPage::LoadUltrasoundResults,
                                                 &ResultTabPage::LoadCtResults,
                                                 &ResultTabPage::LoadLabResults,
                                                 &ResultTabPage::Get_HeartResults,
                                                 &ResultTabPage::Get_PTResults,
                                                 &ResultTabPage::Get_NuclearResults,
                                                 &ResultTabPage::LoadPulmonaryResults,
                                                 &ResultTabPage::LoadNeurologyResults};
    const Loader loader = subTab >= 0 && subTab < kSubTabCount ? loaders[subTab] : nullptr;
    if (!loader)
        return false;
    return modGlobals::Trap([&] { (this->*loader)(); });
}

void ResultTabPage::tabSSTab2_Click()
{
    const int subTab = tabSSTab2->currentIndex();
    // The x-ray list came with the result tab itself.
    if (subTab < 1 || subTab >= kSubTabCount)
        return;
    bool& pending = session::App().patient.ChartTabPending.Results[subTab];
    // A loader that failed keeps its flag, so the next visit of the sub-tab fetches the list again.
    if (pending && RunLoader(subTab))
        pending = false;
}

void ResultTabPage::HeaderLoaded()
{
    tabSSTab2->setCurrentIndex(kSubXray);
}

void ResultTabPage::Activated()
{
    if (!session::Switches().EnablePulmoResultPrint())
        return;
    // The list alone, across the sub-tab: the interpretation frame and its heading give way.
    tabSSTab2->setTabVisible(kSubPulmonary, true);
    fraPulmo->hide();
    lblHead[11]->hide();
}

}  // namespace results
