// A saved operation opened in the chart: every column back in its control, the pickers' defaults where a
// date or time was left empty, the category, counts, site rules, and a save then a load giving back what
// was entered.
#include "operating_room/record/OperationRecordLoad.h"
#include "tests/operating_room/SaveFixture.h"

namespace {

using operating_room::frmChart;
using operating_room::OperatingRoom;

// The chart loaded as the patient index opens it on a saved operation.
class RecordLoadTest : public RecordSaveTest {
protected:
    void SetUp() override
    {
        RecordSaveTest::SetUp();
        InsertRow(QStringLiteral("medicare..tbmedrvs"), {{"node_key", "44950"}, {"description", "APPENDECTOMY"}, {"Unit", "120"}});
        InsertRow(QStringLiteral("medicare..tbmedrvs"), {{"node_key", "10060"}, {"description", "INCISION AND DRAINAGE"}, {"Unit", "20"}});
    }

    frmChart& Open(const QString& operatingNum, const QString& procedureId = QStringLiteral("O003"),
                   const QString& procedureName = QStringLiteral("APPENDECTOMY"))
    {
        session::FormInstance<frmChart>::Unload();
        frmChart& chart = frmChart::Instance();
        chart.ProcedureID = procedureId;
        chart.ProcedureName = procedureName;
        chart.RefNum = QStringLiteral("REF-1");
        OperatingRoom().CurrentOperatingNum = operatingNum;
        EXPECT_TRUE(chart.Form_Load(VisitStay()));
        return chart;
    }
};

// Text, Null, empty and stored dates and times: a picker left empty keeps the server's date or time the
// chart opened with (9:30 on 12/14/2026).
TEST_F(RecordLoadTest, EachColumnKindReachesItsControl)
{
    const QString number = AddOperation({{"SurgeonID1", surgeon}, {"SurgeonID2", QVariant()}, {"Remarks", "NPO SINCE MIDNIGHT"},
                                         {"OperationDate", "12/10/2026"}, {"CuttingDate", ""}, {"ClosingDate", QVariant()},
                                         {"OperationTime1", ""}, {"OperationTime2", "10:15:00 AM"}, {"PatientIn", "08:05:00 PM "},
                                         {"PatientOut", QVariant()}, {"ORNumber", "OR 2"}, {"prod", "ACUTE APPENDICITIS"},
                                         {"SnurseID1", "ORN01"}, {"AROD", surgeon}});
    frmChart& chart = Open(number);
    EXPECT_EQ(chart.txtSurgeon[0]->text(), surgeon);
    EXPECT_EQ(chart.txtSurgeon[1]->text(), QString());
    EXPECT_EQ(chart.txtRemarks->text(), QStringLiteral("NPO SINCE MIDNIGHT"));
    EXPECT_EQ(chart.txtEntry[0]->toPlainText(), QStringLiteral("ACUTE APPENDICITIS"));
    EXPECT_EQ(chart.cboORRoom->currentText(), QStringLiteral("OR 2"));
    EXPECT_EQ(chart.dtpOp->date(), QDate(2026, 12, 10));
    EXPECT_EQ(chart.dtpCutDate->date(), FixedNow().date());
    EXPECT_EQ(chart.dtpCloseDate->date(), FixedNow().date());
    EXPECT_EQ(chart.dtpCuttingTime->time(), FixedNow().time());
    EXPECT_EQ(chart.dtpClosingTime->time(), QTime(10, 15));
    EXPECT_EQ(chart.dtpTimeIn->time(), QTime(20, 5));
    EXPECT_EQ(chart.dtpTimeOut->time(), FixedNow().time());
    // The names come with the row, as the look-ups show them.
    EXPECT_EQ(chart.lblInfo[0]->text(), QStringLiteral("GARCIA, MARIA"));
    EXPECT_EQ(chart.lblInfo[1]->text(), QString());
    EXPECT_EQ(chart.lblInfo[3]->text(), QStringLiteral("BAUTISTA, ROSARIO CRUZ"));
    EXPECT_EQ(chart.lblInfo[4]->text(), QString());
    EXPECT_EQ(chart.lblInfo[8]->text(), QLatin1Char(' ') + QStringLiteral("GARCIA, MARIA"));
    // The saved procedure's name replaces the caller's; the procedure box keeps the caller's code.
    EXPECT_EQ(chart.lblInfo[9]->text(), QString());
    EXPECT_EQ(chart.txtOPerformed->text(), QStringLiteral("O003"));
    EXPECT_EQ(chart.txtPhicCode->text(), QStringLiteral("10060"));
    EXPECT_EQ(chart.txtRVSDescription->text(), QStringLiteral("INCISION AND DRAINAGE"));
    EXPECT_EQ(chart.lblInfo[15]->text(), QStringLiteral("20"));
}

// Another visit's record, or a number never saved, loads nothing; a new operation asks for nothing.
TEST_F(RecordLoadTest, OnlyTheVisitsOwnRecordLoads)
{
    const QString otherVisit = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    const QString number = AddOperation({{"IDNUM", otherVisit}, {"Remarks", "OTHER VISIT"}});
    EXPECT_EQ(Open(number).txtRemarks->text(), QString());
    EXPECT_EQ(Open(QStringLiteral("0")).txtSurgeon[0]->text(), QString());
}

struct CategoryCase {
    bool automatic;
    bool hideMedium;
    QVariant unit;
    const char* code;
    const char* shown;
};

// By the units with the automatic category, else by the saved code, into the combo's text even when a
// switch took the name out of its list.
TEST_F(RecordLoadTest, CategoryByUnitsOrCode)
{
    const CategoryCase cases[] = {
        {true, false, "30", "1", "Minor"},      {true, false, "31", "2", "Medium"}, {true, false, "80", "", "Medium"},
        {true, false, "81", "", "Major"},       {true, false, "30.5", "3", ""},     {true, false, QVariant(), "3", ""},
        {false, false, "90", "1", "Medium"},    {false, false, "", "2", "Minor"},   {false, false, "", "3", "Major"},
        {false, false, "", "4", "Open Heart"},  {false, true, "", "1", "Medium"},   {false, false, "", "9", ""},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("auto %1, units %2, code %3").arg(c.automatic).arg(c.unit.toString(), QLatin1String(c.code)).toStdString());
        SetStationSettings({{"ORCategoryAuto", c.automatic ? 1 : 0}});
        SetSwitch(QStringLiteral("ORHideMediumCategory"), c.hideMedium ? QStringLiteral("1") : QStringLiteral("0"));
        // No RVS units for this code, so the saved units are what the row gives.
        const QString number = AddOperation({{"Unit", c.unit}, {"Category", QLatin1String(c.code)}, {"PHICCODE", "99999"}});
        frmChart& chart = Open(number);
        EXPECT_EQ(chart.cboCategory->currentText(), QLatin1String(c.shown));
        if (c.hideMedium) {
            EXPECT_EQ(chart.cboCategory->findText(QStringLiteral("Medium")), -1);
        }
    }
}

struct CountCase {
    bool completeInc;
    const char* sc;
    const char* instrument;
    int sponge;      // the chosen option of the sponge count, -1 none
    int instruments; // with the complete/incomplete counts only
};

TEST_F(RecordLoadTest, CountsInBothModes)
{
    const CountCase cases[] = {
        {true, "Y", "N", 0, 1}, {true, "N", "", 1, -1}, {true, "", "Y", -1, 0},
        {false, "N", "", 1, -1}, {false, "", "", 0, -1}, {false, "Y", "", 0, -1},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("counts %1, SC %2").arg(c.completeInc).arg(QLatin1String(c.sc)).toStdString());
        SetSwitch(QStringLiteral("ORShowCompleteInc"), c.completeInc ? QStringLiteral("1") : QStringLiteral("0"));
        const QString number = AddOperation({{"SC", QLatin1String(c.sc)}, {"Instrument", QLatin1String(c.instrument)}});
        frmChart& chart = Open(number);
        const auto chosen = [](const std::array<QRadioButton*, 2>& options) {
            return options[0]->isChecked() ? 0 : options[1]->isChecked() ? 1 : -1;
        };
        if (c.completeInc) {
            EXPECT_EQ(chosen(chart.optSpongeCount), c.sponge);
            EXPECT_EQ(chosen(chart.optInstruments), c.instruments);
        } else {
            EXPECT_EQ(chosen(chart.optSponge), c.sponge);
        }
    }
}

struct SiteCase {
    const char* site;
    const char* code;         // the RVS code shown
    const char* description;
    const char* units;
    const char* proposed;     // the anesthesia record's first box
    int transfer;
};

// At KLU and GYF the operation's procedure code is its RVS code; only BRLO keeps the anesthesia record.
TEST_F(RecordLoadTest, RVSCodeAndAnesthesiaRecordBySite)
{
    const SiteCase cases[] = {
        {"KLU", "44950", "APPENDECTOMY PROPER", "120", "", -1},
        {"GYF", "44950", "APPENDECTOMY PROPER", "120", "", -1},
        {"BRLO", "10060", "INCISION AND DRAINAGE", "20", "APPENDECTOMY", 2},
        {"DEMO", "10060", "INCISION AND DRAINAGE", "20", "", -1},
    };
    for (const SiteCase& c : cases) {
        SCOPED_TRACE(c.site);
        SetSite(QLatin1String(c.site));
        const QString number = AddOperation({{"PHICCODE", "10060"}, {"OperationProposed", "APPENDECTOMY"}, {"PostOPTO", "2"},
                                             {"AnesthesiaTime", "08:10:00 AM"}});
        frmChart& chart = Open(number, QStringLiteral("44950"), QStringLiteral("APPENDECTOMY PROPER"));
        EXPECT_EQ(chart.txtPhicCode->text(), QLatin1String(c.code));
        EXPECT_EQ(chart.txtRVSDescription->text(), QLatin1String(c.description));
        EXPECT_EQ(chart.lblInfo[15]->text(), QLatin1String(c.units));
        EXPECT_EQ(chart.txtProposed->text(), QLatin1String(c.proposed));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(chart.optTO[std::size_t(i)]->isChecked(), i == c.transfer) << i;
        EXPECT_EQ(chart.dtpAnesTime->time(), QTime(8, 10));
        if (c.transfer >= 0) {
            EXPECT_EQ(chart.dtpTimeStart->time(), QTime(8, 10));
        }
    }
}

TEST_F(RecordLoadTest, AnesthesiaDoneOnlyWithItsSwitchAndAnEndTime)
{
    const QString ended = AddOperation({{"AnesthesiaEndTime", "09:40:00 AM"}, {"AnesDoneDate", "12/13/2026"}});
    const QString open = AddOperation({{"AnesthesiaEndTime", ""}, {"AnesDoneDate", "12/13/2026"}});
    EXPECT_NE(Open(ended).dtpAnesDone->time(), QTime(9, 40));
    SetSwitch(QStringLiteral("ORShowAnesthesiaDone"), QStringLiteral("1"));
    frmChart& chart = Open(ended);
    EXPECT_EQ(chart.dtpAnesDone->time(), QTime(9, 40));
    EXPECT_EQ(chart.dtpAnesDoneDate->date(), QDate(2026, 12, 13));
    EXPECT_EQ(Open(open).dtpAnesDoneDate->date(), FixedNow().date());
}

// Only the prophylaxis and the specific description may be missing from the row; any other missing column
// is named in the error box, and the chart does not open.
TEST_F(RecordLoadTest, AMissingColumnIsNamedOnlyTheTwoOptionalOnesMayBeMissing)
{
    class Without : public CapturedStatements {
    public:
        Without(db::Connection& hospital, QStringList dropped) : CapturedStatements(hospital), dropped_(std::move(dropped)) {}
        db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
        {
            db::ProcResult result = CapturedStatements::Call(name, args, outputs);
            QStringList columns = result.rows.Columns();
            QList<QVariantList> rows = result.rows.Rows();
            for (const QString& column : dropped_) {
                const int at = int(columns.indexOf(column));
                if (at < 0)
                    continue;
                columns.removeAt(at);
                for (QVariantList& row : rows)
                    row.removeAt(at);
            }
            result.rows = db::Recordset(columns, rows);
            return result;
        }

    private:
        QStringList dropped_;
    };
    const QString number = AddOperation({{"Remarks", "KEPT"}, {"SpecificDesc", "LAPAROSCOPIC"}, {"Prophylaxis", "CEFAZOLIN"}});
    {
        Without without(Db(), {QStringLiteral("SpecificDesc"), QStringLiteral("Prophylaxis")});
        frmChart& chart = Open(number);
        EXPECT_EQ(chart.txtRemarks->text(), QStringLiteral("KEPT"));
        EXPECT_EQ(chart.txtEntry[9]->toPlainText(), QString());
        EXPECT_EQ(chart.txtProphylaxis->text(), QString());
    }
    Without without(Db(), {QStringLiteral("psod")});
    Ui().Answer(ui::Button::Ok);
    session::FormInstance<frmChart>::Unload();
    OperatingRoom().CurrentOperatingNum = number;
    EXPECT_FALSE(frmChart::Instance().Form_Load(VisitStay()));
    ASSERT_FALSE(BoxTexts().isEmpty());
    EXPECT_TRUE(BoxTexts().last().contains(QStringLiteral("psod"))) << BoxTexts().last().toStdString();
}

// Everything the save writes comes back: the values the save would send again are the ones it sent.
TEST_F(RecordLoadTest, ASaveThenALoadGivesBackEveryValue)
{
    SetSite(QStringLiteral("BRLO"));
    SetSwitch(QStringLiteral("ORShowCompleteInc"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ORShowAnesthesiaDone"), QStringLiteral("1"));
    frmChart& chart = Filled();
    chart.txtSurgeon[1]->setText(QStringLiteral("D-2"));
    chart.txtSurgeon[2]->setText(QStringLiteral("D-3"));
    chart.txtOtherSurgeons->setText(QStringLiteral("DR. REYES"));
    chart.txtAnesth[0]->setText(QStringLiteral("D-4"));
    chart.txtAnesth[1]->setText(QStringLiteral("D-5"));
    chart.txtSNurse[1]->setText(QStringLiteral("ORN03"));
    chart.txtSNurse[2]->setText(QStringLiteral("ORN02"));
    chart.txtCNurse[1]->setText(QStringLiteral("ORN03"));
    chart.txtCOthers->setText(QStringLiteral("C OTHERS"));
    chart.txtSOthers->setText(QStringLiteral("S OTHERS"));
    chart.txtAROD->setText(surgeon);
    // What the look-ups of those codes show beside them.
    for (int label : {1, 2, 10, 12, 4, 13, 6, 8})
        chart.lblInfo[std::size_t(label)]->setText(QStringLiteral("NAME %1").arg(label));
    for (std::size_t i = 0; i < chart.txtEntry.size(); ++i)
        chart.txtEntry[i]->setPlainText(QStringLiteral("NOTE %1\nSECOND LINE").arg(i));
    chart.dtpOp->setDate(QDate(2026, 12, 13));
    chart.dtpOut->setDate(QDate(2026, 12, 13));
    chart.dtpAnesDate->setDate(QDate(2026, 12, 13));
    chart.dtpCutDate->setDate(QDate(2026, 12, 13));
    chart.dtpCloseDate->setDate(QDate(2026, 12, 13));
    chart.dtpAnesDoneDate->setDate(QDate(2026, 12, 13));
    chart.optSpongeCount[1]->setChecked(true);
    chart.optInstruments[0]->setChecked(true);
    for (QLineEdit* box : {chart.txtProposed, chart.txtFoodIntake, chart.txtFluids, chart.txtBloodLoss, chart.txtBloodProd, chart.txtORNo,
                           chart.txtStatus})
        box->setText(box->objectName().toUpper());
    for (std::size_t i = 0; i < chart.txtPreop.size(); ++i)
        chart.txtPreop[i]->setText(QString::number(100 + i));
    for (QPlainTextEdit* notes : {chart.txtSystemReview, chart.txtPremedication, chart.txtInductions, chart.txtMaintenance})
        notes->setPlainText(notes->objectName().toUpper());
    chart.optTO[1]->setChecked(true);
    ASSERT_TRUE(Save(chart));
    const operating_room::OperationRecord saved = chart.Record();
    ASSERT_EQ(saved.updates.size(), 30);

    const operating_room::OperationRecord loaded = Open(OperatingRoom().CurrentOperatingNum).Record();
    ASSERT_EQ(loaded.values.size(), saved.values.size());
    for (int i = 0; i < saved.values.size(); ++i) {
        const QString& source = operating_room::ProcedureValues()[i].source;
        if (source == operating_room::sources::User) {
            // Who saves is who signs that save: a record loaded and not saved again has nobody yet.
            EXPECT_EQ(saved.values[i].toString(), QStringLiteral("SUPV"));
            EXPECT_EQ(loaded.values[i].toString(), QString());
            continue;
        }
        EXPECT_EQ(loaded.values[i], saved.values[i]) << "value " << i + 1 << " (" << source.toStdString() << ")";
    }
    ASSERT_EQ(loaded.updates.size(), saved.updates.size());
    for (int i = 0; i < saved.updates.size(); ++i) {
        EXPECT_EQ(loaded.updates[i].first, saved.updates[i].first);
        EXPECT_EQ(loaded.updates[i].second, saved.updates[i].second) << saved.updates[i].first.toStdString();
    }
}

TEST(RecordLoadRules, StoredDatesAndTimesAndWhatIsNoneOfThem)
{
    using namespace operating_room;
    EXPECT_EQ(StoredDate(QStringLiteral("D"), QStringLiteral("12/10/2026")), QDate(2026, 12, 10));
    EXPECT_EQ(StoredDate(QStringLiteral("D"), QStringLiteral("2026-12-10 00:00:00")), QDate(2026, 12, 10));
    EXPECT_EQ(StoredDate(QStringLiteral("D"), QVariant()), std::nullopt);
    EXPECT_EQ(StoredDate(QStringLiteral("D"), QStringLiteral("  ")), std::nullopt);
    EXPECT_EQ(StoredTime(QStringLiteral("T"), QStringLiteral("08:05:00 PM ")), QTime(20, 5));
    EXPECT_EQ(StoredTime(QStringLiteral("T"), QStringLiteral("14:30:00")), QTime(14, 30));
    EXPECT_EQ(StoredTime(QStringLiteral("T"), QStringLiteral("12/14/2026 07:15:00 AM")), QTime(7, 15));
    EXPECT_EQ(StoredTime(QStringLiteral("T"), QVariant()), std::nullopt);
    EXPECT_THROW(StoredDate(QStringLiteral("ClosingDate"), QStringLiteral("SOON")), std::runtime_error);
    EXPECT_THROW(StoredTime(QStringLiteral("PatientIn"), QStringLiteral("LATE")), std::runtime_error);
    EXPECT_EQ(TransferOption(QVariant()), -1);
    EXPECT_EQ(TransferOption(QStringLiteral("5")), -1);
    EXPECT_EQ(TransferOption(QStringLiteral("1")), 1);
    EXPECT_EQ(TransferOption(0), 0);
}

}  // namespace
