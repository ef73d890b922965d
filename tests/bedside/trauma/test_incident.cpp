// The incident details: loaded from the visit's history row, saved in one transaction that another
// workstation's change or a missing row refuses.
#include <QLineEdit>

#include "bedside/SaveRefused.h"
#include "bedside/trauma/IncidentSave.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/DamagedText.h"
#include "tests/bedside/trauma/TraumaFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"

using bedside::trauma::data::Incident;

class IncidentTest : public TraumaTest {
protected:
    // Opens the window and hands it to the step while it is shown.
    void Run(const QString& idNum, std::function<void(frmIncident&)> step)
    {
        Ui().OnModal(QStringLiteral("frmIncident"), [step](QDialog& window) {
            window.show();
            step(static_cast<frmIncident&>(window));
        });
        frmIncident::Open(idNum);
    }

    Incident Stored(const QString& idNum) { return bedside::trauma::data::StoredIncident(Db(), idNum).value_or(Incident{"<no row>", {}, {}, {}}); }
};

TEST_F(IncidentTest, TheDetailsLoadIntoTheirBoxesAndASaveStoresWhatWasTypedAndCloses)
{
    Run(female_, [&](frmIncident& w) {
        EXPECT_EQ(QStringList({w.txtNOI->text(), w.txtDOI->text(), w.txtTOI->text(), w.txtPOI->text()}),
                  QStringList({"FALL", "12/14/2026", "07:30", "HOME"}));
        w.txtNOI->setText(QStringLiteral("Fall from O'Brien's ladder"));
        w.txtDOI->setText(QStringLiteral("yesterday"));
        w.txtTOI->setText(QString());
        Ui().Answer(ui::Button::Ok);
        w.cmdSave->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(BoxTexts(), QStringList{"Successfully updated incident details of patient."});
    EXPECT_EQ(Stored(female_), (Incident{"Fall from O'Brien's ladder", "yesterday", "", "HOME"}));

    // A row whose details are NULL opens empty; Clear and Save stores four empty texts.
    Run(male_, [&](frmIncident& w) {
        EXPECT_EQ(w.txtNOI->text() + w.txtDOI->text() + w.txtTOI->text() + w.txtPOI->text(), QString());
        w.txtPOI->setText(QStringLiteral("ROAD"));
        w.cmdClear->click();
        Ui().Answer(ui::Button::Ok);
        w.cmdSave->click();
    });
    EXPECT_EQ(Stored(male_), (Incident{"", "", "", ""}));
}

TEST_F(IncidentTest, AMissingRowAFaultOrAnotherWorkstationsChangeSavesNothingAndKeepsWhatWasTyped)
{
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {male_});
    Run(male_, [&](frmIncident& w) {
        w.txtNOI->setText(QStringLiteral("STAB"));
        Ui().Answer(ui::Button::Ok);
        w.cmdSave->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Warning"));
    EXPECT_TRUE(BoxTexts().last().contains(QStringLiteral("Nothing was saved")));
    EXPECT_EQ(Stored(male_).NOI, QStringLiteral("<no row>"));

    Run(female_, [&](frmIncident& w) {
        w.txtNOI->setText(QStringLiteral("BURN"));
        {
            FailingStatements failing(Db(), QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory"), FailingStatements::Transactions::Pass);
            Ui().Answer(ui::Button::Ok);
            w.cmdSave->click();
            EXPECT_EQ(failing.Failures(), 1);
        }
        EXPECT_TRUE(BoxTexts().last().startsWith(FailingStatements::Text()));
        auto other = OpenSecondWorkstation();
        other->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET POI = 'SCHOOL' WHERE IDNum = ?"), {female_});
        Ui().Answer(ui::Button::Ok);
        w.cmdSave->click();
        EXPECT_EQ(BoxTexts().last(), bedside::ChangedElsewhere(QStringLiteral("incident details")));
        EXPECT_EQ(w.txtNOI->text(), QStringLiteral("BURN"));
        w.cmdClose->click();
    });
    EXPECT_EQ(Stored(female_), (Incident{"FALL", "12/14/2026", "07:30", "SCHOOL"}));
}

// A box holding more than its column keeps, or a damaged character, is named with what is wrong; the window
// stays open with what was typed, and nothing is written.
TEST_F(IncidentTest, ABoxTheServerCannotKeepIsNamedAndNothingIsWritten)
{
    const Incident before = Stored(female_);
    const QString damaged = QStringLiteral("FALL ") + QChar(0xD83D);
    const struct {
        QLineEdit* frmIncident::*box;
        const char* caption;
        const char* column;
    } boxes[] = {
        {&frmIncident::txtNOI, "Name of Incident", "NOI"},
        {&frmIncident::txtDOI, "Date of Incident", "DOI"},
        {&frmIncident::txtTOI, "Time of Incident", "TOI"},
        {&frmIncident::txtPOI, "Place of Incident", "POI"},
    };
    for (const auto& b : boxes) {
        const QString caption = QLatin1String(b.caption);
        const int limit = Db().Open(QStringLiteral("SELECT COL_LENGTH('PATIENT_DATA..tbOutPatientHistory', ?)"), {QLatin1String(b.column)}).Int(0);
        const struct {
            QString typed;
            QString said;
        } cases[] = {
            {QString(limit + 40, u'x'), caption + QStringLiteral(": at most %1 characters.").arg(limit)},
            {damaged, session::DamagedTextRefusal({{QStringLiteral("the ") + caption.toLower(), damaged}})},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(caption.toStdString() + " " + c.said.left(40).toStdString());
            const qsizetype shown = BoxTexts().size();
            Run(female_, [&](frmIncident& w) {
                (w.*b.box)->setText(c.typed);
                Ui().Answer(ui::Button::Ok);
                w.cmdSave->click();
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ((w.*b.box)->text(), c.typed);
                w.close();
            });
            ASSERT_EQ(BoxTexts().size(), shown + 1);
            EXPECT_EQ(BoxTexts().last(), c.said);
        }
    }
    EXPECT_EQ(Stored(female_), before);
}

TEST_F(IncidentTest, ALoadErrorShowsTheErrorBoxAndNeverTheWindow)
{
    FailingStatements failing(Db(), QStringLiteral("tbOutPatientHistory"));
    Ui().Answer(ui::Button::Ok);
    frmIncident::Open(female_);
    EXPECT_TRUE(BoxTexts().last().endsWith(QStringLiteral("Please notify your IT department.")));
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
}

namespace {

// (file, IdNum, name): saves the incident's name from the details both loaded; says "saved" or "refused".
int SaveIncidentName(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    const Incident loaded = bedside::trauma::data::StoredIncident(*conn, args.value(1)).value();
    Incident typed = loaded;
    typed.NOI = args.value(2);
    if (!SayReadyAndWaitForGo())
        return 1;
    try {
        bedside::trauma::SaveIncident(*conn, args.value(1), typed, loaded);
        Say("saved");
    } catch (const bedside::SaveRefused&) {
        Say("refused");
    }
    return 0;
}
const ChildRoutineRegistration kSaveIncidentName("save-incident-name", SaveIncidentName);

}  // namespace

TEST_F(IncidentTest, TwoWorkstationsSavingTheSameDetailsTheLaterIsRefused)
{
    auto first = StartChild("save-incident-name", {HospitalPath(), female_, "GUNSHOT"});
    auto second = StartChild("save-incident-name", {HospitalPath(), female_, "VEHICULAR"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    QStringList outcomes = FinishChild(*first) + FinishChild(*second);
    outcomes.sort();
    EXPECT_EQ(outcomes, QStringList({"refused", "saved"}));
    EXPECT_TRUE(QStringList({"GUNSHOT", "VEHICULAR"}).contains(Stored(female_).NOI));
}
