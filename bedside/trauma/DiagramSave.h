#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

namespace db {
class Connection;
}

// The trauma diagram's views written with the visit: the cleared views' pictures deleted and the drawn
// ones stored, all in one transaction, so a failure leaves every stored picture as it was.
namespace bedside::trauma {

inline const QString kFrontView = QStringLiteral("ER_frontback");
inline const QString kSideView = QStringLiteral("ER_side");

struct ViewChange {
    enum class Kind { Keep, Delete, Store };
    Kind kind = Kind::Keep;
    QByteArray picture;  // Store: the picture file's bytes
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

// Runs the deletes, then the stores, first view first; answers how many views were stored.
int SaveDiagram(db::Connection& conn, const DiagramChanges& changes);

// A view's whole picture as the bytes it is stored as: a Windows bitmap file.
QByteArray EncodeView(const QImage& surface);
// A stored picture in any format the platform reads; a null image when the bytes are no picture.
QImage DecodeView(const QByteArray& bytes);

}  // namespace bedside::trauma
