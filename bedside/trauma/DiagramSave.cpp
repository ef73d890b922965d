#include "bedside/trauma/DiagramSave.h"

#include <QBuffer>

#include "bedside/trauma/TraumaData.h"
#include "platform/db/Connection.h"

namespace bedside::trauma {

int SaveDiagram(db::Connection& conn, const DiagramChanges& c)
{
    db::Transaction transaction(conn);
    // At VQ the one picture of the visit goes, whatever view name it was stored under.
    const auto view = [&c](const QString& name) { return c.oneView ? QString() : name; };
    if (c.front.kind == ViewChange::Kind::Delete)
        data::DeletePicture(conn, c.idNum, view(kFrontView));
    if (c.side.kind == ViewChange::Kind::Delete)
        data::DeletePicture(conn, c.idNum, view(kSideView));
    int stored = 0;
    for (const auto& [change, name] : {std::pair{&c.front, kFrontView}, std::pair{&c.side, kSideView}}) {
        if (change->kind != ViewChange::Kind::Store)
            continue;
        data::StorePicture(conn, {c.hospNum, c.idNum, c.user, c.now, name, change->picture}, c.oneView);
        ++stored;
    }
    transaction.Commit();
    return stored;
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
