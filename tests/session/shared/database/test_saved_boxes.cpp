// The check a save makes of its typed boxes before it writes: a damaged character, then a text longer than
// its column, each refused naming the box; the lengths are the server's.
#include "session/shared/database/SavedBoxes.h"
#include "tests/support/ErTest.h"

namespace {

class SavedBoxesTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        Db().Execute(QStringLiteral("CREATE TABLE STATION..tbBoxProbe (Findings VARCHAR(4000), Short VARCHAR(3), "
                                    "Note VARCHAR(MAX), Old TEXT, Wide NVARCHAR(5))"));
    }
    static modGlobals::SavedBox Box(const char* caption, const char* column, const QString& text)
    {
        return {QLatin1String(caption), QStringLiteral("STATION..tbBoxProbe"), QLatin1String(column), text};
    }
};

TEST_F(SavedBoxesTest, TheFirstBoxTheServerCouldNotKeepIsNamed)
{
    const QString damaged = QStringLiteral("FEVER ") + QChar(0xD83D);
    const struct {
        const char* what;
        QList<modGlobals::SavedBox> boxes;
        QString refusal;  // empty: saved
    } cases[] = {
        {"all fit", {Box("Findings", "Findings", QString(4000, u'x')), Box("Code", "Short", "abc")}, {}},
        {"one over, with the server's length and its thousands",
         {Box("Code", "Short", "abc"), Box("Findings", "Findings", QString(4023, u'x'))},
         "Findings: at most 4,000 characters."},
        {"blanks past the end are dropped, not refused", {Box("Code", "Short", "abc   ")}, {}},
        {"blanks before the text count", {Box("Code", "Short", " abc")}, "Code: at most 3 characters."},
        {"the first box over is named", {Box("Code", "Short", "abcd"), Box("Findings", "Findings", QString(4001, u'x'))},
         "Code: at most 3 characters."},
        {"a damaged character comes before any length",
         {Box("Code", "Short", "abcd"), Box("Diagnosis/Findings", "Findings", damaged)},
         "A damaged character (as text pasted from elsewhere can bring) in the diagnosis/findings cannot be saved. Nothing was "
         "saved; please type it again."},
        {"lines sharing a column, the one over named among them",
         {Box("Code of line 1", "Short", "abc"), Box("Findings", "Findings", "x"), Box("Code of line 2", "Short", "ab"),
          Box("Code of line 3", "Short", "abcd"), Box("Code of line 4", "Short", "abcde")},
         "Code of line 3: at most 3 characters."},
        {"a text written after words of the save's own has what they leave of the column",
         {{QStringLiteral("Reason"), QStringLiteral("STATION..tbBoxProbe"), QStringLiteral("Findings"), QString(3991, u'x'), 10}},
         "Reason: at most 3,990 characters."},
        {"and fits in what they leave", {{QStringLiteral("Reason"), QStringLiteral("STATION..tbBoxProbe"), QStringLiteral("Short"), "a", 2}}, {}},
        // COL_LENGTH gives a national text's bytes, twice its characters: the characters hold.
        {"a national text of its characters", {Box("Name", "Wide", "abcde")}, {}},
        {"a national text one character over", {Box("Name", "Wide", "abcdef")}, "Name: at most 5 characters."},
        {"the table spelt with its owner", {{QStringLiteral("Name"), QStringLiteral("STATION.dbo.tbBoxProbe"), QStringLiteral("Wide"), "abcdef"}},
         "Name: at most 5 characters."},
        // Asked again in other letters, after the first spelling's answer was kept: still the same column.
        {"the same column spelt in other letters", {{QStringLiteral("Code"), QStringLiteral("station..TBBOXPROBE"), QStringLiteral(" short"), "abcd"}},
         "Code: at most 3 characters."},
        {"a text of no limit", {Box("Note", "Note", QString(9000, u'x')), Box("Old Note", "Old", QString(9000, u'x'))}, {}},
        {"a column the server does not have holds its box to nothing",
         {Box("Code", "NoSuchColumn", "abcd"), {QStringLiteral("Remarks"), QStringLiteral("STATION..tbNoSuchTable"), QStringLiteral("Remarks"), "abcd"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(modGlobals::SavedBoxesRefusal(Db(), c.boxes), c.refusal);
    }
}

// A window asks before it saves: the refusal in the standard box, and false.
TEST_F(SavedBoxesTest, AWindowIsToldInANotification)
{
    EXPECT_TRUE(modGlobals::SavedBoxesFit({Box("Code", "Short", "abc")}));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(modGlobals::SavedBoxesFit({Box("Code", "Short", "abcd")}));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
    EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Information);
    EXPECT_EQ(Ui().Boxes()[0].text, "Code: at most 3 characters.");
}

}  // namespace
