#include "platform/reports/XlsWriter.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

#include "platform/reports/ReportError.h"

namespace reports {

namespace {

// Little-endian byte building for the BIFF records and the compound file around them.
class Bytes {
public:
    QByteArray data;

    Bytes& U8(quint8 v)
    {
        data.append(char(v));
        return *this;
    }
    Bytes& U16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
        return *this;
    }
    Bytes& U32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
        return *this;
    }
    Bytes& F64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        char b[8];
        qToLittleEndian(bits, b);
        data.append(b, 8);
        return *this;
    }
    Bytes& Utf16(const QString& text)
    {
        for (QChar c : text)
            U16(c.unicode());
        return *this;
    }
    Bytes& Zeros(int count)
    {
        data.append(QByteArray(count, '\0'));
        return *this;
    }
    int Size() const { return int(data.size()); }
};

constexpr quint16 kBof = 0x0809, kEof = 0x000A, kCodepage = 0x0042, kWindow1 = 0x003D, kFont = 0x0031,
                  kXf = 0x00E0, kStyle = 0x0293, kBoundSheet = 0x0085, kSst = 0x00FC, kContinue = 0x003C,
                  kExtSst = 0x00FF, kDimensions = 0x0200, kColInfo = 0x007D, kLabelSst = 0x00FD, kNumber = 0x0203,
                  kWindow2 = 0x023E;
constexpr int kMaxRecordData = 8224;
constexpr quint16 kNormalXf = 15, kBoldXf = 16;

void Record(Bytes& stream, quint16 type, const QByteArray& body)
{
    stream.U16(type).U16(quint16(body.size()));
    stream.data.append(body);
}

QByteArray Bof(quint16 kind)
{
    return Bytes().U16(0x0600).U16(kind).U16(0x0DBB).U16(0x07CC).U32(0).U32(6).data;
}

QByteArray Font(bool bold)
{
    const QString name = QStringLiteral("Arial");
    Bytes b;
    b.U16(200).U16(0).U16(0x7FFF).U16(bold ? 700 : 400).U16(0).U8(0).U8(0).U8(0).U8(0);
    b.U8(quint8(name.size())).U8(1).Utf16(name);
    return b.data;
}

QByteArray Xf(quint16 font, bool style)
{
    Bytes b;
    b.U16(font).U16(0).U16(style ? 0xFFF5 : 0x0001).U8(0x20).U8(0).U8(0).U8(style ? 0x00 : 0xF8);
    b.U32(0).U32(0).U16(0x20C0);
    return b.data;
}

struct Cell {
    int column;
    QString text;
    QVariant number;
    bool bold;
};
using Row = QList<Cell>;

QList<Row> Rows(const Layout& layout)
{
    QList<Row> rows;
    for (const LayoutItem& item : layout.items) {
        Row row;
        switch (item.kind) {
        case LayoutItem::Kind::Picture:
            continue;
        case LayoutItem::Kind::HospitalName:
        case LayoutItem::Kind::Title:
        case LayoutItem::Kind::GroupHeading:
            row.append({0, item.text, {}, true});
            break;
        case LayoutItem::Kind::HospitalAddress:
        case LayoutItem::Kind::Line:
            row.append({0, item.text, {}, false});
            break;
        case LayoutItem::Kind::Headings:
        case LayoutItem::Kind::Row:
        case LayoutItem::Kind::Total:
            for (int c = 0; c < item.cells.size(); ++c)
                row.append({c, item.cells[c].text, item.cells[c].number, item.kind != LayoutItem::Kind::Row});
            break;
        }
        rows.append(row);
    }
    return rows;
}

// The shared string table, split into CONTINUE records where it outgrows one; EXTSST points into it.
void WriteStrings(Bytes& stream, const QStringList& strings, int totalUses)
{
    const int perBucket = qMax(8, int((strings.size() + 127) / 128));
    Bytes extSst;
    extSst.U16(quint16(perBucket));

    Bytes record;
    record.U32(quint32(totalUses)).U32(quint32(strings.size()));
    int recordStart = stream.Size();
    bool first = true;
    auto flush = [&] {
        Record(stream, first ? kSst : kContinue, record.data);
        first = false;
        record = Bytes();
        recordStart = stream.Size();
    };
    for (int i = 0; i < strings.size(); ++i) {
        const QString& text = strings[i];
        // A string's header is never split, and at least its first character stays with it.
        if (record.Size() + 3 + (text.isEmpty() ? 0 : 2) > kMaxRecordData)
            flush();
        if (i % perBucket == 0) {
            const int offsetInRecord = 4 + record.Size();
            extSst.U32(quint32(recordStart + offsetInRecord)).U16(quint16(offsetInRecord)).U16(0);
        }
        record.U16(quint16(text.size())).U8(0x01);
        int done = 0;
        while (done < text.size()) {
            int room = (kMaxRecordData - record.Size()) / 2;
            if (room == 0) {
                flush();
                record.U8(0x01);  // a continued string starts again with its option flags
                room = (kMaxRecordData - record.Size()) / 2;
            }
            const int take = qMin(room, int(text.size()) - done);
            record.Utf16(text.mid(done, take));
            done += take;
        }
    }
    flush();
    Record(stream, kExtSst, extSst.data);
}

QByteArray Workbook(const Layout& layout, const QString& sheetName)
{
    const QList<Row> rows = Rows(layout);
    if (rows.size() > 65536)
        throw ReportError(QStringLiteral("The report has too many lines for a spreadsheet."));
    QStringList strings;
    QHash<QString, int> index;
    int uses = 0;
    int columns = 1;
    for (const Row& row : rows) {
        for (const Cell& cell : row) {
            columns = qMax(columns, cell.column + 1);
            if (cell.number.isValid() || cell.text.isEmpty())
                continue;
            ++uses;
            if (!index.contains(cell.text)) {
                index.insert(cell.text, int(strings.size()));
                strings.append(cell.text.left(32767));
            }
        }
    }
    columns = qMin(columns, 256);

    Bytes stream;
    Record(stream, kBof, Bof(0x0005));
    Record(stream, kCodepage, Bytes().U16(1200).data);
    Record(stream, kWindow1, Bytes().U16(0).U16(0).U16(0x4000).U16(0x2000).U16(0x0038).U16(0).U16(0).U16(1).U16(0x0258).data);
    // Font index 4 does not exist in the format: the fifth record is font 5, the bold one.
    for (int i = 0; i < 4; ++i)
        Record(stream, kFont, Font(false));
    Record(stream, kFont, Font(true));
    for (int i = 0; i < 15; ++i)
        Record(stream, kXf, Xf(0, true));
    Record(stream, kXf, Xf(0, false));  // 15: the cells' own
    Record(stream, kXf, Xf(5, false));  // 16: bold
    Record(stream, kStyle, Bytes().U16(0x8000).U8(0).U8(0xFF).data);
    const QString name = sheetName.left(31);
    const int sheetPositionAt = stream.Size() + 4;
    Record(stream, kBoundSheet, Bytes().U32(0).U8(0).U8(0).U8(quint8(name.size())).U8(1).Utf16(name).data);
    WriteStrings(stream, strings, uses);
    Record(stream, kEof, {});

    qToLittleEndian(quint32(stream.Size()), stream.data.data() + sheetPositionAt);
    Record(stream, kBof, Bof(0x0010));
    Record(stream, kDimensions, Bytes().U32(0).U32(quint32(rows.size())).U16(0).U16(quint16(columns)).U16(0).data);
    if (!layout.tables.isEmpty()) {
        const QList<LayoutColumn>& widths = layout.tables.first();
        int total = 0;
        for (const LayoutColumn& column : widths)
            total += column.width;
        for (int c = 0; c < widths.size() && c < columns; ++c) {
            const int chars = qBound(8, widths[c].width * 100 / qMax(1, total), 80);
            Record(stream, kColInfo, Bytes().U16(quint16(c)).U16(quint16(c)).U16(quint16(chars * 256)).U16(kNormalXf).U16(0).U16(0).data);
        }
    }
    for (int r = 0; r < rows.size(); ++r) {
        for (const Cell& cell : rows[r]) {
            if (cell.column >= columns)
                continue;
            const quint16 xf = cell.bold ? kBoldXf : kNormalXf;
            if (cell.number.isValid())
                Record(stream, kNumber, Bytes().U16(quint16(r)).U16(quint16(cell.column)).U16(xf).F64(cell.number.toDouble()).data);
            else if (!cell.text.isEmpty())
                Record(stream, kLabelSst, Bytes().U16(quint16(r)).U16(quint16(cell.column)).U16(xf).U32(quint32(index.value(cell.text))).data);
        }
    }
    Record(stream, kWindow2, Bytes().U16(0x06B6).U16(0).U16(0).U32(0x40).U16(0).U16(0).U32(0).data);
    Record(stream, kEof, {});
    return stream.data;
}

// A compound file holding the one stream "Workbook"; no mini stream, since the workbook is padded past
// the size under which streams would go there.
QByteArray CompoundFile(QByteArray workbook)
{
    constexpr quint32 kFree = 0xFFFFFFFF, kEndOfChain = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD, kNoStream = 0xFFFFFFFF;
    if (workbook.size() < 4096)
        workbook.append(QByteArray(4096 - workbook.size(), '\0'));
    const quint32 streamSectors = quint32((workbook.size() + 511) / 512);
    quint32 fatSectors = 1;
    while ((streamSectors + 1 + fatSectors + 127) / 128 > fatSectors)
        ++fatSectors;
    if (fatSectors > 109)
        throw ReportError(QStringLiteral("The report is too large for a spreadsheet."));
    const quint32 directorySector = streamSectors;
    const quint32 firstFatSector = streamSectors + 1;

    Bytes header;
    header.U32(0xE011CFD0).U32(0xE11AB1A1).Zeros(16).U16(0x003E).U16(0x0003).U16(0xFFFE).U16(9).U16(6).Zeros(6);
    header.U32(0).U32(fatSectors).U32(directorySector).U32(0).U32(4096).U32(kEndOfChain).U32(0).U32(kEndOfChain).U32(0);
    for (quint32 i = 0; i < 109; ++i)
        header.U32(i < fatSectors ? firstFatSector + i : kFree);

    auto entry = [&](Bytes& out, const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        const int before = out.Size();
        out.Utf16(name).Zeros(64 - int(name.size()) * 2);
        out.U16(name.isEmpty() ? 0 : quint16((name.size() + 1) * 2)).U8(type).U8(1);
        out.U32(kNoStream).U32(kNoStream).U32(child).Zeros(16).U32(0).Zeros(16).U32(start).U32(size).U32(0);
        Q_ASSERT(out.Size() - before == 128);
    };
    Bytes directory;
    entry(directory, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    entry(directory, QStringLiteral("Workbook"), 2, kNoStream, 0, quint32(workbook.size()));
    entry(directory, QString(), 0, kNoStream, 0, 0);
    entry(directory, QString(), 0, kNoStream, 0, 0);

    Bytes fat;
    for (quint32 s = 0; s < streamSectors; ++s)
        fat.U32(s + 1 < streamSectors ? s + 1 : kEndOfChain);
    fat.U32(kEndOfChain);  // the directory's one sector
    for (quint32 s = 0; s < fatSectors; ++s)
        fat.U32(kFatSector);
    while (fat.Size() < int(fatSectors) * 512)
        fat.U32(kFree);

    QByteArray file = header.data;
    file.append(workbook);
    file.append(QByteArray(int(streamSectors) * 512 - workbook.size(), '\0'));
    file.append(directory.data);
    file.append(fat.data);
    return file;
}

}  // namespace

void WriteSpreadsheet(const Layout& layout, const QString& path, const QString& sheetName)
{
    QString name = sheetName;
    for (QChar forbidden : QStringLiteral("[]:*?/\\"))
        name.remove(forbidden);
    const QByteArray file = CompoundFile(Workbook(layout, name.isEmpty() ? QStringLiteral("Report") : name));
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(file) != file.size() || !output.commit())
        throw ReportError(QStringLiteral("Cannot write %1: %2").arg(path, output.errorString()));
}

}  // namespace reports
