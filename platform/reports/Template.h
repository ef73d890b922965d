#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

// A report template as read from its file in Reports/. The format is written up in Reports/FORMAT.md;
// in short:
//
//   PARAM LogDate text                   parameter fields, in the order callers give values
//   QUERY logs                           T-SQL; @LogDate is bound, never pasted
//     SELECT ... WHERE ... = @LogDate
//   END
//   HEADER [query]                       hospital name and address, then its own lines (fields: the first row)
//     TITLE STATION LOG
//     LINE Date: {?LogDate}
//   END
//   DETAIL logs                          one row per row of the query
//     GROUP UserID "User: {UserID}"
//     COLUMN "Transdate:hh:mm AP" "Time" 12
//     TOTAL COUNT Remarks "Lines:"
//     REPORTTOTAL UNLESSONEGROUP         the report's totals left out after one outermost group
//   END
//   SUBREPORT Notes ... END SUBREPORT    a report of its own with its own parameter fields
namespace reports {

enum class ParamType { Text, Number, Date, Boolean };

struct ParameterField {
    QString name;
    ParamType type = ParamType::Text;
};

struct Query {
    QString name;
    QString sql;            // the statement with each @Name turned into '?'
    QList<int> parameters;  // for each '?' in order, the index of its parameter field
};

// A field reference with its optional format, as in {Transdate:MM/dd/yyyy}.
struct FieldRef {
    QString name;
    QString format;
    bool parameter = false;  // {?Name}: a parameter field rather than a column of the row
};

// A text with fields in it: literal pieces and field references, alternating as written.
struct TextPattern {
    struct Piece {
        QString literal;
        bool isField = false;
        FieldRef field;
    };
    QList<Piece> pieces;
};

struct Line {
    enum class Kind { Title, Plain } kind = Kind::Plain;
    TextPattern text;
};

struct Column {
    FieldRef field;
    QString heading;
    int width = 10;  // a share of the page's width, relative to the other columns
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct Group {
    QString field;
    TextPattern heading;
};

struct Total {
    enum class Kind { Sum, Count } kind = Kind::Sum;
    QString field;
    QString label;
};

struct Section {
    enum class Kind { Header, Text, Detail, Subreport } kind = Kind::Text;
    QString query;  // Text (optional) and Detail: the query whose rows it prints
    QList<Line> lines;
    QList<Column> columns;
    QList<Group> groups;
    QList<Total> totals;
    // Detail: the report's totals print after the groups' even where the rows made one outermost group, whose
    // totals they repeat; a template may leave them out then (REPORTTOTAL UNLESSONEGROUP).
    bool totalsAfterOneGroup = true;
    QString subreport;  // Subreport: its name
};

// A report or a subreport: what it asks for, what it runs and what it prints, in order.
struct Body {
    QList<ParameterField> parameters;
    QList<Query> queries;
    QList<Section> sections;

    int ParameterIndex(const QString& name) const;  // -1 when absent; any letter case
    const Query* FindQuery(const QString& name) const;
};

struct Subreport {
    QString name;
    Body body;
};

struct Template {
    QString fileName;
    Body main;
    QList<Subreport> subreports;

    const Subreport* FindSubreport(const QString& name) const;  // any letter case
};

// Reads a template; throws ReportError naming the file and line of the first fault.
Template ParseTemplate(const QString& text, const QString& fileName);

}  // namespace reports
