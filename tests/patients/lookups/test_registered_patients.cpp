// The list of registered ER patients and the list of past consultations: what they list and what a pick
// hands back.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "patients/lookups/frmPastConsultation.h"
#include "patients/lookups/frmRegisteredERPatient.h"
#include "session/core/ProgramState.h"
#include "tests/patients/PatientsFixture.h"
#include "tests/support/WithoutAssumedNames.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class RegisteredPatientsTest : public PatientsTest {
protected:
    void SetUp() override
    {
        PatientsTest::SetUp();
        cruz = build::AddPatient(Db(), {.LastName = "CRUZ", .FirstName = "ANA"});
        lopez = build::AddPatient(Db(), {.LastName = "LOPEZ", .FirstName = "BEN"});
        cruzOpen = build::AddErVisit(Db(), {.visit = {.HospNum = cruz}});
        cruzPast = build::AddErVisit(Db(), {.visit = {.HospNum = cruz, .AdmDate = FixedNow().addDays(-9),
                                                      .DcrDate = FixedNow().addDays(-9).addSecs(3600)}});
        lopezOpen = build::AddErVisit(Db(), {.visit = {.HospNum = lopez, .AdmDate = FixedNow().addSecs(-600)}});
        build::AddErVisit(Db(), {.visit = {.HospNum = lopez, .RecordStatus = "R"}});
        build::AddOutPatientVisit(Db(), {.HospNum = lopez});
        session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = QStringLiteral("LISTED");
    }

    static QStringList Visits(const frmRegisteredERPatient& window) { return Column(*window.mshflexList, 2); }

    QString cruz, lopez, cruzOpen, cruzPast, lopezOpen;
};

TEST_F(RegisteredPatientsTest, ListsCurrentOrPreviousERRegistrationsNarrowedByOneBox)
{
    frmRegisteredERPatient window;
    window.Form_Load();
    EXPECT_EQ(Visits(window), QStringList({lopezOpen, cruzOpen}));
    EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).HospNum, QStringLiteral("LISTED")) << "the list's pick is not the window's to empty";
    EXPECT_EQ(window.lblRecNum->text(), "1  out of  2");

    window.optView[1]->setChecked(true);
    EXPECT_EQ(Visits(window), QStringList{cruzPast});

    window.optView[0]->setChecked(true);
    window.txtSearch[0]->setText(QStringLiteral("LOP"));
    Press(*window.txtSearch[0], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Visits(window), QStringList{lopezOpen});
    window.txtSearch[0]->clear();
    window.txtSearch[1]->setText(cruz);
    Press(*window.txtSearch[1], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Visits(window), QStringList{cruzOpen});
    window.txtSearch[1]->clear();
    window.txtSearch[2]->setText(lopezOpen);
    window.Command1->click();
    EXPECT_EQ(Visits(window), QStringList{lopezOpen});

    window.txtSearch[2]->setText(QStringLiteral("X' OR '1'='1"));
    window.Command1->click();
    EXPECT_EQ(Visits(window), QStringList{QString()}) << "one empty row";
    EXPECT_FALSE(window.mshflexList->isEnabled());
}

// A hospital's file without the visit's billing date (nor any other name the program assumes) lists the
// same registrations, the billing date empty.
TEST_F(RegisteredPatientsTest, WithoutTheAssumedNamesListsTheSameRegistrations)
{
    build::StripAssumedNames(Db());
    frmRegisteredERPatient window;
    window.Form_Load();
    EXPECT_EQ(Visits(window), QStringList({lopezOpen, cruzOpen}));
    window.optView[1]->setChecked(true);
    EXPECT_EQ(Visits(window), QStringList{cruzPast});
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'\n').toStdString();
}

TEST_F(RegisteredPatientsTest, APickHandsBackTheVisitAndAnyOtherCloseHandsBackNothing)
{
    Ui().OnModal(QStringLiteral("frmRegisteredERPatient"), [this](QDialog& dialog) {
        auto& window = static_cast<frmRegisteredERPatient&>(dialog);
        window.mshflexList->setCurrentCell(RowOf(*window.mshflexList, 2, cruzOpen), 1);
        EXPECT_EQ(window.lblRecNum->text(), "2  out of  2");
        Press(*window.mshflexList, Qt::Key_Return, QStringLiteral("\r"));
    });
    // The Patient List's pick, which the menu commands act on, is not the list's to change.
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = QStringLiteral("LISTED");
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = QStringLiteral("LISTEDB");
    const auto picked = frmRegisteredERPatient::Pick();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->HospNum, cruz);
    EXPECT_EQ(picked->IdNum, cruzOpen);
    EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).HospNum, QStringLiteral("LISTED"));
    EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).IdNum, QStringLiteral("LISTEDB"));

    Ui().OnModal(QStringLiteral("frmRegisteredERPatient"), [](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(frmRegisteredERPatient::Pick());
    EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).HospNum, QStringLiteral("LISTED"));

}

TEST_F(RegisteredPatientsTest, SearchBoxesTakeOneCriterionAndTheNamesApostropheAsStored)
{
    frmRegisteredERPatient window;
    window.show();
    Type(*window.txtSearch[0], QStringLiteral("o'c1ruz"));
    EXPECT_EQ(window.txtSearch[0]->text(), "O`CRUZ") << "no digits, the apostrophe as registration stores it, capitals";
    EXPECT_TRUE(window.Command1->isEnabled());
    Type(*window.txtSearch[2], QStringLiteral("26'1"));
    EXPECT_EQ(window.txtSearch[2]->text(), "261");
    window.txtSearch[1]->setFocus();
    QEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(window.txtSearch[1], &focusIn);
    EXPECT_TRUE(window.txtSearch[0]->text().isEmpty());
    EXPECT_TRUE(window.txtSearch[2]->text().isEmpty());
}

// The list is of the person whose ER record the caller has open; "&Cancel" picks nothing.
TEST_F(RegisteredPatientsTest, PastConsultationsAreThoseOfTheRecordBeingEditedAndCancelPicksNothing)
{
    // The current patient is somebody else: the list is of the person the caller names.
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = QStringLiteral("OTHER");
    Ui().OnModal(QStringLiteral("frmPastConsultation"), [this](QDialog& dialog) {
        auto& window = static_cast<frmPastConsultation&>(dialog);
        EXPECT_EQ(Column(*window.mshflexPast, 1), QStringList({cruzOpen, cruzPast}));
        window.mshflexPast->setCurrentCell(1, 1);
        window.cmdOption[1]->click();
    });
    EXPECT_FALSE(frmPastConsultation::Pick(cruz)) << "Cancel keeps the record being edited";

    Ui().OnModal(QStringLiteral("frmPastConsultation"), [](QDialog& dialog) {
        auto& window = static_cast<frmPastConsultation&>(dialog);
        window.mshflexPast->setCurrentCell(1, 1);
        window.cmdOption[0]->click();
    });
    EXPECT_EQ(frmPastConsultation::Pick(cruz), std::optional<QString>(cruzPast));
    EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).HospNum, QStringLiteral("OTHER"));
}

}  // namespace
