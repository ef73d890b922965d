#include "platform/files/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LEBom("\xFF\xFE");
const QByteArray kUtf16BEBom("\xFE\xFF");

bool IsComment(const QString& trimmed)
{
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// The section a header line names ("[ RFID ]" names "RFID"); nothing for any other line.
std::optional<QString> SectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(u']');
    if (!trimmed.startsWith(u'[') || close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

// The position of the '=' of a key line; -1 for any other line.
qsizetype EqualsOf(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || IsComment(trimmed) || trimmed.startsWith(u'['))
        return -1;
    const qsizetype equals = line.indexOf(u'=');
    return equals >= 0 && !line.left(equals).trimmed().isEmpty() ? equals : -1;
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool HasLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path))
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable_ = file.exists();
        if (unreadable_)
            error_ = QStringLiteral("The settings file could not be read (%1); it is not written, so that its other "
                                    "settings are kept.")
                         .arg(file.errorString());
        return;
    }
    QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith(kUtf16LEBom) || bytes.startsWith(kUtf16BEBom)) {
        const bool little = bytes.startsWith(kUtf16LEBom);
        encoding_ = little ? Encoding::Utf16LE : Encoding::Utf16BE;
        bom_ = bytes.left(2);
        text = QStringDecoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE)(bytes.mid(2));
    } else {
        if (bytes.startsWith(kUtf8Bom)) {
            bom_ = kUtf8Bom;
            bytes.remove(0, kUtf8Bom.size());
        }
        // The workstations write these files in their own code page: a file that is not UTF-8 through to
        // its last byte is read as Latin-1, so that no byte is lost.
        text = QString::fromUtf8(bytes);
        if (text.toUtf8() != bytes) {
            encoding_ = Encoding::Latin1;
            text = QString::fromLatin1(bytes);
        }
    }
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (end == text.size()) {
            lines_.append({text.mid(start), QString()});
            break;
        }
        const qsizetype endingLength = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1;
        lines_.append({text.mid(start, end - start), text.mid(end, endingLength)});
        start = end + endingLength;
    }
}

IniFile::SectionSpan IniFile::FindSection(const QString& section) const
{
    SectionSpan span;
    for (int i = 0; i < lines_.size(); ++i) {
        const std::optional<QString> name = SectionName(lines_[i].text);
        if (!name)
            continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (SameName(*name, section))
            span.header = i;
    }
    if (span.header >= 0)
        span.end = int(lines_.size());
    return span;
}

int IniFile::FindKey(const SectionSpan& span, const QString& key) const
{
    for (int i = span.header + 1; i < span.end; ++i) {
        const QString& text = lines_[i].text;
        const qsizetype equals = EqualsOf(text);
        if (equals >= 0 && SameName(text.left(equals).trimmed(), key))
            return i;
    }
    return -1;
}

QString IniFile::Value(const QString& section, const QString& key) const
{
    const SectionSpan span = FindSection(section);
    const int line = span.header < 0 ? -1 : FindKey(span, key);
    if (line < 0)
        return {};
    const QString& text = lines_[line].text;
    QString value = text.mid(EqualsOf(text) + 1).trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

bool IniFile::Contains(const QString& section, const QString& key) const
{
    const SectionSpan span = FindSection(section);
    return span.header >= 0 && FindKey(span, key) >= 0;
}

QString IniFile::NewLineEnding() const
{
    for (const Line& line : lines_)
        if (!line.ending.isEmpty())
            return line.ending;
    return QStringLiteral("\r\n");
}

bool IniFile::SetValue(const QString& section, const QString& key, const QString& value)
{
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
        error_ = QStringLiteral("A settings value cannot hold a line break: [%1] %2 was not set.").arg(section, key);
        return false;
    }
    const SectionSpan span = FindSection(section);
    if (span.header >= 0) {
        if (const int line = FindKey(span, key); line >= 0) {
            QString& text = lines_[line].text;
            qsizetype valueStart = EqualsOf(text) + 1;
            while (valueStart < text.size() && (text.at(valueStart) == u' ' || text.at(valueStart) == u'\t'))
                ++valueStart;
            text = text.left(valueStart) + value;
            return true;
        }
    }
    const QString ending = NewLineEnding();
    // The previous line gains a line break where the file had none at its end.
    auto insertAt = [&](int position, const QString& text) {
        if (position > 0 && lines_[position - 1].ending.isEmpty())
            lines_[position - 1].ending = ending;
        lines_.insert(position, {text, ending});
    };
    const QString keyLine = key + u'=' + value;
    if (span.header < 0) {
        insertAt(int(lines_.size()), u'[' + section + u']');
        insertAt(int(lines_.size()), keyLine);
        return true;
    }
    // After the section's last key, so that comments and blank lines before the next section stay there.
    int after = span.header;
    for (int i = span.header + 1; i < span.end; ++i)
        if (EqualsOf(lines_[i].text) >= 0)
            after = i;
    insertAt(after + 1, keyLine);
    return true;
}

QByteArray IniFile::Text() const
{
    QString text;
    for (const Line& line : lines_)
        text += line.text + line.ending;
    switch (encoding_) {
    case Encoding::Latin1:
        // A letter the code page lacks cannot be kept in it: such a file is written as UTF-8 from then on.
        for (const QChar c : text)
            if (c.unicode() > 0xFF)
                return bom_ + text.toUtf8();
        return bom_ + text.toLatin1();
    case Encoding::Utf16LE:
        return bom_ + QStringEncoder(QStringEncoder::Utf16LE)(text);
    case Encoding::Utf16BE:
        return bom_ + QStringEncoder(QStringEncoder::Utf16BE)(text);
    case Encoding::Utf8:
        break;
    }
    return bom_ + text.toUtf8();
}

bool IniFile::Save()
{
    // What was set is only part of a file that could not be read: writing it would lose every other section.
    if (unreadable_)
        return false;
    error_.clear();
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(Text()) < 0 || !file.commit()) {
        error_ = file.errorString();
        return false;
    }
    return true;
}
