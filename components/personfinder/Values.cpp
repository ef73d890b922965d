#include "components/personfinder/Values.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace PersonFinder {

QString AddressValue::CompleteAddress() const
{
    QStringList parts;
    for (const QString& part : {HouseStreet, Barangay, Town, Province}) {
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    }
    return parts.join(QStringLiteral(", "));
}

int AgeInYears(const QDate& birthDate, const QDate& on)
{
    if (!birthDate.isValid() || !on.isValid() || birthDate > on)
        return -1;
    int years = on.year() - birthDate.year();
    if (on.month() < birthDate.month() || (on.month() == birthDate.month() && on.day() < birthDate.day()))
        --years;
    return years;
}

QString AgeText(const QDate& birthDate, const QDate& on)
{
    const int years = AgeInYears(birthDate, on);
    return years < 0 ? QString() : QString::number(years);
}

QString CompleteName(const QString& lastName, const QString& firstName, const QString& middleName)
{
    // Trimmed in place and joined in one text: a visit's load names every doctor of it.
    const QStringView last = QStringView(lastName).trimmed();
    const QStringView first = QStringView(firstName).trimmed();
    const QStringView middle = QStringView(middleName).trimmed();
    if (last.isEmpty() && first.isEmpty())
        return {};
    QString name;
    name.reserve(last.size() + first.size() + middle.size() + 3);
    name.append(last).append(QLatin1String(", ")).append(first);
    if (!middle.isEmpty())
        name.append(QLatin1Char(' ')).append(middle);
    return name;
}

QString HowAdmittedText(const QString& code)
{
    const QString letter = code.trimmed().toUpper();
    if (letter == QLatin1String("A"))
        return QStringLiteral("Ambulatory");
    if (letter == QLatin1String("B"))
        return QStringLiteral("Armborne");
    if (letter == QLatin1String("C"))
        return QStringLiteral("Wheelchair");
    if (letter == QLatin1String("D"))
        return QStringLiteral("Stretcher");
    return {};
}

bool IsVisitNumber(const QString& idNum)
{
    return idNum.trimmed().endsWith(QLatin1Char('B'));
}

QString PatientTypeOf(const QString& idNum)
{
    return IsVisitNumber(idNum) ? QStringLiteral("O") : QStringLiteral("I");
}

QString GuarantorCompany(const QString& hospNum, const AccountValue& account)
{
    const QString own = hospNum.trimmed();
    const QString number = account.AccountNumber.trimmed();
    return number.isEmpty() || number == own ? QStringLiteral("PERSONAL") : account.Company;
}

db::Connection& LoadedRow::Conn() const
{
    return Connected(connection_);
}

db::Recordset LoadedRow::Read(const QString& statement, const QString& number, QVariantList more) const
{
    db::Connection& conn = Conn();
    if (number.trimmed().isEmpty())
        return {};
    more.prepend(number.trimmed());
    return conn.Open(statement, more);
}

db::Connection& Connected(db::Connection* connection)
{
    if (!connection)
        throw db::DbError(QStringLiteral("The patient component has no connection to the hospital server."));
    return *connection;
}

namespace {

// The codes that are not empty, trimmed, each once.
db::Params DistinctCodes(const QStringList& codes)
{
    QStringList distinct;
    for (const QString& code : codes) {
        const QString trimmed = code.trimmed();
        if (!trimmed.isEmpty() && !distinct.contains(trimmed))
            distinct.append(trimmed);
    }
    db::Params values;
    values.reserve(distinct.size());
    for (const QString& code : distinct)
        values.append(code);
    return values;
}

}  // namespace

InLookup::InLookup(const QString& head) : head_(head)
{
    for (qsizetype i = 1; i < qsizetype(kept_.size()); ++i)
        kept_[size_t(i)] = Compose(head_, i);
}

QString InLookup::Statement(qsizetype codes) const
{
    return codes > 0 && codes < qsizetype(kept_.size()) ? kept_[size_t(codes)] : Compose(head_, codes);
}

QString InLookup::Compose(const QString& head, qsizetype codes)
{
    QString statement = head;
    for (qsizetype i = 0; i < codes; ++i)
        statement += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return statement + QLatin1Char(')');
}

InLookup CatalogueLookup(const char* table, const char* codeColumn, const char* descriptionColumn)
{
    return InLookup(QStringLiteral("SELECT %2 AS Code, %3 AS Description FROM %1 WHERE %2 IN (")
                        .arg(QLatin1String(table), QLatin1String(codeColumn), QLatin1String(descriptionColumn)));
}

CodeNames DoctorNames(db::Connection& conn, const QStringList& codes)
{
    static const InLookup doctors(
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName FROM BUILD_FILE..tbCoDoctor WHERE DoctorID IN ("));
    CodeNames names;
    const db::Params values = DistinctCodes(codes);
    if (values.isEmpty())
        return names;
    db::Recordset rs = conn.Open(doctors.Statement(values.size()), values);
    names.byCode.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext())
        names.byCode.append({rs.Text(0).trimmed().toUpper(), CompleteName(rs.Text(1), rs.Text(2), rs.Text(3))});
    return names;
}

CodeNames Descriptions(db::Connection& conn, const InLookup& catalogue, const QStringList& codes)
{
    CodeNames descriptions;
    const db::Params values = DistinctCodes(codes);
    if (values.isEmpty())
        return descriptions;
    db::Recordset rs = conn.Open(catalogue.Statement(values.size()), values);
    descriptions.byCode.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext())
        descriptions.byCode.append({rs.Text(0).trimmed().toUpper(), rs.Text(1)});
    return descriptions;
}

QString ForCode(const CodeNames& names, const QString& code)
{
    // A blank code is never asked for, so it has no entry; most of a record's numbered codes are blank.
    if (names.byCode.isEmpty())
        return {};
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QString key = trimmed.toUpper();
    for (auto entry = names.byCode.crbegin(); entry != names.byCode.crend(); ++entry)
        if (entry->first == key)
            return entry->second;
    return {};
}

}  // namespace PersonFinder
