// The dependents' grid: adding, its refusals, emptying it, and loading a patient's stored dependents.
#include <QDateEdit>
#include <QTableWidget>

#include "tests/registration/RegistrationFixture.h"

namespace {

class DependentsTest : public RegistrationTest {
protected:
    static QStringList Rows(const QTableWidget& grid)
    {
        QStringList rows;
        for (int row = 1; row < grid.rowCount(); ++row) {
            const auto cell = [&](int column) { return grid.item(row, column) ? grid.item(row, column)->text() : QString(); };
            rows << cell(1) + QStringLiteral("|") + cell(2);
        }
        return rows;
    }
};

TEST_F(DependentsTest, AddRefusesANamelessOrUnbornDependent)
{
    frmRegister& window = OpenForEntry();
    AnswerOk(3);
    const struct {
        const char* name;
        QDate birthDate;
        const char* message;  // null: added
    } cases[] = {
        {"", QDate(2015, 3, 1), "Please provide dependent's name."},
        {"   ", QDate(2015, 3, 1), "Please provide dependent's name."},
        {"CRUZ, ANA", FixedNow().date(), "Please provide a valid birth date."},  // born today: not yet a whole day
        {"CRUZ, ANA", FixedNow().date().addDays(-1), nullptr},
    };
    for (const auto& c : cases) {
        const int boxes = int(Ui().Boxes().size());
        window.txtDependent->setText(QString::fromLatin1(c.name));
        window.dtpBirthDependent->setDate(c.birthDate);
        window.cmdAddDependents_Click();
        if (c.message) {
            ASSERT_EQ(Ui().Boxes().size(), boxes + 1) << c.name;
            EXPECT_EQ(Ui().Boxes().last().text, QString::fromLatin1(c.message));
            EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Notification"));
        } else {
            EXPECT_EQ(Ui().Boxes().size(), boxes);
        }
    }
    EXPECT_EQ(Rows(*window.mshflexDependents), QStringList{QStringLiteral("CRUZ, ANA|12/13/2026")});
    // The picker is ready for the next one, and never later than the server's date.
    EXPECT_TRUE(window.txtDependent->text().isEmpty());
    EXPECT_EQ(window.dtpBirthDependent->date(), FixedNow().date());
    EXPECT_EQ(window.dtpBirthDependent->maximumDate(), FixedNow().date());
}

TEST_F(DependentsTest, TheFirstAddFillsTheEmptyRowAndLaterOnesAppend)
{
    frmRegister& window = OpenForEntry();
    ASSERT_EQ(window.mshflexDependents->rowCount(), 2);
    EXPECT_EQ(window.mshflexDependents->item(0, 1)->text(), QStringLiteral("NAME"));
    EXPECT_EQ(window.mshflexDependents->item(0, 2)->text(), QStringLiteral("BIRTH DATE"));
    for (const char* name : {" REYES, JUAN ", "REYES, ANA", "REYES, ANA"}) {
        window.txtDependent->setText(QString::fromLatin1(name));
        window.dtpBirthDependent->setDate(QDate(2010, 6, 18));
        window.cmdAddDependents_Click();
    }
    // Names are kept as typed, duplicates too.
    EXPECT_EQ(Rows(*window.mshflexDependents),
              (QStringList{" REYES, JUAN |06/18/2010", "REYES, ANA|06/18/2010", "REYES, ANA|06/18/2010"}));
    window.cmdDeleteDep_Click();
    EXPECT_EQ(Rows(*window.mshflexDependents), QStringList{QStringLiteral("|")});
}

TEST_F(DependentsTest, LoadShowsThePatientsStoredDependents)
{
    const QString hospNum = build::AddPatient(Db());
    for (const auto& [name, birth] : {std::pair{"SANTOS, LEA", "2012-06-18"}, std::pair{"SANTOS, PAOLO", "2015-01-02"}})
        InsertRow(QStringLiteral("PATIENT_DATA..tbMasterDependent"),
                  {{"SeqNum", hospNum}, {"DependentName", name}, {"BirthDate", QString::fromLatin1(birth) + " 00:00:00"}});
    InsertRow(QStringLiteral("PATIENT_DATA..tbMasterDependent"),
              {{"SeqNum", "OTHER"}, {"DependentName", "NOT HERS"}, {"BirthDate", "2000-01-01 00:00:00"}});
    frmRegister& window = OpenForEntry();
    window.txtHospital[0]->setText(QStringLiteral(" ") + hospNum);
    window.LoadDependents();
    EXPECT_EQ(Rows(*window.mshflexDependents), (QStringList{"SANTOS, LEA|06/18/2012", "SANTOS, PAOLO|01/02/2015"}));

    // A person without dependents keeps the one empty row, which the next Add fills.
    window.txtHospital[0]->setText(build::AddPatient(Db()));
    window.LoadDependents();
    EXPECT_EQ(Rows(*window.mshflexDependents), QStringList{QStringLiteral("|")});
    window.txtDependent->setText(QStringLiteral("DELA CRUZ, MIA"));
    window.dtpBirthDependent->setDate(QDate(2020, 2, 29));
    window.cmdAddDependents_Click();
    EXPECT_EQ(Rows(*window.mshflexDependents), QStringList{QStringLiteral("DELA CRUZ, MIA|02/29/2020")});
}

}  // namespace
