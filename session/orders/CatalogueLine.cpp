#include "session/orders/CatalogueLine.h"

namespace orders {

namespace {

constexpr int kCodeWidth = 4;
constexpr int kDepartmentGap = 100;

QString NamePart(const QString& description)
{
    return LineName(description).leftJustified(kLineNameWidth, QLatin1Char(' ')) + QString(5, QLatin1Char(' '));
}

QString CodePart(const QString& code)
{
    const QString trimmed = code.trimmed();
    return trimmed.rightJustified(kCodeWidth, QLatin1Char(' '));  // never cuts a longer code
}

}  // namespace

QString LineName(const QString& description)
{
    const QString cut = description.left(kLineNameWidth);
    if (cut.isEmpty())
        return {};
    return (cut.left(1).toUpper() + cut.mid(1).toLower()).trimmed();
}

QString LaboratoryLine(const QString& description, const QString& sectionCode, const QString& code)
{
    // Three places: a longer section code is cut to them rather than the exam left out of the list.
    const QString section = sectionCode.trimmed().left(3);
    return NamePart(description) + QStringLiteral("LB") + section.leftJustified(3, QLatin1Char(' ')) + CodePart(code);
}

QString ExamLine(const QString& description, const QString& tag, const QString& code)
{
    return NamePart(description) + tag.left(2).leftJustified(2, QLatin1Char(' ')) + QLatin1Char(' ') + CodePart(code);
}

ExamLineParts ParseExamLine(const QString& line)
{
    ExamLineParts parts;
    parts.name = line.left(kLineNameWidth).trimmed();
    parts.department = line.mid(kLineTagStart, 2);
    const bool laboratory = parts.department == QLatin1String("LB");
    if (laboratory)
        parts.section = line.mid(kLineTagStart + 2, 3).trimmed();
    parts.code = line.mid(kLineTagStart + (laboratory ? 5 : 3)).trimmed();
    return parts;
}

QString DepartmentLine(const QString& itemName, const QString& revenueId)
{
    return itemName.trimmed() + QString(kDepartmentGap, QLatin1Char(' ')) + revenueId.trimmed();
}

QString DepartmentOfLine(const QString& line)
{
    return line.right(2);
}

QString ItemNameOfDepartmentLine(const QString& line)
{
    return line.left(line.indexOf(QString(kDepartmentGap, QLatin1Char(' ')))).trimmed();
}

}  // namespace orders
