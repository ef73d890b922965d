// The registration window itself: opening from the menu, the clearing routine, the toolbar with its log
// lines, Ignore, the birth date and age, the seafarer's dates, the grid's dates, the backquotes before a
// save, and what lives with the window.
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>

#include "registration/rules/DateRules.h"
#include "registration/window/RegistrationCommands.h"
#include "session/shared/MenuCommands.h"
#include "tests/registration/RegistrationFixture.h"

namespace {

class WindowTest : public RegistrationTest {
protected:
    QString LogFile() const
    {
        return ProgramFolder() + QStringLiteral("/temp/ERLogs 12.14.2026.txt");
    }
    QStringList LogLines() const
    {
        QFile file(LogFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(WindowTest, TheMenuOpensAFreshWindowForAUserWithTheRight)
{
    registration::WireRegistrationCommands();
    ASSERT_TRUE(session::WiredCommand(QStringLiteral("mnuRegister")));
    ASSERT_TRUE(session::WiredCommand(QStringLiteral("Toolbar1.Register")));

    AnswerOk();
    session::WiredCommand(QStringLiteral("mnuRegister"))();
    EXPECT_EQ(BoxTitles(Ui().Boxes()), QStringList{QStringLiteral("Sorry, you don't have access right for ER Registration.")});
    EXPECT_FALSE(frmRegister::Loaded());

    GrantRights(TestUser(), QStringLiteral("|14"));
    SetSite(QStringLiteral("NYBOR"));
    Ui().OnModal(QStringLiteral("frmRegister"), [](QDialog& dialog) {
        auto& window = static_cast<frmRegister&>(dialog);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("EMERGENCY ROOM - Patient Registration"));
        EXPECT_EQ(window.fraBroughtBy->title(), QStringLiteral("Mode of Arrival"));  // set up for the site
        EXPECT_FALSE(window.tabRegistration->isEnabled());
    });
    session::App().patient.FromOPDCommunication = true;
    session::WiredCommand(QStringLiteral("mnuRegister"))();
    EXPECT_EQ(Ui().ModalsRun(), QStringList{QStringLiteral("frmRegister")});
    EXPECT_FALSE(session::App().patient.FromOPDCommunication);
    EXPECT_FALSE(frmRegister::Loaded());  // unloaded when it closes

    // The toolbar's "New Registration" opens the same window, a registration without a referral too.
    Ui().OnModal(QStringLiteral("frmRegister"), [](QDialog&) {});
    session::App().patient.FromOPDCommunication = true;
    session::WiredCommand(QStringLiteral("Toolbar1.Register.Register"))();
    EXPECT_EQ(Ui().ModalsRun().size(), 2);
    EXPECT_FALSE(session::App().patient.FromOPDCommunication);
}

// The window is placed before it is first shown, when its frame is not known yet and the window system
// puts its inner area where the window asks: it asks below the room its title bar takes (as a window
// already shown has it), so that the title bar stays on the screen and the window can be moved by it.
TEST_F(WindowTest, TheWindowLeavesItsTitleBarOnTheScreen)
{
    QWidget shown;
    shown.resize(300, 200);
    shown.show();
    QApplication::setActiveWindow(&shown);
    QApplication::processEvents();
    const QMargins frame(shown.geometry().left() - shown.frameGeometry().left(), shown.geometry().top() - shown.frameGeometry().top(),
                         shown.frameGeometry().right() - shown.geometry().right(),
                         shown.frameGeometry().bottom() - shown.geometry().bottom());
    ASSERT_GT(frame.top(), 0);
    frmRegister::Unload();
    frmRegister& window = frmRegister::Instance();
    window.Form_Load();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_GE(window.geometry().top(), available.top() + frame.top());
    EXPECT_GE(window.geometry().left(), available.left() + frame.left());
}

TEST_F(WindowTest, ClearingEmptiesTheRegistrationAndStartsANewPatient)
{
    SetSwitch(QStringLiteral("ERShowAddlInfo"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ERTimeSeenArrived"), QStringLiteral("1"));
    frmRegister& window = OpenForEntry();
    for (QLineEdit* box : {window.txtName[0], window.txtName[1], window.txtTelNo, window.txtCivil, window.txtStreet,
                           window.txtDoctor[0], window.txtDoctor[5], window.txtService[2], window.txtChiefID[4],
                           window.txtWeight, window.txtBP[0], window.txtHospital[0], window.txtAdmDiagnosis,
                           window.txtTitle, window.txtReferred, window.txtPWDCard, window.txtInformantName})
        box->setText(QStringLiteral("X"));
    window.mskBirthDate->setText(QStringLiteral("01/02/1990"));
    window.lblCivil->setText(QStringLiteral("MARRIED"));
    window.txtChief->setPlainText(QStringLiteral("FEVER"));
    window.txtERRegMeds->setPlainText(QStringLiteral("PARACETAMOL"));
    window.optSex[1]->setChecked(true);
    window.optBrought[0]->setChecked(true);
    window.optHowADM[0]->setChecked(true);
    window.optPhilhealth[0]->setChecked(true);
    window.optCase[0]->setChecked(true);
    window.optType[0]->setChecked(true);
    window.ReferralHospitalCode = QStringLiteral("H001");
    window.LoadedMasterValues[0] = QStringLiteral("CRUZ");
    registration::Registration().PatientMasterLoaded = true;
    window.tabRegistration->setCurrentIndex(2);

    window.Form_Initialize();
    for (QLineEdit* box : {window.txtName[0], window.txtName[1], window.txtTelNo, window.txtCivil, window.txtStreet,
                           window.txtDoctor[0], window.txtDoctor[5], window.txtService[2], window.txtChiefID[4],
                           window.txtWeight, window.txtBP[0], window.txtHospital[0], window.txtAdmDiagnosis,
                           window.txtTitle, window.txtReferred, window.txtPWDCard, window.txtInformantName})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(registration::MaskedBoxEmpty(window.mskBirthDate->text()));
    EXPECT_TRUE(window.lblCivil->text().isEmpty());
    EXPECT_TRUE(window.txtChief->toPlainText().isEmpty());
    EXPECT_TRUE(window.txtERRegMeds->toPlainText().isEmpty());
    for (QRadioButton* option : {window.optSex[1], window.optBrought[0], window.optHowADM[0], window.optPhilhealth[0],
                                 window.optCase[0], window.optType[0]})
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    EXPECT_TRUE(window.optType[1]->isChecked());  // "New"
    EXPECT_TRUE(window.ReferralHospitalCode.isEmpty());
    EXPECT_TRUE(window.LoadedMasterValues[0].isEmpty());
    EXPECT_EQ(window.LoadedMasterValues.size(), 13);
    EXPECT_FALSE(registration::Registration().PatientMasterLoaded);
    EXPECT_EQ(window.tabRegistration->currentIndex(), 0);
    EXPECT_FALSE(window.tabRegistration->isEnabled());
    EXPECT_TRUE(window.SearchOnEnter);
    EXPECT_EQ(window.dtpDateRegister[0]->date(), FixedNow().date());
    EXPECT_EQ(window.dtpDOA->date(), FixedNow().date());
}

TEST_F(WindowTest, ClearingKeepsWhatTheSiteKeepsAndWhatAHiddenTabHolds)
{
    const struct {
        const char* site;
        bool keepsSelfAndAmbulatory;
    } sites[] = {{"BRLO", true}, {"DEMO", false}};
    for (const auto& s : sites) {
        SetSite(QString::fromLatin1(s.site));
        frmRegister& window = OpenForEntry();
        window.optBrought[0]->setChecked(true);
        window.optHowADM[0]->setChecked(true);
        window.txtTrauma[0]->setText(QStringLiteral("FALL"));  // tab 3 is hidden at both sites
        window.chkHemo->setChecked(true);
        window.Form_Initialize();
        EXPECT_EQ(window.optBrought[0]->isChecked(), s.keepsSelfAndAmbulatory) << s.site;
        EXPECT_EQ(window.optHowADM[0]->isChecked(), s.keepsSelfAndAmbulatory) << s.site;
        EXPECT_EQ(window.txtTrauma[0]->text(), QStringLiteral("FALL")) << s.site;
        EXPECT_TRUE(window.chkHemo->isChecked()) << s.site;
    }
    SetSite(QStringLiteral("TOVE"));  // tab 3 shown: its entries are cleared
    frmRegister& window = OpenForEntry();
    window.txtTrauma[0]->setText(QStringLiteral("FALL"));
    window.chkHemo->setChecked(true);
    window.Form_Initialize();
    EXPECT_TRUE(window.txtTrauma[0]->text().isEmpty());
    EXPECT_FALSE(window.chkHemo->isChecked());
}

TEST_F(WindowTest, ToolbarCommandsWriteTheirLogLinesOnlyWithTheSwitch)
{
    frmRegister& window = OpenForEntry();
    // The empty registration is refused by its first rule, so nothing is saved.
    AnswerOk();
    window.Toolbar1_ButtonClick(QStringLiteral("Save"));
    EXPECT_FALSE(QFile::exists(LogFile()));

    SetSwitch(QStringLiteral("ERActivateWriteToLog"), QStringLiteral("1"));
    AnswerOk();
    window.Toolbar1_ButtonClick(QStringLiteral("Save"));
    Ui().Answer(ui::Button::No);
    window.Toolbar1_ButtonClick(QStringLiteral("Ignore"));
    window.Toolbar1_ButtonClick(QStringLiteral("Unknown"));
    EXPECT_EQ(LogLines(), (QStringList{"Clicked Save;(12/14/2026 9:30:00 AM)", "Clicked Ignore;(12/14/2026 9:30:00 AM)"}));
}

TEST_F(WindowTest, ManualHospitalNumberEntryOnlyForAFreeNumber)
{
    SetSwitch(QStringLiteral("ERActivateWriteToLog"), QStringLiteral("1"));
    const QString onFile = build::AddPatient(Db());
    frmRegister& window = OpenForEntry();
    AnswerOk();
    window.txtHospital[0]->setText(onFile);
    window.Toolbar1_ButtonClick(QStringLiteral("ManualEntry"));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes().at(0).text, QStringLiteral("Not Allowed! Cannot Edit Hospital Number."));
    EXPECT_EQ(Ui().Boxes().at(0).title, QStringLiteral("Error"));
    EXPECT_EQ(Ui().Boxes().at(0).icon, ui::Icon::Critical);
    EXPECT_TRUE(LogLines().isEmpty());

    Ui().OnModal(QStringLiteral("InputBox"), [](QDialog& box) { box.reject(); });
    AnswerOk();  // nothing typed
    window.txtHospital[0]->clear();
    window.Toolbar1_ButtonClick(QStringLiteral("ManualEntry"));
    EXPECT_EQ(LogLines().value(0).left(21), QStringLiteral("Clicked Manual Entry;"));
}

TEST_F(WindowTest, IgnoreAnsweredNoChangesNothingButReadiesTheSearch)
{
    frmRegister& window = OpenForEntry();
    window.txtName[0]->setText(QStringLiteral("CRUZ"));
    window.txtStreet->setText(QStringLiteral("12 RIZAL"));
    Ui().Answer(ui::Button::No);
    window.Toolbar1_ButtonClick(QStringLiteral("Ignore"));
    EXPECT_EQ(Ui().Boxes().at(0).text, QStringLiteral("Unsaved data will be lost. Are you sure to ignore changes?"));
    EXPECT_EQ(window.txtStreet->text(), QStringLiteral("12 RIZAL"));
    EXPECT_EQ(window.focusWidget(), window.txtName[0]);
    EXPECT_TRUE(window.SearchOnEnter);

    Ui().Answer(ui::Button::Yes);
    window.Toolbar1_ButtonClick(QStringLiteral("Ignore"));
    EXPECT_TRUE(window.txtStreet->text().isEmpty());
    EXPECT_TRUE(window.txtName[0]->text().isEmpty());
}

TEST_F(WindowTest, TheBirthDateGivesTheAgeByTheCalendarAndTheSeniorAnswer)
{
    frmRegister& window = OpenForEntry();
    const struct {
        const char* typed;
        const char* age;   // null: refused
        bool senior;
    } cases[] = {
        {"12/14/1966", "60", true},   // sixty to the day
        {"12/15/1966", "59", false},  // a day short
        {"12/14/2025", "1", false},   // one year ago today is 1
        {"02/29/2024", "2", false},
        {"12/14/2026", "0", false},   // born today
        {"12/15/2026", nullptr, false},  // tomorrow
        {"02/30/2000", nullptr, false},
        {"01/01/1800", nullptr, false},
        {"01/01/19", nullptr, false},    // not complete
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int boxes = int(Ui().Boxes().size());
        if (!c.age)
            AnswerOk();
        window.mskBirthDate->setFocus();
        window.mskBirthDate->setText(QString::fromLatin1(c.typed));
        PressEnter(*window.mskBirthDate);
        if (c.age) {
            EXPECT_EQ(window.txtBirth->text(), QString::fromLatin1(c.age));
            EXPECT_FALSE(window.txtBirth->isEnabled());
            EXPECT_EQ(window.optSenior[0]->isChecked(), c.senior);
            EXPECT_EQ(window.optSenior[1]->isChecked(), !c.senior);
            EXPECT_EQ(window.focusWidget(), window.txtTitle);
        } else {
            ASSERT_EQ(Ui().Boxes().size(), boxes + 1);
            EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("You have entered an invalid birthdate."));
            EXPECT_EQ(window.focusWidget(), window.mskBirthDate);
        }
    }
    // No birth date: the age is typed instead.
    window.mskBirthDate->clear();
    window.mskBirthDate->setFocus();
    PressEnter(*window.mskBirthDate);
    EXPECT_TRUE(window.txtBirth->isEnabled());
    EXPECT_FALSE(window.txtBirth->isReadOnly());
    EXPECT_EQ(window.focusWidget(), window.txtBirth);
}

TEST_F(WindowTest, SixMonthsAheadCountsCalendarMonths)
{
    const struct {
        QDate from;
        QDate limit;  // the first date that is six months ahead
    } cases[] = {
        {QDate(2026, 1, 15), QDate(2026, 7, 15)},
        {QDate(2026, 3, 31), QDate(2026, 10, 1)},
        {QDate(2024, 8, 31), QDate(2025, 3, 1)},
        {QDate(2023, 8, 29), QDate(2024, 2, 29)},
        {QDate(2023, 8, 30), QDate(2024, 3, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(registration::IsDateSixMonthsAhead(c.from, c.limit)) << c.from.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(registration::IsDateSixMonthsAhead(c.from, c.limit.addDays(-1))) << c.from.toString(Qt::ISODate).toStdString();
    }
}

TEST(GridDate, ReadsWhatQtsParserReads)
{
    for (const char* text : {"02/03/2015", "12/31/1999", "01/01/0001", "02/29/2024", "02/29/2023", "02/30/2015", "13/01/2015",
                             "00/10/2015", "10/00/2015", "01/01/0000", "2/3/2015", "02/3/2015", "02-03-2015", "02/03/15",
                             "0a/03/2015", " 2/03/2015", "02/03/2015 ", "", "  /  /    ", "\u0662\u0660/03/2015"}) {
        const QString grid = QString::fromUtf8(text);
        EXPECT_EQ(registration::GridDate(grid), QDate::fromString(grid, QStringLiteral("MM/dd/yyyy"))) << text;
    }
}

TEST_F(WindowTest, EveryTextBoxOfTheWindowGetsItsBackquotesAndNothingElseIsTouched)
{
    frmRegister& w = OpenForEntry();
    const auto textOf = [](QWidget* box) {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            return line->text();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
            return plain->toPlainText();
        return qobject_cast<QTextEdit*>(box)->toPlainText();
    };
    // Found the slow way, as the shared helper finds them: every control named "txt..." that takes text.
    // Each keeps what its length and mask let in.
    QList<QPair<QWidget*, QString>> boxes;
    for (QWidget* control : w.findChildren<QWidget*>()) {
        if (!control->objectName().startsWith(QLatin1String("txt")))
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setText(QStringLiteral("'O'BRIEN'S"));
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
            plain->setPlainText(QStringLiteral("CAN'T\nDON'T"));
        else if (auto* rich = qobject_cast<QTextEdit*>(control))
            rich->setPlainText(QStringLiteral("CAN'T\nDON'T"));
        else
            continue;
        boxes.append({control, textOf(control)});
    }
    ASSERT_GT(boxes.size(), 100);
    w.lblAccount->setText(QStringLiteral("O'BRIEN"));

    w.ReplaceQuotesInTextBoxes();

    for (const auto& [box, before] : boxes) {
        EXPECT_FALSE(textOf(box).contains(u'\'')) << box->objectName().toStdString();
        EXPECT_EQ(textOf(box), QString(before).replace(u'\'', u'`')) << box->objectName().toStdString();
    }
    EXPECT_EQ(w.lblAccount->text(), QStringLiteral("O'BRIEN")) << "a label is no text box";
}

TEST_F(WindowTest, ALapsedMembershipIsShownFromTheDisembarkationDate)
{
    SetClock(QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
    frmRegister& window = OpenForEntry();
    window.dtpdisEmbarkment->setText(QStringLiteral("08/31/2024"));
    EXPECT_FALSE(window.lblValidity->isHidden());
    window.dtpdisEmbarkment->setText(QStringLiteral("09/02/2024"));  // six months on falls tomorrow
    EXPECT_TRUE(window.lblValidity->isHidden());
    window.dtpdisEmbarkment->setText(QStringLiteral("09/0"));  // not a date yet: the note stays as it was
    EXPECT_TRUE(window.lblValidity->isHidden());
}

TEST_F(WindowTest, EscapeDoesNotCloseTheWindowAndActivationReadiesTheSearch)
{
    frmRegister& window = OpenForEntry();
    window.txtStreet->setFocus();
    Press(*window.txtStreet, Qt::Key_Escape, QStringLiteral("\x1b"));
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    window.SearchOnEnter = false;
    window.Form_Activate();
    EXPECT_TRUE(window.SearchOnEnter);
}

TEST_F(WindowTest, RegistrationsProgramWideValuesStartAfreshWithTheOthers)
{
    registration::Registration().strRegType = QStringLiteral("M");
    registration::Registration().PatientMasterLoaded = true;
    session::ResetProgramState();
    EXPECT_TRUE(registration::Registration().strRegType.isEmpty());
    EXPECT_FALSE(registration::Registration().PatientMasterLoaded);
    session::App().session.connection = &Db();
}

}  // namespace
