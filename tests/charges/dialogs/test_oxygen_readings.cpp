// Oxygen by tank reading: the readings' checks and the quantity they give, the tank's history, and how a
// reading prices the line; and piped-in oxygen's periods.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "charges/ChargeGlobals.h"
#include "charges/rules/ChargeLineRules.h"
#include "charges/dialogs/frmPSIReading.h"
#include "charges/dialogs/frmPipe.h"
#include "platform/db/Connection.h"
#include "session/settings/HospitalSettings.h"
#include "tests/charges/PostChargesFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

TEST(OxygenReadingRulesTest, ChecksAndConsumption)
{
    const QString initialNotAbove0 = QStringLiteral("INVALID Initial Reading! It should be > 0");
    const QString initialBelowLast = QStringLiteral("INVALID Initial Reading! It should be > Last Reading");
    const QString lastBelow0 = QStringLiteral("INVALID Last Reading! It should be >= 0");
    const QString lastAboveInitial = QStringLiteral("INVALID Last Reading! It should be <= Initial Reading");
    const struct {
        double initial, last;
        QString initialRefusal, lastRefusal;
        int quantity;
    } cases[] = {
        {2000, 1500, {}, {}, 500},
        {2000, 1950, {}, {}, 50},
        {2000, 2000, {}, {}, 0},  // equal readings consume nothing
        {1000.5, 0, {}, {}, 1000},  // halves to the even number
        {1001.5, 0, {}, {}, 1002},
        {40000, 0, {}, {}, 40000},  // beyond a 16-bit quantity
        {0, 0, initialNotAbove0, {}, 0},
        {-5, -10, initialNotAbove0, lastBelow0, 5},
        {50, 60, initialBelowLast, lastAboveInitial, -10},
        {50, -5, {}, lastBelow0, 55},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(charges::InitialReadingRefusal(c.initial, c.last), c.initialRefusal) << c.initial << " " << c.last;
        EXPECT_EQ(charges::LastReadingRefusal(c.initial, c.last), c.lastRefusal) << c.initial << " " << c.last;
        EXPECT_EQ(charges::PSIQuantity(charges::PSIConsumed(c.initial, c.last)), c.quantity) << c.initial << " " << c.last;
    }
}

TEST(OxygenReadingRulesTest, PipeInHoursAreHourBoundaries)
{
    const QDate day(2026, 12, 14);
    EXPECT_EQ(charges::HourBoundaries(QDateTime(day, QTime(8, 50)), QDateTime(day, QTime(9, 10))), 1);
    EXPECT_EQ(charges::HourBoundaries(QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(8, 59))), 0);
    EXPECT_EQ(charges::HourBoundaries(QDateTime(day, QTime(23, 30)), QDateTime(day.addDays(1), QTime(2, 5))), 3);
}

class OxygenLineTest : public PostChargesTest {
protected:
    void SetUp() override
    {
        PostChargesTest::SetUp();
        const struct {
            const char* tank;
            int minutesAgo;
            double initial, last;
        } readings[] = {{"T-1", 600, 2000, 1650}, {"T-1", 60, 1650, 1200}, {"T-2", 60, 2000, 0}, {"T-3", 60, 1500, 1500}};
        for (const auto& r : readings)
            InsertRow("INVENTORY..tbCSROxygen", {{"ItemID", "OX01"}, {"TankNum", r.tank}, {"TransDate", FixedNow().addSecs(-60 * r.minutesAgo)},
                                                 {"InitialR", r.initial}, {"LastR", r.last}});
        Open();
        Item(1, "OX", "OX01");
    }
    // The quantity entered on the oxygen line as a tank reading, with the step run in the dialog.
    void Reading(std::function<void(charges::frmPSIReading&)> step)
    {
        Ui().Answer(ui::Button::Yes);
        Ui().OnModal("frmPSIReading", [step](QDialog& dialog) { step(static_cast<charges::frmPSIReading&>(dialog)); });
        Enter(1, col::Quantity, "1");
    }
    QString Readings()
    {
        auto& m = Grid().Grid();
        return QStringList({m.TextMatrix(1, col::OxygenFlag), m.TextMatrix(1, col::InitialReading), m.TextMatrix(1, col::LastReading),
                            m.TextMatrix(1, col::TankNumber)})
            .join(u'|');
    }
};

// The tank's newest reading: a partly used tank starts from its last reading, which cannot be changed; a
// tank read empty, one whose readings are equal, or one never read takes both readings.
TEST_F(OxygenLineTest, TheTanksLastReading)
{
    const struct {
        const char* tank;
        bool initialTaken;
        const char* initial;
    } cases[] = {{"T-1", false, "1200"}, {"T-2", true, ""}, {"T-3", true, ""}, {"T-9", true, ""}};
    for (const auto& c : cases) {
        Reading([&](charges::frmPSIReading& form) {
            EXPECT_TRUE(form.txtInitial->isReadOnly()) << c.tank;
            form.txtTank->setText(QLatin1String(c.tank));
            form.LoadLastTankReading();
            EXPECT_EQ(form.txtInitial->text(), QLatin1String(c.initial)) << c.tank;
            EXPECT_EQ(form.txtInitial->isEnabled() && !form.txtInitial->isReadOnly(), c.initialTaken) << c.tank;
            EXPECT_FALSE(form.txtLast->isReadOnly()) << c.tank;
            form.lblExit_Click(0);
        });
    }
}

// How a reading prices the line, the stat surcharge on the reading's amount, and the close picture.
TEST_F(OxygenLineTest, TheReadingPricesTheLine)
{
    const auto read = [this](const char* initial, const char* last) {
        Reading([=](charges::frmPSIReading& form) {
            form.txtTank->setText("T-7");
            form.LoadLastTankReading();
            form.txtInitial->setText(QLatin1String(initial));
            form.txtLast->setText(QLatin1String(last));
            form.lblExit_Click(1);
        });
    };
    read("2000", "1500");
    EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|500|80|400");
    EXPECT_EQ(Readings(), "1|2000|1500|T-7");
    read("40000", "0");
    EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|40000|80|32000");
    // Equal readings consume nothing: one unit, and the line carries no readings to the save.
    read("2000", "2000");
    EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|1|80|80");
    EXPECT_EQ(Readings(), "0|||");

    Reading([](charges::frmPSIReading& form) { form.imgClose_Click(); });
    EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|1|80|80");
    EXPECT_EQ(Readings(), "0|||");

    session::SiteSettings().isstat = true;
    session::SiteSettings().CashStatRate = 30;
    Ui().Answer(ui::Button::Yes);  // stat
    read("2000", "1500");
    EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|500|80|424");  // the reading's 400 and 30% of one unit
}

// Escape in the dialog, from whichever box, is its Exit: where the quantity of a reading is computed from
// one unit (PSIOxygenComputationType 1) the line carries no empty reading to the save.
TEST_F(OxygenLineTest, EscapeIsExit)
{
    session::SiteSettings().PSIOxygenComputationType = 1;
    for (const char* box : {"txtTank", "txtInitial"}) {
        SCOPED_TRACE(box);
        Reading([box](charges::frmPSIReading& form) {
            form.txtTank->setText("T-7");
            form.LoadLastTankReading();
            form.txtInitial->setText("2000");
            // As the keyboard sends it: with the character 27, which the boxes' filters do not keep.
            Press(*form.findChild<QLineEdit*>(QLatin1String(box)), Qt::Key_Escape, QString(QChar(27)));
        });
        EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|1|80|80");
        EXPECT_EQ(Readings(), "0|||");
        EXPECT_EQ(charges::Charges().PSIReadingResult, 0);
    }
}

class PipeInTest : public PostChargesTest {
protected:
    void SetUp() override
    {
        PostChargesTest::SetUp();
        InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "OX09"}, {"OtherRevenue", "OXYGEN, PIPE-IN"}, {"OtherSectionID", "OX"},
                                                   {"IsOpenCLose", "1"}, {"RateA", 120}});
        // Another patient's chart was loaded since the window's visit was: the period is the window's visit's.
        session::App().patient.ChartPatient(PickKeyForTests()).IdNum = AddVisit();
    }
    void RunPipe(std::function<void(charges::frmPipe&)> step)
    {
        charges::frmPipe form;
        form.Code = QStringLiteral("OX09");
        form.Description = QStringLiteral("OXYGEN, PIPE-IN");
        form.HospNum = hospNum;
        form.IdNum = idNum;
        form.Form_Load();
        step(form);
    }
    db::Recordset Periods() { return Db().Open("SELECT Status, openingtime, closingtime, Amount FROM STATION..tbopenclosetank"); }
};

// "ON" opens a period; at the next opening "OFF" closes it at the rate times the hours it ran, and a
// period of no hour is refused.
TEST_F(PipeInTest, OnOpensAPeriodAndOffClosesIt)
{
    RunPipe([&](charges::frmPipe& form) {
        EXPECT_FALSE(form.optOff->isEnabled());
        EXPECT_EQ(form.lblRate->text(), "120");
        EXPECT_EQ(form.txtStart->text(), "12/14/2026 09:30:00 AM");
        form.optOn->setChecked(true);
        form.cmdSave_Click();
    });
    db::Recordset open = Periods();
    ASSERT_FALSE(open.Eof());
    EXPECT_EQ(open.Number("Status"), 1);

    RunPipe([&](charges::frmPipe& form) {
        EXPECT_FALSE(form.optOn->isEnabled());
        EXPECT_EQ(form.txtTotal->text(), "0");
        form.optOff->setChecked(true);
        Ui().Answer(ui::Button::Ok);
        form.cmdSave_Click();
        EXPECT_EQ(Ui().Boxes().last().text, "Total Consumed is Zero(0), You are not Allow to Save this Amount");
    });
    EXPECT_EQ(Periods().Number("Status"), 1);

    SetClock(FixedNow().addSecs(3 * 3600 + 600));
    RunPipe([&](charges::frmPipe& form) {
        EXPECT_EQ(form.txtTotal->text(), "360");
        form.optOff->setChecked(true);
        form.cmdSave_Click();
    });
    const db::Recordset closed = Periods();
    EXPECT_EQ(closed.Number("Status"), 0);
    EXPECT_EQ(closed.Number("Amount"), 360);
    EXPECT_EQ(closed.Date("closingtime"), FixedNow().addSecs(3 * 3600 + 600));
}

}  // namespace
