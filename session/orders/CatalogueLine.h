#pragma once
#include <QString>

// The text of a catalogue list line, the one place that knows its layout. Every exam list of the chart and
// of the department pickers shows one line per examination and keeps nothing else: the name in positions
// 1-45, five blanks, the department tag from position 51 ("LB" and a three-character section for the
// laboratory, a two-letter code and a blank for the others), then the code, right-aligned in four
// characters or whole when it is longer. A department line (the "Other Departments" list) is the item's
// name, 100 blanks and its revenue code.
namespace orders {

constexpr int kLineNameWidth = 45;
constexpr int kLineTagStart = 50;  // 0-based: position 51

// An examination line's parts as the basket takes them: name and code trimmed.
struct ExamLineParts {
    QString name;
    QString department;  // "LB", "XR", "US", "PT", ...
    QString section;     // laboratory only, trimmed
    QString code;
};

// The examination name as a line shows it: first character upper case, characters 2 to 45 lower case,
// trimmed at both ends.
QString LineName(const QString& description);

// A laboratory line; a section code longer than its three places is cut to them.
QString LaboratoryLine(QStringView description, QStringView sectionCode, QStringView code);
QString LaboratoryLine(const QString& description, const QString& sectionCode, const QString& code);
// A line of any other examination list; tag is the two-letter department code.
QString ExamLine(QStringView description, QStringView tag, QStringView code);
QString ExamLine(const QString& description, const QString& tag, const QString& code);
// Takes a line of either kind apart. The code is everything after the tag, so a code of five or more
// characters comes back whole.
ExamLineParts ParseExamLine(const QString& line);

QString DepartmentLine(const QString& itemName, const QString& revenueId);
// The department of a department line: its last two characters.
QString DepartmentOfLine(const QString& line);
QString ItemNameOfDepartmentLine(const QString& line);

}  // namespace orders
