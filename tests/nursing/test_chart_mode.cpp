// The vital signs and the nurses' notes follow the mode their chart was opened in: a view-only admission's
// chart stays view-only when the nurse turns the Patient List to the ER's patients while it is open.
#include "tests/nursing/NursingFixture.h"
#include "tests/support/Keys.h"

namespace {

class ChartModeTest : public NursingTest {};

TEST_F(ChartModeTest, AViewOnlyChartStaysUnsavedAfterTheListTurnsToTheER)
{
    SetSwitch(QStringLiteral("ERInpatientViewOnly"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("EREditNotes"), QStringLiteral("1"));
    chart::frmFinal& chart = OpenStay(true);
    ListShows(false);

    nursing::vitals::VitalSignsTab& vitals = Vitals(chart);
    EXPECT_FALSE(vitals.cmdSaveVitalSign->isEnabled());
    // A passing Enter in the pulse rate enables Save only where the chart may be written.
    vitals.txtPulserate->setText(QStringLiteral("80"));
    Press(*vitals.txtPulserate, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(vitals.cmdSaveVitalSign->isEnabled());

    nursing::notes::NursesNotesTab& notes = Notes(chart);
    EXPECT_FALSE(notes.cmdSaveNotes[0]->isEnabled());
}

}  // namespace
