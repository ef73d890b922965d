#include "bedside/BedsideData.h"


#include "platform/db/Connection.h"

namespace bedside::data {

namespace {

bool EndsInB(const QString& idNum)
{
    return idNum.trimmed().endsWith(u'B', Qt::CaseInsensitive);
}

}  // namespace

QString HistoryTableOf(const QString& idNum)
{
    return EndsInB(idNum) ? QStringLiteral("PATIENT_DATA..tbOutPatientHistory") : QStringLiteral("PATIENT_DATA..tbPatientHistory");
}

db::Recordset LoadPxDoctors(db::Connection& conn, const QString& idNum)
{
    return conn.Call(QStringLiteral("STATION..Nurse_LoadPxDoctors"), {idNum}).rows;
}

db::Recordset InlineDoctorList(db::Connection& conn, const QString& idNum, bool has3rd4th)
{
    const QStringList columns = has3rd4th ? QStringList{QStringLiteral("AttendingDr3"), QStringLiteral("AttendingDr4"), QStringLiteral("AttendingDr5")}
                                          : QStringList{QStringLiteral("AttendingDr5"), QStringLiteral("AttendingDr6"), QStringLiteral("AttendingDr7")};
    QStringList codes;
    QStringList names;
    QStringList joins;
    for (int i = 0; i < 3; ++i) {
        const QString column = QStringLiteral("A.") + columns[i];
        const QString doctor = QStringLiteral("D%1").arg(i + 3);
        codes << QStringLiteral("Isnull(%1,'') AS ADr%2Code").arg(column).arg(i + 3);
        names << QStringLiteral("CASE WHEN Isnull(%1,'') = '' THEN '' ELSE Isnull(%2.Lastname,'') + ', ' + Isnull(%2.Firstname,'') + ' ' + "
                                "Isnull(%2.Middlename,'') END AS ADr%3Name")
                     .arg(column, doctor)
                     .arg(i + 3);
        joins << QStringLiteral("LEFT OUTER JOIN BUILD_FILE..tbCoDoctor %1 ON %1.DoctorID = %2").arg(doctor, column);
    }
    return conn.Open(QStringLiteral("SELECT ") + (codes + names).join(QStringLiteral(", ")) + QStringLiteral(" FROM PATIENT_DATA..tbPatient A ") +
                         joins.join(u' ') + QStringLiteral(" WHERE A.IDNum = ?"),
                     {idNum.trimmed()});
}

QString DoctorCellphone(db::Connection& conn, const QString& doctorCode)
{
    db::Recordset rs = conn.Open(QStringLiteral("SELECT ISNULL(CELLPHONE,'') as CP FROM BUILD_FILE..TBCODOCTOR WHERE DoctorID = ?"), {doctorCode});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("CP"));
}

db::Recordset DoctorUpdateLogs(db::Connection& conn, const QString& idNum)
{
    return conn.Open(QStringLiteral("SELECT * FROM STATION..TBUPDATEDRLOGS WHERE IDNUM = ?"), {idNum});
}

void UpdatePatientDoctors(db::Connection& conn, const QString& idNum, const QVariantList& codes)
{
    conn.Call(QStringLiteral("STATION..sp_Nurse_Update_Patient_Doctors"), QVariantList{idNum.trimmed()} + codes);
}

QStringList StoredAdmissionDoctors(db::Connection& conn, const QString& idNum)
{
    db::Recordset rs = conn.Open(QStringLiteral("SELECT AttendingDr1, AttendingDr2, AdmittingDr, ReferringDr FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                                 {idNum.trimmed()});
    QStringList codes;
    for (int i = 0; i < 4; ++i)
        codes << (rs.Eof() ? QString() : rs.Text(i).trimmed());
    return codes;
}

QStringList StoredVisitDoctors(db::Connection& conn, const QString& idNum)
{
    db::Recordset rs = conn.Open(QStringLiteral("SELECT DoctorID1, DoctorID2, DoctorID3, DoctorID4, DoctorID5 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"),
                                 {idNum.trimmed()});
    QStringList codes;
    for (int i = 0; i < 5; ++i)
        codes << (rs.Eof() ? QString() : rs.Text(i).trimmed());
    return codes;
}

void SendSMSNotice(db::Connection& conn, const QString& doctorName, const QString& header, const QString& idNum,
                   const QString& cellphone, const QString& user)
{
    conn.Call(QStringLiteral("STATION..NurseSendSMSDischargeOrderNotice"), {doctorName, header, idNum, cellphone, user});
}

void SaveStationLog(db::Connection& conn, const QString& idNum, const QString& remarks, const QString& user, const QString& station)
{
    conn.Call(QStringLiteral("STATION..sp_Save_Station_Logs"), {idNum.trimmed(), remarks, user, station});
}

std::optional<HeightWeight> StoredHeightWeight(db::Connection& conn, const QString& idNum)
{
    db::Recordset rs = conn.Open(QStringLiteral("SELECT Height, Weight FROM %1 WHERE IDNum = ?").arg(HistoryTableOf(idNum)), {idNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return HeightWeight{rs.Text(0), rs.Text(1)};
}

void SaveHeightWeight(db::Connection& conn, const QString& idNum, const QString& height, const QString& weight)
{
    conn.Call(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"), {idNum, height, weight});
}

std::optional<CurrentDiet> LoadCurrentDiet(db::Connection& conn, const QString& idNum)
{
    db::Recordset rs = conn.Open(QStringLiteral("SELECT P.DietID, P.DietRemarks, D.Diet FROM PATIENT_DATA..tbPatient2 P "
                                                "LEFT OUTER JOIN BUILD_FILE..tbCoDiet D ON D.DietID = P.DietID WHERE P.IDNum = ?"),
                                 {idNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return CurrentDiet{rs.Text(0), rs.Text(1), rs.Text(2)};
}

void AppendDiet(db::Connection& conn, const DietPost& post)
{
    conn.Call(QStringLiteral("STATION..Nurse_AppendDiet"),
              {post.idNum, post.hospNum, post.dietId, post.postedAt, post.remarks, post.userName, post.extraMeal, QString()});
}

std::optional<QString> StoredPrecautions(db::Connection& conn, const QString& idNum)
{
    db::Recordset rs = conn.Open(QStringLiteral("SELECT Precautions FROM %1 WHERE IDNum = ?").arg(HistoryTableOf(idNum)), {idNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(0);
}

int UpdatePrecautions(db::Connection& conn, const QString& idNum, const QString& text)
{
    return conn.Execute(QStringLiteral("UPDATE %1 SET Precautions = ? WHERE IDNum = ?").arg(HistoryTableOf(idNum)), {text, idNum});
}

std::optional<StayAccount> ReadStayAccount(db::Connection& conn, const QString& idNum, bool admission)
{
    const db::Recordset rs =
        admission ? conn.Open(QStringLiteral("SELECT p.RoomID, p.AccountNum, c.Company FROM PATIENT_DATA..tbPatient p "
                                             "LEFT JOIN BUILD_FILE..tbCoCompany c ON c.AccountNum = p.AccountNum WHERE p.IDNum = ?"),
                              {idNum.trimmed()})
                  : conn.Open(QStringLiteral("SELECT '' AS RoomID, op.AccountNum, c.Company FROM PATIENT_DATA..tbOutPatient op "
                                             "LEFT JOIN BUILD_FILE..tbCoCompany c ON c.AccountNum = op.AccountNum WHERE op.IDNum = ?"),
                              {idNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return StayAccount{rs.Text(0), rs.Text(1), rs.Text(2)};
}

db::Recordset FluidRows(db::Connection& conn, const QString& idNum, const QString& day)
{
    return conn.Open(QStringLiteral("SELECT * FROM STATION..tbNurseFluid WHERE IDNUM = ? and DateEntered = ?"), {idNum, day});
}

QStringList FluidColumnNames()
{
    return {QStringLiteral("Oral"),     QStringLiteral("Parenteral"), QStringLiteral("InputTotal"), QStringLiteral("Urine"),
            QStringLiteral("Drainage"), QStringLiteral("Others"),     QStringLiteral("OutputTotal")};
}

void ReplaceFluidRow(db::Connection& conn, const QString& idNum, const QString& day, int shift, const QStringList& texts,
                     const QString& user)
{
    const QString shiftText = QString::number(shift);
    conn.Execute(QStringLiteral("DELETE STATION..TBNURSEFLUID WHERE IDNUM = ? AND Shift = ? AND DateEntered = ?"), {idNum, shiftText, day});
    db::Params values{idNum, day, shiftText};
    for (int i = 0; i < 7; ++i)
        values << texts.value(i);
    values << user;
    conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseFluid (IDNum, DateEntered, Shift, Oral, Parenteral, InputTotal, Urine, Drainage, "
                                "Others, OutputTotal, NurseID, Transdate, Hostname) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, getdate(), host_name())"),
                 values);
}

}  // namespace bedside::data
