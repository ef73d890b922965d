#pragma once
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "chart/window/ChartCommands.h"
#include "components/personfinder/PersonFinder.h"
#include "chart/ChartHooks.h"
#include "chart/window/frmFinal.h"
#include "patients/list/PatientListCommands.h"
#include "patients/list/frmSearch.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/support/ErTest.h"
#include "tests/support/PickKeyForTests.h"

// The chart over a test hospital, opened as the Patient List opens it: ChartPatient set, the opener run.
class ChartTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        // The family's components as start-up makes them: the chart's request lists come from them.
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        session::SetUpCodeSearch();
        auto search = std::make_shared<PersonFinder::clsPatientSearch>();
        QString mtsServer;
        search->InitConnection(&Db(), mtsServer);
        session::App().components.PatientSearch(PickKeyForTests()) = search;
        chart::WireChartCommands();
    }

    void TearDown() override
    {
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
        patients::SetChartOpener({});
        chart::ClearHooks();
        ErTest::TearDown();
    }

    // Opens the chart of the stay on the tab and runs its one-shot header load, as the event loop would.
    chart::frmFinal& Open(const QString& hospNum, const QString& idNum, patients::ChartTab tab = patients::ChartTab::Orders)
    {
        session::App().patient.ChartPatient(PickKeyForTests()) = {idNum, hospNum};
        session::App().patient.ChartTabPending.SetAll(true);
        patients::OpenChart(tab);
        chart::frmFinal& chart = chart::frmFinal::Instance();
        if (chart.Timer1->isActive())
            chart.Timer1_Timer();
        return chart;
    }

    // The nurse turns to the tab; a page that waits for its first showing is built then.
    static void ShowTab(chart::frmFinal& chart, int tab)
    {
        chart.tabSSTab1->setCurrentIndex(tab);
        EXPECT_EQ(chart.tabSSTab1->currentIndex(), tab);
    }

    // The test user's rights, replacing what they had.
    void SetRights(const QString& rightsText)
    {
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {TestUser()});
        GrantRights(TestUser(), rightsText);
    }

    // The Patient List loaded with its "In Patient" option as given, which decides the chart's mode.
    void ListShows(bool inPatients)
    {
        frmSearch& list = frmSearch::Instance(PickKeyForTests());
        list.optPatientType[inPatients ? 0 : 1]->setChecked(true);
    }
};
