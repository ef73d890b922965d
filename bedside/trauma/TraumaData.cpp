#include "bedside/trauma/TraumaData.h"

#include "platform/db/Connection.h"

namespace bedside::trauma::data {

namespace {

// The table's own row order stands for "the first row": the oldest written.
const QString kVisitRows = QStringLiteral("FROM PATIENT_DATA..tbPatientImage WHERE IDNum = ?");

}  // namespace

std::optional<QByteArray> StoredPicture(db::Connection& conn, const QString& idNum, const QString& viewName)
{
    const db::Recordset rs = viewName.isEmpty()
                                 ? conn.Open(QStringLiteral("SELECT TOP 1 PatImage, FileName ") + kVisitRows, {idNum})
                                 : conn.Open(QStringLiteral("SELECT TOP 1 PatImage, FileName ") + kVisitRows + QStringLiteral(" AND FileName = ?"),
                                             {idNum, viewName});
    if (rs.Eof())
        return std::nullopt;
    return rs.Value(0).toByteArray();
}

bool PictureExists(db::Connection& conn, const QString& idNum, const QString& viewName)
{
    return !conn.Open(QStringLiteral("SELECT 1 ") + kVisitRows + QStringLiteral(" AND FileName = ?"), {idNum, viewName}).Eof();
}

void DeletePicture(db::Connection& conn, const QString& idNum, const QString& viewName)
{
    if (viewName.isEmpty())
        conn.Execute(QStringLiteral("DELETE ") + kVisitRows, {idNum});
    else
        conn.Execute(QStringLiteral("DELETE ") + kVisitRows + QStringLiteral(" AND FileName = ?"), {idNum, viewName});
}

void StorePicture(db::Connection& conn, const PictureRow& row, bool anyView)
{
    // Every column as the diagram has always written them: the type and size say a JPEG of 100 whatever
    // the bytes, which readers of the table expect.
    const db::Params values{row.hospNum, row.idNum, row.doctorId, row.transDate, row.fileName, QStringLiteral("image/jpg"), 100,
                            QStringLiteral("Photo"), row.picture};
    const QString set = QStringLiteral("UPDATE PATIENT_DATA..tbPatientImage SET HospNum = ?, IDNum = ?, DoctorID = ?, TransDate = ?, "
                                       "FileName = ?, FileType = ?, FileSize = ?, imgnote = ?, PatImage = ? ");
    int updated = 0;
    if (anyView) {
        const db::Recordset first = conn.Open(QStringLiteral("SELECT TOP 1 FileName ") + kVisitRows, {row.idNum});
        if (!first.Eof())
            updated = conn.Execute(set + QStringLiteral("WHERE IDNum = ? AND FileName = ?"), db::Params(values) << row.idNum << first.Value(0));
    } else {
        updated = conn.Execute(set + QStringLiteral("WHERE IDNum = ? AND FileName = ?"), db::Params(values) << row.idNum << row.fileName);
    }
    if (updated == 0)
        conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientImage (HospNum, IDNum, DoctorID, TransDate, FileName, FileType, "
                                    "FileSize, imgnote, PatImage) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     values);
}

std::optional<Incident> StoredIncident(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs =
        conn.Open(QStringLiteral("SELECT NOI, TOI, POI, DOI FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
    if (rs.Eof())
        return std::nullopt;
    return Incident{rs.Text(QStringLiteral("NOI")), rs.Text(QStringLiteral("DOI")), rs.Text(QStringLiteral("TOI")), rs.Text(QStringLiteral("POI"))};
}

int UpdateIncident(db::Connection& conn, const QString& idNum, const Incident& incident)
{
    return conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET NOI = ?, TOI = ?, DOI = ?, POI = ? WHERE IDNum = ?"),
                 {incident.NOI, incident.TOI, incident.DOI, incident.POI, idNum});
}

QString PatientSex(db::Connection& conn, const QString& hospNum)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT Sex FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hospNum});
    return rs.Eof() ? QString() : rs.Text(0).trimmed();
}

QString PatientFullName(db::Connection& conn, const QString& hospNum)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT LastName + ', ' + FirstName + ' ' + ISNULL(MiddleName, '') "
                                                      "FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
                                       {hospNum});
    return rs.Eof() ? QString() : rs.Text(0).trimmed();
}

}  // namespace bedside::trauma::data
