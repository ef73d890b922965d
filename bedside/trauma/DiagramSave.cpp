#include "bedside/trauma/DiagramSave.h"

#include <QBuffer>
#include <QPainter>
#include <tuple>

#include "bedside/trauma/TraumaData.h"
#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/VisitGuard.h"

namespace bedside::trauma {

namespace {

// The view's stored picture now, read under its row's lock; with an empty name, the visit's first picture.
std::optional<QByteArray> StoredNow(db::Connection& conn, const QString& idNum, const QString& viewName)
{
    modGlobals::LoadedRows rows{QStringLiteral("PATIENT_DATA..tbPatientImage"), QStringLiteral("IDNum = ?"), {idNum}, {QStringLiteral("PatImage")},
                                {}, {}, true};
    if (!viewName.isEmpty()) {
        rows.where += QStringLiteral(" AND FileName = ?");
        rows.key << viewName;
    }
    const QList<QVariantMap> stored = modGlobals::StoredRows(conn, rows);
    if (stored.isEmpty())
        return std::nullopt;
    return stored.first().value(QStringLiteral("PATIMAGE")).toByteArray();
}

// The picture stored now with every pixel the view changed since it started drawn over it.
QByteArray DrawnOver(const QByteArray& storedNow, const ViewChange& change)
{
    const QImage drawn = DecodeView(change.picture).convertToFormat(QImage::Format_RGB32);
    const QImage started = change.started.convertToFormat(QImage::Format_RGB32);
    if (drawn.isNull() || started.size() != drawn.size())
        return change.picture;
    QImage merged(drawn.size(), QImage::Format_RGB32);
    merged.fill(Qt::white);
    {
        QPainter painter(&merged);
        painter.drawImage(QPoint(0, 0), DecodeView(storedNow));
    }
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* now = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* was = reinterpret_cast<const QRgb*>(started.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(merged.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            if (now[x] != was[x])
                out[x] = now[x];
    }
    return EncodeView(merged);
}

// What the view writes over the picture stored now; refused where that is not the one the view started from
// and the view would take it away.
ViewChange AsStoredNow(db::Connection& conn, const DiagramChanges& c, const ViewChange& change, const QString& viewName)
{
    if (change.kind == ViewChange::Kind::Keep)
        return change;
    const std::optional<QByteArray> now = StoredNow(conn, c.idNum, c.oneView ? QString() : viewName);
    if (now == change.loaded)
        return change;
    if (change.kind == ViewChange::Kind::Delete || !now)
        throw SaveRefused(ChangedElsewhere(QStringLiteral("trauma diagram")));
    ViewChange merged = change;
    merged.picture = DrawnOver(*now, change);
    return merged;
}

}  // namespace

SavedViews SaveDiagram(db::Connection& conn, const DiagramChanges& c)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(c.idNum));
    const ViewChange front = AsStoredNow(conn, c, c.front, kFrontView);
    const ViewChange side = AsStoredNow(conn, c, c.side, kSideView);
    // At VQ the one picture of the visit goes, whatever view name it was stored under.
    const auto view = [&c](const QString& name) { return c.oneView ? QString() : name; };
    if (front.kind == ViewChange::Kind::Delete)
        data::DeletePicture(conn, c.idNum, view(kFrontView));
    if (side.kind == ViewChange::Kind::Delete)
        data::DeletePicture(conn, c.idNum, view(kSideView));
    SavedViews saved;
    for (const auto& [change, name, kept] : {std::tuple{&front, kFrontView, &saved.front}, std::tuple{&side, kSideView, &saved.side}}) {
        if (change->kind != ViewChange::Kind::Store)
            continue;
        data::StorePicture(conn, {c.hospNum, c.idNum, c.user, c.now, name, change->picture}, c.oneView);
        *kept = change->picture;
        ++saved.stored;
    }
    transaction.Commit();
    return saved;
}

QByteArray EncodeView(const QImage& surface)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    surface.save(&buffer, "BMP");
    return bytes;
}

QImage DecodeView(const QByteArray& bytes)
{
    return QImage::fromData(bytes);
}

}  // namespace bedside::trauma
