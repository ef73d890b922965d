#include "components/personfinder/PersonFinder.h"

#include "components/frmPickList.h"
#include "platform/db/Connection.h"
#include "platform/ui/KeyFilters.h"

namespace PersonFinder {

namespace {

// More namesakes than this are not worth a list: the clerk types more of the name.
constexpr int kMostListed = 500;

}  // namespace

clsPatientSearch::clsPatientSearch()
    : Component(QString::fromLatin1(ProgId)), PatientMaster(connection_), PatientClass(connection_)
{
}

bool clsPatientSearch::InitConnection(db::Connection* connection, QString& mtsServerName)
{
    Q_UNUSED(mtsServerName);
    connection_ = connection;
    return connection_ != nullptr;
}

bool clsPatientSearch::ValidatePatient(const QString& hospNum)
{
    return PatientMaster.LoadPatient(hospNum);
}

bool clsPatientSearch::ValidatePatient(const QString& lastName, const QString& firstName, const QString& middleName)
{
    db::Connection& conn = Connected(connection_);
    // The names as registration stores them: an apostrophe is a backquote.
    const QString last = modGlobals::ApostrophesAsBackquotes(lastName.trimmed());
    const QString first = modGlobals::ApostrophesAsBackquotes(firstName.trimmed());
    const QString middle = modGlobals::ApostrophesAsBackquotes(middleName.trimmed());
    PatientMaster.Clear();
    if (last.isEmpty() && first.isEmpty() && middle.isEmpty())
        return false;
    if (first.isEmpty() && middle.isEmpty() &&
        !conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {last}).Eof())
        return PatientMaster.LoadPatient(last);

    db::Recordset rs = conn.Open(
        QStringLiteral("SELECT TOP %1 HospNum, LastName, FirstName, MiddleName, BirthDate, HouseStreet, Barangay, Town, Province "
                       "FROM PATIENT_DATA..tbMaster "
                       "WHERE LastName LIKE ISNULL(?, '') + '%' AND ISNULL(FirstName, '') LIKE ISNULL(?, '') + '%' "
                       "AND ISNULL(MiddleName, '') LIKE ISNULL(?, '') + '%' "
                       "ORDER BY LastName, FirstName, MiddleName, HospNum")
            .arg(kMostListed),
        {last, first, middle});
    if (rs.Eof())
        return false;
    if (rs.RecordCount() == 1)
        return PatientMaster.LoadPatient(rs.Text(QStringLiteral("HospNum")));

    QList<QStringList> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDateTime born = rs.Date(QStringLiteral("BirthDate"));
        const AddressValue address{rs.Text(QStringLiteral("HouseStreet")), rs.Text(QStringLiteral("Barangay")),
                                   rs.Text(QStringLiteral("Town")), rs.Text(QStringLiteral("Province")), {}};
        rows.append({rs.Text(QStringLiteral("HospNum")).trimmed(),
                     CompleteName(rs.Text(QStringLiteral("LastName")), rs.Text(QStringLiteral("FirstName")),
                                  rs.Text(QStringLiteral("MiddleName"))),
                     born.isValid() ? born.toString(QStringLiteral("MM/dd/yyyy")) : QString(), address.CompleteAddress()});
    }
    const int chosen = components::PickRow(QStringLiteral("frmPatientSearchList"), QStringLiteral("Patient Search"),
                                           {QStringLiteral("Hospital #"), QStringLiteral("Patient Name"),
                                            QStringLiteral("Birthdate"), QStringLiteral("Address")},
                                           rows);
    if (chosen < 0)
        return false;
    return PatientMaster.LoadPatient(rows[chosen][0]);
}

bool clsPatientSearch::ValidateAdmission(const QString& idNum)
{
    return Admission.Load(idNum);
}

bool clsPatientSearch::ValidateRoom(const QString& roomId)
{
    Room = {};
    const db::Recordset rs = Connected(connection_).Open(QStringLiteral("SELECT rm.RoomID, rm.RoomClassID, rm.RoomRate, rc.Accomodation, rm.StationID, st.Station "
                                                              "FROM BUILD_FILE..tbCoRoom rm "
                                                              "LEFT JOIN BUILD_FILE..tbCoRoomClass rc ON rc.RoomClassID = rm.RoomClassID "
                                                              "LEFT JOIN BUILD_FILE..tbCoStation st ON st.StationID = rm.StationID "
                                                              "WHERE rm.RoomID = ?"),
                                               {roomId.trimmed()});
    if (rs.Eof())
        return false;
    const auto t = [&rs](const char* column) { return rs.Text(QLatin1String(column)).trimmed(); };
    Room.RoomID = t("RoomID");
    Room.RoomClassID = t("RoomClassID");
    Room.RoomRate = rs.Number(QStringLiteral("RoomRate"));
    Room.Accomodation = {t("RoomClassID"), t("Accomodation")};
    Room.Station = {t("StationID"), t("Station")};
    return true;
}

void clsPatientSearch::RefreshLoadedAdmission(const QString& idNum)
{
    if (IsVisitNumber(idNum))
        PatientClass.clsOutPatient.Refresh();
    else
        Admission.Refresh();
}

}  // namespace PersonFinder
