#include "session/orders/CatalogueLine.h"

namespace orders {

namespace {

constexpr int kCodeWidth = 4;
constexpr int kDepartmentGap = 100;

// Appends the name as LineName gives it. Catalogue names are nearly always plain ASCII: those are cased in
// place, without the copies full Unicode casing needs; any other name goes the general way.
void AppendLineName(QString& line, const QString& description)
{
    const QStringView cut = QStringView(description).left(kLineNameWidth);
    for (QChar c : cut)
        if (c.unicode() >= 0x80) {
            line += LineName(description);
            return;
        }
    const QStringView name = cut.trimmed();
    // The first character is raised only where the name does not start with a blank, as LineName does.
    const bool raiseFirst = !name.isEmpty() && name.data() == cut.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (i == 0 && raiseFirst)
            line += QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
        else
            line += QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
}

// The name, its blanks up to position 50, then the tag: built in one string, as thousands are at each load.
QString Start(const QString& description, int reserve)
{
    QString line;
    line.reserve(reserve);
    AppendLineName(line, description);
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
