#include "registration/data/RegistrationSaveData.h"

#include <QSet>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "registration/rules/DateRules.h"
#include "session/shared/database/ChargeSlipNumbers.h"

namespace registration::data {

namespace {

const QString kERFeeItem = QStringLiteral("5914");
const QString kERFeeSection = QStringLiteral("ER");
const QString kERFeeDescription = QStringLiteral("EMERGENCY ROOM FEE");

// The number comes in the procedure's one output parameter, a text of at most ten characters.
QString DrawnNumber(db::Connection& conn, const QString& procedure, const QString& output)
{
    return conn.Call(procedure, {}, {output + QStringLiteral(" VARCHAR(10)")}).Output(output).toString();
}

}  // namespace

QString NewERAdmissionNumber(db::Connection& conn)
{
    return DrawnNumber(conn, QStringLiteral("PATIENT_DATA..ER_NewIDNum"), QStringLiteral("@ERIDNum"));
}

QString NewERNumber(db::Connection& conn)
{
    return DrawnNumber(conn, QStringLiteral("PATIENT_DATA..ER_NewERNum"), QStringLiteral("@ERNum"));
}

std::optional<double> GetOtherRevenueRate(db::Connection& conn, const QString& itemCode, const QString& sectionCode)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT RateA AS Rate FROM BUILD_FILE..tbCoOtherRevenue "
                                                      "WHERE OtherSectionID = ? AND OtherRevenueID = ?"),
                                       {sectionCode, itemCode});
    if (rs.Eof() || rs.Value(QStringLiteral("Rate")).isNull())
        return std::nullopt;
    return rs.Number(QStringLiteral("Rate"));
}

QString ChargeEmergencyRoomFee(db::Connection& conn, const QString& hospNum, const QString& idNum, const QString& user)
{
    const std::optional<double> price = GetOtherRevenueRate(conn, kERFeeItem, kERFeeSection);
    if (!price)
        throw db::DbError(QStringLiteral("The catalogue has no price for %1 (other revenue %2 of section %3).")
                              .arg(kERFeeDescription, kERFeeItem, kERFeeSection));
    const QString slip = modGlobals::DrawChargeSlipNumber(conn);
    conn.Call(QStringLiteral("STATION..Nurse_AppendCharging"),
              {hospNum, idNum, kERFeeItem, *price, 1, conn.ServerNow(), kERFeeSection, QStringLiteral("X"), user,
               kERFeeDescription, QStringLiteral("O"), QStringLiteral("D"), QStringLiteral("ER/OPD"), kERFeeSection,
               QStringLiteral(" "), slip, QString(QStringLiteral(""))});
    return slip;
}

std::optional<QString> AdmissionTypeIdOf(db::Connection& conn, const QString& admissionType)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT AdmissiontypeID FROM build_file..tbCoAdmissionType "
                                                      "WHERE AdmissionType = ?"),
                                       {admissionType});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("AdmissiontypeID"));
}

void UpdateERMaster(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateMaster"), values);
}

void UpdateOtherMasterInfo(db::Connection& conn, const QString& hospNum, const QVariantList& values)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_Update_Other_Master_Info"), QVariantList{hospNum} + values);
}

void InsertUpdateInformant(db::Connection& conn, const QString& idNum, const QString& name, const QString& address,
                           const QString& relation, const QString& contact)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_Med_InsertUpdateInformant"), {idNum, name, address, relation, contact});
}

void SetOutPatientColumn(db::Connection& conn, const QString& idNum, const QString& column, const QVariant& value)
{
    // The column is one of the save's own, never a typed name.
    static const QSet<QString> kColumns = {QStringLiteral("HMOApprovalNum"), QStringLiteral("VesID"),
                                           QStringLiteral("isRenal"), QStringLiteral("ReferredFromID")};
    if (!kColumns.contains(column))
        throw db::DbError(QStringLiteral("The registration does not write tbOutPatient.%1.").arg(column));
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET %1 = ? WHERE IDNum = ?").arg(column), {value, idNum});
}

int ReplaceDependents(db::Connection& conn, const QString& hospNum, const QList<QPair<QString, QDate>>& dependents,
                      bool keepStored)
{
    if (!keepStored)
        conn.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ?"), {hospNum.trimmed()});
    // Kept beside a list the window could not read, a dependent the clerk added again as she is stored
    // (the same name and birth date) is the stored one, not a second.
    QList<QPair<QString, QDate>> stored;
    if (keepStored && !dependents.isEmpty()) {
        try {
            db::Recordset rs = conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_Get_Master_Dependents"), {hospNum.trimmed()}).rows;
            for (; !rs.Eof(); rs.MoveNext())
                stored.append({rs.Text(0).trimmed().toUpper(), GridDate(rs.Text(1).trimmed())});
        } catch (const db::DbError&) {
            // Still unreadable: the added ones go beside the list as they were given.
            stored.clear();
        }
    }
    int added = 0;
    for (const auto& [name, birthDate] : dependents) {
        if (stored.contains(QPair<QString, QDate>(name.trimmed().toUpper(), birthDate)))
            continue;
        conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_Save_Master_Dependents"),
                  {hospNum, name, birthDate.isValid() ? QVariant(birthDate) : QVariant()});
        ++added;
    }
    return added;
}

void AutoDischargeOPD(db::Connection& conn, const QString& opdIdNum)
{
    conn.Call(QStringLiteral("Patient_Data..AutoDischargeOPDUponERRegistration"), {opdIdNum});
}

void SaveTransferFromOPD(db::Connection& conn, const QString& hospNum, const QString& opdIdNum, const QString& idNum)
{
    conn.Call(QStringLiteral("STATION..sp_Nurse_SaveTo_tbTransferfromOPDtoER"), {hospNum, opdIdNum, idNum, QStringLiteral("0")});
}

void SaveSupervisorTransaction(db::Connection& conn, const QString& idNum, const QString& supervisor)
{
    conn.Call(QStringLiteral("STATION..sp_Save_Supervisor_Transaction"),
              {idNum, QString(QStringLiteral("")), QString(QStringLiteral("")), supervisor, QString(QStringLiteral("")),
               QStringLiteral("Registration of Patient(Blocklisted) with Supervisor Permission"), 0, 0});
}

}  // namespace registration::data
