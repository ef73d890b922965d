#pragma once
#include <QString>
#include <array>
#include <functional>

class QWidget;

// What the chart leaves to the subsystems that own its later tabs. The chart is a host: the results tab,
// vital signs, nurses' notes, the profile and the clinical summary are pages of their own libraries, which
// depend on the chart and never the reverse. The program plugs them in at start-up (app/) through these
// hooks; a tab without a page shows an empty one, and a hook nobody filled does nothing.
//
// A page reads the chart's stay through frmFinal's public values (PatientHeaderValues(), InPatientMode(),
// ViewOnly(), IsVAPatient, ChartAccountNumber), never through the chart's controls, and does its own share
// of the chart's load-time set-up by site and switch when the chart makes it.
namespace chart {

class frmFinal;

// The tabs of the chart's tab strip (tabSSTab1).
enum ChartTabIndex {
    kTabSendRequests = 0,
    kTabRequestStatus = 1,
    kTabResults = 2,
    kTabVitalSigns = 3,
    kTabNursesNotes = 4,
    kTabPatientProfile = 5,
    kTabClinicalSummary = 6,
    kTabScheduleOperation = 7,
    kChartTabCount = 8,
};

// Makes a tab's page; called once per load of the chart, the page then belongs to the chart.
using PageMaker = std::function<QWidget*(frmFinal& chart)>;
// One step the chart runs at its moment; errors it throws reach the standard error box.
using ChartStep = std::function<void(frmFinal& chart)>;

// Which examination panels the profile shows, decided by the chart's load from site and switches.
enum class PhysicalExamPanel {
    CF4Format,    // the physical examination alone, in its CF4 format
    SiteHistory,  // the history panels and the physical examination, entries closed
};

struct ChartHooks {
    // The page of each tab; tabs 0, 1 and 7 are the chart's own and ignore one set here.
    std::array<PageMaker, kChartTabCount> Pages;

    // Tab 2, on its first allowed visit of an opening (the x-ray flag of ChartTabPending).
    ChartStep LoadXrayResults;
    // Tab 3, on its first allowed visit of an opening (the vital-signs flag of ChartTabPending).
    ChartStep Get_VitalSigns;
    // Tab 4, on every visit, in this order.
    ChartStep LoadShifts;
    ChartStep LoadNotes;
    // Tabs 5 and 6, on every allowed visit.
    ChartStep LoadPatientProfile;

    // The load's steps that belong to the profile page.
    ChartStep ShowPastHistoryField;
    std::function<void(frmFinal& chart, PhysicalExamPanel panel)> ShowPhysicalExamPanel;

    // The request-status refresh of tab 1 (the header load and later the request save call it).
    ChartStep Get_CanPenProc;
    // After each header load, once the tab strip is enabled: a page that follows the stay refreshes here.
    ChartStep HeaderLoaded;
    // Every time the chart becomes the active window.
    ChartStep Activated;
    // The chart's exit and unload close the department exam pickers.
    std::function<void()> UnloadExamPickers;
    // The chart's exit empties the nurses' notes problem text.
    ChartStep ClearNotesProblemText;
};

// The program-wide hooks; empty until app/ plugs them in.
ChartHooks& Hooks();
// Empties every hook (tests that plug their own).
void ClearHooks();

}  // namespace chart
