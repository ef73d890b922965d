#include "tests/app/names/ProgramNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "tests/support/StatementsSeen.h"

namespace program_names {

namespace {

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One string literal of a C++ file: where it starts and what it holds.
struct Literal {
    qsizetype begin = 0;
    qsizetype end = 0;
    QString text;
};

// The string literals of a C++ text, comments and character literals skipped.
QList<Literal> LiteralsOf(const QString& code)
{
    QList<Literal> found;
    const qsizetype n = code.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = code[i];
        if (code.mid(i, 2) == QLatin1String("//")) {
            const qsizetype end = code.indexOf(u'\n', i);
            i = end < 0 ? n : end;
        } else if (code.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'R' && code.mid(i, 2) == QLatin1String("R\"") && (i == 0 || !code[i - 1].isLetterOrNumber() ||
                                                                           QStringLiteral("uUL8").contains(code[i - 1]))) {
            const qsizetype open = code.indexOf(u'(', i + 2);
            const QString closing = u')' + code.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = code.indexOf(closing, open + 1);
            if (open < 0 || end < 0)
                break;
            found.append({i, end + closing.size(), code.mid(open + 1, end - open - 1)});
            i = end + closing.size();
        } else if (c == u'"') {
            QString text;
            qsizetype j = i + 1;
            while (j < n && code[j] != u'"') {
                if (code[j] == u'\\' && j + 1 < n) {
                    const QChar escaped = code[j + 1];
                    text += escaped == u'n' ? QChar(u'\n') : escaped == u't' ? QChar(u'\t') : escaped;
                    j += 2;
                } else {
                    text += code[j++];
                }
            }
            found.append({i, j + 1, text});
            i = j + 1;
        } else if (c == u'\'' && !(i > 0 && code[i - 1].isLetterOrNumber())) {
            // A character literal ('x', '\''); a digit separator (1'000) is not one.
            qsizetype j = i + 1;
            while (j < n && code[j] != u'\'' && code[j] != u'\n')
                j += code[j] == u'\\' ? 2 : 1;
            i = j + 1;
        } else {
            ++i;
        }
    }
    return found;
}

// Literals the code joins into one text: written side by side, or joined by '+' as literals of their own.
struct Run {
    qsizetype begin = 0;
    QString text;
};

QList<Run> RunsOf(const QString& code)
{
    static const QRegularExpression comments(QStringLiteral("//[^\\n]*|/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression joiner(
        QStringLiteral("^\\)*\\+?(?:(?:QStringLiteral|QLatin1String|QString|QLatin1StringView)\\()?(?:u8|u|L)?$"));
    QList<Run> runs;
    qsizetype previousEnd = -1;
    for (const Literal& literal : LiteralsOf(code)) {
        if (previousEnd >= 0) {
            QString between = code.mid(previousEnd, literal.begin - previousEnd);
            between.remove(comments);
            between.remove(QRegularExpression(QStringLiteral("\\s")));
            if (joiner.match(between).hasMatch()) {
                runs.last().text += literal.text;
                previousEnd = literal.end;
                continue;
            }
        }
        runs.append({literal.begin, literal.text});
        previousEnd = literal.end;
    }
    return runs;
}

// The text with `change` applied to what lies outside its string literals.
QString OutsideLiterals(const QString& text, const std::function<QString(const QString&)>& change)
{
    QString done;
    qsizetype at = 0;
    for (const Literal& literal : LiteralsOf(text)) {
        done += change(text.mid(at, literal.begin - at)) + text.mid(literal.begin, literal.end - literal.begin);
        at = literal.end;
    }
    return done + change(text.mid(at));
}

// Where the arguments of a macro's use end (the index past its ')'), and the arguments, split at the commas
// outside brackets and literals; -1 when the brackets do not close.
qsizetype MacroArguments(const QString& code, qsizetype open, QStringList& arguments)
{
    int depth = 0;
    qsizetype from = open + 1;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') {
            for (++i; i < code.size() && code[i] != u'"'; ++i)
                i += code[i] == u'\\' ? 1 : 0;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            arguments << code.mid(from, i - from).trimmed();
            return i + 1;
        } else if (c == u',' && depth == 1) {
            arguments << code.mid(from, i - from).trimmed();
            from = i + 1;
        }
    }
    return -1;
}

// The code with the macros that hold string literals put in where they are used, as the preprocessor puts
// them, so that a statement made of such macros is read whole. Each use keeps its lines.
QString WithMacrosExpanded(QString code)
{
    static const QRegularExpression define(QStringLiteral("^[ \\t]*#[ \\t]*define[ \\t]+(\\w+)(\\(([^)]*)\\))?((?:[^\\n\\\\]|\\\\\\n|\\\\.)*)$"),
                                           QRegularExpression::MultilineOption);
    struct Macro {
        QRegularExpression use;
        QStringList params;
        bool function;
        QString body;
    };
    QList<Macro> macros;
    QList<QRegularExpressionMatch> defines;
    for (auto it = define.globalMatch(code); it.hasNext();)
        defines.prepend(it.next());
    for (const QRegularExpressionMatch& match : defines) {
        const QString body = match.captured(4).replace(QStringLiteral("\\\n"), QStringLiteral(" ")).trimmed();
        if (!body.contains(u'"'))
            continue;
        QStringList params;
        for (const QString& param : match.captured(3).split(u',', Qt::SkipEmptyParts))
            params << param.trimmed();
        const bool function = match.capturedLength(2) > 0;
        macros.append({QRegularExpression(QStringLiteral("\\b%1\\b%2").arg(match.captured(1), function ? QStringLiteral("\\s*\\(") : QString())),
                       params, function, body});
        code.replace(match.capturedStart(), match.capturedLength(), QString(match.captured(0).count(u'\n'), u'\n'));
    }
    // A macro's body may use another: a few rounds put in every one.
    for (int round = 0; round < 4 && !macros.isEmpty(); ++round) {
        bool changed = false;
        for (const Macro& macro : std::as_const(macros)) {
            qsizetype next = 0;
            for (QRegularExpressionMatch use = macro.use.match(code); use.hasMatch(); use = macro.use.match(code, next)) {
                QString expanded = macro.body;
                qsizetype end = use.capturedEnd();
                if (macro.function) {
                    QStringList arguments;
                    end = MacroArguments(code, use.capturedEnd() - 1, arguments);
                    if (end < 0)
                        break;
                    expanded = OutsideLiterals(macro.body, [&](QString piece) {
                        for (qsizetype k = 0; k < macro.params.size() && k < arguments.size(); ++k)
                            piece.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(macro.params[k])), arguments[k]);
                        return piece;
                    });
                }
                const qsizetype lines = QStringView(code).mid(use.capturedStart(), end - use.capturedStart()).count(u'\n');
                expanded += QString(lines, u'\n');
                code.replace(use.capturedStart(), end - use.capturedStart(), expanded);
                next = use.capturedStart() + expanded.size();
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    return code;
}

QString Canonical(const QString& table, const QHash<QString, QString>& spelled)
{
    return spelled.value(table.toUpper());
}

// What one statement names.
struct Named {
    QSet<QString> tables;             // in the schema's spelling
    QMultiHash<QString, QString> byAlias;  // ALIAS -> each table it is given (one statement may give it twice: a union)
    QSet<QString> pairs;              // "table.Column"
};

class Reader {
public:
    explicit Reader(const Schema& schema)
    {
        QStringList databases;
        for (auto it = schema.constBegin(); it != schema.constEnd(); ++it) {
            spelled_.insert(it.key().toUpper(), it.key());
            for (const QString& column : it.value())
                columns_[it.key()].insert(column.toUpper(), column);
            const QString database = it.key().section(QLatin1String(".."), 0, 0);
            if (!databases.contains(database))
                databases.append(database);
        }
        table_ = QRegularExpression(QStringLiteral("\\b(%1)\\s*\\.\\s*(?:dbo\\s*)?\\.\\s*([A-Za-z_]\\w*)(?:\\s+(?:AS\\s+)?([A-Za-z_]\\w*))?")
                                        .arg(databases.join(u'|')),
                                    QRegularExpression::CaseInsensitiveOption);
    }

    // The tables, aliases and columns a statement names.
    Named Statement(QString sql) const
    {
        static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
        static const QRegularExpression word(QStringLiteral("(@?)(?:\\b([A-Za-z_]\\w*)\\s*\\.\\s*)?\\b([A-Za-z_]\\w*)\\b"));
        static const QRegularExpression afterAs(QStringLiteral("\\bAS\\s*$"), QRegularExpression::CaseInsensitiveOption);
        static const QSet<QString> notAlias = {
            QStringLiteral("WHERE"), QStringLiteral("ON"),    QStringLiteral("JOIN"),   QStringLiteral("LEFT"),
            QStringLiteral("RIGHT"), QStringLiteral("INNER"), QStringLiteral("OUTER"),  QStringLiteral("CROSS"),
            QStringLiteral("FULL"),  QStringLiteral("SET"),   QStringLiteral("WITH"),   QStringLiteral("VALUES"),
            QStringLiteral("ORDER"), QStringLiteral("GROUP"), QStringLiteral("UNION"),  QStringLiteral("SELECT"),
            QStringLiteral("AND"),   QStringLiteral("OR"),    QStringLiteral("HAVING"), QStringLiteral("WHEN"),
            QStringLiteral("THEN"),  QStringLiteral("END"),   QStringLiteral("ELSE"),   QStringLiteral("DEFAULT")};
        sql.replace(quoted, QStringLiteral("''"));
        Named named;
        QString body = sql;
        for (auto it = table_.globalMatch(sql); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString table = Canonical(match.captured(1) + QLatin1String("..") + match.captured(2), spelled_);
            if (table.isEmpty())
                continue;  // a procedure or a function
            named.tables.insert(table);
            const QString alias = match.captured(3).toUpper();
            if (!alias.isEmpty() && !notAlias.contains(alias))
                named.byAlias.insert(alias, table);
        }
        body.replace(table_, QStringLiteral(" "));
        for (auto it = word.globalMatch(body); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (!match.captured(1).isEmpty())
                continue;  // a report's parameter field
            const QString column = match.captured(3).toUpper();
            if (!match.captured(2).isEmpty()) {
                for (const QString& table : named.byAlias.values(match.captured(2).toUpper()))
                    if (columns_[table].contains(column))
                        named.pairs.insert(table + u'.' + columns_[table].value(column));
                continue;
            }
            if (afterAs.match(QStringView(body).left(match.capturedStart())).hasMatch())
                continue;  // a name the statement gives its result
            for (const QString& table : std::as_const(named.tables))
                if (columns_[table].contains(column))
                    named.pairs.insert(table + u'.' + columns_[table].value(column));
        }
        return named;
    }

    // The table, or the table and column, that a name asked of the catalogue is, in the schema's spelling;
    // empty when the schema lacks it.
    QString Asked(QString table, const QString& column) const
    {
        static const QRegularExpression owner(QStringLiteral("\\.\\s*dbo\\s*\\."), QRegularExpression::CaseInsensitiveOption);
        const QString spelledTable = spelled_.value(table.replace(owner, QStringLiteral("..")).trimmed().toUpper());
        if (spelledTable.isEmpty() || column.isEmpty())
            return spelledTable;
        const QString spelledColumn = columns_.value(spelledTable).value(column.trimmed().toUpper());
        return spelledColumn.isEmpty() ? QString() : spelledTable + u'.' + spelledColumn;
    }

    // The pairs a word names with any of the tables.
    QStringList Loose(const QString& wordText, const QSet<QString>& tables) const
    {
        QStringList pairs;
        const QString column = wordText.toUpper();
        for (const QString& table : tables)
            if (columns_.value(table).contains(column))
                pairs.append(table + u'.' + columns_.value(table).value(column));
        return pairs;
    }

private:
    QHash<QString, QString> spelled_;
    QHash<QString, QHash<QString, QString>> columns_;
    QRegularExpression table_;
};

void Note(QMap<QString, QStringList>& placesByName, const QString& name, const QString& place)
{
    QStringList& places = placesByName[name];
    if (!places.contains(place))
        places.append(place);
}

void NoteStatement(Use& use, const Named& named, const QString& place)
{
    for (const QString& table : named.tables)
        Note(use.places, table, place);
    for (const QString& pair : named.pairs)
        Note(use.places, pair, place);
}

// What a literal that names no table is: a field read from a row, a piece of a statement (its table put in
// by %1), or a word (a column of a list that a statement is built from).
enum class LooseKind { Field, Statement, Word };

LooseKind KindOf(const QString& code, const Run& run)
{
    static const QRegularExpression field(QStringLiteral(
        "(\\.(Text|Value|Date|Number|Int|IsNull|HasField|FieldIndex)|RecordsetHasField\\w*)\\s*\\(\\s*(\\w+\\s*,\\s*)?"
        "(QStringLiteral\\(|QLatin1String\\(|QString\\()?\\s*(u8|u|L)?$"));
    static const QRegularExpression sqlWord(QStringLiteral("\\b(SELECT|FROM|WHERE|UPDATE|INSERT|DELETE|SET|JOIN)\\b|%\\d"),
                                            QRegularExpression::CaseInsensitiveOption);
    const qsizetype from = std::max<qsizetype>(0, run.begin - 40);
    if (field.match(code.mid(from, run.begin - from)).hasMatch())
        return LooseKind::Field;
    return sqlWord.match(run.text).hasMatch() ? LooseKind::Statement : LooseKind::Word;
}

// Whether the run is the table given to one of the kept-columns helpers (db::InsertKept(conn, "DB..table", ...)).
bool KeptColumnsTable(const QString& code, const Run& run)
{
    static const QRegularExpression call(QStringLiteral(
        "\\b(InsertKept|UpdateKept|KeptOf|KeptOr|KeepsColumn)\\s*\\(\\s*\\w+\\s*,\\s*(QStringLiteral\\(|QLatin1String\\(|QString\\()?\\s*(u8|u|L)?$"));
    const qsizetype from = std::max<qsizetype>(0, run.begin - 60);
    return call.match(code.mid(from, run.begin - from)).hasMatch();
}

void ReadCode(Use& use, const Reader& reader, const QString& source, const QString& file)
{
    const QString code = WithMacrosExpanded(source);
    static const QRegularExpression wholeRow(QStringLiteral("\\bSELECT\\s+(?:TOP\\s+\\S+\\s+)?\\*|\\.\\*"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pieces(QStringLiteral("%\\d"));
    static const QRegularExpression word(QStringLiteral("(?:\\b([A-Za-z_]\\w*)\\s*\\.\\s*)?\\b([A-Za-z_]\\w*)\\b"));
    static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
    struct Loose {
        QString qualifier;
        QString text;
        QString place;
        LooseKind kind;
    };
    QSet<QString> allTables, wholeRowTables, pieceTables;
    QHash<QString, QString> aliases;  // the file's table aliases
    QList<Loose> loose;
    for (const Run& run : RunsOf(code)) {
        const QString place = file + u':' + QString::number(code.left(run.begin).count(u'\n') + 1);
        const Named named = reader.Statement(run.text);
        allTables.unite(named.tables);
        for (auto it = named.byAlias.constBegin(); it != named.byAlias.constEnd(); ++it)
            aliases.insert(it.key(), it.value());
        if (wholeRow.match(run.text).hasMatch())
            wholeRowTables.unite(named.tables);
        // A table handed to the kept-columns helpers is written by a statement they build from the words
        // the file gives them: a statement built in pieces.
        if (pieces.match(run.text).hasMatch() || KeptColumnsTable(code, run))
            pieceTables.unite(named.tables);
        NoteStatement(use, named, place);
        if (!named.tables.isEmpty())
            continue;
        const LooseKind kind = KindOf(code, run);
        const QString text = QString(run.text).remove(quoted);
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            static const QRegularExpression afterAs(QStringLiteral("\\bAS\\s*$"), QRegularExpression::CaseInsensitiveOption);
            if (kind == LooseKind::Statement && afterAs.match(QStringView(text).left(match.capturedStart())).hasMatch())
                continue;  // a name the statement gives its result
            loose.append({match.captured(1).toUpper(), match.captured(2), place, kind});
        }
    }
    // A field read belongs to a whole row read; a piece of a statement to any table of the file; a word to
    // a statement built in pieces or a whole row. A word written with an alias belongs to its table alone.
    for (const Loose& l : loose) {
        QSet<QString> tables;
        if (!l.qualifier.isEmpty()) {
            if (aliases.contains(l.qualifier))
                tables.insert(aliases.value(l.qualifier));
        } else if (l.kind == LooseKind::Field) {
            tables = wholeRowTables;
        } else if (l.kind == LooseKind::Statement) {
            tables = allTables;
        } else {
            tables = pieceTables + wholeRowTables;
        }
        for (const QString& pair : reader.Loose(l.text, tables))
            Note(use.places, pair, l.place);
    }
}

void ReadTemplate(Use& use, const Reader& reader, const QString& text, const QString& file)
{
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().startsWith(u'#'))
            lines.append(line);
    static const QRegularExpression query(QStringLiteral("^\\s*QUERY\\s+\\w+\\s*\\n(.*?)^\\s*END\\s*$"),
                                          QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::CaseInsensitiveOption);
    for (auto it = query.globalMatch(lines.join(u'\n')); it.hasNext();)
        NoteStatement(use, reader.Statement(it.next().captured(1)), file);
}

}  // namespace

Schema ReadSchema(const QString& sourceRoot)
{
    static const QRegularExpression table(QStringLiteral("CREATE\\s+TABLE\\s+(\\w+)\\.\\.(\\w+)\\s*\\((.*?)\\);"),
                                          QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression view(QStringLiteral("CREATE\\s+VIEW\\s+(\\w+)\\.\\.(\\w+)\\s+AS\\s+SELECT\\s+(.*?)\\s+FROM"),
                                         QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    // A column added after its table is made is the server's as much as one it was made with.
    static const QRegularExpression added(QStringLiteral("ALTER\\s+TABLE\\s+(\\w+)\\.\\.(\\w+)\\s+ADD\\s+(?:COLUMN\\s+)?(\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression comment(QStringLiteral("--[^\\n]*"));
    static const QRegularExpression outsideBrackets(QStringLiteral(",(?![^()]*\\))"));
    Schema schema;
    QStringList alterations;
    const QDir folder(sourceRoot + QStringLiteral("/platform/server/schema"));
    for (const QString& name : folder.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        const QString text = ReadText(folder.filePath(name)).remove(comment);
        for (auto it = table.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            QStringList columns;
            for (const QString& part : match.captured(3).split(outsideBrackets)) {
                const QString first = part.trimmed().section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
                static const QStringList constraints = {QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"), QStringLiteral("CONSTRAINT"),
                                                        QStringLiteral("FOREIGN"), QStringLiteral("CHECK")};
                if (!first.isEmpty() && !constraints.contains(first.toUpper()))
                    columns.append(first);
            }
            schema.insert(match.captured(1).toUpper() + QLatin1String("..") + match.captured(2), columns);
        }
        for (auto it = view.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            QStringList columns;
            for (const QString& column : match.captured(3).split(u','))
                columns.append(column.trimmed());
            schema.insert(match.captured(1).toUpper() + QLatin1String("..") + match.captured(2), columns);
        }
        alterations << text;
    }
    // The files run in name order, and a file may add to a table another one makes.
    for (const QString& text : alterations)
        for (auto it = added.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            QString table = match.captured(1).toUpper() + QLatin1String("..") + match.captured(2);
            for (auto known = schema.keyBegin(); known != schema.keyEnd(); ++known)
                if (known->compare(table, Qt::CaseInsensitive) == 0)
                    table = *known;
            schema[table].append(match.captured(3));
        }
    return schema;
}

Use ReadUses(const QString& sourceRoot, const Schema& schema)
{
    const Reader reader(schema);
    Use use;
    QDirIterator files(sourceRoot, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(sourceRoot.size() + 1);
        if (statements_seen::IsProgramSource(relative))
            ReadCode(use, reader, ReadText(path), relative);
        else if (relative.startsWith(QLatin1String("Reports/")) && !relative.endsWith(QLatin1String(".md")))
            ReadTemplate(use, reader, ReadText(path), relative);
    }
    return use;
}

Use ReadSent(const QList<QPair<QString, QString>>& placesAndStatements, const Schema& schema)
{
    static const QRegularExpression asked(
        QStringLiteral("\\b(?:COL_LENGTH\\s*\\(\\s*'([^']*)'\\s*,\\s*'([^']*)'\\s*\\)|OBJECT_ID\\s*\\(\\s*'([^']*)'\\s*\\))"),
        QRegularExpression::CaseInsensitiveOption);
    // A database's list of its columns, asked for a table's column by name.
    static const QRegularExpression listed(QStringLiteral("\\b(\\w+)\\s*\\.\\s*INFORMATION_SCHEMA\\s*\\.\\s*COLUMNS\\b(.*?)(?=\\bUNION\\b|$)"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pair(QStringLiteral("\\bTABLE_NAME\\s*=\\s*'([^']*)'\\s+AND\\s+COLUMN_NAME\\s*=\\s*'([^']*)'"),
                                         QRegularExpression::CaseInsensitiveOption);
    const Reader reader(schema);
    Use sent;
    for (const auto& [place, statement] : placesAndStatements) {
        NoteStatement(sent, reader.Statement(statement), place);
        for (auto list = listed.globalMatch(statement); list.hasNext();) {
            const QRegularExpressionMatch one = list.next();
            for (auto it = pair.globalMatch(one.captured(2)); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const QString name = reader.Asked(one.captured(1) + QStringLiteral("..") + match.captured(1), match.captured(2));
                if (!name.isEmpty())
                    Note(sent.places, name, place);
            }
        }
        // A name the schema lacks is no table of the hospital's (a test's own, asked through the catalogue's
        // functions): the reading of the sources passes over such names alike.
        for (auto it = asked.globalMatch(statement); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const bool column = match.capturedLength(1) > 0;
            const QString name = reader.Asked(column ? match.captured(1) : match.captured(3), column ? match.captured(2) : QString());
            if (!name.isEmpty())
                Note(sent.places, name, place);
        }
    }
    return sent;
}

QStringList ReadNameList(const QString& path)
{
    QStringList names;
    for (const QString& line : ReadText(path).split(u'\n')) {
        const QString name = line.section(u'#', 0, 0).trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

}  // namespace program_names
