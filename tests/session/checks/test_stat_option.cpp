// The Routine/STAT preset of a laboratory request, by the exam's flag and the server's clock.
#include <QRadioButton>

#include "session/checks/ExamChecks.h"
#include "tests/session/checks/CheckFixture.h"

using namespace modGlobals;

namespace {

// Monday 14 December 2026 and the days around it.
const QDate kSunday(2026, 12, 13);
const QDate kMonday(2026, 12, 14);
const QDate kSaturday(2026, 12, 19);

class StatOptionTest : public CheckTest {
protected:
    void SetUp() override
    {
        CheckTest::SetUp();
        routine = new QRadioButton(QStringLiteral("Routine"), &window);
        stat = new QRadioButton(QStringLiteral("STAT"), &window);
        AddLabExam(QStringLiteral("L001"), QStringLiteral("COMPLETE BLOOD COUNT"));
        AddLabExam(QStringLiteral("L020"), QStringLiteral("URINALYSIS"), {{"stat", "N"}});
        AddLabExam(QStringLiteral("L060"), QStringLiteral("TROPONIN I"), {{"stat", "Y"}});
        AddLabExam(QStringLiteral("L061"), QStringLiteral("CK-MB"), {{"stat", "y"}});
    }

    // "Routine", "STAT" or "none" selected, and which of the two are enabled.
    QString Buttons() const
    {
        const QString selected = routine->isChecked() ? "Routine" : stat->isChecked() ? "STAT" : "none";
        return selected + (routine->isEnabled() ? " R" : " -") + (stat->isEnabled() ? "S" : "-");
    }

    QWidget window;
    QRadioButton* routine = nullptr;
    QRadioButton* stat = nullptr;
};

// The window opens with Routine selected; STAT is disabled until the exam or the clock allows it.
TEST_F(StatOptionTest, TheDayAndTheHourOnTheServersClock)
{
    struct Case {
        const char* what;
        QDateTime serverNow;
        const char* exam;
        bool disableSwitch;
        const char* buttons;
    };
    const Case cases[] = {
        {"Sunday morning", QDateTime(kSunday, QTime(10, 0)), "L001", false, "STAT R-"},
        // Saturday is not Sunday, whatever day the server's week starts on.
        {"Saturday morning", QDateTime(kSaturday, QTime(10, 0)), "L001", false, "none R-"},
        {"weekday after 17:00", QDateTime(kMonday, QTime(17, 30)), "L001", false, "STAT R-"},
        {"weekday before 17:00", QDateTime(kMonday, QTime(16, 59, 59)), "L001", false, "none R-"},
        {"17:00:00 itself", QDateTime(kMonday, QTime(17, 0, 0)), "L001", false, "none R-"},
        {"a second past 17:00", QDateTime(kMonday, QTime(17, 0, 1)), "L001", false, "STAT R-"},
        {"just before midnight", QDateTime(kMonday, QTime(23, 59, 59)), "L001", false, "STAT R-"},
        {"switched off on a Sunday", QDateTime(kSunday, QTime(10, 0)), "L001", true, "none R-"},
        {"switched off after 17:00", QDateTime(kMonday, QTime(18, 0)), "L001", true, "none R-"},
        {"always STAT", QDateTime(kMonday, QTime(9, 0)), "L060", true, "STAT RS"},
        {"always routine, even on a Sunday", QDateTime(kSunday, QTime(20, 0)), "L020", false, "Routine R-"},
        {"a lower-case y is no flag", QDateTime(kMonday, QTime(9, 0)), "L061", false, "none R-"},
        {"a lower-case y on a Sunday", QDateTime(kSunday, QTime(9, 0)), "L061", false, "STAT R-"},
        {"no such exam", QDateTime(kSunday, QTime(10, 0)), "L999", false, "Routine R-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSwitch(QStringLiteral("ERDisableSunday5PMStatLB"), c.disableSwitch ? "1" : "0");
        SetClock(c.serverNow);
        routine->setChecked(true);
        routine->setEnabled(true);
        stat->setEnabled(false);
        SetLabStatOption(QString::fromLatin1(c.exam), *routine, *stat);
        EXPECT_EQ(Buttons(), c.buttons);
    }
}

// Only Routine is taken off: a STAT the user chose before stays chosen.
TEST_F(StatOptionTest, StatSelectedBeforeStaysWhenOnlyRoutineIsCleared)
{
    SetClock(QDateTime(kMonday, QTime(9, 0)));
    stat->setChecked(true);
    SetLabStatOption(QStringLiteral("L001"), *routine, *stat);
    EXPECT_EQ(Buttons(), "STAT RS");
}

TEST(StatPreset, DecidedWithoutTheDatabase)
{
    EXPECT_EQ(DecideStatPreset("", QDateTime(kSunday, QTime(0, 0)), false), StatPreset::Stat);
    EXPECT_EQ(DecideStatPreset(" Y", QDateTime(kMonday, QTime(0, 0)), false), StatPreset::RoutineCleared);
    EXPECT_EQ(DecideStatPreset("N", QDateTime(kSunday, QTime(18, 0)), false), StatPreset::RoutineEnabled);
    EXPECT_EQ(DecideStatPreset("Y", QDateTime(kMonday, QTime(9, 0)), true), StatPreset::StatEnabled);
}

}  // namespace
