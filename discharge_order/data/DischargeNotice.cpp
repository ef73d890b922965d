#include "discharge_order/data/DischargeNotice.h"

#include <QLocale>

#include "session/shared/database/SavedBoxes.h"

namespace discharge_order {

namespace {

bool Listed(const FeeRow& row)
{
    return !row.DoctorID.isEmpty();
}

// The notice's texts that come from what the user typed, by their place among its arguments (from 0), the
// box each is named by and the column of the notice it is kept in: the same in the order with case rates
// and in the one without.
const struct {
    int argument;
    const char* box;
    const char* column;
} kTypedArguments[] = {{6, "Diagnosis", "FinalDiagnosis"},
                       {7, "Operation Procedure", "Procedures"},
                       {8, "Fees", "MedicalFees"},
                       {9, "Remarks", "Remarks"}};

}  // namespace

QString MedicalFeesText(const NoticeInputs& in)
{
    if (!in.FeesFromGrids)
        return in.MedicalFeesBox;
    QStringList lines;
    const QString fifteen(15, u' ');
    if (!in.HideCaseRateOptions)
        for (const QList<FeeRow>* grid : {&in.Fees.CaseRate1, &in.Fees.CaseRate2})
            for (const FeeRow& row : *grid)
                if (Listed(row))
                    lines << row.DoctorName + fifteen + row.Amount;
    for (const FeeRow& row : in.Fees.Others) {
        if (!Listed(row))
            continue;
        if (in.Brlo)
            lines << row.DoctorName + QStringLiteral("   ") + row.Amount + QStringLiteral("   (") + row.Role + u')';
        else
            lines << row.DoctorName + fifteen + row.Amount;
    }
    return lines.join(QStringLiteral("\r\n"));
}

QString FinalDiagnosisText(const NoticeInputs& in)
{
    if (!in.UseICDNurseDischarge)
        return in.FinalDiagnosisBox;
    QStringList parts;
    for (const CodedRow& row : in.Coded)
        if (!row.ICD.isEmpty())
            parts << (row.RVS.isEmpty() ? row.Description : row.IcdDescription);
    return parts.join(QStringLiteral("; "));
}

QString ProceduresText(const NoticeInputs& in)
{
    if (in.FeesFromGrids && !in.Brlo) {
        QStringList parts;
        for (const CodedRow& row : in.Coded)
            if (!row.RVS.isEmpty())
                parts << row.Description + u'(' + row.RVS + u')';
        return parts.join(QStringLiteral("; "));
    }
    if (in.WithOperation)
        return in.OperationBox;
    return in.Mode == QLatin1String("F") ? QStringLiteral("NONE") : QStringLiteral("");
}

QString NoticeDateText(const QDateTime& when)
{
    if (!when.isValid())
        return {};
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(when, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

QVariantList NoticeArguments(const NoticeInputs& in, const QDateTime& serverNow, bool fifteen)
{
    QVariantList values{in.IdNum,
                        in.ValidatedEmployeeCode,
                        NoticeDateText(serverNow),
                        NoticeDateText(in.Ordered),
                        NoticeDateText(in.BillUpTo),
                        NoticeDateText(in.Operation),
                        FinalDiagnosisText(in),
                        ProceduresText(in),
                        MedicalFeesText(in),
                        in.Remarks,
                        in.Mode,
                        in.PName.trimmed(),
                        in.PatientType};
    if (fifteen)
        values << QVariant() << (in.AutoSavingDateTime ? 1 : 0);
    return values;
}

QList<modGlobals::SavedBox> NoticeBoxes(const QVariantList& arguments)
{
    QList<modGlobals::SavedBox> boxes;
    for (const auto& typed : kTypedArguments)
        boxes.append({QLatin1String(typed.box), QStringLiteral("STATION..tbNurseDischargeNotice"), QLatin1String(typed.column),
                      arguments.value(typed.argument).toString()});
    return boxes;
}

QString NoticeTextRefusal(db::Connection& conn, const QVariantList& arguments)
{
    return modGlobals::SavedBoxesRefusal(conn, NoticeBoxes(arguments));
}

}  // namespace discharge_order
