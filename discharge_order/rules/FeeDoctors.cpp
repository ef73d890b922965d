#include "discharge_order/rules/FeeDoctors.h"

namespace discharge_order {

namespace {

bool Holds(const QStringList& codes, const QString& code, int skippedRow)
{
    // Every entry is checked against every listed code: a view trims without copying.
    for (int row = 0; row < codes.size(); ++row) {
        const QStringView listed = QStringView(codes[row]).trimmed();
        if (row == skippedRow || listed.isEmpty() || listed == QLatin1String("0"))
            continue;
        if (listed.compare(code, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace

bool DoctorAlreadyListed(const FeeGridCodes& codes, const QString& code, int row, FeeGridKind kind)
{
    const QString wanted = code.trimmed();
    if (wanted.isEmpty() || wanted == QLatin1String("0"))
        return false;
    constexpr int none = -1;
    switch (kind) {
    case FeeGridKind::Others:
        return Holds(codes.Others, wanted, row) || Holds(codes.CaseRate1, wanted, none) || Holds(codes.CaseRate2, wanted, none);
    case FeeGridKind::CaseRate1:
        return Holds(codes.Others, wanted, none) || Holds(codes.CaseRate1, wanted, row);
    case FeeGridKind::CaseRate2:
        return Holds(codes.Others, wanted, none) || Holds(codes.CaseRate2, wanted, row);
    }
    return false;
}

std::array<FeeGridPlan, 3> PlanFeeDoctors(const FeeGridCodes& codes, const QList<FeeDoctorEntry>& entries)
{
    FeeGridCodes listed = codes;
    const auto codesOf = [&listed](FeeGridKind kind) -> QStringList& {
        return kind == FeeGridKind::CaseRate1 ? listed.CaseRate1 : kind == FeeGridKind::CaseRate2 ? listed.CaseRate2 : listed.Others;
    };
    std::array<FeeGridPlan, 3> plans;
    std::array<int, 3> lastPlaced{-1, -1, -1};
    for (FeeGridKind kind : {FeeGridKind::Others, FeeGridKind::CaseRate1, FeeGridKind::CaseRate2})
        for (int row = 0; row < codesOf(kind).size(); ++row)
            plans[size_t(kind) - 1].Rows.append(FeeGridPlan::Row{row, -1});
    for (int entry = 0; entry < entries.size(); ++entry) {
        const FeeDoctorEntry& doctor = entries[entry];
        QStringList& list = codesOf(doctor.Kind);
        FeeGridPlan& plan = plans[size_t(doctor.Kind) - 1];
        int row = doctor.Additional ? int(list.size()) : 0;
        while (row < list.size() && !list[row].trimmed().isEmpty())
            ++row;
        if (row == list.size()) {
            list.append(QString());
            plan.Rows.append(FeeGridPlan::Row{});
        }
        if (DoctorAlreadyListed(listed, doctor.Code, row, doctor.Kind)) {
            if (list.size() > 1) {
                list.removeAt(row);
                plan.Rows.removeAt(row);
            }
            continue;
        }
        list[row] = doctor.Code;
        plan.Rows[row].Entry = entry;
        if (!doctor.Additional)
            lastPlaced[size_t(doctor.Kind) - 1] = entry;
    }
    for (size_t grid = 0; grid < plans.size(); ++grid)
        for (int row = 0; row < plans[grid].Rows.size(); ++row)
            if (lastPlaced[grid] >= 0 && plans[grid].Rows[row].Entry == lastPlaced[grid])
                plans[grid].Current = row;
    return plans;
}

namespace {

QList<AdmissionDoctorColumn> MakeAdmissionDoctorColumns(bool moreThanFiveDoctors, bool has3rd4thFields, bool fiveReferring)
{
    // The third and fourth attending columns hold doctors only where the site keeps them; elsewhere the
    // count goes on from the fifth.
    QList<int> attending{1, 2};
    if (has3rd4thFields)
        attending << 3 << 4;
    const int last = moreThanFiveDoctors ? (has3rd4thFields ? 15 : 17) : (has3rd4thFields ? 5 : 7);
    for (int n = 5; n <= last; ++n)
        attending << n;
    QList<AdmissionDoctorColumn> columns;
    columns.reserve(attending.size() + 6);
    for (int i = 0; i < attending.size(); ++i)
        columns.append({QStringLiteral("AttendingDr") + QString::number(attending[i]), QStringLiteral("AtDr") + QString::number(i + 1) + QStringLiteral("Name")});
    const bool referringFirst = moreThanFiveDoctors && fiveReferring;
    if (referringFirst) {
        columns.append({QStringLiteral("ReferringDr"), QStringLiteral("ReferringDr1Name")});
        for (int n = 2; n <= 5; ++n) {
            const QString number = QString::number(n);
            columns.append({QStringLiteral("ReferringDr") + number, QStringLiteral("ReferringDr") + number + QStringLiteral("Name")});
        }
    }
    columns.append({QStringLiteral("AdmittingDr"), QStringLiteral("AdmDRName")});
    if (!referringFirst)
        columns.append({QStringLiteral("ReferringDr"), QStringLiteral("RefDRName")});
    return columns;
}

}  // namespace

QList<AdmissionDoctorColumn> AdmissionDoctorColumns(bool moreThanFiveDoctors, bool has3rd4thFields, bool fiveReferring)
{
    // Every opening of the order asks for its site's columns: each of the eight lists is made once.
    static const std::array<QList<AdmissionDoctorColumn>, 8> lists = [] {
        std::array<QList<AdmissionDoctorColumn>, 8> made;
        for (int flags = 0; flags < 8; ++flags)
            made[size_t(flags)] = MakeAdmissionDoctorColumns(flags & 1, flags & 2, flags & 4);
        return made;
    }();
    return lists[size_t((moreThanFiveDoctors ? 1 : 0) | (has3rd4thFields ? 2 : 0) | (fiveReferring ? 4 : 0))];
}

QColor RoleColour(qint64 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

qint64 RoleColourNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    const bool hexadecimal = trimmed.startsWith(QLatin1String("&H"), Qt::CaseInsensitive);
    QString digits;
    for (const QChar c : trimmed.mid(hexadecimal ? 2 : 0)) {
        const bool digit = hexadecimal ? QStringLiteral("0123456789abcdefABCDEF").contains(c) : c.isDigit() || (c == u'.' && !digits.contains(u'.'));
        if (!digit)
            break;
        digits += c;
    }
    if (digits.isEmpty())
        return 0;
    const qint64 value = hexadecimal ? digits.left(8).toLongLong(nullptr, 16) : qRound64(digits.toDouble());
    return qint64(qint32(quint32(value & 0xFFFFFFFF)));
}

}  // namespace discharge_order
