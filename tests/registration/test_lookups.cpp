// The code look-ups of the registration window: each one's direct match and its pick list, what nothing
// found says, and the rules that follow a look-up (spouse, duplicate service, expired licence).
#include <QKeyEvent>
#include <QPushButton>

#include "tests/registration/RegistrationFixture.h"
#include "registration/window/RegistrationCommands.h"
#include "session/picklist/frmSearcher.h"
#include "platform/ui/GridHelpers.h"
#include <QTableWidget>

namespace {

using registration::CodeLookupDef;

class LookupsTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        const auto rows = [this](const char* table, const QStringList& columns, const QList<QStringList>& values) {
            for (const QStringList& row : values) {
                QVariantMap map;
                for (int i = 0; i < columns.size(); ++i)
                    map.insert(columns[i], row[i]);
                InsertRow(QString::fromLatin1(table), map);
            }
        };
        rows("BUILD_FILE..tbCoCivilStatus", {"CivilStatusID", "CivilStatus"},
             {{"1", "SINGLE"}, {"2", "MARRIED"}, {"3", "WIDOWED"}, {"4", "SEPARATED"}});
        rows("BUILD_FILE..tbCoNationality", {"NationalityID", "Nationality"}, {{"FIL", "FILIPINO"}, {"FRE", "FRENCH"}});
        rows("BUILD_FILE..tbCoReligion", {"ReligionID", "Religion"}, {{"RC", "ROMAN CATHOLIC"}, {"RF", "REFORMED"}});
        rows("BUILD_FILE..tbCoAddress", {"ZipCode", "Town", "Province"},
             {{"1800", "MARIKINA CITY ", "METRO MANILA"}, {"1801", "MARIKINA HEIGHTS", "METRO MANILA"}});
        rows("BUILD_FILE..tbCoService", {"ServiceID", "Service"}, {{"IM", "INTERNAL MEDICINE"}, {"IC", "INTENSIVE CARE"}});
        rows("BUILD_FILE..tbCoChiefComplaint", {"ChiefComplaintID", "ChiefComplaint"}, {{"CC01", "FEVER"}, {"CC02", "FRACTURE"}});
        rows("BUILD_FILE..tbCoVessel", {"VesselCode", "VesselName"},
             {{"V001", "MV PACIFIC STAR"}, {"V002", "MV PACIFIC DAWN"}, {"V003", "MT VISAYAN"}});
        rows("BUILD_FILE..tbcoHospital", {"HospitalID", "HospitalName"},
             {{"H001", "EAST AVENUE MEDICAL CENTER"}, {"H002", "EAST RIDGE HOSPITAL"}, {"H003", "QUIRINO MEMORIAL"}});
        rows("BUILD_FILE..tbcoPatientClass", {"ClassCode", "Classification"},
             {{"01", "REGULAR"}, {"02", "SENIOR CITIZEN"}, {"03", "SEAFARER"}});
        rows("BUILD_FILE..tbCoAdmissionType", {"AdmissionTypeID", "AdmissionType"}, {{"W", "WALK-IN"}, {"PV", "PRIVATE"}, {"PY", "PAYING"}});
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "SANTOS ", .FirstName = "MARIA "});
        build::AddDoctor(Db(), {.DoctorID = "D002", .LastName = "SANTIAGO", .FirstName = "JOSE"});
        registration::SetPickListHook([this](const CodeLookupDef& definition, const QString& text) {
            lists << definition.caption + QStringLiteral(": ") + text;
            return pick;
        });
    }

    QStringList lists;  // every pick list shown, "caption: text"
    QString pick;       // what the scripted clerk picks from it
};

TEST_F(LookupsTest, EachLookupTakesTheDirectMatchOrThePickFromItsList)
{
    SetSwitch(QStringLiteral("ERRegSelectAdmType"), QStringLiteral("1"));
    frmRegister& window = OpenForEntry();
    struct Case {
        const char* box;
        const char* typed;
        const char* picked;  // null: the direct match, no list
        const char* list;    // the list shown
        const char* code;
        const char* target;  // where the description goes
        const char* description;
    };
    const Case cases[] = {
        {"txtCivil", "2", nullptr, nullptr, "2", "lblCivil", "MARRIED"},
        {"txtCivil", "S", "4", "Civil Status: S", "4", "lblCivil", "SEPARATED"},
        {"txtNationality", "FIL", nullptr, nullptr, "FIL", "lblNationality", "FILIPINO"},
        {"txtNationality", "F", "FRE", "Nationality: F", "FRE", "lblNationality", "FRENCH"},
        {"txtReligion", "rc", nullptr, nullptr, "RC", "lblReligion", "ROMAN CATHOLIC"},  // a code in any letter case
        {"txtReligion", "R", "RF", "Religion: R", "RF", "lblReligion", "REFORMED"},
        {"txtTown", "1800", nullptr, nullptr, "1800", "lblTown", "MARIKINA CITY, METRO MANILA"},
        {"txtTown", "MARIKINA", "1801", "Town / Province: MARIKINA", "1801", "lblTown", "MARIKINA HEIGHTS, METRO MANILA"},
        {"txtDoctor(0)", "D001", nullptr, nullptr, "D001", "txtDoctor(5)", "SANTOS, MARIA"},
        {"txtDoctor(1)", "SANT", "D002", "Doctors: SANT", "D002", "txtDoctor(6)", "SANTIAGO, JOSE"},
        {"txtService(0)", "IM", nullptr, nullptr, "IM", "lblServiceDesc(0)", "INTERNAL MEDICINE"},
        {"txtService(1)", "IN", "IC", "Services: IN", "IC", "lblServiceDesc(1)", "INTENSIVE CARE"},
        {"txtChiefID(0)", " CC01 ", nullptr, nullptr, "CC01", "lblChiefID(0)", " FEVER"},  // looked up trimmed
        {"txtChiefID(1)", "F", "CC02", "Chief Complaints: F", "CC02", "lblChiefID(1)", " FRACTURE"},
        {"txtVesselName", "MT", nullptr, nullptr, "V003", "txtVesselName", "MT VISAYAN"},
        {"txtVesselName", "MV PACIFIC", "V002", "Vessels: MV PACIFIC", "V002", "txtVesselName", "MV PACIFIC DAWN"},
        {"txtAdmissionType(0)", "W", nullptr, nullptr, "W", "txtAdmissionType(1)", "WALK-IN"},
        {"txtAdmissionType(0)", "P", "PY", "Admission Types: P", "PY", "txtAdmissionType(1)", "PAYING"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + "\"");
        lists.clear();
        pick = QString::fromLatin1(c.picked);
        auto* box = static_cast<QLineEdit*>(window.Control(QString::fromLatin1(c.box)));
        EnterIn(*box, QString::fromLatin1(c.typed));
        EXPECT_EQ(lists, c.list ? QStringList{QString::fromLatin1(c.list)} : QStringList{});
        const QString code = box == window.txtVesselName ? window.txtVesselCode->text() : box->text();
        EXPECT_EQ(code, QString::fromLatin1(c.code));
        EXPECT_EQ(Caption(window, QString::fromLatin1(c.target)).isEmpty()
                      ? static_cast<QLineEdit*>(window.Control(QString::fromLatin1(c.target)))->text()
                      : Caption(window, QString::fromLatin1(c.target)),
                  QString::fromLatin1(c.description));
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(LookupsTest, PatientClassLookupWithoutTheAdmissionTypeSwitch)
{
    frmRegister& window = OpenForEntry();
    pick = QStringLiteral("03");
    EnterIn(*window.txtAdmissionType[0], QStringLiteral("S"));
    EXPECT_EQ(lists, QStringList{QStringLiteral("Patient Class: S")});
    EXPECT_EQ(window.txtAdmissionType[0]->text(), QStringLiteral("03"));
    EXPECT_EQ(window.txtAdmissionType[1]->text(), QStringLiteral("SEAFARER"));
}

TEST_F(LookupsTest, NothingFoundSaysSoAndKeepsOrEmptiesAsEachLookupDoes)
{
    frmRegister& window = OpenForEntry();
    pick.clear();  // the clerk closes every list without a pick
    AnswerOk(7);
    EnterIn(*window.txtCivil, QStringLiteral("9"));
    EnterIn(*window.txtDoctor[0], QStringLiteral("ZZ"));
    EnterIn(*window.txtDoctor[1], QString());  // an empty doctor box says nothing
    EnterIn(*window.txtService[0], QStringLiteral("ZZ"));
    EnterIn(*window.txtChiefID[0], QStringLiteral("ZZ"));
    EnterIn(*window.txtVesselName, QStringLiteral("XX"));
    window.txtReferred->setText(QStringLiteral("NOWHERE"));
    window.cmdSearchReferral_Click();
    EnterIn(*window.txtAdmissionType[0], QStringLiteral("ZZ"));
    EXPECT_EQ(BoxTitles(Ui().Boxes()),
              (QStringList{"Code does not exist.", "Doctor code does not exist.", "Service code does not exist.",
                           "Chief complaint code does not exist.", "Invalid code.", "No record found.", "Invalid code."}));
    EXPECT_EQ(Ui().Boxes().at(4).icon, ui::Icon::Critical);
    EXPECT_EQ(window.txtCivil->text(), QStringLiteral("9"));  // kept for the clerk to correct
    EXPECT_EQ(window.txtDoctor[0]->text(), QStringLiteral("ZZ"));
    EXPECT_TRUE(window.txtAdmissionType[0]->text().isEmpty());  // the type of admission empties both
    EXPECT_TRUE(window.ReferralHospitalCode.isEmpty());
    // The vessel and hospital lists go straight to their message; the others offered a list first.
    EXPECT_EQ(lists.size(), 5);
}

TEST_F(LookupsTest, HospitalAndVesselButtonsSearchAnEmptyBoxToo)
{
    frmRegister& window = OpenForEntry();
    pick = QStringLiteral("H002");
    window.txtReferred->clear();
    window.cmdSearchReferral_Click();
    EXPECT_EQ(lists.value(0), QStringLiteral("Hospitals: "));
    EXPECT_EQ(window.txtReferred->text(), QStringLiteral("EAST RIDGE HOSPITAL"));
    EXPECT_EQ(window.ReferralHospitalCode, QStringLiteral("H002"));

    pick = QStringLiteral("V001");
    window.txtVesselName->clear();
    window.cmdVessel_Click();
    EXPECT_EQ(lists.value(1), QStringLiteral("Vessels: "));
    EXPECT_EQ(window.txtVesselCode->text(), QStringLiteral("V001"));
    EXPECT_FALSE(registration::Registration().ForceVesselSearch);
    // Enter in a box of blanks empties it and keeps the code, without a look-up.
    EnterIn(*window.txtVesselName, QStringLiteral("   "));
    EXPECT_TRUE(window.txtVesselName->text().isEmpty());
    EXPECT_EQ(window.txtVesselCode->text(), QStringLiteral("V001"));
    EXPECT_EQ(lists.size(), 2);
}

TEST_F(LookupsTest, AMarriedPatientsSpouseIsAskedFor)
{
    frmRegister& window = OpenForEntry();
    EnterIn(*window.txtCivil, QStringLiteral("2"));
    EXPECT_TRUE(window.fraSpouse->isEnabled());
    EXPECT_EQ(Colour(window, "lblpersonal(19)"), ui::CaptionColour::Red);
    EXPECT_EQ(Colour(window, "lblpersonal(20)"), ui::CaptionColour::Red);
    EnterIn(*window.txtCivil, QStringLiteral("1"));
    EXPECT_FALSE(window.fraSpouse->isEnabled());
    EXPECT_EQ(Colour(window, "lblpersonal(19)"), ui::CaptionColour::Black);
}

TEST_F(LookupsTest, AServiceIsTakenOnce)
{
    frmRegister& window = OpenForEntry();
    AnswerOk();
    EnterIn(*window.txtService[0], QStringLiteral("IM"));
    EnterIn(*window.txtService[1], QStringLiteral("IM"));
    EXPECT_EQ(BoxTitles(Ui().Boxes()), QStringList{QStringLiteral("Service already selected.")});
    EXPECT_TRUE(window.txtService[1]->text().isEmpty());
    EXPECT_TRUE(window.lblServiceDesc[1]->text().isEmpty());
    EnterIn(*window.txtService[0], QStringLiteral("IM"));  // the same box again: accepted
    EXPECT_EQ(window.lblServiceDesc[0]->text(), QStringLiteral("INTERNAL MEDICINE"));
    EXPECT_EQ(Ui().Boxes().size(), 1);
}

TEST_F(LookupsTest, BackspaceEmptiesAChiefComplaintAndItsDescription)
{
    frmRegister& window = OpenForEntry();
    EnterIn(*window.txtChiefID[2], QStringLiteral("CC01"));
    ASSERT_EQ(window.lblChiefID[2]->text(), QStringLiteral(" FEVER"));
    window.txtChiefID[2]->setFocus();
    PressBackspace(*window.txtChiefID[2]);
    EXPECT_TRUE(window.txtChiefID[2]->text().isEmpty());
    EXPECT_TRUE(window.lblChiefID[2]->text().isEmpty());
}

TEST_F(LookupsTest, ADoctorWithAnExpiredLicenceIsRefused)
{
    SetSwitch(QStringLiteral("ERCheckExpiredPRC"), QStringLiteral("1"));
    QStringList asked;
    registration::SetPrcExpiredCheck([&asked](const QString& code) {
        asked << code;
        return code == QLatin1String("D001");
    });
    frmRegister& window = OpenForEntry();
    AnswerOk();
    EnterIn(*window.txtDoctor[0], QStringLiteral("D001"));
    EXPECT_EQ(BoxTitles(Ui().Boxes()), QStringList{QStringLiteral("Doctor's PRC is expired, Please check for other doctor.")});
    EXPECT_EQ(Ui().Boxes().at(0).title, QStringLiteral("WARNING"));
    EXPECT_TRUE(window.txtDoctor[0]->text().isEmpty());
    EXPECT_TRUE(window.txtDoctor[5]->text().isEmpty());
    EnterIn(*window.txtDoctor[1], QStringLiteral("D002"));
    EXPECT_EQ(window.txtDoctor[6]->text(), QStringLiteral("SANTIAGO, JOSE"));
    EXPECT_EQ(asked, (QStringList{"D001", "D002"}));
}

TEST_F(LookupsTest, LeavingTheTypeOfAdmissionChecksItsCode)
{
    frmRegister& window = OpenForEntry();
    AnswerOk();
    window.txtAdmissionType[0]->setText(QStringLiteral("ZZ"));
    EXPECT_FALSE(window.txtAdmissionType_Validate());  // the focus stays
    window.txtAdmissionType[0]->setText(QStringLiteral("02"));
    EXPECT_TRUE(window.txtAdmissionType_Validate());
    EXPECT_EQ(window.txtAdmissionType[1]->text(), QStringLiteral("SENIOR CITIZEN"));
    window.txtAdmissionType[0]->setText(QStringLiteral("  "));
    EXPECT_TRUE(window.txtAdmissionType_Validate());
    EXPECT_TRUE(window.txtAdmissionType[1]->text().isEmpty());
    EXPECT_EQ(BoxTitles(Ui().Boxes()), QStringList{QStringLiteral("Invalid code.")});
}

TEST_F(LookupsTest, ADatabaseErrorShowsTheErrorBoxAndChangesNothing)
{
    frmRegister& window = OpenForEntry();
    Db().Execute(QStringLiteral("DROP TABLE \"BUILD_FILE..tbCoReligion\""));
    AnswerOk();
    EnterIn(*window.txtReligion, QStringLiteral("RC"));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes().at(0).text.endsWith(QStringLiteral("Please notify your IT department.")));
    EXPECT_EQ(window.txtReligion->text(), QStringLiteral("RC"));
    EXPECT_TRUE(window.lblReligion->text().isEmpty());
}

}  // namespace

namespace {

// The program's wiring sends a look-up with several matches to the one pick-list window, with the typed
// text as its bound criteria, and takes the row the clerk picks there.
TEST_F(LookupsTest, TheProgramsPickListIsTheOneCodePickListWindow)
{
    registration::WireRegistrationCommands();
    QStringList shown;
    Ui().OnModal(QStringLiteral("frmSearcher"), [&shown](QDialog& dialog) {
        auto& list = static_cast<frmSearcher&>(dialog);
        for (int row = 0; row < list.grdDispWindow->rowCount(); ++row)
            shown << modGlobals::CellText(*list.grdDispWindow, row, 1);
        list.grdDispWindow->setCurrentCell(1, 1);
        list.cmdSelect_Click();
    });
    const std::optional<registration::CodeRow> row = registration::LookUpCode(registration::Lookup::Vessel, QStringLiteral("MV P"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("MV PACIFIC DAWN"), QStringLiteral("MV PACIFIC STAR")}));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->value(QStringLiteral("Code")).toString(), QStringLiteral("V001"));
}

// From the keyboard: the list opens on its first row with that row's description in the search box. Enter
// there searches again with the text (and finds the row again, a doctor's "LAST, FIRST" too), Down hands
// the keys to the list on its top row, Down there moves on, and Enter there takes the row.
TEST_F(LookupsTest, ThePickListIsWorkedFromTheKeyboard)
{
    registration::WireRegistrationCommands();
    using registration::Lookup;
    const struct {
        const char* name;
        Lookup lookup;
        const char* typed;
        const char* shownFirst;  // the search box as the list opens
        const char* keys;        // E Enter in the search box, D Down there, d Down in the list, R Enter in the list
        const char* code;
    } cases[] = {
        {"the top row", Lookup::CivilStatus, "S", "SEPARATED", "DR", "4"},
        {"the row below it", Lookup::CivilStatus, "S", "SEPARATED", "DdR", "1"},
        {"a doctor searched again by the name shown", Lookup::Doctor, "SANT", "SANTIAGO, JOSE", "EDR", "D002"},
        {"a town searched again by the names shown", Lookup::Town, "MARIKINA", "MARIKINA CITY, METRO MANILA", "EDR", "1800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString shownFirst;
        QList<int> rowsAfterEnter;
        Ui().OnModal(QStringLiteral("frmSearcher"), [&](QDialog& dialog) {
            auto& list = static_cast<frmSearcher&>(dialog);
            shownFirst = list.txtSearchStr->text();
            for (const char key : std::string(c.keys)) {
                QWidget* target = (key == 'E' || key == 'D') ? static_cast<QWidget*>(list.txtSearchStr) : list.grdDispWindow;
                const bool enter = key == 'E' || key == 'R';
                QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_Down, Qt::NoModifier,
                                enter ? QStringLiteral("\r") : QString());
                QCoreApplication::sendEvent(target, &press);
                if (key == 'E')
                    rowsAfterEnter << list.grdDispWindow->rowCount();
            }
        });
        const std::optional<registration::CodeRow> row = registration::LookUpCode(c.lookup, QString::fromLatin1(c.typed));
        EXPECT_EQ(shownFirst.toStdString(), c.shownFirst);
        for (int rows : rowsAfterEnter)
            EXPECT_GT(rows, 0) << "searching by the text shown keeps the row";
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->value(QStringLiteral("Code")).toString().toStdString(), c.code);
    }
}

}  // namespace
