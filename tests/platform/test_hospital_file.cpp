// The embedded hospital's file: made only when meant to, refused when it cannot be the hospital, shared by
// the group, and opened without any lock once its schema is current.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "components/login/CurrentUser.h"
#include "platform/db/DbError.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"

namespace {

using HospitalFileTest = ErTest;

QString ErrorOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const db::DbError& e) {
        return e.ServerText();
    }
    return {};
}

TEST_F(HospitalFileTest, AMissingFileIsMadeOnlyForTheDemoOrWhenTheSettingsSaySo)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        bool demo;
        bool create;
        bool made;
    };
    const Case cases[] = {
        {"configured file", false, false, false},
        {"configured file the settings let make", false, true, true},
        {"demo hospital", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("%1/share/hospital.sqlite").arg(QLatin1String(c.name)));
        Quorix_User::LoginSettings settings;
        settings.programFolder = dir.path();
        settings.embeddedFile = c.demo ? QString() : path;
        settings.createEmbeddedFile = c.create;
        settings.accessCode = TestAccessKey();
        Quorix_User::clsCurrentuser user(settings);
        const QString error = ErrorOf([&] { user.OpenConnection(); });
        const QString opened = c.demo ? settings.EmbeddedPath() : path;
        EXPECT_EQ(QFile::exists(opened), c.made);
        if (c.made) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(user.SQLConnection().Open(QStringLiteral("SELECT COUNT(*) FROM PASSWORD..tbPasswordMain")).Int(0) > 0, c.demo);
        } else {
            EXPECT_TRUE(error.contains(QLatin1String("does not exist"))) << error.toStdString();
            EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath())) << "nothing made on the way";
        }
    }
}

TEST_F(HospitalFileTest, AnEmptyFileIsRefusedAndLeftAsItIs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hospital.sqlite"));
    QFile empty(path);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    for (bool demo : {false, true}) {
        const QString error = ErrorOf([&] { server::Open(path, demo); });
        EXPECT_TRUE(error.contains(QLatin1String("empty (0 bytes)"))) << error.toStdString();
        EXPECT_EQ(QFileInfo(path).size(), 0);
    }
}

mode_t RightsOf(const QString& path)
{
    struct stat status = {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : mode_t(-1);
}

QStringList WithCompanions(const QString& path)
{
    return {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm"), path + QStringLiteral("-turns")};
}

// Whatever the umask, the group's workstations share the file and no other account may read it, lock it or
// enter the folders made for it.
TEST_F(HospitalFileTest, NewFoldersAndFilesAreForTheOwnerAndTheGroupAlone)
{
    for (const mode_t mask : {mode_t(022), mode_t(0), mode_t(077)}) {
        SCOPED_TRACE(mask);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shared/er/hospital.sqlite"));
        const mode_t before = umask(mask);
        auto conn = server::Open(path, true);
        conn->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum) VALUES ('1B')"));
        umask(before);
        for (const QString& folder : {dir.filePath(QStringLiteral("shared")), dir.filePath(QStringLiteral("shared/er"))})
            EXPECT_EQ(RightsOf(folder), mode_t(0770)) << folder.toStdString();
        for (const QString& made : WithCompanions(path))
            EXPECT_EQ(RightsOf(made), mode_t(0660)) << made.toStdString();
        EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("shared/er"))).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".new-")).isEmpty())
            << "no building file left behind";
    }
}

// A file made before the rights were narrowed, its companions too, is narrowed by the next workstation that
// opens it; what the group may do stays, reading alone where the group could only read.
TEST_F(HospitalFileTest, AnOlderFileOpenToEveryAccountIsNarrowedWhenItOpens)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hospital.sqlite"));
    auto first = server::Open(path, true);
    first->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum) VALUES ('1B')"));
    // The file, its log, its shared memory and the turns file: the rights each had, and those it keeps.
    const mode_t before[] = {0664, 0644, 0666, 0640};
    const mode_t expected[] = {0660, 0640, 0660, 0640};
    const QStringList files = WithCompanions(path);
    for (int i = 0; i < files.size(); ++i)
        ASSERT_EQ(chmod(QFile::encodeName(files[i]).constData(), before[i]), 0) << files[i].toStdString();

    auto next = server::Open(path, false, server::IfMissing::Refuse);
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(RightsOf(files[i]), expected[i]) << files[i].toStdString();
    EXPECT_NO_THROW(next->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum) VALUES ('2B')")));
}

// Opening a current file needs no write lock: it opens while another workstation holds the lock.
TEST_F(HospitalFileTest, AFileWhoseSchemaIsCurrentOpensWithoutTheWriteLock)
{
    auto saving = OpenSecondWorkstation();
    saving->BeginTrans();
    saving->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum) VALUES ('1B')"));
    std::unique_ptr<db::Connection> third;
    EXPECT_NO_THROW(third = server::Open(HospitalPath(), false, server::IfMissing::Refuse));
    saving->CommitTrans();
    ASSERT_TRUE(third);
    EXPECT_NE(third->Open(QStringLiteral("PRAGMA user_version")).Int(0), 0);
}

TEST_F(HospitalFileTest, AnOlderFileIsBroughtUpToDateOnceAndStampedWithItsData)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sqlite"));
    {
        auto old = db::OpenEmbedded(path, nullptr);
        old->Execute(QStringLiteral("CREATE TABLE STATION..tbStationLogs (LogID INTEGER PRIMARY KEY, Idnum VARCHAR(30))"));
    }
    const int stamp = server::Open(path, true)->Open(QStringLiteral("PRAGMA user_version")).Int(0);
    EXPECT_NE(stamp, 0);
    auto conn = server::Open(path, true);
    EXPECT_EQ(conn->Open(QStringLiteral("PRAGMA user_version")).Int(0), stamp);
    // A file left with tables and no user by an interrupted first start gets its demo hospital, once.
    EXPECT_EQ(conn->Open(QStringLiteral("SELECT COUNT(*) FROM PASSWORD..tbPasswordMain WHERE EmployeeID = 'ERNURSE'")).Int(0), 1);
    EXPECT_NO_THROW(conn->Open(QStringLiteral("SELECT Remarks FROM STATION..tbStationLogs")));
}

// A column the schema renamed keeps an older file's values: an admission's chief complaint, kept under the
// visits' plural name before, is there under the admissions' own.
TEST_F(HospitalFileTest, AnOlderFilesValuesFollowAColumnTheSchemaRenamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sqlite"));
    {
        auto old = db::OpenEmbedded(path, nullptr);
        old->Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbPatientHistory (IDNum VARCHAR(20), ChiefComplaints VARCHAR(500))"));
        old->Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, ChiefComplaints) VALUES ('2650001', 'COUGH')"));
    }
    auto conn = server::Open(path, false, server::IfMissing::Refuse);
    EXPECT_EQ(conn->Open(QStringLiteral("SELECT ChiefComplaint FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '2650001'")).Text(0),
              "COUGH");
}

// A file made by an earlier schema already has every index of it, unique ones too: the next schema adds its
// own and leaves those, and the file opens.
TEST_F(HospitalFileTest, AFileOfAnEarlierSchemaKeepsItsIndexesAndOpens)
{
    OpenSecondWorkstation()->Execute(QStringLiteral("PRAGMA user_version = 1"));
    std::unique_ptr<db::Connection> upgraded;
    EXPECT_NO_THROW(upgraded = server::Open(HospitalPath(), false, server::IfMissing::Refuse));
    ASSERT_TRUE(upgraded);
    EXPECT_GT(upgraded->Open(QStringLiteral("PRAGMA user_version")).Int(0), 1);
}

}  // namespace
