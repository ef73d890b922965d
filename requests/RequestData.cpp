#include "requests/RequestData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace requests::data {

QList<Specimen> LabExamSpecimens(const QString& examCode)
{
    db::Recordset rs = session::Db().Call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {examCode.trimmed()}).rows;
    QList<Specimen> specimens;
    for (; !rs.Eof(); rs.MoveNext())
        specimens.append({rs.Text(QStringLiteral("Code")), rs.Text(QStringLiteral("Description"))});
    return specimens;
}

namespace {

// A department's statement of its own catalogue; the statements are fixed, only the code is bound.
struct DepartmentStatement {
    const char* dept;  // nullptr: any other department
    const char* statement;
};

// Each department's restriction flag.
const DepartmentStatement kRestrictionCatalogues[] = {
    {"LB", "SELECT ISNULL(Unrestricted, 0) AS Value FROM Build_File..TbCoLabExam WHERE LabExamID = ?"},
    {"XR", "SELECT ISNULL(Unrestricted, 0) AS Value FROM Build_File..TbCoXrayExam WHERE XrayExamID = ?"},
    {"US", "SELECT ISNULL(Unrestricted, 0) AS Value FROM Build_File..TbCoUltraExam WHERE UltraExamID = ?"},
    {"CT", "SELECT ISNULL(Unrestricted, 0) AS Value FROM Build_File..TbCoCTExam WHERE CTExamID = ?"},
    {"HS", "SELECT ISNULL(Unrestricted, 0) AS Value FROM Build_File..TbCoHSExam WHERE HSExamID = ?"},
    {"PT", "SELECT ISNULL(Unrestricted, 0) AS Value FROM Build_File..TbCoPTExam WHERE PTExamID = ?"},
    {"PA", "SELECT ISNULL(Unrestricted, 0) AS Value FROM Build_File..TbCoRTSExam WHERE RTSExamID = ?"},
    {nullptr, "SELECT ISNULL(Unrestricted, 0) AS Value FROM Build_File..TbCoOtherRevenue WHERE OtherRevenueID = ?"},
};

std::optional<bool> FirstFlag(const QString& sql, const QString& value)
{
    db::Recordset rs = session::Db().Open(sql, {value});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(0).trimmed() != QLatin1String("0");
}

}  // namespace

std::optional<bool> ExamUnrestricted(const QString& dept, const QString& examCode)
{
    for (const DepartmentStatement& catalogue : kRestrictionCatalogues)
        if (!catalogue.dept || dept.trimmed() == QLatin1String(catalogue.dept))
            return FirstFlag(QString::fromLatin1(catalogue.statement), examCode.trimmed());
    return std::nullopt;
}

namespace {

// The special rate of each picker's department, from the department's own catalogue.
const DepartmentStatement kSpecialRateCatalogues[] = {
    {"CT", "SELECT CTExamID AS Code, RateF AS Amount FROM Build_File..tbCoCTExam WHERE CTExamID = ?"},
    {"HS", "SELECT HSExamID AS Code, RateF AS Amount FROM Build_File..tbCoHSExam WHERE HSExamID = ?"},
    {"NU", "SELECT NucExamID AS Code, RateF AS Amount FROM Build_File..tbCoNucExam WHERE NucExamID = ?"},
    {"PT", "SELECT PTExamID AS Code, RateF AS Amount FROM Build_File..tbCoPTExam WHERE PTExamID = ?"},
    {"PA", "SELECT RTSExamID AS Code, RateF AS Amount FROM Build_File..tbCoRTSExam WHERE RTSExamID = ?"},
    {"NE", "SELECT NeuroExamID AS Code, RateF AS Amount FROM Build_File..tbCoNeuroExam WHERE NeuroExamID = ?"},
};

}  // namespace

pricing::Price SpecialRate(const QString& dept, const QString& examCode)
{
    for (const DepartmentStatement& catalogue : kSpecialRateCatalogues) {
        if (dept.trimmed() != QLatin1String(catalogue.dept))
            continue;
        db::Recordset rs = session::Db().Open(QString::fromLatin1(catalogue.statement), {examCode.trimmed()});
        if (rs.Eof() || rs.Value(QStringLiteral("Amount")).isNull())
            return pricing::Price::None();
        return pricing::Price::Of(rs.Number(QStringLiteral("Amount")));
    }
    return pricing::Price::None();
}

std::optional<bool> OkeyMRI(const QString& IdNum)
{
    return FirstFlag(QStringLiteral("SELECT ISNULL(OkeyMRI, 0) AS OkeyMRI FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"),
                     IdNum.trimmed());
}

std::optional<bool> OkeyMammo(const QString& IdNum)
{
    return FirstFlag(QStringLiteral("SELECT ISNULL(OkeyMammo, 0) AS OkeyMammo FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"),
                     IdNum.trimmed());
}

void SaveTransplantAndDialysis(db::Connection& conn, const QString& IdNum, const QString& transplantCode,
                               const QString& dialysisCode)
{
    conn.Call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"), {IdNum, transplantCode, dialysisCode, QStringLiteral("I")});
}

}  // namespace requests::data
