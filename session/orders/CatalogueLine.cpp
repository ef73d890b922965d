#include "session/orders/CatalogueLine.h"

#include <algorithm>

namespace orders {

namespace {

constexpr int kCodeWidth = 4;
constexpr int kDepartmentGap = 100;

// Writes the name as LineName gives it at the line's start and blanks up to the tag. Catalogue names are
// nearly always plain ASCII: those are cased as they are copied, without the copies full Unicode casing
// needs; any other name goes the general way.
void WriteLineName(QChar* out, QStringView description)
{
    const QStringView cut = description.left(kLineNameWidth);
    bool plain = true;
    for (QChar c : cut)
        plain = plain && c.unicode() < 0x80;
    qsizetype written = 0;
    if (plain) {
        const QStringView name = cut.trimmed();
        // The first character is raised only where the name does not start with a blank, as LineName does.
        const bool raiseFirst = !name.isEmpty() && name.data() == cut.data();
        for (; written < name.size(); ++written) {
            const char16_t c = name[written].unicode();
            if (written == 0 && raiseFirst)
                out[written] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
            else
                out[written] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
        }
    } else {
        // Full casing may lengthen a name; what passes the tag's place is cut off.
        const QString name = LineName(description.toString());
        written = std::min<qsizetype>(name.size(), kLineTagStart);
        std::copy_n(name.cbegin(), written, out);
    }
    std::fill(out + written, out + kLineTagStart, QLatin1Char(' '));
}

// Writes the text left-aligned in width places, blanks after it.
QChar* WriteLeft(QChar* out, QStringView text, qsizetype width)
{
    out = std::copy(text.begin(), text.end(), out);
    return std::fill_n(out, std::max<qsizetype>(0, width - text.size()), QLatin1Char(' '));
}

// The code right-aligned in four places; a longer one whole.
void WriteCode(QChar* out, QStringView trimmedCode)
{
    out = std::fill_n(out, std::max<qsizetype>(0, kCodeWidth - trimmedCode.size()), QLatin1Char(' '));
    std::copy(trimmedCode.begin(), trimmedCode.end(), out);
}

// A line of the name, the tag of tagWidth places and the code: its length known first, so thousands are
// built at each load with one allocation each and no growing.
QString ExamLineOf(QStringView description, QStringView tag, qsizetype tagWidth, QStringView code)
{
    const QStringView trimmedCode = code.trimmed();
    QString line(kLineTagStart + tagWidth + std::max<qsizetype>(kCodeWidth, trimmedCode.size()), Qt::Uninitialized);
    QChar* out = line.data();
    WriteLineName(out, description);
    WriteCode(WriteLeft(out + kLineTagStart, tag, tagWidth), trimmedCode);
    return line;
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

QString LaboratoryLine(QStringView description, QStringView sectionCode, QStringView code)
{
    // Three places: a longer section code is cut to them rather than the exam left out of the list.
    const QStringView section = sectionCode.trimmed().left(3);
    QChar tag[5] = {u'L', u'B'};
    std::copy(section.begin(), section.end(), tag + 2);
    return ExamLineOf(description, QStringView(tag, 2 + section.size()), 5, code);
}

QString LaboratoryLine(const QString& description, const QString& sectionCode, const QString& code)
{
    return LaboratoryLine(QStringView(description), QStringView(sectionCode), QStringView(code));
}

QString ExamLine(QStringView description, QStringView tag, QStringView code)
{
    return ExamLineOf(description, tag.left(2), 3, code);
}

QString ExamLine(const QString& description, const QString& tag, const QString& code)
{
    return ExamLine(QStringView(description), QStringView(tag), QStringView(code));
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
