// What the request details hand the chart belongs to the chart's visit: a schedule picked on one chart and
// left unsent is not preset on the next patient's, and the transplant and dialysis status a save stored
// stands for the same chart's next request.
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "session/alerts/frmMessageAlert.h"
#include "session/settings/HospitalSettings.h"
#include "tests/chart/OrderingFixture.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/requests/RequestingDoctorScript.h"

namespace {

class RequestDetailsKeptTest : public OrderingTest {
protected:
    void SetUp() override
    {
        OrderingTest::SetUp();
        build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D001")});  // the requesting doctor the saves pick
    }

    // An ER visit of a new person, listed in the Patient List.
    QString AddVisitOf(const QString& lastName)
    {
        const QString person = build::AddPatient(Db(), {.LastName = lastName, .FirstName = QStringLiteral("ANA")});
        return build::AddErVisit(Db(), {.visit = {.HospNum = person}});
    }

    // The nurse double-clicks the visit's row of the Patient List; the chart's header loads as the event
    // loop would load it.
    chart::frmFinal& DoubleClickRowOf(const QString& visit)
    {
        const int row = ListRowOf(visit);
        EXPECT_GT(row, 0) << "no row of " << visit.toStdString();
        grid_input::DoubleClick(*ShownPatientList().mshflexList, row);
        chart::frmFinal& chart = Chart();
        if (chart.Timer1->isActive())
            chart.Timer1_Timer();
        return chart;
    }

    // Requesting doctor D001 and the test user signing; the chart's Save.
    void Save()
    {
        ScriptRequestingDoctor(Ui());
        ScriptValidation(true);
        Chart().cmdSave_Click();
        ASSERT_TRUE(Basket().IsEmpty()) << BoxTexts().join(u'|').toStdString();
    }

    QString StoredRequest(const QString& visit, const QString& item, const QString& column)
    {
        return Db().Open(QStringLiteral("SELECT %1 FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ItemID = ?").arg(column),
                         {visit, item})
            .Text(0);
    }
};

TEST_F(RequestDetailsKeptTest, AScheduleLeftUnsentOnOneChartIsNotPresetOnTheNextPatients)
{
    SetSwitch(QStringLiteral("ShowSchedExamReq"), QStringLiteral("1"));
    const QString first = AddVisitOf(QStringLiteral("REYES"));
    const QString next = AddVisitOf(QStringLiteral("LOPEZ"));

    DoubleClickRowOf(first);
    Continue([](frmRemarks& remarks) {
        remarks.dtpDateSched->setDate(QDate(2026, 12, 17));
        remarks.dtpTimeSched->setTime(QTime(7, 5));
    });
    Click(Chart().XrayList(), QStringLiteral("X001"));
    ASSERT_EQ(BasketCodes(), QStringList{"X001"});

    // The next patient's row double-clicked: the unsent x-ray is left behind, and the first chart with it.
    Ui().OnModal(QStringLiteral("frmMessageAlert"),
                 [](QDialog& alert) { static_cast<session::frmMessageAlert&>(alert).cmdOption[1]->click(); });
    Ui().Answer(ui::Button::Yes);
    DoubleClickRowOf(next);
    ASSERT_EQ(Chart().ChartIdNum(), next);

    QDateTime preset;
    Continue([&preset](frmRemarks& remarks) { preset = QDateTime(remarks.dtpDateSched->date(), remarks.dtpTimeSched->time()); });
    Click(Chart().XrayList(), QStringLiteral("X001"));
    EXPECT_EQ(preset, FixedNow());

    Save();
    EXPECT_EQ(StoredRequest(next, QStringLiteral("X001"), QStringLiteral("ScheduledDate")), QStringLiteral("2026-12-14 09:30:00"));
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 1);
}

// At BRLO the status is chosen in the request details and stored by the save; the chart's next request starts
// from it, so a request sent without touching the boxes keeps it.
TEST_F(RequestDetailsKeptTest, TheStatusASaveStoredStandsForTheChartsNextRequest)
{
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
    InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), {{"ClientName", "BRLO"}});
    LoadHospitalSettings();
    const QString visit = AddVisitOf(QStringLiteral("REYES"));
    const auto storedDialysis = [&] {
        return Db().Open(QStringLiteral("SELECT DialysisID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {visit}).Text(0);
    };

    DoubleClickRowOf(visit);
    Continue([](frmRemarks& remarks) { remarks.cboDialysis->setCurrentIndex(2); });
    Click(Chart().XrayList(), QStringLiteral("X001"));
    Save();
    ASSERT_EQ(storedDialysis(), QStringLiteral("2"));

    // Another request of the same chart, its details given untouched.
    QString shown;
    Continue([&shown](frmRemarks& remarks) { shown = remarks.cboDialysis->currentText(); });
    Click(Chart().UltraList(), QStringLiteral("U001"));
    Save();
    EXPECT_EQ(shown, QStringLiteral("Post-Dialysis"));
    EXPECT_EQ(StoredRequest(visit, QStringLiteral("U001"), QStringLiteral("DialysisCode")), QStringLiteral("2"));
    EXPECT_EQ(storedDialysis(), QStringLiteral("2"));
}

}  // namespace
