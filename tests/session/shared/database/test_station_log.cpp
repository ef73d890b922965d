// The audit: station log rows, the daily ER log file, and the server clock they are stamped with.
#include <QDir>
#include <QFile>

#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/database/StationLog.h"
#include "tests/support/CapturedStatements.h"
#include "tests/support/ErTest.h"

namespace {

class StationLogTest : public ErTest {
protected:
    QString TempFolder() const { return QDir(ProgramFolder()).filePath(QStringLiteral("temp")); }
    QString LogFile(const QString& day) const
    {
        return QDir(TempFolder()).filePath(QStringLiteral("ERLogs %1.txt").arg(day));
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(StationLogTest, RowCarriesTheServersTimeAndTheWorkstationAndTheTextsUnchanged)
{
    modGlobals::WriteStationLog(QStringLiteral("000123B"), QStringLiteral("Save Registration Info"), TestUser(),
                                QStringLiteral("ER"));
    modGlobals::WriteStationLog(QString(), QStringLiteral("O'BRIEN; DROP TABLE x"), QStringLiteral("N0042"), QStringLiteral("ER"));
    db::Recordset log = StationLog();
    ASSERT_EQ(log.RecordCount(), 2);
    EXPECT_EQ(log.Text(QStringLiteral("Idnum")), "000123B");
    EXPECT_EQ(log.Date(QStringLiteral("Transdate")), FixedNow());
    EXPECT_EQ(log.Text(QStringLiteral("Remarks")), "Save Registration Info");
    EXPECT_EQ(log.Text(QStringLiteral("UserID")), TestUser());
    EXPECT_EQ(log.Text(QStringLiteral("Hostname")), "TEST-STATION");
    EXPECT_EQ(log.Text(QStringLiteral("StationID")), "ER");
    log.MoveNext();
    EXPECT_EQ(log.Text(QStringLiteral("Idnum")), "");
    EXPECT_EQ(log.Text(QStringLiteral("Remarks")), "O'BRIEN; DROP TABLE x");
}

TEST_F(StationLogTest, FailedInsertIsSilent)
{
    Db().Execute(QStringLiteral("DROP TABLE STATION..tbStationLogs"));
    EXPECT_NO_THROW(modGlobals::WriteStationLog(QStringLiteral("1B"), QStringLiteral("x"), TestUser(), QStringLiteral("ER")));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(StationLogTest, ErLogFileIsWrittenOnlyWithTheSwitchOn)
{
    modGlobals::WriteERLogFile(QStringLiteral("SAVE ER MASTER"));
    EXPECT_FALSE(QDir(TempFolder()).exists()) << "switch off: no folder, no file";

    SetSwitch(QStringLiteral("ERActivateWriteToLog"), QStringLiteral("1"));
    modGlobals::WriteERLogFile(QStringLiteral("SAVE ER MASTER"));
    modGlobals::WriteERLogFile(QStringLiteral("Ñ OK"));
    EXPECT_EQ(Read(LogFile(QStringLiteral("12.14.2026"))),
              QByteArray("SAVE ER MASTER(12/14/2026 9:30:00 AM)\r\n\xD1 OK(12/14/2026 9:30:00 AM)\r\n"));
    EXPECT_EQ(session::App().session.ServerNow, FixedNow());
}

TEST_F(StationLogTest, ErLogFileFollowsTheServersDay)
{
    SetSwitch(QStringLiteral("ERActivateWriteToLog"), QStringLiteral("1"));
    SetClock(QDateTime(QDate(2026, 12, 14), QTime(23, 59, 59)));
    modGlobals::WriteERLogFile(QStringLiteral("late"));
    SetClock(QDateTime(QDate(2026, 12, 15), QTime(0, 0, 1)));
    modGlobals::WriteERLogFile(QStringLiteral("early"));
    EXPECT_EQ(Read(LogFile(QStringLiteral("12.14.2026"))), QByteArray("late(12/14/2026 11:59:59 PM)\r\n"));
    EXPECT_EQ(Read(LogFile(QStringLiteral("12.15.2026"))), QByteArray("early(12/15/2026 12:00:01 AM)\r\n"));
}

TEST_F(StationLogTest, TheLinesOfOneActionAskTheClockOnceAndKeepToItsDay)
{
    SetSwitch(QStringLiteral("ERActivateWriteToLog"), QStringLiteral("1"));
    SetClock(QDateTime(QDate(2026, 12, 14), QTime(23, 59, 59)));
    CapturedStatements server(Db());
    {
        modGlobals::ERLogLines lines;
        lines.Write(QStringLiteral("\r\nHospital No: 1"));
        SetClock(QDateTime(QDate(2026, 12, 15), QTime(0, 0, 1)));
        lines.Write(QStringLiteral("Qry: O'BRIEN"));
    }
    EXPECT_EQ(server.Naming(QStringLiteral("GETDATE")), 1);
    EXPECT_EQ(Read(LogFile(QStringLiteral("12.14.2026"))),
              QByteArray("\r\nHospital No: 1(12/14/2026 11:59:59 PM)\r\nQry: O'BRIEN(12/14/2026 11:59:59 PM)\r\n"));
    EXPECT_FALSE(QFile::exists(LogFile(QStringLiteral("12.15.2026"))));

    // The next action reads the clock again.
    modGlobals::ERLogLines().Write(QStringLiteral("next"));
    EXPECT_EQ(Read(LogFile(QStringLiteral("12.15.2026"))), QByteArray("next(12/15/2026 12:00:01 AM)\r\n"));
}

TEST_F(StationLogTest, ErLogFileThatCannotBeWrittenReachesTheCallersTrap)
{
    SetSwitch(QStringLiteral("ERActivateWriteToLog"), QStringLiteral("1"));
    QFile blocker(TempFolder());  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(modGlobals::Trap([] { modGlobals::WriteERLogFile(QStringLiteral("x")); }));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.startsWith(QLatin1String("Cannot write the ER log file")));
}

TEST_F(StationLogTest, ServerNowIsTheZeroDateUntilRefreshed)
{
    EXPECT_EQ(session::App().session.ServerNow, QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    modGlobals::RefreshServerDate();
    EXPECT_EQ(session::App().session.ServerNow, FixedNow());
}

TEST_F(StationLogTest, CreateFolderQuietlyIgnoresWhatItCannotDo)
{
    const QString nested = QDir(ProgramFolder()).filePath(QStringLiteral("a/b"));
    modGlobals::CreateFolderQuietly(nested);
    EXPECT_TRUE(QDir(nested).exists());
    EXPECT_NO_THROW(modGlobals::CreateFolderQuietly(nested));
    EXPECT_NO_THROW(modGlobals::CreateFolderQuietly(QString()));
}

}  // namespace
