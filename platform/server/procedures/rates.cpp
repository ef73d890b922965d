// The station's procedures about prices: the rate class of a room or a patient, rates and HMO rates of the
// exam and service catalogues, doctors' fees, accounts-receivable codes and doctors' licences.
#include "platform/db/Connection.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// (room): the rate class of the room's class, empty for a room whose class has none; no row for an unknown room.
void GetRoomClassification(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ISNULL(C.RateClass, '') AS RoomClassID FROM BUILD_FILE..tbCoRoom R "
                       "LEFT JOIN BUILD_FILE..tbCoRoomClass C ON C.RoomClassID = R.RoomClassID WHERE R.RoomID = ?"),
        {TextArg(ctx, 0)});
}

// (IdNum, patient type "I" or "O"): isSpecial 9 for a VIP admission, 1 for an account of the hospital's
// employees' medicine (company class 'S'), 0 for any other; no row for an unknown visit.
void GetPatientType(db::ProcContext& ctx)
{
    if (TextArg(ctx, 1).compare(QLatin1String("I"), Qt::CaseInsensitive) == 0) {
        ctx.result.rows = ctx.conn.Open(
            QStringLiteral("SELECT CASE WHEN ISNULL(P2.VIP, 0) = 1 THEN 9 WHEN C.Class = 'S' THEN 1 ELSE 0 END AS isSpecial "
                           "FROM PATIENT_DATA..tbPatient P LEFT JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum "
                           "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = P.AccountNum WHERE P.IDNum = ?"),
            {TextArg(ctx, 0)});
        return;
    }
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT CASE WHEN C.Class = 'S' THEN 1 ELSE 0 END AS isSpecial FROM PATIENT_DATA..tbOutPatient O "
                       "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = O.AccountNum WHERE O.IDNum = ?"),
        {TextArg(ctx, 0)});
}

// The catalogue that prices a department's items, and its key.
struct Catalogue {
    QString table;
    QString key;
    QString section;  // a condition on the department, for the catalogue that holds several
};

Catalogue CatalogueOf(const QString& department)
{
    if (department.compare(QLatin1String("LB"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("BUILD_FILE..tbCoLabExam"), QStringLiteral("LabExamID"), {}};
    if (department.compare(QLatin1String("XR"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("BUILD_FILE..tbCoXrayExam"), QStringLiteral("XrayExamID"), {}};
    if (department.compare(QLatin1String("US"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("BUILD_FILE..tbCoultraExam"), QStringLiteral("UltraExamID"), {}};
    // The department pickers' catalogues.
    static const struct {
        const char* department;
        const char* table;
        const char* key;
    } pickers[] = {
        {"CT", "BUILD_FILE..tbCoCTExam", "CTExamID"},
        {"HS", "BUILD_FILE..tbCoHSExam", "HSExamID"},
        {"NU", "BUILD_FILE..tbCoNucExam", "NucExamID"},
        {"PT", "BUILD_FILE..tbCoPTExam", "PTExamID"},
        {"PA", "BUILD_FILE..tbCoRTSExam", "RTSExamID"},
        {"NE", "BUILD_FILE..tbCoNeuroExam", "NeuroExamID"},
    };
    for (const auto& picker : pickers)
        if (department.compare(QLatin1String(picker.department), Qt::CaseInsensitive) == 0)
            return {QString::fromLatin1(picker.table), QString::fromLatin1(picker.key), {}};
    return {QStringLiteral("BUILD_FILE..tbCoOtherRevenue"), QStringLiteral("OtherRevenueID"), QStringLiteral(" AND OtherSectionID = ?")};
}

// One price column of the item's catalogue row, under the name the caller reads; no row for an unknown item
// or a column that is no price.
void ReadPrice(db::ProcContext& ctx, const QString& column, const QString& as)
{
    static const QStringList prices{QStringLiteral("RateA"), QStringLiteral("RateB"), QStringLiteral("RateC"),
                                    QStringLiteral("RateD"), QStringLiteral("RateE"), QStringLiteral("RateF"),
                                    QStringLiteral("RateG"), QStringLiteral("RateH"), QStringLiteral("RateI"),
                                    QStringLiteral("HMORate")};
    if (!prices.contains(column, Qt::CaseInsensitive))
        return;
    const QString department = TextArg(ctx, 0);
    const Catalogue catalogue = CatalogueOf(department);
    QVariantList params{TextArg(ctx, 1)};
    if (!catalogue.section.isEmpty())
        params.append(department);
    // Table, key and column come from the lists above, never from the caller.
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT %1 AS %2 FROM %3 WHERE %4 = ?%5")
                                        .arg(column, as, catalogue.table, catalogue.key, catalogue.section),
                                    params);
}

// (department, item, rate class): the item's price at the class.
void GetRateByClass(db::ProcContext& ctx)
{
    ReadPrice(ctx, QStringLiteral("Rate") + TextArg(ctx, 2), QStringLiteral("Rate"));
}

// (department, item, rate class): the item's price to an HMO, one price whatever the class.
void GetHMORateByClass(db::ProcContext& ctx)
{
    if (!TextArg(ctx, 2).isEmpty())
        ReadPrice(ctx, QStringLiteral("HMORate"), QStringLiteral("HMORate"));
}

// (department, rate letter, exam): the exam's price at the letter as Amount; no row for an unknown exam or
// a letter that names no price column.
void GetExamAmount(db::ProcContext& ctx)
{
    const QString letter = TextArg(ctx, 1);
    if (letter.size() == 1 && letter.compare(QLatin1String("A"), Qt::CaseInsensitive) >= 0 &&
        letter.compare(QLatin1String("I"), Qt::CaseInsensitive) <= 0) {
        const QVariantList args{ctx.Arg(0), ctx.Arg(2)};
        db::ProcContext byItem{{ctx.conn, args}, {}};
        ReadPrice(byItem, QStringLiteral("Rate") + letter.toUpper(), QStringLiteral("Amount"));
        ctx.result = byItem.result;
    }
}

// (doctor, rate class): the doctor's professional fee at the class.
void GetDoctorsRate(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT Amount FROM BUILD_FILE..tbCoDoctorRate WHERE DoctorID = ? AND RateClass = ?"),
        {TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (item, rate class): the laboratory exam's professional fee at the class as Rate; no row when none is kept.
void GetPFAmountByClass(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT Rate FROM BUILD_FILE..tbCoLabExamPF WHERE LabExamID = ? AND RateClass = ?"),
                                    {TextArg(ctx, 0), TextArg(ctx, 1)});
}

// (department, module, transaction kind): the accounts-receivable code.
void GetARCodes(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT ARCode FROM BILLING..tbBillARCodes WHERE RevenueID = ? AND ModuleCode = ? AND TransType = ?"),
        {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2)});
}

// (doctor): isExpired '1' when the doctor's licence expired before the server's day, '0' otherwise (no
// expiry kept included); no row for an unknown doctor.
void CheckIfExpiredPRC(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT CASE WHEN PRCExpireDate < ? THEN '1' ELSE '0' END AS isExpired "
                       "FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"),
        {ctx.conn.ServerNow().date().startOfDay(), TextArg(ctx, 0)});
}

}  // namespace

void AddRateProcedures(db::ProcedureRegistry& registry)
{
    const QStringList priceArgs{QStringLiteral("@RevenueID"), QStringLiteral("@ItemID"), QStringLiteral("@RateClass")};
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"), {QStringLiteral("@RoomID")}, GetRoomClassification);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_PatientType"), {QStringLiteral("@IdNum"), QStringLiteral("@PatientType")},
                       GetPatientType);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetRateByClass"), priceArgs, GetRateByClass);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetHMORateByClass"), priceArgs, GetHMORateByClass);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_Doctors_Rate"), {QStringLiteral("@DoctorID"), QStringLiteral("@RateClass")},
                       GetDoctorsRate);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetPFAmountByClass"), {QStringLiteral("@ItemID"), QStringLiteral("@RateClass")},
                       GetPFAmountByClass);
    registry.AddReader(QStringLiteral("STATION..sp_Get_ARCodes"),
                       {QStringLiteral("@RevenueID"), QStringLiteral("@ModuleCode"), QStringLiteral("@TransType")}, GetARCodes);
    registry.AddReader(QStringLiteral("STATION..checkIfExpiredPRC"), {QStringLiteral("@DoctorID")}, CheckIfExpiredPRC);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetExamAmount"),
                       {QStringLiteral("@RevenueID"), QStringLiteral("@RateClass"), QStringLiteral("@ExamID")}, GetExamAmount);
}

}  // namespace server
