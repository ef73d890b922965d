// The one pick list of the system and the code look-ups that fall back to it.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "session/picklist/CodeLookups.h"
#include "session/picklist/clsSearcher.h"
#include "session/picklist/frmSearcher.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"
#include "tests/support/PickKeyForTests.h"

namespace {

const QString kHospitals = QStringLiteral(
    "SELECT HospitalName, HospitalID FROM BUILD_FILE..tbcoHospital WHERE HospitalName LIKE '##' + '%' ORDER BY HospitalName");

class PickListTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        const std::pair<const char*, const char*> hospitals[] = {
            {"H1", "SAN LAZARO GENERAL HOSPITAL"}, {"H2", "ST. AGNES HOSPITAL"}, {"H3", "ST. JUDE'S HOSPITAL"},
            {"H4", "MARIKINA VALLEY MEDICAL CENTER"}};
        for (const auto& [id, name] : hospitals)
            InsertRow(QStringLiteral("BUILD_FILE..tbcoHospital"), {{QStringLiteral("HospitalID"), id}, {QStringLiteral("HospitalName"), name}});
        for (const auto& [code, name] : {std::pair{"V1", "MV PACIFIC STAR"}, std::pair{"V2", "MV MANILA BAY TRADER"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoVessel"), {{QStringLiteral("VesselCode"), code}, {QStringLiteral("VesselName"), name}});
        const std::tuple<const char*, const char*, int> memberships[] = {
            {"EM", "EMPLOYED", 1}, {"IP", "INDIVIDUALLY PAYING", 1}, {"SP", "SPONSORED", 1}, {"OL", "OLD EMPLOYED", 0}};
        for (const auto& [code, name, status] : memberships)
            InsertRow(QStringLiteral("MEDICARE..tbAdmPHICTable"),
                      {{QStringLiteral("PHICCode"), code}, {QStringLiteral("PHICDescription"), name}, {QStringLiteral("Status"), status}});
        for (const auto& [code, name] : {std::pair{"01", "REGULAR"}, std::pair{"02", "SENIOR CITIZEN"}, std::pair{"05", "SEAFARER"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbcoPatientClass"),
                      {{QStringLiteral("ClassCode"), code}, {QStringLiteral("Classification"), name}, {QStringLiteral("STATUS"), 1}});
        for (const auto& [code, name] : {std::pair{"W", "WALK-IN / CASH"}, std::pair{"P", "PRIVATE"}, std::pair{"C", "COMPANY / HMO"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoAdmissionType"),
                      {{QStringLiteral("AdmissionTypeID"), code}, {QStringLiteral("AdmissionType"), name}, {QStringLiteral("Status"), "1"}});
        clsSearcher::Instance().Code.clear();
        clsSearcher::Instance().Description.clear();
    }

    static QStringList Descriptions(const frmSearcher& list)
    {
        QStringList texts;
        for (int row = 0; row < list.grdDispWindow->rowCount(); ++row)
            texts << modGlobals::CellText(*list.grdDispWindow, row, 1);
        return texts;
    }
    // The next pick list: the user's handler runs on it.
    void OnPickList(std::function<void(frmSearcher&)> user)
    {
        Ui().OnModal(QStringLiteral("frmSearcher"), [user](QDialog& dialog) { user(static_cast<frmSearcher&>(dialog)); });
    }
};

TEST(PickListQuery, EveryMarkBecomesABoundValue)
{
    const struct {
        const char* query;
        const char* sql;
        int values;
    } cases[] = {
        {"SELECT a, b FROM T WHERE a LIKE '##' + '%'", "SELECT a, b FROM T WHERE a LIKE ? + '%'", 1},
        {"SELECT a, b FROM T WHERE a LIKE '%' + ## + '%' OR b = ##", "SELECT a, b FROM T WHERE a LIKE '%' + ? + '%' OR b = ?", 2},
        {"Patient_Data..sp_Adm_PatientClass '##'", "Patient_Data..sp_Adm_PatientClass ?", 1},
        {"SELECT a, b FROM T", "SELECT a, b FROM T", 0},
    };
    for (const auto& c : cases) {
        const PickListStatement statement = BindPickListQuery(QString::fromLatin1(c.query), QStringLiteral("O'BRIEN"));
        EXPECT_EQ(statement.sql, QString::fromLatin1(c.sql));
        EXPECT_EQ(statement.params, QVariantList(c.values, QStringLiteral("O'BRIEN"))) << c.query;
    }
}

TEST_F(PickListTest, ListsTheRowsOfTheCriteriaAndHandsBackThePickedRow)
{
    // The Patient List's pick is another patient: the title row shows the opener's.
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = QStringLiteral("999999");
    OnPickList([](frmSearcher& list) {
        EXPECT_EQ(list.windowTitle(), "Hospitals");
        EXPECT_EQ(list.lblSTitle->text(), "Hospitals");
        EXPECT_EQ(list.lblTitle->text(), "Hospitals");
        EXPECT_EQ(list.lblHospital->text(), "100234");
        EXPECT_EQ(Descriptions(list), QStringList({"ST. AGNES HOSPITAL", "ST. JUDE'S HOSPITAL"}));
        EXPECT_TRUE(list.cmdSelect->isEnabled());
        EXPECT_EQ(list.txtSearchStr->text(), "ST. AGNES HOSPITAL") << "the search box follows the current row";
        list.grdDispWindow->setCurrentCell(1, 1);
        EXPECT_EQ(list.txtSearchStr->text(), "ST. JUDE'S HOSPITAL");
        Press(*list.grdDispWindow, Qt::Key_Return, QStringLiteral("\r"));
    });
    const PickListResult pick = frmSearcher::Pick(QStringLiteral("Hospitals"), QStringLiteral("ST."), kHospitals, QStringLiteral("100234"));
    EXPECT_TRUE(pick.Valid);
    EXPECT_EQ(pick.Code, "H3");
    EXPECT_EQ(pick.Description, "ST. JUDE'S HOSPITAL");
    EXPECT_FALSE(session::FormInstance<frmSearcher>::Loaded()) << "unloaded when it closes";
}

// A data module's look-up statement binds the text to its own '?': the list runs it as it stands, so a
// '?' or "##" inside a literal is compared as text, on the first run and on every search typed in the list.
TEST_F(PickListTest, AStatementThatBindsItsOwnValueKeepsItsLiteralsAsTheyAre)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbcoHospital"), {{QStringLiteral("HospitalID"), "?"}, {QStringLiteral("HospitalName"), "ST. UNKNOWN"}});
    InsertRow(QStringLiteral("BUILD_FILE..tbcoHospital"), {{QStringLiteral("HospitalID"), "##"}, {QStringLiteral("HospitalName"), "ST. MARKED"}});
    const QString statement = QStringLiteral("SELECT HospitalName, HospitalID FROM BUILD_FILE..tbcoHospital "
                                             "WHERE HospitalName LIKE ? + '%' AND HospitalID <> '?' AND HospitalID <> '##' "
                                             "ORDER BY HospitalName");
    OnPickList([](frmSearcher& list) {
        EXPECT_EQ(Descriptions(list), QStringList({"ST. AGNES HOSPITAL", "ST. JUDE'S HOSPITAL"}));
        list.txtSearchStr->setText(QStringLiteral("ST. J"));
        Press(*list.txtSearchStr, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(Descriptions(list), QStringList({"ST. JUDE'S HOSPITAL"}));
        list.grdDispWindow->setCurrentCell(0, 1);
        list.cmdSelect_Click();
    });
    const PickListResult pick = frmSearcher::PickBound(QStringLiteral("Hospitals"), QStringLiteral("ST."), statement);
    EXPECT_EQ(pick.Code, "H3");
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(PickListTest, EscapeCancelAndTheCloseBoxPickNothing)
{
    const std::function<void(frmSearcher&)> endings[] = {
        [](frmSearcher& list) { Press(list, Qt::Key_Escape, QStringLiteral("\x1b")); },
        [](frmSearcher& list) { list.cmdCancel->click(); },
        [](frmSearcher& list) { list.close(); },
    };
    for (const auto& ending : endings) {
        OnPickList([&ending](frmSearcher& list) {
            list.grdDispWindow->setCurrentCell(0, 1);
            ending(list);
        });
        const PickListResult pick = frmSearcher::Pick(QStringLiteral("Hospitals"), QString(), kHospitals);
        EXPECT_FALSE(pick.Valid);
        EXPECT_TRUE(pick.Code.isEmpty());
    }
}

// The search text is a value of the statement: an apostrophe is searched for, and nothing typed changes
// what the statement does.
TEST_F(PickListTest, TypedTextIsSearchedForAsItIsAndANewTextReEnablesSelect)
{
    OnPickList([](frmSearcher& list) {
        EXPECT_TRUE(Descriptions(list).isEmpty());
        EXPECT_FALSE(list.cmdSelect->isEnabled());
        list.txtSearchStr->setText(QStringLiteral("ST. JUDE'"));
        Press(*list.txtSearchStr, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(Descriptions(list), QStringList({"ST. JUDE'S HOSPITAL"}));
        EXPECT_TRUE(list.cmdSelect->isEnabled());
        list.txtSearchStr->setText(QStringLiteral("X' OR 1=1 --"));
        Press(*list.txtSearchStr, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_TRUE(Descriptions(list).isEmpty());
        EXPECT_FALSE(list.cmdSelect->isEnabled());
        list.txtSearchStr->clear();
        Press(*list.txtSearchStr, Qt::Key_S, QStringLiteral("s"));  // typed letters are capitals
        EXPECT_EQ(list.txtSearchStr->text(), "S");
        Press(*list.txtSearchStr, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(Descriptions(list), QStringList({"SAN LAZARO GENERAL HOSPITAL", "ST. AGNES HOSPITAL", "ST. JUDE'S HOSPITAL"}));
        list.reject();
    });
    frmSearcher::Pick(QStringLiteral("Hospitals"), QStringLiteral("NOWHERE"), kHospitals);
    EXPECT_TRUE(Ui().Boxes().isEmpty()) << "no statement failed";
}

TEST_F(PickListTest, AQueryThatFailsShowsTheErrorAndLeavesTheListUsable)
{
    OnPickList([](frmSearcher& list) {
        EXPECT_FALSE(list.cmdSelect->isEnabled());
        list.Query = kHospitals;
        list.txtSearchStr->setText(QStringLiteral("SAN"));
        Press(*list.txtSearchStr, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(Descriptions(list), QStringList({"SAN LAZARO GENERAL HOSPITAL"}));
        list.reject();
    });
    Ui().Answer(ui::Button::Ok);
    frmSearcher::Pick(QStringLiteral("Hospitals"), QString(), QStringLiteral("SELECT Nothing FROM BUILD_FILE..tbNoSuchTable"));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.endsWith(QStringLiteral("Please notify your IT department.")));
}

// Each look-up: a key that decides at once, a key that matches nothing, and a key that opens the list.
TEST_F(PickListTest, EachLookUpMatchesDirectlyRefusesOrOpensTheList)
{
    enum Outcome { Set, Refused, List };
    const struct {
        bool (clsSearcher::*search)(const QString&);
        const char* key;
        Outcome outcome;
        const char* codeOrMessage;  // the code set, the message shown, or the list's caption
        QStringList listed;         // what the list shows
    } cases[] = {
        {&clsSearcher::SearchVessel, "MV PAC", Set, "V1", {}},
        {&clsSearcher::SearchVessel, "SS", Refused, "Invalid code.", {}},
        {&clsSearcher::SearchVessel, "", List, "Vessels", {"MV MANILA BAY TRADER", "MV PACIFIC STAR"}},
        {&clsSearcher::SearchHospital, "SAN", Set, "H1", {}},
        {&clsSearcher::SearchHospital, "NORTHVIEW", Refused, "No record found.", {}},
        {&clsSearcher::SearchHospital, "ST. JUDE'", Set, "H3", {}},
        {&clsSearcher::SearchHospital, "ST.", List, "Hospitals", {"ST. AGNES HOSPITAL", "ST. JUDE'S HOSPITAL"}},
        {&clsSearcher::SearchHospital, "", List, "Hospitals", {"MARIKINA VALLEY MEDICAL CENTER", "SAN LAZARO GENERAL HOSPITAL",
                                                               "ST. AGNES HOSPITAL", "ST. JUDE'S HOSPITAL"}},
        {&clsSearcher::SearchMembership, "IP", Set, "IP", {}},
        {&clsSearcher::SearchMembership, "EMPLOYED", List, "PHIC Membership", {"EMPLOYED"}},
        {&clsSearcher::SearchMembership, "OL", List, "PHIC Membership", {}},
        {&clsSearcher::SearchMembership, "", List, "PHIC Membership", {"EMPLOYED", "INDIVIDUALLY PAYING", "SPONSORED"}},
        {&clsSearcher::SearchPatientClass, "02", Set, "02", {}},
        {&clsSearcher::SearchPatientClass, "99", Refused, "Invalid code.", {}},
        {&clsSearcher::SearchPatientClass, "SE", List, "Patient Class", {"SEAFARER", "SENIOR CITIZEN"}},
        {&clsSearcher::SearchAdmissionType, "PRIV", Set, "P", {}},
        {&clsSearcher::SearchAdmissionType, "X", Refused, "Invalid code.", {}},
        {&clsSearcher::SearchAdmissionType, "", List, "Admission Types", {"COMPANY / HMO", "PRIVATE", "WALK-IN / CASH"}},
    };
    clsSearcher& searcher = clsSearcher::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        searcher.Code = QStringLiteral("BEFORE");
        const int boxes = int(Ui().Boxes().size());
        if (c.outcome == Refused)
            Ui().Answer(ui::Button::Ok);
        if (c.outcome == List) {
            OnPickList([&c](frmSearcher& list) {
                EXPECT_EQ(list.windowTitle(), QString::fromLatin1(c.codeOrMessage));
                EXPECT_EQ(Descriptions(list), c.listed);
                list.cmdCancel->click();
            });
        }
        const bool found = (searcher.*c.search)(QString::fromLatin1(c.key));
        EXPECT_EQ(found, c.outcome == Set);
        EXPECT_EQ(searcher.Code, c.outcome == Set ? QString::fromLatin1(c.codeOrMessage) : QStringLiteral("BEFORE"));
        if (c.outcome == Refused) {
            ASSERT_EQ(Ui().Boxes().size(), boxes + 1);
            EXPECT_EQ(Ui().Boxes().last().text, QString::fromLatin1(c.codeOrMessage));
            EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Critical);
            EXPECT_EQ(Ui().Boxes().last().title, "Notification");
        } else {
            EXPECT_EQ(Ui().Boxes().size(), boxes);
        }
    }
    EXPECT_EQ(session::AllCodeLookups().size(), 5u);
}

TEST_F(PickListTest, APickFromTheListSetsCodeAndDescriptionAndACancelKeepsThem)
{
    clsSearcher& searcher = clsSearcher::Instance();
    OnPickList([](frmSearcher& list) {
        list.grdDispWindow->setCurrentCell(1, 1);
        list.cmdSelect->click();
    });
    ASSERT_TRUE(searcher.SearchPatientClass(QStringLiteral("SE")));
    EXPECT_EQ(searcher.Code, "02");
    EXPECT_EQ(searcher.Description, "SENIOR CITIZEN");

    OnPickList([](frmSearcher& list) { list.close(); });
    EXPECT_FALSE(searcher.SearchHospital(QStringLiteral("ST.")));
    EXPECT_EQ(searcher.Code, "02");
    EXPECT_EQ(searcher.Description, "SENIOR CITIZEN");
}

}  // namespace
