#include <QPushButton>

#include "tests/chart/ChartFixture.h"
#include "tests/support/CapturedStatements.h"

namespace {

// Each settings table is read once when the chart opens, not once per part of the window that consults it,
// and each opening reads it afresh: a setting changed on the server between two openings shows in the second.
TEST_F(ChartTest, OneOpeningReadsEachSettingsTableOnce)
{
    InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), {{"ClientName", "DEMO"}, {"IsShowSOP", 0}});
    const QString hospNum = build::AddPatient(Db());
    const QString first = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    const QString second = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    const char* const tables[] = {"tbHospitalInfo", "tbNursing_Settings", "tbNurseSetup"};

    CapturedStatements log(Db());
    chart::frmFinal& chart = Open(hospNum, first);
    for (const char* table : tables)
        EXPECT_EQ(log.Naming(QLatin1String(table)), 1) << table;
    EXPECT_TRUE(chart.cmdViewSOP->isHidden());

    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowSOP = 1"));
    session::FormInstance<chart::frmFinal>::Unload();
    log.Clear();
    chart::frmFinal& again = Open(hospNum, second);
    for (const char* table : tables)
        EXPECT_EQ(log.Naming(QLatin1String(table)), 1) << table;
    EXPECT_FALSE(again.cmdViewSOP->isHidden());
}

}  // namespace
