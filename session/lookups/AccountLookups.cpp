// Identity, names and numbers; visit and account state.
#include <stdexcept>

#include "components/personfinder/PersonFinder.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "session/settings/HospitalSettings.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"
#include "session/lookups/LookupRules.h"
#include "session/lookups/LookupSql.h"
#include "session/lookups/PatientLookups.h"
#include "session/shared/database/VisitGuard.h"

namespace modGlobals {

using lookups::Exists;
using lookups::FirstText;

QString GetPatientFullName(const QString& HospNum)
{
    return RunLookup<QString>("GetPatientFullName", [&] {
        db::Recordset rs = session::Db().Open(
            QStringLiteral("SELECT LastName, FirstName, MiddleName FROM PATIENT_DATA..tbMaster WHERE HOSPNUM = ?"), {HospNum});
        if (rs.Eof())
            return QString();
        return rs.Text(QStringLiteral("LastName")) + QStringLiteral(", ") + rs.Text(QStringLiteral("FirstName")) + QLatin1Char(' ') +
               rs.Text(QStringLiteral("MiddleName"));
    });
}

QString GetPatientSex(const QString& HospNum)
{
    return RunLookup<QString>("GetPatientSex", [&] {
        return FirstText(QStringLiteral("SELECT SEX FROM PATIENT_DATA..tbMaster WHERE HOSPNUM = ?"), {HospNum});
    });
}

QString GetOldHospNum(const QString& HospNum)
{
    return RunLookup<QString>("GetOldHospNum", [&] {
        return FirstText(QStringLiteral("SELECT PATIENT_DATA.dbo.fn_GetOldHospNum(?) As OldHospNum"), {HospNum.trimmed()});
    });
}

QString GetActiveHospNum(const QString& IdNum)
{
    return RunLookup<QString>("GetActiveHospNum", [&] {
        if (IdNum.endsWith(QLatin1Char('B')))
            return FirstText(QStringLiteral("SELECT TOP 1 HospNum FROM PATIENT_DATA..TBOUTPATIENT "
                                            "WHERE IDNUM = ? AND DCRDATE IS NULL AND RECORDSTATUS <> 'R'"),
                             {IdNum});
        return FirstText(QStringLiteral("SELECT TOP 1 HospNum FROM PATIENT_DATA..TBPATIENT WHERE IDNUM = ? AND DCRDATE IS NULL"), {IdNum});
    });
}

bool ERMasterExists(const QString& IdNum, const QString& HospNum)
{
    return RunLookup<bool>("ERMasterExists", [&] {
        return Exists(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbERmaster WHERE hospnum = ? AND idnum = ?"), {HospNum, IdNum});
    });
}

namespace {

// The billing date of the admission (patient type "I") or visit as the server has it now, read into a
// patient component of the check's own: the check loads nobody into the one other windows may have loaded.
QDateTime RefreshedBillingDate(const QString& patientType, const QString& idNum)
{
    const auto search = session::NewPatientSearch();
    if (patientType == QLatin1String("I")) {
        search->ValidateAdmission(idNum);
        return search->Admission.BillingDate;
    }
    auto& visit = search->PatientClass.clsOutPatient;
    visit.OpenOutPatient(idNum);
    return visit.BillingDate;
}

bool AccountClosed(bool warn, const QString& patientType, const QString& idNum)
{
    return RunLookup<bool>("IsAccountClosed", [&] {
        // An empty, null or zero billing date is no date: the account is open.
        if (!RefreshedBillingDate(patientType, idNum).isValid())
            return false;
        if (warn) {
            const GuardWords words = AccountClosedWords();
            ui::Notify(words.icon, words.title, words.text);
        }
        return true;
    });
}

}  // namespace

bool IsAccountClosed(bool warn, const QString& idNum)
{
    return AccountClosed(warn, PersonFinder::PatientTypeOf(idNum), idNum);
}

bool IsERCashBasis(const QString& IdNum)
{
    return RunLookup<bool>("IsERCashBasis", [&] {
        db::Recordset rs = session::Db().Open(
            QStringLiteral("SELECT ISNULL(OkeyER, 0) AS OkeyER FROM Patient_data..tbPatient2 WHERE IDNum = ?"), {IdNum.trimmed()});
        if (rs.Eof())
            return false;
        const double okeyEr = rs.Number(QStringLiteral("OkeyER"));
        // The caller reads the settings just reloaded, as the charge-posting command does right after.
        LoadHospitalSettings();
        if (session::SiteSettings().isAllowERPostChargesIfCashBasis)
            return false;
        return okeyEr == 0;
    });
}

QString GetPatientAccountInfo(const QString& IdNum)
{
    return RunLookup<QString>("GetPatientAccountInfo", [&] {
        QString text;
        IgnoringErrors([&] {
            db::Recordset rs = session::Db().Open(
                QStringLiteral("SELECT ISNULL(P.HospNum, '') AS HospNum, ISNULL(P.AccountNum, '') AS AccountNum, "
                               "ISNULL(C.COMPANY, '') AS CompanyName FROM PATIENT_DATA..tbPatient P "
                               "LEFT OUTER JOIN BUILD_FILE..TBCOCOMPANY C ON C.ACCOUNTNUM = P.ACCOUNTNUM WHERE P.IDNum = ?"),
                {IdNum});
            if (!rs.Eof())
                text = rs.Text(QStringLiteral("AccountNum")) == rs.Text(QStringLiteral("HospNum")) ? QStringLiteral("PERSONAL")
                                                                                                   : rs.Text(QStringLiteral("CompanyName"));
        });
        IgnoringErrors([&] {
            db::Recordset rs = session::Db().Open(
                QStringLiteral("SELECT ISNULL(P.HospNum, '') AS HospNum, ISNULL(P.AccountNumII, '') AS AccountNumII, "
                               "ISNULL(C.COMPANY, '') AS CompanyName FROM PATIENT_DATA..tbPatient P "
                               "LEFT OUTER JOIN BUILD_FILE..TBCOCOMPANY C ON C.ACCOUNTNUM = P.ACCOUNTNUMII WHERE P.IDNum = ?"),
                {IdNum});
            if (rs.Eof())
                return;
            const QString second = rs.Text(QStringLiteral("AccountNumII"));
            if (second == rs.Text(QStringLiteral("HospNum")))
                text += QStringLiteral("/PERSONAL");
            else if (!second.trimmed().isEmpty())
                text += QLatin1Char('/') + rs.Text(QStringLiteral("CompanyName"));
        });
        return text;
    });
}

bool IsOwnAccount(const QString& IdNum)
{
    return RunLookup<bool>("IsOwnAccount", [&] {
        return Exists(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? AND HospNum = AccountNum"), {IdNum.trimmed()});
    });
}

bool HasLOAAndApprovalNo(const QString& HospNum, const QString& IdNum)
{
    return RunLookup<bool>("HasLOAAndApprovalNo", [&] {
        db::Recordset rs = session::Db().Open(
            QStringLiteral("SELECT ISNULL(LOANum, '') AS LOA, ISNULL(HMOApprovalNum, '') AS AppNum, AccountNum "
                           "FROM PATIENT_DATA..tbOutPatient WHERE hospnum = ? AND idnum = ?"),
            {HospNum, IdNum});
        if (rs.Eof())
            return false;
        // A personal visit needs neither number; numbers made of blanks count as given.
        if (rs.IsNull(QStringLiteral("AccountNum")) || rs.Text(QStringLiteral("AccountNum")) == HospNum)
            return true;
        return !rs.Text(QStringLiteral("LOA")).isEmpty() && !rs.Text(QStringLiteral("AppNum")).isEmpty();
    });
}

QString GetInpatientAccount(const QString& IdNum)
{
    return RunLookup<QString>("GetInpatientAccount", [&] {
        return lookups::FirstCallText(QStringLiteral("Station..GetInPxAccount"), IdNum, QStringLiteral("IdNum"));
    });
}

bool HasPendingAdmittingCommunication(const QString& HospNum, const QString& IdNum)
{
    return RunLookup<bool>("HasPendingAdmittingCommunication", [&] {
        return Exists(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbER_Admitting_Communication "
                                     "WHERE HospNum = ? AND OPDIDnum = ? AND ISNULL(recordstatus, '') = ''"),
                      {HospNum, IdNum});
    });
}

bool IsForReceivableUpdate(const QString& IdNum)
{
    return RunLookup<bool>("IsForReceivableUpdate", [&] {
        db::Recordset rs = session::Db().Call(QStringLiteral("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate"), {IdNum.trimmed()}).rows;
        return !rs.Eof() && lookups::AsBoolean(rs.Value(QStringLiteral("IsReceivableUpdate")));
    });
}

QString GetHowAdmittedText(const QString& IdNum)
{
    return RunLookup<QString>("GetHowAdmittedText", [&] {
        const QString code =
            FirstText(QStringLiteral("SELECT HowAdm FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {IdNum}).toUpper();
        if (code == QLatin1String("A"))
            return QStringLiteral("Ambulatory");
        if (code == QLatin1String("B"))
            return QStringLiteral("Armborne");
        if (code == QLatin1String("C"))
            return QStringLiteral("Wheelchair");
        if (code == QLatin1String("D"))
            return QStringLiteral("Stretcher");
        return QString();
    });
}

bool GetPatientsMedFlag(const QString& IdNum)
{
    return RunLookup<bool>("GetPatientsMedFlag", [&] {
        db::Recordset rs = session::Db().Open(
            QStringLiteral("SELECT ISNULL(PatientsMed, 0) AS PatientsMed FROM Patient_data..tbPatient2 WHERE IDNum = ?"), {IdNum.trimmed()});
        return !rs.Eof() && lookups::AsBoolean(rs.Value(0));
    });
}

}  // namespace modGlobals
