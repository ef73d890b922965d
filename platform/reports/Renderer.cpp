#include "platform/reports/Renderer.h"

#include <QLocale>
#include <QRegularExpression>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/reports/DatePattern.h"

namespace reports {

namespace {

bool IsNumeric(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool IsNumberFormat(const QString& format)
{
    static const QRegularExpression numeric(QStringLiteral("^[#,0]*0(\\.0+)?$|^[#,0]*\\.0+$"));
    return numeric.match(format).hasMatch();
}

// A field's format, read once for a whole column rather than again for every row it prints.
struct ValueFormat {
    explicit ValueFormat(const QString& format)
        : text(format), number(!format.isEmpty() && IsNumberFormat(format)), date(number ? QString() : format)
    {
        if (!number)
            return;
        const int point = int(format.indexOf(u'.'));
        decimals = point < 0 ? 0 : int(format.size()) - point - 1;
        grouped = format.contains(u',');
    }

    QString text;
    bool number = false;
    int decimals = 0;
    bool grouped = false;
    DatePattern date;  // the format of a moment, when not a number's
};

QString FormatNumber(double number, const ValueFormat& format)
{
    // Made once: building a locale for every number printed cost more than the printing.
    static const QLocale withGroups(QLocale::English, QLocale::UnitedStates);
    static const QLocale withoutGroups = [] {
        QLocale locale(QLocale::English, QLocale::UnitedStates);
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    }();
    return (format.grouped ? withGroups : withoutGroups).toString(number, 'f', format.decimals);
}

QString Format(const QVariant& value, const ValueFormat& format)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (!format.text.isEmpty()) {
        if (format.number) {
            if (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty())
                return {};
            return FormatNumber(db::Recordset::ToNumber(value), format);
        }
        const QDateTime moment = db::dates::FromVariant(value);
        return moment.isValid() ? format.date.Write(moment) : db::Recordset::ToText(value);
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        return moment.time() == QTime(0, 0) ? moment.toString(QStringLiteral("MM/dd/yyyy"))
                                            : moment.toString(QStringLiteral("MM/dd/yyyy h:mm:ss AP"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return db::Recordset::ToText(value);
    }
}

// A column of the rows as a detail reads it on every row: where the field lies and how it prints, found
// once. A field the rows lack is read by its name, so the error names it.
struct FieldReader {
    FieldReader(const db::Recordset& rows, const QString& name) : name(name), index(rows.FieldIndex(name)) {}
    QVariant Read(const db::Recordset& rows) const { return index >= 0 ? rows.Value(index) : rows.Value(name); }

    QString name;
    int index;
};

// The row a section prints from, or none: fields then read as empty.
struct RowSource {
    const db::Recordset* rows = nullptr;
    QVariant Field(const QString& name) const
    {
        if (!rows || rows->Eof())
            return {};
        return rows->Value(name);
    }
};

class Renderer {
public:
    Renderer(const Template& definition, const RenderInput& input, db::Connection& connection)
        : definition_(definition), input_(input), connection_(connection)
    {
    }

    Layout Run()
    {
        layout_.picture = input_.picture;
        RenderBody(definition_.main, input_.values, true);
        return std::move(layout_);
    }

private:
    struct BodyState {
        const Body* body;
        const QVariantList* values;
        QHash<QString, db::Recordset> results;  // each query runs once per rendering
    };

    void RenderBody(const Body& body, const QVariantList& values, bool isMain)
    {
        BodyState state{&body, &values, {}};
        for (int i = 0; i < body.sections.size(); ++i) {
            const Section& section = body.sections[i];
            if (isMain && layout_.picture && layout_.picture->section == i + 1)
                Append(LayoutItem::Kind::Picture);
            switch (section.kind) {
            case Section::Kind::Header:
                Append(LayoutItem::Kind::HospitalName, input_.reportText1);
                Append(LayoutItem::Kind::HospitalAddress, input_.reportText2);
                [[fallthrough]];  // then its lines, as a text section's
            case Section::Kind::Text:
                RenderLines(state, section, FirstRow(state, section));
                break;
            case Section::Kind::Detail:
                RenderDetail(state, section, isMain);
                break;
            case Section::Kind::Subreport: {
                const Subreport* subreport = definition_.FindSubreport(section.subreport);
                const QVariantList subValues = input_.subreportValues.value(section.subreport.toLower());
                RenderBody(subreport->body, subValues, false);
                break;
            }
            }
        }
    }

    db::Recordset& Results(BodyState& state, const QString& queryName)
    {
        const QString key = queryName.toLower();
        auto it = state.results.find(key);
        if (it != state.results.end())
            return it.value();
        const Query* query = state.body->FindQuery(queryName);
        db::Params params;
        for (int index : query->parameters)
            params.append(state.values->value(index));  // a field that got no value binds NULL
        return state.results.insert(key, connection_.Open(query->sql, params)).value();
    }

    QString Expand(const BodyState& state, const TextPattern& pattern, const RowSource& row) const
    {
        QString text;
        for (const TextPattern::Piece& piece : pattern.pieces) {
            if (!piece.isField) {
                text += piece.literal;
            } else if (piece.field.parameter) {
                const int index = state.body->ParameterIndex(piece.field.name);
                text += FormatValue(state.values->value(index), piece.field.format);
            } else {
                text += FormatValue(row.Field(piece.field.name), piece.field.format);
            }
        }
        return text;
    }

    // A header or text section prints from its query's first row, when it names a query.
    RowSource FirstRow(BodyState& state, const Section& section)
    {
        RowSource row;
        if (!section.query.isEmpty()) {
            db::Recordset& rows = Results(state, section.query);
            rows.MoveFirst();
            row.rows = &rows;
        }
        return row;
    }

    void RenderLines(const BodyState& state, const Section& section, const RowSource& row)
    {
        for (const Line& line : section.lines)
            Append(line.kind == Line::Kind::Title ? LayoutItem::Kind::Title : LayoutItem::Kind::Line,
                   Expand(state, line.text, row));
    }

    void RenderDetail(BodyState& state, const Section& section, bool isMain)
    {
        db::Recordset& rows = Results(state, section.query);
        const int table = int(layout_.tables.size());
        QList<LayoutColumn> columns;
        LayoutItem headings;
        headings.kind = LayoutItem::Kind::Headings;
        headings.table = table;
        for (const Column& column : section.columns) {
            columns.append({column.heading, column.width, column.alignment});
            headings.cells.append({column.heading, {}});
        }
        layout_.tables.append(columns);
        layout_.items.append(headings);

        const int levels = int(section.groups.size());
        // Running totals per group level, and the report's at index `levels`.
        QList<QList<double>> sums(levels + 1, QList<double>(section.totals.size(), 0.0));
        QStringList keys;
        bool first = true;
        int outerGroups = 0;
        RowSource row{&rows};
        std::vector<FieldReader> groupFields;
        for (const Group& group : section.groups)
            groupFields.emplace_back(rows, group.field);
        std::vector<FieldReader> columnFields;
        std::vector<ValueFormat> columnFormats;
        std::vector<bool> numberColumns;  // numeric values there are kept as numbers too
        for (const Column& column : section.columns) {
            columnFields.emplace_back(rows, column.field.name);
            columnFormats.emplace_back(column.field.format);
            numberColumns.push_back(column.field.format.isEmpty() || columnFormats.back().number);
        }
        std::vector<FieldReader> totalFields;
        for (const Total& total : section.totals)
            totalFields.emplace_back(rows, total.field);

        auto closeGroups = [&](int downTo) {
            for (int level = levels - 1; level >= downTo; --level) {
                EmitTotals(section, sums[level], table, level);
                sums[level].fill(0.0);
            }
        };

        for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
            QStringList rowKeys;
            for (const FieldReader& group : groupFields)
                rowKeys.append(db::Recordset::ToText(group.Read(rows)));
            int changed = levels;
            for (int level = 0; level < levels; ++level) {
                if (first || rowKeys[level] != keys[level]) {
                    changed = level;
                    break;
                }
            }
            if (!first)
                closeGroups(changed);
            outerGroups += levels > 0 && changed == 0 ? 1 : 0;
            for (int level = changed; level < levels; ++level)
                OpenGroup(Expand(state, section.groups[level].heading, row), level, table, isMain);
            keys = rowKeys;
            first = false;

            LayoutItem item;
            item.kind = LayoutItem::Kind::Row;
            item.table = table;
            item.cells.reserve(section.columns.size());
            for (size_t c = 0; c < columnFields.size(); ++c) {
                const QVariant value = columnFields[c].Read(rows);
                LayoutCell cell{Format(value, columnFormats[c]), {}};
                if (numberColumns[c] && IsNumeric(value))
                    cell.number = value.toDouble();
                item.cells.append(std::move(cell));
            }
            layout_.items.append(std::move(item));

            for (int t = 0; t < section.totals.size(); ++t) {
                const Total& total = section.totals[t];
                const double amount =
                    total.kind == Total::Kind::Count ? 1.0 : db::Recordset::ToNumber(totalFields[size_t(t)].Read(rows));
                for (int level = 0; level <= levels; ++level)
                    sums[level][t] += amount;
            }
        }
        if (!first)
            closeGroups(0);
        if (section.totalsAfterOneGroup || outerGroups != 1)
            EmitTotals(section, sums[levels], table, -1);
    }

    void OpenGroup(const QString& text, int level, int table, bool isMain)
    {
        LayoutItem item;
        item.kind = LayoutItem::Kind::GroupHeading;
        item.text = text;
        item.table = table;
        item.level = level;
        item.anchor = QStringLiteral("group-%1").arg(++anchors_);
        layout_.items.append(item);
        if (!isMain)
            return;
        QList<GroupNode>* nodes = &layout_.groups;
        for (int depth = 0; depth < level && !nodes->isEmpty(); ++depth)
            nodes = &nodes->last().children;
        nodes->append({text, item.anchor, {}});
    }

    // A totals row under the columns the totals belong to; level -1 is the report's own.
    void EmitTotals(const Section& section, const QList<double>& sums, int table, int level)
    {
        if (section.totals.isEmpty())
            return;
        LayoutItem item;
        item.kind = LayoutItem::Kind::Total;
        item.table = table;
        item.level = level;
        item.cells.resize(section.columns.size());
        for (int t = 0; t < section.totals.size(); ++t) {
            const Total& total = section.totals[t];
            for (int c = 0; c < section.columns.size(); ++c) {
                const Column& column = section.columns[c];
                if (column.field.name.compare(total.field, Qt::CaseInsensitive) != 0)
                    continue;
                const QString format = total.kind == Total::Kind::Count ? QStringLiteral("0")
                                       : IsNumberFormat(column.field.format) ? column.field.format
                                                                             : QString();
                const QString value = FormatValue(sums[t], format);
                item.cells[c].text = total.label.isEmpty() ? value : total.label + u' ' + value;
                if (total.label.isEmpty())
                    item.cells[c].number = sums[t];
                break;
            }
        }
        layout_.items.append(item);
    }

    void Append(LayoutItem::Kind kind, const QString& text = {})
    {
        LayoutItem item;
        item.kind = kind;
        item.text = text;
        layout_.items.append(item);
    }

    const Template& definition_;
    const RenderInput& input_;
    db::Connection& connection_;
    Layout layout_;
    int anchors_ = 0;
};

}  // namespace

QString FormatValue(const QVariant& value, const QString& format)
{
    return Format(value, ValueFormat(format));
}

Layout Render(const Template& definition, const RenderInput& input, db::Connection& connection)
{
    return Renderer(definition, input, connection).Run();
}

}  // namespace reports
