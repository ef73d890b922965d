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
    if (lastName.trimmed().isEmpty() && firstName.trimmed().isEmpty())
        return {};
    QString name = lastName.trimmed() + QStringLiteral(", ") + firstName.trimmed();
    if (!middleName.trimmed().isEmpty())
        name += QLatin1Char(' ') + middleName.trimmed();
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

// "?, ?, ..." for the codes that are not empty, each code once, and the codes themselves (trimmed).
QString Placeholders(const QStringList& codes, db::Params& values)
{
    QStringList distinct;
    for (const QString& code : codes) {
        const QString trimmed = code.trimmed();
        if (!trimmed.isEmpty() && !distinct.contains(trimmed))
            distinct.append(trimmed);
    }
    QString marks;
    for (const QString& code : distinct) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        values.append(code);
    }
    return marks;
}

}  // namespace

QHash<QString, QString> DoctorNames(db::Connection& conn, const QStringList& codes)
{
    QHash<QString, QString> names;
    db::Params values;
    const QString marks = Placeholders(codes, values);
    if (values.isEmpty())
        return names;
    db::Recordset rs = conn.Open(
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName FROM BUILD_FILE..tbCoDoctor WHERE DoctorID IN (") + marks +
            QLatin1Char(')'),
        values);
    for (; !rs.Eof(); rs.MoveNext()) {
        names.insert(rs.Text(0).trimmed().toUpper(), CompleteName(rs.Text(1), rs.Text(2), rs.Text(3)));
    }
    return names;
}

QHash<QString, QString> Descriptions(db::Connection& conn, const char* table, const char* codeColumn,
                                     const char* descriptionColumn, const QStringList& codes)
{
    QHash<QString, QString> descriptions;
    db::Params values;
    const QString marks = Placeholders(codes, values);
    if (values.isEmpty())
        return descriptions;
    const QLatin1String code(codeColumn);
    db::Recordset rs = conn.Open(QStringLiteral("SELECT ") + code + QStringLiteral(" AS Code, ") + QLatin1String(descriptionColumn) +
                                     QStringLiteral(" AS Description FROM ") + QLatin1String(table) + QStringLiteral(" WHERE ") +
                                     code + QStringLiteral(" IN (") + marks + QLatin1Char(')'),
                                 values);
    for (; !rs.Eof(); rs.MoveNext())
        descriptions.insert(rs.Text(0).trimmed().toUpper(), rs.Text(1));
    return descriptions;
}

QString ForCode(const QHash<QString, QString>& byCode, const QString& code)
{
    // A blank code is never asked for, so it has no entry; most of a record's numbered codes are blank.
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || byCode.isEmpty())
        return {};
    return byCode.value(trimmed.toUpper());
}

}  // namespace PersonFinder
