// The operation patient index: the look-up, the list of posted or recorded operations, opening one in the
// chart, a new one for the Patient List's visit, the CF4 check, the menu command and the window's keys.
#include <QTableWidget>

#include "components/classes/PhilHealthCF4.h"
#include "operating_room/OperatingRoomCommands.h"
#include "operating_room/index/frmPatientIndexOR.h"
#include "platform/ui/GridHelpers.h"
#include "tests/operating_room/OperatingRoomFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using operating_room::frmChart;
using operating_room::frmPatientIndexOR;
using operating_room::OperatingRoom;

// The fixture's patient has two OR procedures posted to the visit, the older one recorded, besides an ER
// service and an OR procedure revoked in full; another person, born on the last day of a year, has none.
class PatientIndexTest : public OperatingRoomTest {
protected:
    void SetUp() override
    {
        OperatingRoomTest::SetUp();
        InsertRow(QStringLiteral("BUILD_FILE..tbCoOtherRevenue"),
                  {{"OtherRevenueID", "O001"}, {"OtherSectionID", "OR"}, {"OtherRevenue", "INCISION AND DRAINAGE"}});
        const auto post = [&](const char* ref, const char* department, const char* item, int quantity, int minutesAgo) {
            InsertRow(QStringLiteral("BILLING..tbBillOPDailyOut"),
                      {{"IDNum", idNum}, {"RefNum", ref}, {"RevenueID", department}, {"ItemID", item}, {"Quantity", quantity},
                       {"Amount", 100 * quantity}, {"TransDate", FixedNow().addSecs(-60 * minutesAgo)}, {"UserID", TestUser()}});
        };
        post("C-1", "OR", "O003", 1, 120);
        post("C-2", "OR", "O001", 1, 60);
        post("C-3", "ER", "E003", 1, 50);
        post("C-4", "OR", "O001", 1, 40);
        post("C-4", "OR", "O001", -1, 30);
        recorded = AddOperation({{"REFNUM", "C-1"}, {"ProcedureID", "O003"}, {"SurgeonID1", surgeon}, {"Remarks", "RECORDED"}});
        other = build::AddPatient(Db(), {.LastName = QStringLiteral("SANTOS"), .FirstName = QStringLiteral("PEDRO"),
                                          .MiddleName = QString(), .Sex = QStringLiteral("X"), .BirthDate = QDate(1990, 12, 31)});
        otherVisit = build::AddErVisit(Db(), {.visit = {.HospNum = other}});
        GrantRights(TestUser(), QStringLiteral("|25"));
    }

    void TearDown() override
    {
        session::FormInstance<frmPatientIndexOR>::Unload();
        OperatingRoomTest::TearDown();
    }

    // The window loaded, as the menu loads it, with a person looked up from the box (and the visit given).
    frmPatientIndexOR& LookedUp(const QString& text, const QString& visit = QString(), bool* cancelled = nullptr)
    {
        session::FormInstance<frmPatientIndexOR>::Unload();
        frmPatientIndexOR& index = frmPatientIndexOR::Instance();
        index.Form_Load();
        index.txtID->setText(visit);
        index.txtHospNum->setText(text);
        bool cancel = false;
        index.txtHospNum_Validate(cancel);
        if (cancelled)
            *cancelled = cancel;
        index.Form_Activate();
        return index;
    }

    void SetRights(const QString& rights)
    {
        Db().Execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = ?"), {rights, TestUser()});
    }

    static QStringList Row(const frmPatientIndexOR& index, int row)
    {
        QStringList cells;
        for (int column = 0; column < 8; ++column)
            cells << modGlobals::CellText(*index.grdAdmissionList, row, column);
        return cells;
    }

    static void DoubleClick(frmPatientIndexOR& index, int row)
    {
        index.grdAdmissionList->setCurrentCell(row, 0);
        index.grdAdmissionList_DblClick();
    }

    QString recorded;
    QString other;
    QString otherVisit;
};

struct LookUpCase {
    const char* typed;  // "%1" the fixture person's number, "%2" the other person's
    bool found;
    const char* person;  // "fixture" or "other"
};

// A hospital number or a name with one or two commas finds the person; nobody found keeps the person's
// boxes, lists no operations and holds the focus in the box.
TEST_F(PatientIndexTest, TheLookUpFindsByNumberOrNameParts)
{
    const LookUpCase cases[] = {
        {"%1", true, "fixture"},          {"SANTOS, JUAN", true, "fixture"}, {"SANTOS,JUAN ,  REYES", true, "fixture"},
        {"SANTOS, PEDRO", true, "other"}, {"NOBODY, AT ALL", false, ""},     {"", false, ""},
    };
    for (const LookUpCase& c : cases) {
        SCOPED_TRACE(c.typed);
        bool cancelled = false;
        frmPatientIndexOR& index = LookedUp(QString::fromLatin1(c.typed).replace(QStringLiteral("%1"), hospNum), QString(), &cancelled);
        EXPECT_EQ(cancelled, !c.found);
        if (!c.found) {
            EXPECT_EQ(index.txtPatientName->text(), QString());
            continue;
        }
        const bool fixture = QLatin1String(c.person) == QLatin1String("fixture");
        EXPECT_EQ(index.txtHospNum->text(), fixture ? hospNum : other);
        EXPECT_EQ(index.txtPatientName->text(), fixture ? QStringLiteral("SANTOS, JUAN, REYES") : QStringLiteral("SANTOS, PEDRO"));
        // Ages by the birthday reached or not: the other person turns 36 only on the 31st.
        EXPECT_EQ(index.txtBirthDate->text(), fixture ? QStringLiteral("05/17/1980") : QStringLiteral("12/31/1990"));
        EXPECT_EQ(index.txtAge->text(), fixture ? QStringLiteral("46") : QStringLiteral("35"));
        EXPECT_EQ(index.txtSex->text(), fixture ? QStringLiteral("M") : QStringLiteral("F"));
        EXPECT_EQ(index.grdAdmissionList->isEnabled(), fixture);
    }
}

// Posted procedures newest first, revoked ones left out, each with the number of its record or 0; with
// operations recorded without charges, the recorded ones and no charge column.
TEST_F(PatientIndexTest, TheListHoldsPostedOrRecordedOperations)
{
    frmPatientIndexOR& index = LookedUp(hospNum);
    ASSERT_EQ(index.grdAdmissionList->rowCount(), 2);
    EXPECT_EQ(Row(index, 0).mid(2), (QStringList{"C-2", "O001", "INCISION AND DRAINAGE", "NO RECORD YET", "0", "OR"}));
    EXPECT_EQ(Row(index, 1).mid(2), (QStringList{"C-1", "O003", "APPENDECTOMY", "GARCIA, MARIA", recorded, "OR"}));
    EXPECT_EQ(Row(index, 1)[0], idNum);
    EXPECT_FALSE(index.grdAdmissionList->isColumnHidden(2));
    EXPECT_TRUE(index.grdAdmissionList->isColumnHidden(6));
    EXPECT_TRUE(index.grdAdmissionList->isColumnHidden(7));

    SetSwitch(QStringLiteral("ClinicalOperationWithNoPostCharge"), QStringLiteral("1"));
    frmPatientIndexOR& clinical = LookedUp(hospNum);
    ASSERT_EQ(clinical.grdAdmissionList->rowCount(), 1);
    EXPECT_EQ(Row(clinical, 0)[3], QStringLiteral("O003"));
    EXPECT_EQ(Row(clinical, 0)[6], recorded);
    EXPECT_TRUE(clinical.grdAdmissionList->isColumnHidden(2));

    frmPatientIndexOR& none = LookedUp(other);
    EXPECT_EQ(none.grdAdmissionList->rowCount(), 0);
    EXPECT_FALSE(none.grdAdmissionList->isEnabled());
}

struct AdmissionCase {
    const char* name;
    bool noPostCharge;
    const char* visit;  // "own", "other", "closed"
    bool typedOther;    // Enter on the other person's number after opening
    bool offered;
};

// "New Procedure" is offered only for an open visit of the person the box shows, after every look-up.
TEST_F(PatientIndexTest, NewProcedureOnlyForAnOpenVisitOfThePersonShown)
{
    const QString closed = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .DcrDate = FixedNow().addSecs(-600)}});
    const AdmissionCase cases[] = {
        {"own open visit", true, "own", false, true},
        {"switch off", false, "own", false, false},
        {"another person's visit", true, "other", false, false},
        {"a closed visit", true, "closed", false, false},
        {"another person typed", true, "own", true, false},
    };
    for (const AdmissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetSwitch(QStringLiteral("ClinicalOperationWithNoPostCharge"), c.noPostCharge ? QStringLiteral("1") : QStringLiteral("0"));
        const QString visit = QLatin1String(c.visit) == QLatin1String("own") ? idNum : QLatin1String(c.visit) == QLatin1String("other") ? otherVisit : closed;
        frmPatientIndexOR& index = LookedUp(hospNum, visit);
        if (c.typedOther) {
            index.txtHospNum->setText(other);
            int enter = 13;
            index.txtHospNum_KeyPress(enter);
            index.Form_Activate();
        }
        EXPECT_EQ(!index.cmdNew->isHidden(), c.offered);
        EXPECT_EQ(index.txtID->text().isEmpty(), !c.offered && c.noPostCharge);
    }
}

// A double click opens the chart on the row's record, with the row's procedure; after it closes the list
// is read again and shows what the chart saved.
TEST_F(PatientIndexTest, OpeningARowShowsItsRecordAndTheListIsReadAgain)
{
    frmPatientIndexOR& index = LookedUp(hospNum);
    QStringList seen;
    Ui().OnModal(QStringLiteral("frmChart"), [&](QDialog&) {
        const frmChart& chart = frmChart::Instance();
        const auto& patient = session::App().patient.CurrentPatient(PickKeyForTests());
        seen << OperatingRoom().CurrentOperatingNum << chart.ProcedureID << chart.ProcedureName << chart.RefNum << patient.IdNum
             << patient.HospNum << chart.txtRemarks->text();
        AddOperation({{"REFNUM", "C-2"}, {"ProcedureID", "O001"}});
    });
    DoubleClick(index, 1);
    EXPECT_EQ(seen, (QStringList{recorded, "O003", "APPENDECTOMY", "C-1", idNum, hospNum, "RECORDED"}));
    EXPECT_NE(Row(index, 0)[6], QStringLiteral("0"));
    EXPECT_EQ(Row(index, 0)[5], QString());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

// "New Procedure" opens an empty chart for the Patient List's visit; the list then shows the new record.
TEST_F(PatientIndexTest, NewProcedureOpensANewRecordOfTheVisit)
{
    SetSwitch(QStringLiteral("ClinicalOperationWithNoPostCharge"), QStringLiteral("1"));
    frmPatientIndexOR& index = LookedUp(hospNum, idNum);
    ASSERT_FALSE(index.cmdNew->isHidden());
    QStringList seen;
    Ui().OnModal(QStringLiteral("frmChart"), [&](QDialog&) {
        const frmChart& chart = frmChart::Instance();
        const auto& patient = session::App().patient.CurrentPatient(PickKeyForTests());
        seen << OperatingRoom().CurrentOperatingNum << chart.ProcedureID << chart.RefNum << patient.IdNum << patient.HospNum;
        AddOperation({{"ProcedureID", "O001"}});
    });
    index.cmdNew->click();
    EXPECT_EQ(seen, (QStringList{"0", "", "", idNum, hospNum}));
    ASSERT_EQ(index.grdAdmissionList->rowCount(), 2);
    EXPECT_EQ(Row(index, 0)[3], QStringLiteral("O001"));
}

class RefusingCF4 : public Quorix_User::PhilHealthCF4 {
public:
    bool ValidateRequirements() override
    {
        askedFor << IdNum;
        return false;
    }
    QStringList askedFor;
};

// Requirements unmet: the CF4 entry opens under its title instead of the chart. Without the session's CF4
// entry the check runs on one made for it, and the chart opens.
TEST_F(PatientIndexTest, TheCF4CheckOpensTheEntryInsteadOfTheChart)
{
    SetSwitch(QStringLiteral("ORValidateCF4ORTech"), QStringLiteral("1"));
    // The title names the person whose operation it is, whoever the Patient List has picked.
    session::App().patient.CurrentPatient(PickKeyForTests()).PatientName = QStringLiteral("SANTOS, PEDRO");
    RefusingCF4 refusing;
    session::App().components.CF4Entry = &refusing;
    frmPatientIndexOR& index = LookedUp(hospNum);
    QString title;
    Ui().OnModal(QStringLiteral("frmCF4Entry"), [&](QDialog& window) { title = window.windowTitle(); });
    DoubleClick(index, 1);
    EXPECT_EQ(refusing.askedFor, QStringList{idNum});
    EXPECT_EQ(title, QStringLiteral("PhilHealth CF4 Entries  - SANTOS, JUAN REYES ( %1 )").arg(idNum));
    EXPECT_EQ(refusing.StationID, session::App().session.StationCode);
    EXPECT_EQ(Ui().ModalsRun(), QStringList{"frmCF4Entry"});

    session::App().components.CF4Entry = nullptr;
    Ui().OnModal(QStringLiteral("frmChart"), [](QDialog&) {});
    DoubleClick(index, 1);
    EXPECT_EQ(Ui().ModalsRun().last(), QStringLiteral("frmChart"));
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

// The menu command wants right "25"; closing the index puts the Patient List's pick back.
TEST_F(PatientIndexTest, TheMenuCommandChecksTheRightAndClosingKeepsThePick)
{
    SetRights(QStringLiteral("|1"));
    Ui().Answer(ui::Button::Ok);
    operating_room::mnuClinOperation_Click();
    EXPECT_EQ(BoxTexts(), QStringList{"Sorry, you don't have access right on Clinical Operation."});
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());

    SetRights(QStringLiteral("|25"));
    auto& patient = session::App().patient.CurrentPatient(PickKeyForTests());
    patient.IdNum = otherVisit;
    patient.HospNum = other;
    QString shown;
    Ui().OnModal(QStringLiteral("frmPatientIndexOR"), [&](QDialog&) {
        frmPatientIndexOR& index = frmPatientIndexOR::Instance();
        shown = index.txtHospNum->text();
        index.txtHospNum->setText(hospNum);
        bool cancel = false;
        index.txtHospNum_Validate(cancel);
        Ui().OnModal(QStringLiteral("frmChart"), [](QDialog&) {});
        DoubleClick(index, 0);
    });
    operating_room::mnuClinOperation_Click();
    EXPECT_EQ(shown, QStringLiteral("Hospital #"));
    EXPECT_EQ(Ui().ModalsRun(), (QStringList{"frmPatientIndexOR", "frmChart"}));
    EXPECT_EQ(patient.IdNum, otherVisit);
    EXPECT_EQ(patient.HospNum, other);
}

// The index looks its person up in a patient search of its own and the chart it opens loads the row's stay
// into one of its own: the person another window loaded into the program's one search stays loaded there,
// and the chart shows the row's patient.
TEST_F(PatientIndexTest, TheIndexAndItsChartLoadTheirPatientIntoRecordsOfTheirOwn)
{
    PersonFinder::clsPatientSearch& shared = *session::App().components.PatientSearch(PickKeyForTests());
    ASSERT_TRUE(shared.PatientMaster.LoadPatient(other));
    frmPatientIndexOR& index = LookedUp(hospNum);
    EXPECT_EQ(index.txtPatientName->text(), QStringLiteral("SANTOS, JUAN, REYES"));
    EXPECT_EQ(shared.PatientMaster.HospitalNumber.trimmed(), other);
    QStringList header;
    Ui().OnModal(QStringLiteral("frmChart"), [&](QDialog&) {
        const frmChart& chart = frmChart::Instance();
        header << chart.txtPatient->text() << chart.txtId->text() << chart.txtPno->text();
    });
    DoubleClick(index, 1);
    EXPECT_EQ(header, (QStringList{"SANTOS, JUAN REYES", idNum, hospNum}));
    EXPECT_EQ(shared.PatientMaster.HospitalNumber.trimmed(), other);
}

// A list the server cannot read is told once, and nobody's operations stay on show.
TEST_F(PatientIndexTest, AFailingListReadIsToldOnce)
{
    frmPatientIndexOR& index = LookedUp(hospNum);
    FailingStatements failing(Db(), QStringLiteral("sp_Get_Patient_PostedProcedure"));
    Ui().Answer(ui::Button::Ok);
    bool cancel = false;
    index.txtHospNum_Validate(cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].contains(FailingStatements::Text()));
    EXPECT_EQ(index.grdAdmissionList->rowCount(), 0);
    EXPECT_FALSE(index.grdAdmissionList->isEnabled());
}

// A name's apostrophe reaches the box as registration stores it, a backquote; Esc closes the window, except
// from a button.
TEST_F(PatientIndexTest, TheWindowsKeys)
{
    frmPatientIndexOR& index = LookedUp(hospNum);
    int closed = 0;
    QObject::connect(&index, &QDialog::rejected, [&] { ++closed; });
    index.txtHospNum->clear();
    Type(*index.txtHospNum, QStringLiteral("o'neil"));
    EXPECT_EQ(index.txtHospNum->text(), QStringLiteral("O`NEIL"));
    Press(*index.cmdRefresh, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(closed, 0);
    Press(*index.txtHospNum, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(closed, 1);
}

}  // namespace
