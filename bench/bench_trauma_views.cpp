// bench_trauma_views [FOLDER]: the trauma diagram's two 800 by 600 views stored with a visit and loaded
// again, on a 100,000-visit hospital, against raw SQLite.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is) and gives 2,000 of its visits both views. The save is both views of one
// visit written over its rows in one transaction by the diagram's core, against the same two updates with
// the same bytes by statements prepared once, after the reads under lock any save must make that keeps
// another workstation's marks (the registration, each view's picture as stored); with synchronous=FULL,
// then OFF. The load is both pictures
// read, against the same queries on a SQLite handle of its own. Fifteen rounds each; it prints the medians
// and the ratios. Build it in Release.
#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>

#include "bedside/trauma/DiagramSave.h"
#include "bedside/trauma/TraumaData.h"
#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

const int kVisits = bench::Rows(100000);
const int kWithPictures = bench::Rows(2000);
const int kRounds = bench::Times(15);
const int kSaves = bench::Times(10);
const int kLoads = bench::Times(20);

using bedside::trauma::kFrontView;
using bedside::trauma::kSideView;
using bench::Median;
using bench::Out;

// A view as a nurse leaves it: an outline with a few marks, the whole 800 by 600 picture in bitmap bytes.
QByteArray MarkedView(int seed)
{
    QImage view(800, 600, QImage::Format_RGB32);
    view.fill(Qt::white);
    QPainter painter(&view);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QPoint(200, 80), 40, 50);
    painter.drawRect(150, 140, 100, 220);
    painter.setPen(QPen(Qt::red, 3));
    painter.drawLine(120 + seed % 50, 300, 260, 380);
    painter.end();
    return bedside::trauma::EncodeView(view);
}

// Both views of every visit with pictures, in one transaction, as the diagram stores them.
void GivePictures(db::Connection& conn)
{
    db::Transaction transaction(conn);
    db::Recordset visits = conn.Open(QStringLiteral("SELECT TOP %1 IDNum, HospNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum").arg(kWithPictures));
    const QByteArray small = MarkedView(0).left(2048);
    for (; !visits.Eof(); visits.MoveNext())
        for (const QString& view : {kFrontView, kSideView})
            bedside::trauma::data::StorePicture(conn, {visits.Text(1), visits.Text(0), QStringLiteral("ERNURSE"), QDateTime::currentDateTime(), view, small},
                                                false);
    transaction.Commit();
}

enum { kRawVisit, kRawStored, kRawUpdate };
const char* const kRawSave[] = {
    "SELECT IDNum, RecordStatus FROM PATIENT_DATA..tbOutPatient WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?",
    "SELECT PatImage FROM PATIENT_DATA..tbPatientImage WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ? AND FileName = ?",
    "UPDATE PATIENT_DATA..tbPatientImage SET HospNum = ?, IDNum = ?, DoctorID = ?, TransDate = ?, FileName = ?, FileType = ?, "
    "FileSize = ?, imgnote = ?, PatImage = ? WHERE IDNum = ? AND FileName = ?",
};
const QString kRawLoad = QStringLiteral("SELECT TOP 1 PatImage, FileName FROM PATIENT_DATA..tbPatientImage WHERE IDNum = ? AND FileName = ?");

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("trauma-views-100000.sqlite"));
    if (!QFile::exists(path)) {
        Out() << "Filling " << path << " with 100,000 visits...\n" << Qt::flush;
        fill::FillHospital(path, kVisits);
        GivePictures(*server::Open(path));
    }
    auto conn = server::Open(path);
    db::Recordset visit = conn->Open(QStringLiteral("SELECT TOP 1 IDNum, HospNum FROM PATIENT_DATA..tbPatientImage ORDER BY IDNum DESC"));
    const QString idNum = visit.Text(0);
    const QString hospNum = visit.Text(1);
    const QByteArray front = MarkedView(1);
    const QByteArray side = MarkedView(2);
    const QDateTime now = conn->ServerNow();
    // The first save stores the two views; each save timed writes them again over themselves, as the one
    // workstation that stored them.
    bedside::trauma::DiagramChanges changes{idNum, hospNum, QStringLiteral("ERNURSE"), now, false,
                                            {bedside::trauma::ViewChange::Kind::Store, front, std::nullopt, QImage()},
                                            {bedside::trauma::ViewChange::Kind::Store, side, std::nullopt, QImage()}};
    bedside::trauma::SaveDiagram(*conn, changes);
    changes.front.loaded = front;
    changes.side.loaded = side;

    bench::RawWriter rawSave(path, kRawSave);
    // The view's bytes bound in place as a blob, the rest converted once.
    const bench::Utf8 rawHospNum = hospNum, rawIdNum = idNum, rawNow = db::ToBound(now).toString(), frontView = kFrontView,
                      sideView = kSideView;
    const auto rawRow = [&](const bench::Utf8& view, const QByteArray& bytes) {
        return std::vector<bench::Bound>{rawHospNum, rawIdNum, "ERNURSE", rawNow, view, "image/jpg", 100, "Photo",
                                         bench::Bound::Blob(bytes), rawIdNum, view};
    };
    bench::SyncPasses{
        .what = QStringLiteral("Trauma diagram save, two %1-byte views, 100,000 visits").arg(front.size()),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { rawSave.Exec(pragma); },
        .programRound = [&] { return bench::MeanMilliseconds(kSaves, [&] { bedside::trauma::SaveDiagram(*conn, changes); }); },
        .floorRound = [&] {
            return bench::MeanMilliseconds(kSaves, [&] {
                // What any save must read under lock that keeps the marks another workstation stored: the
                // registration, and each view's picture as stored now (the server compares no picture itself).
                rawSave.Exec("BEGIN IMMEDIATE");
                rawSave.Single(kRawVisit, {rawIdNum});
                rawSave.All(kRawStored, {rawIdNum, frontView});
                rawSave.All(kRawStored, {rawIdNum, sideView});
                rawSave.Run(kRawUpdate, rawRow(frontView, front));
                rawSave.Run(kRawUpdate, rawRow(sideView, side));
                rawSave.Exec("COMMIT");
            });
        },
    }.Run(*conn);

    bench::RawSqlite rawLoad(path);
    qsizetype loaded = 0;
    std::vector<double> program, floor;
    for (int round = 0; round < kRounds; ++round) {
        program.push_back(bench::MeanMilliseconds(kLoads, [&] {
            loaded = bedside::trauma::data::StoredPicture(*conn, idNum, kFrontView)->size() +
                     bedside::trauma::data::StoredPicture(*conn, idNum, kSideView)->size();
        }));
        floor.push_back(bench::MeanMilliseconds(kLoads, [&] {
            rawLoad.Run(kRawLoad, {idNum, kFrontView});
            rawLoad.Run(kRawLoad, {idNum, kSideView});
        }));
    }
    bench::PrintRatio(QStringLiteral("Trauma diagram load, both views (%1 bytes), 100,000 visits").arg(loaded), Median(program),
                      QStringLiteral("raw SQLite"), Median(floor), 1.5);
    return 0;
}
