#include "assessment/core/AssessmentSave.h"

#include <QHash>

#include "assessment/core/AssessmentData.h"
#include "assessment/core/AssessmentStatus.h"
#include "charges/posting/SlipSaveData.h"
#include "platform/db/Connection.h"
#include "platform/db/UnstorableText.h"
#include "session/checks/ValueConversions.h"
#include "session/core/DamagedText.h"
#include "session/shared/database/SavedBoxes.h"
#include "session/core/Errors.h"
#include "session/shared/database/StationLog.h"
#include "session/shared/TextHelpers.h"

namespace assessment {

namespace {

// The list's fields the revocation reads again.
constexpr int kKeyField = 0;
constexpr int kStatusField = 10;

double Number(const QString& cell)
{
    return modGlobals::LeadingNumber(cell.trimmed());
}

// A quantity, amount or tank number as it is stored: one decimal number, or the line is refused before
// anything is written.
void RequireLineNumber(const AssessmentLine& line, const char* what, const QString& cell)
{
    if (!modGlobals::PlainNumber(cell))
        throw AssessmentLineError(line, QStringLiteral("The %1 \"%2\" is not a number.").arg(QLatin1String(what), cell.trimmed()));
}

// The field is named for the refusal only: a save checks the remarks of each of its lines.
template <class Field>
void RequireStorableText(const Field& field, const QString& text)
{
    if (db::IsUnstorableText(text))
        throw AssessmentRefused(session::DamagedTextRefusal({{field(), text}}));
}

void CheckLines(const AssessmentSaveInput& in)
{
    RequireStorableText([] { return QStringLiteral("the patient's name"); }, in.name);
    for (const AssessmentLine& line : in.lines) {
        if (in.withRemarks)
            RequireStorableText([&] { return QStringLiteral("the remarks of line %1 (%2)").arg(line.row).arg(line.description.trimmed()); },
                                line.remarks);
        RequireLineNumber(line, "quantity", line.quantity);
        RequireLineNumber(line, "amount", line.amount);
        if (line.oxygenReading)
            RequireLineNumber(line, "tank number", line.tankNumber);
    }
}

// The tank number of each oxygen line, kept with its reading in the oxygen monitoring.
QList<modGlobals::SavedBox> TankBoxes(const AssessmentSaveInput& in)
{
    QList<modGlobals::SavedBox> boxes;
    for (const AssessmentLine& line : in.lines)
        if (line.oxygenReading)
            boxes.append({QStringLiteral("Tank #"), QStringLiteral("STATION..tbOxygenMonitoring"), QStringLiteral("TankNo"),
                          line.tankNumber.trimmed()});
    return boxes;
}

// The typed texts of the save with their columns, each named for a refusal when named.
QList<modGlobals::SavedBox> Boxes(const AssessmentSaveInput& in, bool named)
{
    const QString table = QStringLiteral("BILLING..tbCashAssessment");
    QList<modGlobals::SavedBox> boxes{{QStringLiteral("Patient Name"), table, QStringLiteral("PatientName"), in.name}};
    if (in.withRemarks) {
        const QString column = QStringLiteral("Remarks");
        for (const AssessmentLine& line : in.lines)
            boxes.append({named ? QStringLiteral("Remarks of line %1 (%2)").arg(line.row).arg(line.description.trimmed()) : QString(),
                          table, column, line.remarks});
    }
    boxes.append(TankBoxes(in));
    return boxes;
}

void CheckTankNumbers(db::Connection& conn, const AssessmentSaveInput& in)
{
    if (const QString refusal = modGlobals::SavedBoxesRefusal(conn, TankBoxes(in)); !refusal.isEmpty())
        throw AssessmentRefused(refusal);
}

// The boxes are named only when one is refused: a save has a box on each of its lines.
void CheckAssessmentTextLengths(db::Connection& conn, const AssessmentSaveInput& in)
{
    if (modGlobals::SavedBoxesRefusal(conn, Boxes(in, false)).isEmpty())
        return;
    if (const QString refusal = modGlobals::SavedBoxesRefusal(conn, AssessmentBoxes(in)); !refusal.isEmpty())
        throw AssessmentRefused(refusal);
}

QVariantList OxygenValues(const AssessmentSaveInput& in, const AssessmentLine& line, const QString& number)
{
    return {in.idNum.trimmed(), number, line.itemCode.trimmed(), Number(line.initialReading), Number(line.lastReading),
            line.quantity.trimmed(), line.amount.trimmed(), line.tankNumber.trimmed(), in.user, QStringLiteral("ER")};
}

// The date goes as text, worded once for all the lines of a save.
QVariantList EntryValues(const AssessmentSaveInput& in, const QString& when, const AssessmentLine& line, const QString& number)
{
    QVariantList values{in.hospNum, in.idNum, in.name, when, line.itemCode,
                        line.quantity.trimmed(), number, line.amount.trimmed(), in.user, line.department,
                        in.doctorCode, in.doctorName};
    if (in.withRemarks)
        values << line.remarks << line.specimen;
    return values;
}

}  // namespace

QList<modGlobals::SavedBox> AssessmentBoxes(const AssessmentSaveInput& in)
{
    return Boxes(in, true);
}

QVariantList AssessmentEntryValues(const AssessmentSaveInput& in, const AssessmentLine& line, const QString& number)
{
    return EntryValues(in, modGlobals::checks::UsDateTime(in.now), line, number);
}

QString SaveAssessment(db::Connection& conn, const AssessmentSaveInput& in)
{
    // A tank number the server cannot keep is named as its box, before it is read as a number.
    CheckTankNumbers(conn, in);
    CheckLines(in);
    CheckAssessmentTextLengths(conn, in);
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, in.guard);
    const QString number = modGlobals::DrawSlipNumber(conn, in.caller, in.formats, in.idNum, in.workstation);
    const QString when = modGlobals::checks::UsDateTime(in.now);
    for (const AssessmentLine& line : in.lines) {
        try {
            data::EnterAssessmentLine(conn, EntryValues(in, when, line, number));
            if (line.oxygenReading)
                charges::data::SaveOxygenMonitoring(conn, OxygenValues(in, line, number));
        } catch (const std::exception& error) {
            throw AssessmentLineError(line, modGlobals::ErrorDescription(error));
        }
    }
    transaction.Commit();
    return number;
}

void RevokeAssessmentLines(db::Connection& conn, const AssessmentRevocation& r)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, r.guard);
    QHash<QString, QString> statusOf;
    for (db::Recordset rs = r.statusList ? r.statusList(conn) : data::AssessmentStatus(conn, r.account); !rs.Eof(); rs.MoveNext())
        statusOf.insert(rs.Text(kKeyField).trimmed(), rs.Text(kStatusField));
    for (const RevokedAssessmentLine& line : r.lines) {
        const auto status = statusOf.constFind(line.key.trimmed());
        if (status == statusOf.constEnd())
            throw AssessmentRefused(QStringLiteral("Can't revoke ") + line.name.trimmed() +
                                    QStringLiteral(". It is no longer in the list of assessments entered."));
        const QString refusal = r.refusalOf ? r.refusalOf(*status, line.name.trimmed())
                                            : RevocationRefusal(StateOfStatus(*status), line.name.trimmed());
        if (!refusal.isEmpty())
            throw AssessmentRefused(refusal);
        data::RevokeAssessmentLine(conn, r.procedure, {r.account.trimmed(), line.key.trimmed(), r.user.trimmed(), r.remarks});
        QString log = QStringLiteral("Revoke Assessment: %1 (line %2)").arg(line.name.trimmed(), line.key.trimmed());
        if (!r.supervisor.trimmed().isEmpty())
            log += QStringLiteral(" approved by ") + r.supervisor.trimmed();
        modGlobals::WriteStationLogRow(conn, r.account.trimmed(), log, r.user.trimmed(), r.station);
    }
    transaction.Commit();
}

QList<modGlobals::SavedBox> RevocationReasonBoxes(const QString& reason)
{
    return {{QStringLiteral("Reason"), QStringLiteral("BILLING..tbCashAssessment"), QStringLiteral("RevokeReason"), reason.trimmed()}};
}

}  // namespace assessment
