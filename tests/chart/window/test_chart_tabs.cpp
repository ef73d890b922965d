#include <QTabWidget>

#include "tests/chart/ChartFixture.h"

namespace {

struct TabCase {
    int tab;
    const char* right;
    const char* refusal;  // nullptr: no right asked
    QStringList loaded;   // after two visits of the tab
};

// Each guarded tab refuses a user without its right and falls back to tab 0; with the right, its loader
// runs, the first-visit ones once per opening.
TEST_F(ChartTest, TabsAskTheirRightsAndRunTheirLoaders)
{
    const TabCase cases[] = {
        {2, "10", "Sorry, you don't have access right to View Results.", {"xray"}},
        {3, "24", "Sorry you don't have access right to view Vital Signs.", {"vitals"}},
        {4, nullptr, nullptr, {"shifts", "notes", "shifts", "notes"}},
        {5, "11", "Sorry, you don't have access right to update Patient Profile.", {"profile", "profile"}},
        {6, "11", "Sorry, you don't have access right to view Clinical Summary.", {"profile", "profile"}},
    };
    QStringList ran;
    chart::Hooks().LoadXrayResults = [&](chart::frmFinal&) { ran << "xray"; };
    chart::Hooks().Get_VitalSigns = [&](chart::frmFinal&) { ran << "vitals"; };
    chart::Hooks().LoadShifts = [&](chart::frmFinal&) { ran << "shifts"; };
    chart::Hooks().LoadNotes = [&](chart::frmFinal&) { ran << "notes"; };
    chart::Hooks().LoadPatientProfile = [&](chart::frmFinal&) { ran << "profile"; };
    const QString hospNum = build::AddPatient(Db());
    const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});

    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.tab);
        ran.clear();
        SetRights(QStringLiteral("|1"));
        chart::frmFinal& chart = Open(hospNum, idNum);
        const int boxes = Ui().Boxes().size();
        if (c.refusal)
            Ui().Answer(ui::Button::Ok);
        chart.tabSSTab1->setCurrentIndex(c.tab);
        if (c.refusal) {
            ASSERT_EQ(Ui().Boxes().size(), boxes + 1);
            EXPECT_EQ(Ui().Boxes().back().text, QLatin1String(c.refusal));
            EXPECT_EQ(Ui().Boxes().back().title, QStringLiteral("Notification"));
            EXPECT_EQ(chart.tabSSTab1->currentIndex(), 0);
            EXPECT_TRUE(ran.isEmpty());
            SetRights(QStringLiteral("|") + QLatin1String(c.right));
            chart.tabSSTab1->setCurrentIndex(c.tab);
        }
        EXPECT_EQ(chart.tabSSTab1->currentIndex(), c.tab);
        chart.tabSSTab1->setCurrentIndex(0);
        chart.tabSSTab1->setCurrentIndex(c.tab);
        EXPECT_EQ(ran, c.loaded);
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

}  // namespace
