#pragma once
#include <QStringList>
#include <memory>

#include "app/ProgramWiring.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/mainwindow/mdiERMenu.h"
#include "tests/chart/ChartFixture.h"

// The program as it runs for the tests that move between the Patient List, the chart and the windows they
// open: every subsystem wired, the main window loaded, and the nurse holding every right.
class WiredChartTest : public ChartTest {
protected:
    // The program wired as it starts, with the code searches and the family's components connected as the
    // sign-in connects them, and every right given.
    void WireProgramWithItsLookUpsAndEveryRight()
    {
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        WireProgramWithEveryRight();
    }

    void WireProgramWithEveryRight()
    {
        app::WireProgram();
        menu_ = std::make_unique<session::mdiERMenu>();
        QStringList rights;
        for (int code = 1; code <= 60; ++code)
            rights << QString::number(code);
        SetRights(u'|' + rights.join(u'|'));
    }

    // One ER service, "WOUND DRESSING" (E010), priced 500 at rate "A" and 400 at "I", the rate a PhilHealth
    // member's ER charges go at with switch ERPxPHICAmountCharge on; membership code "M"; the charge slip
    // counter at 1234.
    void AddErServicePricedByPhilHealth()
    {
        SetSwitch("ERPxPHICAmountCharge", "1");
        Db().Execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"IsShowAmount", 1}, {"isAllowERCashIfPostCharge", 1}});
        LoadHospitalSettings();
        InsertRow("PATIENT_DATA..tbERChargeSlip", {{"ChargeSlip", 1234}});
        InsertRow("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "ER"}, {"ItemName", "EMERGENCY ROOM"}, {"ERCharging", 1}});
        InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "E010"}, {"OtherRevenue", "WOUND DRESSING"}, {"OtherSectionID", "ER"},
                                                   {"SectionID", "PRC"}, {"Unrestricted", 1}, {"FixRate", "Y"}, {"RateA", 500},
                                                   {"RateI", 400}});
        InsertRow("MEDICARE..tbAdmPHICTable", {{"PHICCode", "M"}, {"PHICDescription", "MEMBER"}});
    }

    std::unique_ptr<session::mdiERMenu> menu_;
};
