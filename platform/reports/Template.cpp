#include "platform/reports/Template.h"

#include <QHash>
#include <algorithm>

#include "platform/reports/ReportError.h"

namespace reports {

int Body::ParameterIndex(const QString& name) const
{
    for (int i = 0; i < parameters.size(); ++i)
        if (parameters[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const Query* Body::FindQuery(const QString& name) const
{
    for (const Query& query : queries)
        if (query.name.compare(name, Qt::CaseInsensitive) == 0)
            return &query;
    return nullptr;
}

const Subreport* Template::FindSubreport(const QString& name) const
{
    for (const Subreport& subreport : subreports)
        if (subreport.name.compare(name, Qt::CaseInsensitive) == 0)
            return &subreport;
    return nullptr;
}

namespace {

bool IsNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

class Parser {
public:
    Parser(const QString& text, const QString& fileName) : lines_(text.split(u'\n')), fileName_(fileName) {}

    Template Run()
    {
        Template result;
        result.fileName = fileName_;
        Body* body = &result.main;
        Subreport* openSubreport = nullptr;
        int subreportLine = 0;
        for (next_ = 0; next_ < lines_.size();) {
            const QString raw = TakeLine();
            QStringList tokens = Tokenize(raw);
            if (tokens.isEmpty())
                continue;
            const QString keyword = tokens.takeFirst().toUpper();
            if (keyword == u"PARAM") {
                ParseParam(*body, tokens);
            } else if (keyword == u"QUERY") {
                ParseQuery(*body, tokens);
            } else if (keyword == u"HEADER" || keyword == u"TEXT" || keyword == u"DETAIL") {
                if (keyword == u"HEADER" && openSubreport)
                    Fail(QStringLiteral("a subreport has no header"));
                ParseSection(*body, keyword, tokens);
            } else if (keyword == u"SUBREPORT") {
                if (openSubreport)
                    Fail(QStringLiteral("a subreport cannot hold another subreport"));
                if (tokens.size() != 1)
                    Fail(QStringLiteral("SUBREPORT takes one name"));
                if (result.FindSubreport(tokens[0]))
                    Fail(QStringLiteral("subreport %1 is declared twice").arg(tokens[0]));
                Section placement;
                placement.kind = Section::Kind::Subreport;
                placement.subreport = tokens[0];
                result.main.sections.append(placement);
                result.subreports.append({tokens[0], {}});
                openSubreport = &result.subreports.last();
                subreportLine = line_;
                body = &openSubreport->body;
            } else if (keyword == u"END" && tokens.size() == 1 && tokens[0].toUpper() == u"SUBREPORT" && openSubreport) {
                CheckBody(*body, subreportLine);
                openSubreport = nullptr;
                body = &result.main;
            } else {
                Fail(QStringLiteral("unknown statement %1").arg(keyword));
            }
        }
        if (openSubreport) {
            line_ = subreportLine;
            Fail(QStringLiteral("SUBREPORT %1 has no END SUBREPORT").arg(openSubreport->name));
        }
        CheckBody(result.main, 0);
        return result;
    }

private:
    QString TakeLine()
    {
        line_ = next_ + 1;
        QString raw = lines_[next_++];
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        return raw;
    }

    [[noreturn]] void Fail(const QString& what) const
    {
        if (line_ > 0)
            throw ReportError(QStringLiteral("Invalid report template %1, line %2: %3").arg(fileName_).arg(line_).arg(what));
        throw ReportError(QStringLiteral("Invalid report template %1: %2").arg(fileName_, what));
    }

    // Splits a line into blank-separated tokens; "double quotes" keep blanks, "" is a quote inside them.
    // A line whose first non-blank character is '#' is a comment.
    QStringList Tokenize(const QString& raw)
    {
        QStringList tokens;
        const QString text = raw.trimmed();
        if (text.startsWith(u'#'))
            return tokens;
        int i = 0;
        while (i < text.size()) {
            if (text[i].isSpace()) {
                ++i;
                continue;
            }
            QString token;
            if (text[i] == u'"') {
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    if (text[i] == u'"') {
                        if (i + 1 < text.size() && text[i + 1] == u'"') {
                            token += u'"';
                            i += 2;
                            continue;
                        }
                        closed = true;
                        ++i;
                        break;
                    }
                    token += text[i++];
                }
                if (!closed)
                    Fail(QStringLiteral("a quote is not closed"));
            } else {
                while (i < text.size() && !text[i].isSpace())
                    token += text[i++];
            }
            tokens.append(token);
        }
        return tokens;
    }

    // The rest of the line after its keyword, as written (TITLE and LINE texts keep their blanks).
    static QString RestAfterKeyword(const QString& raw)
    {
        const QString text = raw.trimmed();
        int i = 0;
        while (i < text.size() && !text[i].isSpace())
            ++i;
        return i < text.size() ? text.mid(i + 1) : QString();
    }

    void ParseParam(Body& body, const QStringList& tokens)
    {
        if (tokens.size() != 2)
            Fail(QStringLiteral("PARAM takes a name and a type"));
        const QString& name = tokens[0];
        if (name.isEmpty() || !IsNameStart(name[0]) || !std::all_of(name.begin(), name.end(), IsNameChar))
            Fail(QStringLiteral("%1 is not a parameter name").arg(name));
        if (body.ParameterIndex(name) >= 0)
            Fail(QStringLiteral("parameter %1 is declared twice").arg(name));
        const QString type = tokens[1].toLower();
        ParameterField field{name, ParamType::Text};
        if (type == u"text")
            field.type = ParamType::Text;
        else if (type == u"number")
            field.type = ParamType::Number;
        else if (type == u"date")
            field.type = ParamType::Date;
        else if (type == u"boolean")
            field.type = ParamType::Boolean;
        else
            Fail(QStringLiteral("unknown parameter type %1 (text, number, date or boolean)").arg(tokens[1]));
        body.parameters.append(field);
    }

    void ParseQuery(Body& body, const QStringList& tokens)
    {
        if (tokens.size() != 1)
            Fail(QStringLiteral("QUERY takes one name"));
        if (body.FindQuery(tokens[0]))
            Fail(QStringLiteral("query %1 is declared twice").arg(tokens[0]));
        const int start = line_;
        QStringList sql;
        sqlLines_.clear();
        bool closed = false;
        while (next_ < lines_.size()) {
            const QString raw = TakeLine();
            const QString trimmed = raw.trimmed();
            if (trimmed.compare(QLatin1String("END"), Qt::CaseInsensitive) == 0) {
                closed = true;
                break;
            }
            if (!trimmed.startsWith(u'#')) {
                sql.append(raw);
                sqlLines_.append(line_);
            }
        }
        if (!closed) {
            line_ = start;
            Fail(QStringLiteral("QUERY %1 has no END").arg(tokens[0]));
        }
        Query query;
        query.name = tokens[0];
        BindParameters(body, sql.join(u'\n'), query);
        query.sql = query.sql.trimmed();
        if (query.sql.isEmpty()) {
            line_ = start;
            Fail(QStringLiteral("QUERY %1 is empty").arg(query.name));
        }
        body.queries.append(query);
    }

    // Turns each @Name outside literals and comments into '?' and notes which parameter it binds.
    void BindParameters(const Body& body, const QString& sql, Query& query)
    {
        QString out;
        int i = 0;
        const int n = sql.size();
        auto copyUntil = [&](const QString& end) {
            const int stop = sql.indexOf(end, i);
            const int upTo = stop < 0 ? n : stop + int(end.size());
            out += sql.mid(i, upTo - i);
            i = upTo;
        };
        while (i < n) {
            const QChar c = sql[i];
            if (c == u'\'') {
                // A literal, with '' standing for a quote inside it.
                out += c;
                ++i;
                while (i < n) {
                    out += sql[i];
                    if (sql[i] == u'\'') {
                        if (i + 1 < n && sql[i + 1] == u'\'') {
                            out += sql[i + 1];
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    ++i;
                }
            } else if (c == u'[') {
                copyUntil(QStringLiteral("]"));
            } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
                copyUntil(QStringLiteral("\n"));
            } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
                copyUntil(QStringLiteral("*/"));
            } else if (c == u'@' && i + 1 < n && sql[i + 1] == u'@') {
                out += QStringLiteral("@@");
                i += 2;
            } else if (c == u'@' && i + 1 < n && IsNameStart(sql[i + 1])) {
                int end = i + 1;
                while (end < n && IsNameChar(sql[end]))
                    ++end;
                const QString name = sql.mid(i + 1, end - i - 1);
                const int index = body.ParameterIndex(name);
                if (index < 0) {
                    line_ = sqlLines_.value(int(sql.left(i).count(u'\n')), line_);
                    Fail(QStringLiteral("query %1 uses @%2, which is no parameter field").arg(query.name, name));
                }
                query.parameters.append(index);
                out += u'?';
                i = end;
            } else {
                out += c;
                ++i;
            }
        }
        query.sql = out;
    }

    void ParseSection(Body& body, const QString& keyword, const QStringList& tokens)
    {
        Section section;
        if (keyword == u"HEADER" || keyword == u"TEXT") {
            section.kind = keyword == u"HEADER" ? Section::Kind::Header : Section::Kind::Text;
            if (tokens.size() > 1)
                Fail(QStringLiteral("%1 takes at most one query").arg(keyword));
            section.query = tokens.value(0);
        } else {
            section.kind = Section::Kind::Detail;
            if (tokens.size() != 1)
                Fail(QStringLiteral("DETAIL takes one query"));
            section.query = tokens[0];
        }
        const int start = line_;
        bool closed = false;
        while (next_ < lines_.size()) {
            const QString raw = TakeLine();
            QStringList words = Tokenize(raw);
            if (words.isEmpty())
                continue;
            const QString word = words.takeFirst().toUpper();
            if (word == u"END" && words.isEmpty()) {
                closed = true;
                break;
            }
            if (section.kind == Section::Kind::Detail)
                ParseDetailLine(section, word, words);
            else if (word == u"TITLE" || word == u"LINE")
                section.lines.append({word == u"TITLE" ? Line::Kind::Title : Line::Kind::Plain, ParsePattern(RestAfterKeyword(raw))});
            else
                Fail(QStringLiteral("%1 is not a line of %2 (TITLE or LINE)").arg(word, keyword));
        }
        if (!closed) {
            line_ = start;
            Fail(QStringLiteral("%1 has no END").arg(keyword));
        }
        if (section.kind == Section::Kind::Detail && section.columns.isEmpty()) {
            line_ = start;
            Fail(QStringLiteral("DETAIL %1 has no COLUMN").arg(section.query));
        }
        sectionLines_[&body].append(start);
        body.sections.append(section);
    }

    void ParseDetailLine(Section& section, const QString& word, const QStringList& words)
    {
        if (word == u"COLUMN") {
            if (words.size() < 2)
                Fail(QStringLiteral("COLUMN takes a field and a heading"));
            Column column;
            column.field = ParseFieldRef(words[0]);
            if (column.field.parameter)
                Fail(QStringLiteral("a COLUMN shows a field of the query, not a parameter"));
            column.heading = words[1];
            for (int i = 2; i < words.size(); ++i) {
                const QString option = words[i].toLower();
                bool isNumber = false;
                const int width = option.toInt(&isNumber);
                if (isNumber && width > 0)
                    column.width = width;
                else if (option == u"left")
                    column.alignment = Qt::AlignLeft;
                else if (option == u"center")
                    column.alignment = Qt::AlignHCenter;
                else if (option == u"right")
                    column.alignment = Qt::AlignRight;
                else
                    Fail(QStringLiteral("unknown COLUMN option %1 (a width, left, center or right)").arg(words[i]));
            }
            section.columns.append(column);
        } else if (word == u"GROUP") {
            if (words.isEmpty() || words.size() > 2)
                Fail(QStringLiteral("GROUP takes a field and a heading"));
            const QString heading = words.size() == 2 ? words[1] : QStringLiteral("{%1}").arg(words[0]);
            section.groups.append({words[0], ParsePattern(heading)});
        } else if (word == u"TOTAL") {
            if (words.size() < 2 || words.size() > 3)
                Fail(QStringLiteral("TOTAL takes SUM or COUNT, a field and a label"));
            Total total;
            const QString kind = words[0].toUpper();
            if (kind == u"SUM")
                total.kind = Total::Kind::Sum;
            else if (kind == u"COUNT")
                total.kind = Total::Kind::Count;
            else
                Fail(QStringLiteral("TOTAL is SUM or COUNT, not %1").arg(words[0]));
            total.field = words[1];
            total.label = words.value(2);
            const bool shown = std::any_of(section.columns.cbegin(), section.columns.cend(), [&](const Column& column) {
                return column.field.name.compare(total.field, Qt::CaseInsensitive) == 0;
            });
            if (!shown)
                Fail(QStringLiteral("TOTAL %1 needs a COLUMN of that field before it").arg(total.field));
            section.totals.append(total);
        } else if (word == u"REPORTTOTAL") {
            const QString when = words.value(0).toUpper();
            if (words.size() != 1 || (when != u"ALWAYS" && when != u"UNLESSONEGROUP"))
                Fail(QStringLiteral("REPORTTOTAL is ALWAYS or UNLESSONEGROUP"));
            section.totalsAfterOneGroup = when == u"ALWAYS";
        } else {
            Fail(QStringLiteral("%1 is not a line of DETAIL (COLUMN, GROUP, TOTAL or REPORTTOTAL)").arg(word));
        }
    }

    FieldRef ParseFieldRef(const QString& text)
    {
        FieldRef ref;
        QString rest = text;
        if (rest.startsWith(u'?')) {
            ref.parameter = true;
            rest.remove(0, 1);
        }
        const int colon = rest.indexOf(u':');
        ref.name = (colon < 0 ? rest : rest.left(colon)).trimmed();
        ref.format = colon < 0 ? QString() : rest.mid(colon + 1);
        if (ref.name.isEmpty() || !IsNameStart(ref.name[0]) || !std::all_of(ref.name.begin(), ref.name.end(), IsNameChar))
            Fail(QStringLiteral("%1 is not a field name").arg(text));
        return ref;
    }

    TextPattern ParsePattern(const QString& text)
    {
        TextPattern pattern;
        QString literal;
        auto flush = [&] {
            if (!literal.isEmpty())
                pattern.pieces.append({literal, false, {}});
            literal.clear();
        };
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if ((c == u'{' || c == u'}') && i + 1 < text.size() && text[i + 1] == c) {
                literal += c;
                ++i;
            } else if (c == u'{') {
                const int close = text.indexOf(u'}', i + 1);
                if (close < 0)
                    Fail(QStringLiteral("a { is not closed"));
                flush();
                pattern.pieces.append({QString(), true, ParseFieldRef(text.mid(i + 1, close - i - 1))});
                i = close;
            } else if (c == u'}') {
                Fail(QStringLiteral("a } has no {"));
            } else {
                literal += c;
            }
        }
        flush();
        return pattern;
    }

    // What can only be checked once the body is whole: queries named by sections, parameters named in texts.
    void CheckBody(const Body& body, int fallbackLine)
    {
        auto checkPattern = [&](const TextPattern& pattern) {
            for (const TextPattern::Piece& piece : pattern.pieces)
                if (piece.isField && piece.field.parameter && body.ParameterIndex(piece.field.name) < 0)
                    Fail(QStringLiteral("{?%1} is no parameter field").arg(piece.field.name));
        };
        int sectionIndex = 0;
        for (const Section& section : body.sections) {
            if (section.kind == Section::Kind::Subreport)
                continue;
            const QList<int>& starts = sectionLines_[&body];
            line_ = sectionIndex < starts.size() ? starts[sectionIndex] : fallbackLine;
            ++sectionIndex;
            if (!section.query.isEmpty() && !body.FindQuery(section.query))
                Fail(QStringLiteral("no QUERY %1").arg(section.query));
            for (const Line& line : section.lines) {
                checkPattern(line.text);
                // Without a query there is no row for a field to come from.
                for (const TextPattern::Piece& piece : line.text.pieces)
                    if (section.query.isEmpty() && piece.isField && !piece.field.parameter)
                        Fail(QStringLiteral("{%1} needs a query: TEXT <query>").arg(piece.field.name));
            }
            for (const Group& group : section.groups)
                checkPattern(group.heading);
        }
        sectionLines_.remove(&body);
    }

    QStringList lines_;
    QString fileName_;
    int next_ = 0;
    int line_ = 0;
    QList<int> sqlLines_;  // the line of each line of the query being read
    QHash<const Body*, QList<int>> sectionLines_;  // the first line of each section of a body, for messages
};

}  // namespace

Template ParseTemplate(const QString& text, const QString& fileName)
{
    return Parser(text, fileName).Run();
}

}  // namespace reports
