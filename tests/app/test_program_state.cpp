// One call starts the whole program afresh: the program-wide values and every registry the subsystems
// keep (wired commands, links between windows, the chart opener, the look-up hooks, window instances).
#include <QPointer>

#include "app/ProgramWiring.h"
#include "patients/lookups/LinkedWindows.h"
#include "patients/list/PatientListCommands.h"
#include "registration/data/CodeLookup.h"
#include "registration/RegistrationGlobals.h"
#include "session/shared/MenuCommands.h"
#include "session/picklist/frmSearcher.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"

namespace {

using ProgramStateTest = ErTest;

TEST_F(ProgramStateTest, OneResetStartsEveryRegistryAfresh)
{
    app::WireProgram();
    session::WireSetter(QStringLiteral("lblCS_Visibility"), [](bool) {});
    patients::Links().UpdateERRecord = [] {};
    patients::Links().MedicalCertificate = [](const QString&, const QString&) {};
    int chartsOpened = 0;
    patients::SetChartOpener([&chartsOpened](patients::ChartTab) { ++chartsOpened; });
    registration::SetPrcExpiredCheck([](const QString&) { return true; });
    registration::Registration().strRegType = QStringLiteral("M");
    session::App().patient.CurrentPatient.IdNum = QStringLiteral("2600002B");
    QPointer<frmSearcher> window = &frmSearcher::Instance();
    ASSERT_FALSE(session::WiredCommandNames().isEmpty());
    ASSERT_TRUE(patients::Links().RegistrationFromOPD);

    session::ResetProgramState();
    session::App().session.connection = &Db();

    EXPECT_EQ(session::WiredCommandNames(), QStringList());
    EXPECT_EQ(session::WiredSetterNames(), QStringList());
    EXPECT_FALSE(patients::Links().UpdateERRecord);
    EXPECT_FALSE(patients::Links().MedicalCertificate);
    EXPECT_FALSE(patients::Links().RegistrationFromOPD);
    EXPECT_FALSE(registration::IsPRCExpired(QStringLiteral("D001")));
    EXPECT_TRUE(registration::Registration().strRegType.isEmpty());
    EXPECT_TRUE(session::App().patient.CurrentPatient.IdNum.isEmpty());
    EXPECT_TRUE(window.isNull()) << "an open window instance is closed";
    EXPECT_FALSE(session::FormInstance<frmSearcher>::Loaded());
    Ui().Answer(ui::Button::Ok);
    patients::OpenChart(patients::ChartTab::Orders);
    EXPECT_EQ(chartsOpened, 0);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "The patient's chart is not available yet.");
}

}  // namespace
