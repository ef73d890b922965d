#include "session/orders/CatalogueLine.h"

namespace orders {

namespace {

constexpr int kCodeWidth = 4;
constexpr int kDepartmentGap = 100;

// The name, its blanks up to position 50, then the tag: built in one string, as thousands are at each load.
QString Start(const QString& description, int reserve)
{
    QString line = LineName(description);
    line.reserve(reserve);
    line.resize(kLineTagStart, QLatin1Char(' '));
    return line;
}

// The code right-aligned in four places; a longer one whole.
void AppendCode(QString& line, const QString& code)
{
    const QStringView trimmed = QStringView(code).trimmed();
    for (qsizetype fill = kCodeWidth - trimmed.size(); fill > 0; --fill)
        line += QLatin1Char(' ');
    line += trimmed;
}

}  // namespace

QString LineName(const QString& description)
{
    const QStringView cut = QStringView(description).left(kLineNameWidth);
    if (cut.isEmpty())
        return {};
    QString name = cut.toString().toLower();
    name[0] = cut[0].toUpper();
    return name.trimmed();
}

QString LaboratoryLine(const QString& description, const QString& sectionCode, const QString& code)
{
    // Three places: a longer section code is cut to them rather than the exam left out of the list.
    const QStringView section = QStringView(sectionCode).trimmed().left(3);
    QString line = Start(description, kLineTagStart + 5 + kCodeWidth + 2);
    line += QLatin1String("LB");
    line += section;
    for (qsizetype fill = 3 - section.size(); fill > 0; --fill)
        line += QLatin1Char(' ');
    AppendCode(line, code);
    return line;
}

QString ExamLine(const QString& description, const QString& tag, const QString& code)
{
    QString line = Start(description, kLineTagStart + 3 + kCodeWidth + 2);
    line += QStringView(tag).left(2);
    line.resize(kLineTagStart + 2, QLatin1Char(' '));
    line += QLatin1Char(' ');
    AppendCode(line, code);
    return line;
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
