#include "tests/support/ErTest.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/db/ServerClock.h"
#include "platform/server/EmbeddedServer.h"
#include "session/ProgramState.h"

namespace {

// The empty hospital is built once per test program and copied for each test.
QString TemplateHospital()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("template.sqlite"));
        auto conn = server::Open(file, false);
        conn->Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        return file;
    }();
    return path;
}

void CheckName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!plain.match(name).hasMatch())
        throw std::invalid_argument(("not a plain name: " + name).toStdString());
}

}  // namespace

void ErTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QFile::copy(TemplateHospital(), HospitalPath()));
    db_ = server::Open(HospitalPath(), false);
    session::ResetProgramState();
    session::App().session.connection = db_.get();
    db::ServerClock::Fix(FixedNow());
    db::SetWorkstationName(QStringLiteral("TEST-STATION"));
    ui_ = std::make_unique<ui::Script>([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
}

void ErTest::TearDown()
{
    if (ui_) {
        EXPECT_EQ(ui_->PendingAnswers(), 0) << "answers scripted but never asked for";
        EXPECT_TRUE(ui_->PendingModals().isEmpty())
            << "modal windows scripted but never run: " << ui_->PendingModals().join(u',').toStdString();
    }
    ui_.reset();
    session::ResetProgramState();
    db_.reset();
    db::ServerClock::Release();
}

QString ErTest::HospitalPath() const
{
    return dir_.filePath(QStringLiteral("hospital.sqlite"));
}

std::unique_ptr<db::Connection> ErTest::OpenSecondWorkstation() const
{
    return server::Open(HospitalPath(), false);
}

void ErTest::SetClock(const QDateTime& now)
{
    db::ServerClock::Fix(now);
}

void ErTest::InsertRow(const QString& table, const QVariantMap& values)
{
    CheckName(table);
    QStringList columns, marks;
    db::Params params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        CheckName(it.key());
        columns.append(it.key());
        marks.append(QStringLiteral("?"));
        params.append(it.value());
    }
    Db().Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u',')), params);
}

db::Recordset ErTest::StationLog()
{
    return Db().Open(QStringLiteral("SELECT Idnum, Transdate, Remarks, UserID, Hostname, StationID "
                                    "FROM STATION..tbStationLogs ORDER BY LogID"));
}

int ErTest::CountRows(const QString& table)
{
    CheckName(table);
    db::Recordset rs = Db().Open(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(table));
    return rs.Int(QStringLiteral("N"));
}
