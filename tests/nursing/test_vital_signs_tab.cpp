#include <QApplication>
#include <QDateEdit>
#include <QTemporaryDir>

#include "platform/db/Catalogue.h"
#include "platform/reports/Report.h"
#include "platform/ui/controls/ctrlVSDateAndTime.h"
#include "tests/nursing/NursingFixture.h"
#include "tests/support/Keys.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

using nursing::vitals::VitalSignsTab;

class VitalSignsTest : public NursingTest {
protected:
    // An ER visit's chart (or an admission's), opened on the vital-signs tab.
    VitalSignsTab& OpenVitals(bool inPatientMode = false)
    {
        chart::frmFinal& chart = OpenStay(inPatientMode);
        chart.show();
        chart.activateWindow();
        QApplication::processEvents();
        return Vitals(chart);
    }

    void Fill(VitalSignsTab& tab, const QStringList& values)
    {
        QLineEdit* boxes[] = {tab.txtBloodPressure[0], tab.txtBloodPressure[1], tab.txtTemperature, tab.txtRespiratoryrate,
                              tab.txtPulserate, tab.txtO2Sat};
        for (int i = 0; i < 6; ++i)
            boxes[i]->setText(values.value(i));
    }

    db::Recordset Records() { return Db().Open(QStringLiteral("SELECT * FROM STATION..tbNurseVitalSigns ORDER BY TransNum")); }
};

struct EnterCase {
    const char* box;         // object name of the box Enter is pressed in
    QStringList values;      // systolic, diastolic, temperature, resp, pulse, O2 before Enter
    const char* box_text;    // the box's message or question; nullptr: none
    ui::Button answer;       // the answer to a question
    const char* focus;       // where the focus is afterwards; nullptr: not checked
    QStringList after;       // the six boxes afterwards
    bool saveEnabled;        // Save afterwards, on an ER visit's chart
};

// Enter in each box runs its check: a refusal or a question, the boxes it empties and where the focus
// goes; a passing Enter in pulse rate or oxygen saturation enables Save on an ER visit's chart.
TEST_F(VitalSignsTest, EnterChecksEachBox)
{
    const QStringList ok = {"120", "80", "37", "20", "80", "98"};
    const EnterCase cases[] = {
        {"txtBloodPressure(0)", {"301", "80"}, "Please validate systolic. Range is from 0-300 mmHg.", ui::Button::Ok,
         "txtBloodPressure(0)", {"", "80", "", "", "", ""}, false},
        {"txtBloodPressure(0)", {"300", "0"}, nullptr, ui::Button::Ok, nullptr, {"300", "0", "", "", "", ""}, false},
        {"txtBloodPressure(1)", {"120", "301"}, "Please validate diastolic. Range is from 0-300 mmHg.", ui::Button::Ok,
         "txtBloodPressure(0)", {"120", "301", "", "", "", ""}, false},
        {"txtBloodPressure(1)", {"80", "120"}, "Please verify blood pressure. Systolic must always be higher than diastolic.",
         ui::Button::Ok, "txtBloodPressure(0)", {"", "", "", "", "", ""}, false},
        {"txtBloodPressure(1)", {"80", "80"}, nullptr, ui::Button::Ok, nullptr, {"80", "80", "", "", "", ""}, false},
        {"txtTemperature", {"", "", "27.9"}, "Is this entry correct?", ui::Button::No, "txtTemperature", {"", "", "27.9", "", "", ""}, false},
        {"txtTemperature", {"", "", "28"}, nullptr, ui::Button::Ok, nullptr, {"", "", "28", "", "", ""}, false},
        {"txtTemperature", {"", "", "42.2"}, nullptr, ui::Button::Ok, nullptr, {"", "", "42.2", "", "", ""}, false},
        {"txtTemperature", {"", "", "42.3"}, "Is this entry correct?", ui::Button::Yes, nullptr, {"", "", "42.3", "", "", ""}, false},
        {"txtRespiratoryrate", {"", "", "", "201"}, "Is this entry correct?", ui::Button::No, "txtRespiratoryrate",
         {"", "", "", "201", "", ""}, false},
        {"txtPulserate", {"", "", "", "", "201"}, "Is this entry correct?", ui::Button::No, "txtPulserate", {"", "", "", "", "201", ""},
         false},
        {"txtPulserate", {"", "", "", "", "201"}, "Is this entry correct?", ui::Button::Yes, nullptr, {"", "", "", "", "201", ""}, true},
        {"txtPulserate", {"", "", "", "", "80"}, nullptr, ui::Button::Ok, nullptr, {"", "", "", "", "80", ""}, true},
        {"txtO2Sat", {"", "", "", "", "", "19"}, "Please enter valid Oxygen Saturation Value Range 0 - 100.", ui::Button::Ok, "txtO2Sat",
         {"", "", "", "", "", ""}, false},
        {"txtO2Sat", {"", "", "", "", "", "20"}, nullptr, ui::Button::Ok, nullptr, {"", "", "", "", "", "20"}, true},
        {"txtO2Sat", {"", "", "", "", "", "101"}, "Please enter valid Oxygen Saturation Value Range 0 - 100.", ui::Button::Ok, "txtO2Sat",
         {"", "", "", "", "", ""}, false},
    };
    VitalSignsTab& tab = OpenVitals();
    QLineEdit* boxes[] = {tab.txtBloodPressure[0], tab.txtBloodPressure[1], tab.txtTemperature, tab.txtRespiratoryrate, tab.txtPulserate,
                          tab.txtO2Sat};
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.values.join(u',').toStdString());
        tab.cmdSaveVitalSign->setEnabled(false);
        Fill(tab, c.values);
        auto* box = tab.findChild<QLineEdit*>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        const qsizetype before = Ui().Boxes().size();
        if (c.box_text)
            Ui().Answer(c.answer);
        Press(*box, Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
        if (c.box_text) {
            ASSERT_EQ(Ui().Boxes().size(), before + 1);
            EXPECT_EQ(Ui().Boxes().back().text, QLatin1String(c.box_text));
            EXPECT_EQ(Ui().Boxes().back().title, QLatin1String(c.answer == ui::Button::Ok ? "Notification" : "Confirmation"));
        } else {
            EXPECT_EQ(Ui().Boxes().size(), before);
        }
        QStringList after;
        for (QLineEdit* b : boxes)
            after << b->text();
        EXPECT_EQ(after, c.after);
        if (c.focus && QApplication::focusWidget()) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focus));
        }
        EXPECT_EQ(tab.cmdSaveVitalSign->isEnabled(), c.saveEnabled);
    }
    (void)ok;
}

// Save's enabled state by chart: an admission's chart opens with Save enabled unless it is view-only; a
// visit's opens with it disabled until a passing Enter in pulse rate; a view-only chart never enables it.
TEST_F(VitalSignsTest, SaveIsEnabledOnlyWhereTheChartMayBeWritten)
{
    struct Case {
        bool admission;
        bool viewOnly;
        bool atOpen;
        bool afterPulseEnter;
    };
    const Case cases[] = {{true, false, true, true}, {true, true, false, false}, {false, false, false, true}, {false, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.admission << c.viewOnly);
        SetSwitch(QStringLiteral("ERInpatientViewOnly"), c.viewOnly ? QStringLiteral("1") : QStringLiteral("0"));
        VitalSignsTab& tab = OpenVitals(c.admission);
        EXPECT_EQ(tab.cmdSaveVitalSign->isEnabled(), c.atOpen);
        tab.txtPulserate->setText(QStringLiteral("80"));
        Press(*tab.txtPulserate, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(tab.cmdSaveVitalSign->isEnabled(), c.afterPulseEnter);
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

// A save in entry mode adds the record with the validated user as its author and sets the visit's monitoring
// mark, and logs nothing; with no profile chosen it sends neither a code nor the last save's profile text.
TEST_F(VitalSignsTest, EntrySaveAddsTheRecordAndTheMonitoringMark)
{
    VitalSignsTab& tab = OpenVitals();
    tab.cmbProfile->setCurrentIndex(3);
    Fill(tab, {" 130 ", "85", "37.5", "22", "90", "97"});
    ValidateAsOther();
    tab.cmdSaveVitalSign_Click();
    Fill(tab, {"120", "80", "37.0", "20", "80", ""});
    tab.cmbProfile->setCurrentIndex(-1);
    ScriptValidation(true);
    tab.cmdSaveVitalSign_Click();

    db::Recordset rs = Records();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Text("IDNum"), stay_);
    EXPECT_EQ(rs.Text("BP"), "130/85");
    EXPECT_EQ(rs.Text("Temperature"), "37.5");
    EXPECT_EQ(rs.Text("PulseRate"), "90");
    EXPECT_EQ(rs.Text("RespRate"), "22");
    EXPECT_EQ(rs.Text("O2Sat"), "97");
    EXPECT_EQ(rs.Text("NInitial"), OtherNurse());
    EXPECT_EQ(rs.Text("Protocol"), "Every 4 hours");
    EXPECT_EQ(rs.Text("ProcItemID"), "4");
    EXPECT_EQ(rs.Date("TransDate").date(), FixedNow().date());
    rs.MoveNext();
    EXPECT_EQ(rs.Text("NInitial"), TestUser());
    EXPECT_EQ(rs.Text("Protocol"), "");
    EXPECT_EQ(rs.Text("ProcItemID"), "");
    EXPECT_EQ(tab.MonitoringProfileText, "Every 4 hours");

    db::Recordset mark = Db().Open(QStringLiteral("SELECT BP, UserID, Protocol, Status FROM STATION..tbNurseMonitorMarker WHERE IDNum = ?"),
                                   {stay_});
    EXPECT_EQ(mark.Text(0), "120/80");
    EXPECT_EQ(mark.Text(1), TestUser());
    EXPECT_EQ(mark.Text(3), "DONE");
    EXPECT_TRUE(LogRemarks().isEmpty());
    // The list shows both, then the empty row, and the boxes are empty again.
    EXPECT_EQ(Rows(*tab.mshflexProcessed3), 3);
    EXPECT_TRUE(tab.txtBloodPressure[0]->text().isEmpty());
}

// A value typed without Enter is checked at save: nothing is written and no validation is asked.
TEST_F(VitalSignsTest, SaveRefusesAnUncheckedValue)
{
    VitalSignsTab& tab = OpenVitals();
    Fill(tab, {"120", "80", "37", "20", "80", "19"});
    Ui().Answer(ui::Button::Ok);
    tab.cmdSaveVitalSign_Click();
    EXPECT_EQ(Ui().Boxes().back().text, "Please enter valid Oxygen Saturation Value Range 0 - 100.");
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseVitalSigns")), 0);
}

// A value the checks pass but the record's column cannot keep (leading zeros) is named with its box and the
// column's length before anyone is asked to sign; nothing is written.
TEST_F(VitalSignsTest, SaveNamesABoxLongerThanItsColumnBeforeTheSignIn)
{
    VitalSignsTab& tab = OpenVitals();
    const QString zeros(12, u'0');
    const struct {
        const char* caption;
        const char* column;
        QStringList values;  // systolic, diastolic, temperature, resp, pulse, O2
    } cases[] = {
        {"Temperature", "Temperature", {"120", "80", zeros + "37.5", "20", "80", "98"}},
        {"Respiratory Rate", "RespRate", {"120", "80", "37", zeros + "20", "80", "98"}},
        {"Pulse Rate", "PulseRate", {"120", "80", "37", "20", zeros + "80", "98"}},
        {"Oxygen Saturation", "O2Sat", {"120", "80", "37", "20", "80", zeros + "98"}},
        {"Blood Pressure", "BP", {zeros + "120", zeros + "80", "37", "20", "80", "98"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const int limit = Db().Open(QStringLiteral("SELECT COL_LENGTH('STATION..tbNurseVitalSigns', ?)"), {QLatin1String(c.column)}).Int(0);
        Fill(tab, c.values);
        Ui().Answer(ui::Button::Ok);
        tab.cmdSaveVitalSign_Click();
        ASSERT_FALSE(Ui().Boxes().isEmpty());
        EXPECT_EQ(Ui().Boxes().back().text, QLatin1String(c.caption) + QStringLiteral(": at most %1 characters.").arg(limit));
        EXPECT_TRUE(Ui().ModalsRun().isEmpty());
        EXPECT_EQ(tab.txtBloodPressure[0]->text(), c.values[0]);
    }
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseVitalSigns")), 0);
}

// The list: the records in order with one empty row after them; the record number (and Edit and Delete)
// only while editing and deleting are allowed.
TEST_F(VitalSignsTest, ListShowsTheRecordsAndATrailingEmptyRow)
{
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        SetVitalSignSettings(allowed, false);
        VitalSignsTab& tab = OpenVitals();
        EXPECT_EQ(Rows(*tab.mshflexProcessed3), 1);
        const QString first = AddVitalSign(stay_, TestUser(), "110/70");
        AddVitalSign(stay_, OtherNurse(), "120/80");
        AddVitalSign(build::AddErVisit(Db()), TestUser(), "999/99");
        tab.Get_VitalSigns();
        ASSERT_EQ(Rows(*tab.mshflexProcessed3), 3);
        EXPECT_EQ(CellOf(*tab.mshflexProcessed3, 0, 2), "110/70");
        EXPECT_EQ(CellOf(*tab.mshflexProcessed3, 1, 7), "DIZON, CARLA");
        EXPECT_EQ(CellOf(*tab.mshflexProcessed3, 2, 1), "");
        EXPECT_EQ(CellOf(*tab.mshflexProcessed3, 0, 13), allowed ? first : QString());
        EXPECT_EQ(tab.cmdEditVitalSigns->isHidden(), !allowed);
        EXPECT_EQ(tab.cmdDeleteVitalSign->isHidden(), !allowed);
        session::FormInstance<chart::frmFinal>::Unload();
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseVitalSigns"));
    }
}

// The open chart's list loaded again shows the records as they stand and the columns the settings give
// now, not those of its first load.
TEST_F(VitalSignsTest, ReloadingTheListFollowsTheRecordsAndTheSettings)
{
    SetVitalSignSettings(false, false);
    VitalSignsTab& tab = OpenVitals();
    const QString first = AddVitalSign(stay_, TestUser(), "110/70");
    AddVitalSign(stay_, OtherNurse(), "120/80");
    tab.Get_VitalSigns();
    ASSERT_EQ(Rows(*tab.mshflexProcessed3), 3);
    EXPECT_EQ(CellOf(*tab.mshflexProcessed3, 0, 13), QString());

    SetVitalSignSettings(true, false);
    Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseVitalSigns WHERE BP = ?"), {QStringLiteral("120/80")});
    tab.Get_VitalSigns();
    ASSERT_EQ(Rows(*tab.mshflexProcessed3), 2);
    EXPECT_EQ(CellOf(*tab.mshflexProcessed3, 0, 2), "110/70");
    EXPECT_EQ(CellOf(*tab.mshflexProcessed3, 0, 13), first);
    EXPECT_EQ(CellOf(*tab.mshflexProcessed3, 1, 2), "");

    SetVitalSignSettings(false, false);
    tab.Get_VitalSigns();
    EXPECT_EQ(CellOf(*tab.mshflexProcessed3, 0, 13), QString());
}

// Edit puts the record into the boxes; a save then changes it in place and logs the change, with the
// validated user as its author.
TEST_F(VitalSignsTest, EditSaveChangesTheRecordAndLogsIt)
{
    SetVitalSignSettings(true, false);
    VitalSignsTab& tab = OpenVitals();
    const QString number = AddVitalSign(stay_, TestUser());
    tab.Get_VitalSigns();
    Pick(*tab.mshflexProcessed3, 0);
    tab.cmdEditVitalSigns_Click();
    ASSERT_TRUE(tab.InEditMode());
    EXPECT_EQ(tab.txtBloodPressure[0]->text(), "120");
    EXPECT_EQ(tab.txtBloodPressure[1]->text(), "80");
    EXPECT_EQ(tab.ctrlVSDateAndTime1->Get_dtpVSDate(), FixedNow().date());
    EXPECT_TRUE(tab.cmdSaveVitalSign->isEnabled());
    tab.txtTemperature->setText(QStringLiteral("38.1"));
    ScriptValidation(true);
    tab.cmdSaveVitalSign_Click();

    EXPECT_FALSE(tab.InEditMode());
    db::Recordset rs = Records();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("BP"), "120/80");
    EXPECT_EQ(rs.Text("Temperature"), "38.1");
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseMonitorMarker")), 0);
    ASSERT_EQ(LogRemarks().size(), 1);
    EXPECT_TRUE(LogRemarks()[0].startsWith(QStringLiteral("UPDATE VITAL SIGNS: ") + number + QLatin1Char(';'))) << LogRemarks()[0].toStdString();
    EXPECT_TRUE(LogRemarks()[0].contains(QStringLiteral(";120/80;38.1;80;20;98;;"))) << LogRemarks()[0].toStdString();
}

// A stay whose header could not be read (the hospital's file lacks a column the header reads) has said so
// once. The tab says nothing more of it: a new reading is dated today, the one day sure to fall within the
// stay, and an edited reading keeps the day it was taken.
TEST_F(VitalSignsTest, AfterTheHeadersFailedReadEachReadingKeepsASureDayAndNoMoreIsSaid)
{
    SetVitalSignSettings(true, false);
    build::DropColumn(Db(), QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("BillingDate"));
    const QString lacks = db::LacksColumnText(QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("BillingDate"));
    Ui().Answer(ui::Button::Ok);
    chart::frmFinal& chart = OpenStay(false);
    // The chart says so as it opens.
    const qsizetype opening = Ui().Boxes().size();
    ASSERT_EQ(opening, 1);
    for (const ui::BoxRecord& box : Ui().Boxes())
        EXPECT_TRUE(box.text.startsWith(lacks)) << box.text.toStdString();

    const QDateTime taken = FixedNow().addDays(-2);
    InsertRow(QStringLiteral("STATION..tbNurseVitalSigns"),
              {{"IDNum", stay_}, {"TransDate", taken}, {"BP", "120/80"}, {"Temperature", "37.0"}, {"PulseRate", "80"},
               {"RespRate", "20"}, {"O2Sat", "98"}, {"NInitial", TestUser()}, {"Protocol", "Every Hour"}, {"ProcItemID", "2"}});
    VitalSignsTab& tab = Vitals(chart);
    const QDateEdit& day = *tab.ctrlVSDateAndTime1->dtpVSDate;
    EXPECT_EQ(std::make_pair(day.minimumDate(), day.maximumDate()), std::make_pair(FixedNow().date(), FixedNow().date()));

    Pick(*tab.mshflexProcessed3, 0);
    tab.cmdEditVitalSigns_Click();
    ASSERT_TRUE(tab.InEditMode());
    EXPECT_EQ(tab.ctrlVSDateAndTime1->Get_dtpVSDate(), taken.date());
    tab.txtTemperature->setText(QStringLiteral("38.1"));
    ScriptValidation(true);
    tab.cmdSaveVitalSign_Click();
    EXPECT_FALSE(tab.InEditMode());
    db::Recordset rs = Records();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("Temperature"), "38.1");
    EXPECT_EQ(rs.Date("TransDate").date(), taken.date());
    EXPECT_EQ(Ui().Boxes().size(), opening);
}

struct OwnerCase {
    bool byAuthor;
    bool authorIsTestUser;  // the record's author: the signed-in test user or the other nurse
    bool otherValidates;    // who signs in at the validation
    bool edit;              // Edit and save, or Delete
    bool written;
    bool asksValidation;    // the validation window runs
};

// Who may edit or delete a record under the author rule: Edit asks the signed-in user before anything;
// the save of an edit and a delete ask the validated one, who must be the author.
TEST_F(VitalSignsTest, OwnershipOfEditAndDelete)
{
    const OwnerCase cases[] = {
        // edit
        {false, false, false, true, true, true},
        {true, true, false, true, true, true},
        {true, false, false, true, false, false},
        {true, true, true, true, false, true},   // the signed-in author began it, another nurse validated
        {true, false, true, true, false, false},
        // delete
        {false, false, false, false, true, true},
        {true, true, false, false, true, true},
        {true, false, false, false, false, true},
        {true, true, true, false, false, true},
        {true, false, true, false, true, true},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "byAuthor " << c.byAuthor << " author " << c.authorIsTestUser << " other validates "
                                        << c.otherValidates << (c.edit ? " edit" : " delete"));
        SetVitalSignSettings(true, c.byAuthor);
        VitalSignsTab& tab = OpenVitals();
        AddVitalSign(stay_, c.authorIsTestUser ? TestUser() : OtherNurse());
        tab.Get_VitalSigns();
        Pick(*tab.mshflexProcessed3, 0);
        const qsizetype modals = Ui().ModalsRun().size();
        if (c.asksValidation && c.otherValidates)
            ValidateAsOther();
        else if (c.asksValidation)
            ScriptValidation(true);
        if (c.edit) {
            if (!c.asksValidation)
                Ui().Answer(ui::Button::Ok);
            tab.cmdEditVitalSigns_Click();
            if (tab.InEditMode()) {
                tab.txtTemperature->setText(QStringLiteral("39.9"));
                if (!c.written)
                    Ui().Answer(ui::Button::Ok);
                tab.cmdSaveVitalSign_Click();
            }
        } else {
            Ui().Answer(ui::Button::Yes);
            if (!c.written)
                Ui().Answer(ui::Button::Ok);
            tab.cmdDeleteVitalSign_Click();
        }
        EXPECT_EQ(Ui().ModalsRun().size() > modals, c.asksValidation);
        db::Recordset rs = Records();
        const bool changed = c.edit ? rs.Text("Temperature") == "39.9" : rs.IsEmpty();
        EXPECT_EQ(changed, c.written);
        EXPECT_EQ(LogRemarks().size(), c.written ? 1 : 0);
        if (!c.written) {
            EXPECT_EQ(Ui().Boxes().back().text, "Sorry, only Mr./Ms. " + QString(c.authorIsTestUser ? "DELA CRUZ, JUANA" : "DIZON, CARLA") +
                                                    " may delete this patient's vital signs.");
        }
        session::FormInstance<chart::frmFinal>::Unload();
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseVitalSigns"));
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbStationLogs"));
    }
}

// The refusal of an edit's save names the author of the record being edited, whichever row the list has
// current when the nurse saves.
TEST_F(VitalSignsTest, TheRefusedSaveOfAnEditNamesTheEditedRecordsAuthor)
{
    SetVitalSignSettings(true, true);
    VitalSignsTab& tab = OpenVitals();
    AddVitalSign(stay_, TestUser());
    AddVitalSign(stay_, OtherNurse(), QStringLiteral("130/90"));
    tab.Get_VitalSigns();
    const auto rowOf = [&tab](const QString& encoder) {
        const QAbstractItemModel& list = *tab.mshflexProcessed3->model();
        for (int row = 0; row < list.rowCount(); ++row)
            if (list.index(row, 7).data().toString() == encoder)
                return row;
        ADD_FAILURE() << "no record of " << encoder.toStdString();
        return 0;
    };
    Pick(*tab.mshflexProcessed3, rowOf(QStringLiteral("DELA CRUZ, JUANA")));
    tab.cmdEditVitalSigns_Click();
    ASSERT_TRUE(tab.InEditMode());
    tab.txtTemperature->setText(QStringLiteral("39.9"));
    Pick(*tab.mshflexProcessed3, rowOf(QStringLiteral("DIZON, CARLA")));  // the other nurse's record, now current
    ValidateAsOther();
    Ui().Answer(ui::Button::Ok);
    tab.cmdSaveVitalSign_Click();
    EXPECT_EQ(BoxTexts().last(), "Sorry, only Mr./Ms. DELA CRUZ, JUANA may delete this patient's vital signs.");
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE Temperature = '39.9'")).Int(0), 0);
}

// A delete addresses the record by its number and the stay: another stay's record is left alone, and a
// delete that removed nothing writes no log row.
TEST_F(VitalSignsTest, DeleteAddressesTheStayAndLogsOnlyWhatItDeleted)
{
    const QString mine = build::AddErVisit(Db());
    const QString other = build::AddErVisit(Db());
    const QString number = AddVitalSign(other, TestUser());
    EXPECT_EQ(nursing::vitals::DeleteVitalSign(Db(), number, mine, TestUser(), "ER", false), nursing::WriteOutcome::ChangedElsewhere);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseVitalSigns")), 1);
    EXPECT_TRUE(LogRemarks().isEmpty());
    EXPECT_EQ(nursing::vitals::DeleteVitalSign(Db(), number, other, TestUser(), "ER", false), nursing::WriteOutcome::Done);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseVitalSigns")), 0);
    EXPECT_EQ(LogRemarks(), QStringList{"DELETE VITAL SIGNS: " + number});
}

// A fault in the second statement of each save and of the delete leaves nothing written.
TEST_F(VitalSignsTest, AFaultInTheSecondStatementLeavesNothingWritten)
{
    const QString stay = build::AddErVisit(Db());
    nursing::vitals::VitalSignReading reading{stay, "12/14/2026 09:00:00 AM", "120/80", "37", "80", "20", "98", TestUser(), "Every Hour", "2"};
    {
        FaultAt faulty(Db(), QStringLiteral("sp_Update_MarkerForMonitor"));
        EXPECT_THROW(nursing::vitals::SaveNewVitalSign(faulty, reading), db::DbError);
    }
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseVitalSigns")), 0);
    EXPECT_EQ(Db().TransactionLevel(), 0);

    const QString number = AddVitalSign(stay, TestUser());
    const nursing::vitals::ListedVitalSign listed{number, Records().Text("TransDate"), "120/80", "37.0", "20", "80", "98", "Every Hour"};
    reading.temperature = "39";
    {
        FaultAt faulty(Db(), QStringLiteral("tbStationLogs"));
        EXPECT_THROW(nursing::vitals::SaveEditedVitalSign(faulty, reading, listed, false, "ER"), db::DbError);
        EXPECT_THROW(nursing::vitals::DeleteVitalSign(faulty, number, stay, TestUser(), "ER", false), db::DbError);
    }
    db::Recordset rs = Records();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("Temperature"), "37.0");
    EXPECT_TRUE(LogRemarks().isEmpty());

    // Another workstation changed the record meanwhile: the edit is refused and writes nothing.
    Db().Execute(QStringLiteral("UPDATE STATION..tbNurseVitalSigns SET BP = '100/60'"));
    EXPECT_EQ(nursing::vitals::SaveEditedVitalSign(Db(), reading, listed, false, "ER"), nursing::WriteOutcome::ChangedElsewhere);
    EXPECT_EQ(Records().Text("Temperature"), "37.0");
}

// Print sends the chart header's eight values, and the report lists the stay's readings.
TEST_F(VitalSignsTest, PrintOpensTheReportWithTheHeaderValues)
{
    VitalSignsTab& tab = OpenVitals();
    AddVitalSign(stay_, TestUser(), "133/77");
    tab.cmdPrintVitalSigns_Click();
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& opening = Reports().Openings()[0];
    EXPECT_TRUE(opening.name.endsWith("Vital Signs.rpt"));
    ASSERT_EQ(opening.values.size(), 8);
    EXPECT_EQ(opening.values[0], stay_);
    EXPECT_EQ(opening.values[3], stay_);
    EXPECT_EQ(opening.caption, "Vital Signs");
    EXPECT_EQ(opening.zoom, 125);
    QTemporaryDir dir;
    opening.report->WritePdf(dir.filePath("vs.pdf"));
    EXPECT_TRUE(PdfText(dir.filePath("vs.pdf")).contains("133/77"));
}

}  // namespace
