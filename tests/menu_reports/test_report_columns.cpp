// The columns of the discharge and waiting-time reports read what the program saves, where it saves it:
// visits of the demo hospital's day saved through the ER record's save, the assessment save and the
// nurses' notes save, then the report's rows for the day.
#include "assessment/core/AssessmentSave.h"
#include "er_record/record/ERRecordSave.h"
#include "nursing/notes/NotesData.h"
#include "platform/db/Connection.h"
#include "tests/menu_reports/ReportRowTest.h"
#include "tests/support/Builders.h"

namespace {

// The report's rows as their cells joined by "|".
QStringList RowTexts(const reports::Layout& layout)
{
    QStringList rows;
    for (const reports::LayoutItem& item : layout.items) {
        if (item.kind != reports::LayoutItem::Kind::Row)
            continue;
        QStringList cells;
        for (const reports::LayoutCell& cell : item.cells)
            cells << cell.text.trimmed();
        rows << cells.join(u'|');
    }
    return rows;
}

QString Shown(const QDateTime& when)
{
    return when.toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
}

class ReportColumnsTest : public ReportRowTest {
protected:
    // A patient arrived two hours before the tests' moment, with nothing recorded of the visit yet but the
    // registration (its seen time only when given).
    QString Arrival(const QString& lastName, const QDateTime& seen = {})
    {
        const QString hospNum = build::AddPatient(Db(), {.LastName = lastName, .FirstName = QStringLiteral("ROSA")});
        QVariantMap erMaster{{"TimeArrived", arrived}};
        if (seen.isValid())
            erMaster.insert(QStringLiteral("TimeSeen"), seen);
        return build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .AdmDate = arrived}, .erMaster = erMaster});
    }

    QString HospNumOf(const QString& idNum)
    {
        return Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum}).Text(0);
    }

    // The ER record saved at the moment given: discharged then, with the disposition, ER classification,
    // findings, remarks and condition given.
    void SaveRecord(const QString& idNum, const QDateTime& when, const QString& classification, const QString& findings,
                    const QString& remarks = {}, std::optional<int> condition = {})
    {
        SetClock(when);
        er_record::ERRecordValues v;
        v.hospNum = HospNumOf(idNum);
        v.idNum = idNum;
        v.category = QStringLiteral("E");
        v.classification = classification;
        v.user = TestUser();
        v.findings = findings;
        v.remarks = remarks;
        v.condition = condition;
        v.admission = arrived;
        v.discharge = when;
        v.loaded = er_record::data::ReadRecordAsLoaded(Db(), v.hospNum, v.idNum);
        er_record::SaveERRecord(Db(), v);
    }

    // A cash assessment of a nebulization, saved at the moment given.
    void Assess(const QString& idNum, const QDateTime& when)
    {
        SetClock(when);
        assessment::AssessmentSaveInput in;
        in.hospNum = HospNumOf(idNum);
        in.idNum = idNum;
        in.name = QStringLiteral("PATIENT, ROSA");
        in.user = TestUser();
        in.workstation = QStringLiteral("ER-STATION-1");
        in.now = when;
        in.lines = {{1, QStringLiteral("ER"), QStringLiteral("E003"), QStringLiteral("NEBULIZATION"), QStringLiteral("1"), QStringLiteral("250")}};
        assessment::SaveAssessment(Db(), in);
    }

    // A nurse's note taken at the moment given.
    void Note(const QString& idNum, const QDateTime& taken)
    {
        SetClock(taken.addSecs(120));
        nursing::notes::SaveNote(Db(), {idNum, taken.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")),
                                        QStringLiteral("RECEIVED AWAKE, FEBRILE"), QStringLiteral("6-2"), TestUser(), QStringLiteral("ER")});
    }

    QStringList ReportRows(const char* control)
    {
        SetClock(FixedNow());
        const reports::Opening* opening = RunAnswered(QLatin1String(control), {.from = FixedNow().date()});
        if (!opening) {
            ADD_FAILURE() << control << " opened nothing";
            return {};
        }
        return RowTexts(opening->report->Rendered());
    }

    const QDateTime arrived = FixedNow().addSecs(-2 * 3600);
};

// A patient saved "Sent Home" with findings and no remarks shows that classification and the findings; one
// saved with a condition on discharge and remarks shows those.
TEST_F(ReportColumnsTest, TheDischargeReportShowsTheConditionAndRemarksTheRecordSaved)
{
    const QString sentHome = Arrival(QStringLiteral("AQUINO"));
    SaveRecord(sentHome, arrived.addSecs(3600), QStringLiteral("8"), QStringLiteral("AFEBRILE, TOLERATING FEEDS"));
    const QString critical = Arrival(QStringLiteral("BAUTISTA"));
    SaveRecord(critical, arrived.addSecs(5400), QStringLiteral("7"), QStringLiteral("GCS 9"), QStringLiteral("REFERRED FOR ICU BED"), 1);

    const QStringList rows = ReportRows("mnuDischargereport");
    const auto rowOf = [&rows](const QString& idNum) { return rows.filter(u'|' + idNum + u'|').value(0); };
    EXPECT_TRUE(rowOf(sentHome).endsWith(QStringLiteral("|AFEBRILE, TOLERATING FEEDS"))) << rowOf(sentHome).toStdString();
    EXPECT_TRUE(rowOf(sentHome).contains(QStringLiteral("|") + Shown(arrived.addSecs(3600)) + QStringLiteral("|SENT HOME|")))
        << rowOf(sentHome).toStdString();
    EXPECT_TRUE(rowOf(critical).contains(QStringLiteral("|CRITICAL|"))) << rowOf(critical).toStdString();
    EXPECT_TRUE(rowOf(critical).endsWith(QStringLiteral("|REFERRED FOR ICU BED"))) << rowOf(critical).toStdString();
}

// Seen is the time registration recorded, or else the first time the ER attended to the patient: an
// assessment, a nurse's note, or at the latest the discharge; a patient nobody attended to yet shows none.
TEST_F(ReportColumnsTest, TheWaitingTimeReportsSeenIsTheFirstTimeThePatientWasAttended)
{
    struct Case {
        const char* name;
        int seenAtRegistration;  // minutes after arrival, 0: none recorded
        int assessed, noted, discharged;  // likewise, 0: not done
        int seen;                         // the report's minutes, -1: no figure
    };
    const Case cases[] = {
        {"ALVAREZ", 0, 10, 25, 90, 10},  // assessed, noted and discharged
        {"BERNAL", 0, 0, 25, 90, 25},    // noted and discharged
        {"CRUZ", 0, 0, 0, 90, 90},       // discharged at once
        {"DIZON", 5, 10, 25, 90, 5},     // registration recorded when the doctor saw the patient
        {"ESPIRITU", 0, 0, 0, 0, -1},    // still waiting
    };
    QHash<QString, const Case*> visits;
    for (const Case& c : cases) {
        const QString idNum =
            Arrival(QLatin1String(c.name), c.seenAtRegistration ? arrived.addSecs(60 * c.seenAtRegistration) : QDateTime());
        visits.insert(idNum, &c);
        if (c.assessed)
            Assess(idNum, arrived.addSecs(60 * c.assessed));
        if (c.noted)
            Note(idNum, arrived.addSecs(60 * c.noted));
        if (c.discharged)
            SaveRecord(idNum, arrived.addSecs(60 * c.discharged), QStringLiteral("8"), QStringLiteral("STABLE"));
    }

    const QStringList rows = ReportRows("mnuWaitingTime");
    for (auto it = visits.cbegin(); it != visits.cend(); ++it) {
        const Case& c = **it;
        SCOPED_TRACE(c.name);
        const QStringList cells = rows.filter(u'|' + it.key() + u'|').value(0).split(u'|');
        ASSERT_EQ(cells.size(), 6) << rows.join(u'\n').toStdString();
        EXPECT_EQ(cells[3], Shown(arrived));
        EXPECT_EQ(cells[4], c.seen < 0 ? QString() : Shown(arrived.addSecs(60 * c.seen)));
        EXPECT_EQ(cells[5], c.seen < 0 ? QString() : QString::number(c.seen));
    }
}

}  // namespace
