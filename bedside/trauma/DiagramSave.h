#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The trauma diagram's views written with the visit: the cleared views' pictures deleted and the drawn
// ones stored, all in one transaction, so a failure leaves every stored picture as it was. Two workstations
// may mark one view at once: a store keeps the marks the other stored meanwhile, and a clear of a picture the
// other changed is refused.
namespace bedside::trauma {

inline const QString kFrontView = QStringLiteral("ER_frontback");
inline const QString kSideView = QStringLiteral("ER_side");

struct ViewChange {
    enum class Kind { Keep, Delete, Store };
    Kind kind = Kind::Keep;
    QByteArray picture;  // Store: the picture file's bytes
    // What the view started from: the picture stored when the window read it (none: none was stored), and the
    // view as it showed it then. Only what the view changed since goes over another workstation's picture.
    std::optional<QByteArray> loaded;
    QImage started;
};

struct DiagramChanges {
    QString idNum;
    QString hospNum;
    QString user;      // the logged-in user, kept as the picture's DoctorID
    QDateTime now;     // the server's time
    bool oneView = false;  // VQ: one picture per visit, whatever its view name
    ViewChange front;
    ViewChange side;
};

// The pictures a save stored, by view (none where it stored nothing).
struct SavedViews {
    int stored = 0;
    std::optional<QByteArray> front;
    std::optional<QByteArray> side;
};

// Runs the deletes, then the stores, first view first, after the visit's guard. Each view's stored picture
// is read again under its row's lock: where another workstation stored one since the view's was read, a store
// draws the view's own changes over it, and a clear, or a store over a picture deleted there, is refused
// (SaveRefused) with nothing written.
SavedViews SaveDiagram(db::Connection& conn, const DiagramChanges& changes);

// A view's whole picture as the bytes it is stored as: a Windows bitmap file.
QByteArray EncodeView(const QImage& surface);
// A stored picture in any format the platform reads; a null image when the bytes are no picture.
QImage DecodeView(const QByteArray& bytes);

}  // namespace bedside::trauma
