// Typing into the ER record window: the code look-ups, the discharge date check, the referral hospital
// and the keys the window takes or drops.
#include <QApplication>
#include <QTableView>
#include <functional>

#include "components/codes/CodeFinder.h"
#include "patients/list/frmSearch.h"
#include "session/core/FormInstance.h"
#include "session/mainwindow/mdiERMenu.h"
#include "tests/er_record/ERRecordFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

using WindowEntryTest = ERRecordTest;

TEST_F(WindowEntryTest, CodeLookUpsFillTheirDescriptionsOrSaySoAndKeepTheText)
{
    frmUpdateERRecord& w = Open(AddVisit());
    const struct {
        const char* what;
        QLineEdit* box;
        std::function<void()> lookUp;
        const char* typed;
        const char* code;
        std::function<QString()> description;
        const char* missing;
    } cases[] = {
        {"doctor", w.txtDoctor[2], [&] { w.cmdSearch_Click(2); }, "d100", "D100", [&] { return w.txtDoctor[7]->text(); },
         "Doctor code does not exist."},
        {"service", w.txtService[1], [&] { w.cmdService_Click(1); }, "su", "SU", [&] { return w.txtService[6]->text(); },
         "Service code does not exist."},
        {"chief complaint", w.txtChiefID[1], [&] { w.cmdChiefIDSearch_Click(1); }, " cc01 ", "CC01",
         [&] { return w.lblChiefID[1]->text(); }, "Chief complaint code does not exist."},
    };
    const QStringList found = {QStringLiteral("GARCIA, MARIA"), QStringLiteral("SURGERY"), QStringLiteral(" FEVER")};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.box->setText(QString::fromLatin1(c.typed));
        c.lookUp();
        EXPECT_EQ(c.box->text(), QLatin1String(c.code));
        EXPECT_EQ(c.description(), found[i++]);
        c.box->setText(QStringLiteral("NOPE"));
        Ui().Answer(ui::Button::Ok);
        c.lookUp();
        ASSERT_FALSE(Ui().Boxes().isEmpty());
        EXPECT_EQ(Ui().Boxes().last().text, QLatin1String(c.missing));
        EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Notification"));
        EXPECT_EQ(c.box->text(), QStringLiteral("NOPE"));
        EXPECT_EQ(c.description(), found[i - 1]);
    }
}

TEST_F(WindowEntryTest, EnterInACodeBoxMovesOnOnlyAfterAFoundCode)
{
    frmUpdateERRecord& w = Open(AddVisit());
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.tabERRecord->setCurrentIndex(0);
    w.txtDoctor[0]->setFocus();
    w.txtDoctor[0]->setText(QStringLiteral("NOPE"));
    Ui().Answer(ui::Button::Ok);
    Press(*w.txtDoctor[0], Qt::Key_Return, QStringLiteral("\r"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.focusWidget(), w.txtDoctor[0]);
    w.txtDoctor[0]->setText(QStringLiteral("D100"));
    Press(*w.txtDoctor[0], Qt::Key_Return, QStringLiteral("\r"));
    QCoreApplication::processEvents();
    EXPECT_NE(w.focusWidget(), w.txtDoctor[0]);
    EXPECT_EQ(w.txtDoctor[5]->text(), QStringLiteral("GARCIA, MARIA"));
}

TEST_F(WindowEntryTest, ICDCodesAreTakenSilently)
{
    frmUpdateERRecord& w = Open(AddVisit());
    w.txtICDCode[0]->setText(QStringLiteral(" A90 "));
    w.cmdICD_Click(0);
    EXPECT_EQ(w.txtICDCode[0]->text(), QStringLiteral("A90"));
    EXPECT_EQ(w.txtICDCode[5]->text(), QStringLiteral("DENGUE FEVER"));
    w.txtICDCode[1]->setText(QStringLiteral("ZZZ"));
    w.cmdICD_Click(1);
    EXPECT_EQ(w.txtICDCode[1]->text(), QStringLiteral("ZZZ"));
    EXPECT_TRUE(w.txtICDCode[6]->text().isEmpty());
    EXPECT_TRUE(BoxTexts().isEmpty());
}

TEST_F(WindowEntryTest, ALookUpErrorNamesItsHandler)
{
    frmUpdateERRecord& w = Open(AddVisit());
    FailingStatements failing(Db(), QStringLiteral("tbCoDoctor"));
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    db::Connection* kept = search.Connection;
    search.Connection = &failing;
    w.txtDoctor[0]->setText(QStringLiteral("D100"));
    Ui().Answer(ui::Button::Ok);
    w.cmdSearch_Click(0);
    search.Connection = kept;
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.startsWith(QStringLiteral("txtDoctor_KeyPress  "))) << Ui().Boxes()[0].text.toStdString();
    EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::None);
}

TEST_F(WindowEntryTest, BackspaceInAChiefComplaintEmptiesBoxAndLabel)
{
    frmUpdateERRecord& w = Open(AddVisit({}, {}, {{"ChiefComplaintID1", "CC01"}}));
    ASSERT_FALSE(w.lblChiefID[0]->text().isEmpty());
    Press(*w.txtChiefID[0], Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(w.txtChiefID[0]->text().isEmpty());
    EXPECT_TRUE(w.lblChiefID[0]->text().isEmpty());
}

TEST_F(WindowEntryTest, DischargeDateCheck)
{
    const struct {
        const char* typed;
        bool valid;
    } cases[] = {{"12/14/2026", true}, {"12/15/2026", false}, {"12/13/2026", false}, {"", false}, {"99/99/2026", false}};
    frmUpdateERRecord& w = Open(AddVisit());
    for (const auto& c : cases) {
        w.mskDcrDate->setText(QString::fromLatin1(c.typed));
        const int boxes = int(Ui().Boxes().size());
        if (!c.valid)
            Ui().Answer(ui::Button::Ok);
        EXPECT_EQ(w.mskDcrDate_Validate(), c.valid) << c.typed;
        if (c.valid) {
            EXPECT_EQ(Ui().Boxes().size(), boxes) << c.typed;
            EXPECT_EQ(w.mskDcrDate->text(), QLatin1String(c.typed));
        } else {
            ASSERT_EQ(Ui().Boxes().size(), boxes + 1) << c.typed;
            EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("Invalid discharge date."));
            EXPECT_EQ(w.mskDcrDate->displayText(), QStringLiteral("  /  /    "));
        }
    }
}

TEST_F(WindowEntryTest, TheLastDigitOfADateChecksItAtOnce)
{
    frmUpdateERRecord& w = Open(AddVisit());
    w.mskDcrDate->setText(QString());
    w.mskDcrDate->setCursorPosition(0);
    Type(*w.mskDcrDate, QStringLiteral("1215202"));
    EXPECT_TRUE(BoxTexts().isEmpty());
    Ui().Answer(ui::Button::Ok);
    Type(*w.mskDcrDate, QStringLiteral("6"));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Invalid discharge date.")});
}

TEST_F(WindowEntryTest, ReferralHospitalKeysBySwitch)
{
    InsertRow("BUILD_FILE..tbcoHospital", {{"HospitalID", "H07"}, {"HospitalName", "CITY GENERAL HOSPITAL"}});
    {
        frmUpdateERRecord& w = Open(AddVisit());
        w.ChooseERClass(7);  // the referral frames take keys only for a referral
        w.txtReferredTo->setText(QString());
        Type(*w.txtReferredTo, QStringLiteral("city's"));
        EXPECT_EQ(w.txtReferredTo->text(), QStringLiteral("CITYS"));
        frmUpdateERRecord::Unload();
    }
    SetSwitch(QStringLiteral("ERSearchReferral"), QStringLiteral("1"));
    frmUpdateERRecord& w = Open(AddVisit({{"ReferredToID", "H01"}}));
    EXPECT_EQ(w.ReferralHospitalCode(), QStringLiteral("H01"));
    w.ChooseERClass(7);
    w.txtReferredTo->setText(QStringLiteral("CITY"));
    w.txtReferredTo->end(false);
    Type(*w.txtReferredTo, QStringLiteral("xy"));
    EXPECT_EQ(w.txtReferredTo->text(), QStringLiteral("CITY"));
    Press(*w.txtReferredTo, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(w.txtReferredTo->text(), QStringLiteral("CIT"));
    w.cmdSearchReferral_Click();
    EXPECT_EQ(w.txtReferredTo->text(), QStringLiteral("CITY GENERAL HOSPITAL"));
    EXPECT_EQ(w.ReferralHospitalCode(), QStringLiteral("H07"));
}

TEST_F(WindowEntryTest, ExitGivesThePatientListsVisitBackToCurrentPatient)
{
    session::mdiERMenu menu;
    const QString listed = AddVisit();
    const QString indexed = AddVisit();
    frmSearch& list = frmSearch::Instance(PickKeyForTests());
    list.show();
    int row = 1;
    while (row < list.Rows() && list.TextMatrix(row, 2) != listed)
        ++row;
    ASSERT_LT(row, list.Rows());
    list.mshflexList->setCurrentIndex(list.mshflexList->model()->index(row - 1, 2));
    ASSERT_EQ(list.Row(), row);
    frmUpdateERRecord& w = Open(indexed);  // as the patient index opens it, on another visit
    w.cmdExit_Click();
    EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).IdNum, listed);
    EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).HospNum, hospNum_);
    EXPECT_FALSE(frmUpdateERRecord::Loaded());
    session::FormInstance<frmSearch>::Unload();
}
