// A record two workstations edit: what a window loaded, read again under the rows' update lock inside the
// save's transaction, and compared column by column with what the other workstation stored meanwhile.
#include "session/shared/database/LoadedRecord.h"
#include "tests/support/ErTest.h"

namespace {

using modGlobals::LoadedRows;

class LoadedRecordTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        Db().Execute(QStringLiteral("CREATE TABLE STATION..tbRecordProbe (IDNum VARCHAR(20), Findings VARCHAR(100), Remarks VARCHAR(100), "
                                    "Taken DATETIME, Stamp INT, Other VARCHAR(20))"));
        other_ = OpenSecondWorkstation();
    }
    void Add(const QString& idNum, const QString& findings, const QString& remarks = QString())
    {
        InsertRow(QStringLiteral("STATION..tbRecordProbe"),
                  {{"IDNum", idNum}, {"Findings", findings}, {"Remarks", remarks}, {"Taken", "2026-12-18 09:30:00"}, {"Stamp", 1}});
    }
    static LoadedRows Part(const QStringList& columns = {}, const QStringList& leftOut = {})
    {
        return {QStringLiteral("STATION..tbRecordProbe"), QStringLiteral("IDNum = ?"), {QStringLiteral("R1B")}, columns, leftOut, {}, true};
    }
    bool Holds(const modGlobals::LoadedRecord& loaded)
    {
        db::Transaction transaction(Db());
        return modGlobals::StillAsLoaded(Db(), loaded);
    }
    db::Connection& Other() { return *other_; }

private:
    std::unique_ptr<db::Connection> other_;
};

TEST_F(LoadedRecordTest, ARecordReadAtTheLoadingHoldsUntilAnotherWorkstationChangesAColumnTheSaveRewrites)
{
    const struct {
        const char* what;
        QStringList columns, leftOut;
        const char* elsewhere;  // run at the other workstation after the loading
        bool holds;
    } cases[] = {
        {"nothing changed", {"Findings", "Remarks"}, {}, "", true},
        {"a rewritten column changed", {"Findings", "Remarks"}, {}, "UPDATE STATION..tbRecordProbe SET Remarks = 'SEEN' WHERE IDNum = 'R1B'", false},
        {"the same value stored again", {"Findings"}, {}, "UPDATE STATION..tbRecordProbe SET Findings = 'FEVER' WHERE IDNum = 'R1B'", true},
        {"a column the save does not write changed", {"Findings"}, {}, "UPDATE STATION..tbRecordProbe SET Other = 'X' WHERE IDNum = 'R1B'", true},
        {"the whole row, a column changed", {}, {"Stamp"}, "UPDATE STATION..tbRecordProbe SET Other = 'X' WHERE IDNum = 'R1B'", false},
        {"the whole row, a column left out changed", {}, {"Stamp"}, "UPDATE STATION..tbRecordProbe SET Stamp = 2 WHERE IDNum = 'R1B'", true},
        {"the row deleted", {"Findings"}, {}, "DELETE FROM STATION..tbRecordProbe WHERE IDNum = 'R1B'", false},
        {"a second row added", {"Findings"}, {}, "INSERT INTO STATION..tbRecordProbe (IDNum, Findings) VALUES ('R1B', 'COUGH')", false},
        {"another visit's row changed", {"Findings"}, {}, "UPDATE STATION..tbRecordProbe SET Findings = 'X' WHERE IDNum = 'C1B'", true},
        {"a column the server does not keep is not read", {"Findings", "NoSuchColumn"}, {}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbRecordProbe"));
        Add(QStringLiteral("R1B"), QStringLiteral("FEVER"));
        Add(QStringLiteral("C1B"), QStringLiteral("COUGH"));
        const modGlobals::LoadedRecord loaded = modGlobals::ReadLoadedRecord(Db(), {Part(c.columns, c.leftOut)});
        ASSERT_TRUE(loaded.parts.first().compared);
        if (*c.elsewhere)
            Other().Execute(QLatin1String(c.elsewhere));
        EXPECT_EQ(Holds(loaded), c.holds);
    }
}

TEST_F(LoadedRecordTest, TheRowsAreReadAgainUnderTheUpdateLockAndAnUnreadablePartIsNotCompared)
{
    const QString statement = modGlobals::LockedRead(Db(), Part({"Findings", "NoSuchColumn"}));
    EXPECT_EQ(statement, "SELECT Findings FROM STATION..tbRecordProbe WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?");
    LoadedRows missing = Part({"Findings"});
    missing.table = QStringLiteral("STATION..tbNoSuchProbe");
    const modGlobals::LoadedRecord loaded = modGlobals::ReadLoadedRecord(Db(), {missing});
    EXPECT_FALSE(loaded.parts.first().compared);
    EXPECT_TRUE(Holds(loaded));
}

// A window that shows a record from a list read earlier hands the values it shows: the server's and the
// window's forms of one value are the same value.
TEST_F(LoadedRecordTest, ValuesAsAWindowShowsThemMatchTheSameValuesStored)
{
    Add(QStringLiteral("R1B"), QStringLiteral("FEVER  "));
    const struct {
        const char* what;
        QVariantMap shown;
        bool holds;
    } cases[] = {
        {"texts without their blanks, NULL as nothing", {{"Findings", "FEVER"}, {"Other", ""}}, true},
        {"a moment in the list's form", {{"Taken", "12/18/2026 09:30:00 AM"}}, true},
        {"a moment as a date", {{"Taken", QDateTime(QDate(2026, 12, 18), QTime(9, 30))}}, true},
        {"another moment", {{"Taken", "12/18/2026 09:31:00 AM"}}, false},
        {"another text", {{"Findings", "FEVER, COUGH"}}, false},
        {"a number", {{"Stamp", "1"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Holds({{LoadedRows::Shown(QStringLiteral("STATION..tbRecordProbe"), QStringLiteral("IDNum = ?"), {QStringLiteral("R1B")}, c.shown)}}),
                  c.holds);
    }
    // A row that showed nothing is no row: a record another save made since with nothing in it holds.
    const LoadedRows empty = LoadedRows::Shown(QStringLiteral("STATION..tbRecordProbe"), QStringLiteral("IDNum = ?"), {QStringLiteral("C1B")},
                                               {{"Findings", ""}, {"Remarks", QVariant()}});
    EXPECT_TRUE(Holds({{empty}}));
    InsertRow(QStringLiteral("STATION..tbRecordProbe"), {{"IDNum", "C1B"}, {"Findings", ""}});
    EXPECT_TRUE(Holds({{empty}}));
    Other().Execute(QStringLiteral("UPDATE STATION..tbRecordProbe SET Remarks = 'SEEN' WHERE IDNum = 'C1B'"));
    EXPECT_FALSE(Holds({{empty}}));
}

// A list the save rewrites whole keeps the rows another workstation added, and is refused when a row it loaded
// was taken out or changed there.
TEST_F(LoadedRecordTest, AListTellsTheRowsAddedElsewhereAndARowLostThere)
{
    const struct {
        const char* what;
        QStringList elsewhere;
        QStringList added;  // their findings
        bool lost;
    } cases[] = {
        {"nothing changed", {}, {}, false},
        {"a row added", {"INSERT INTO STATION..tbRecordProbe (IDNum, Findings) VALUES ('R1B', 'AMOXICILLIN')"}, {"AMOXICILLIN"}, false},
        {"the same row added again",
         {"INSERT INTO STATION..tbRecordProbe (IDNum, Findings, Remarks) VALUES ('R1B', 'PARACETAMOL', 'PRN')"},
         {"PARACETAMOL"},
         false},
        {"a loaded row deleted", {"DELETE FROM STATION..tbRecordProbe WHERE Findings = 'IBUPROFEN'"}, {}, true},
        {"a loaded row changed", {"UPDATE STATION..tbRecordProbe SET Remarks = 'TID' WHERE Findings = 'IBUPROFEN'"}, {"IBUPROFEN"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbRecordProbe"));
        Add(QStringLiteral("R1B"), QStringLiteral("PARACETAMOL"), QStringLiteral("PRN"));
        Add(QStringLiteral("R1B"), QStringLiteral("IBUPROFEN"));
        const modGlobals::LoadedRecord loaded = modGlobals::ReadLoadedRecord(Db(), {Part({"Findings", "Remarks"})});
        for (const QString& statement : c.elsewhere)
            Other().Execute(statement);
        db::Transaction transaction(Db());
        const modGlobals::ListNow now = modGlobals::CompareList(Db(), loaded.parts.first());
        QStringList added;
        for (const QVariantMap& row : now.added)
            added << row.value(QStringLiteral("FINDINGS")).toString();
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(now.lost, c.lost);
    }
}

}  // namespace
