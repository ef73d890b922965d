#include "platform/files/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <optional>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// The workstations write these files in their own code page; a file that is not UTF-8 is read as Latin-1
// so that no byte is lost.
QString Decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

bool IsComment(const QByteArray& trimmed)
{
    return trimmed.startsWith(';') || trimmed.startsWith('#');
}

// The section a header line names ("[ RFID ]" names "RFID"); nothing for any other line.
std::optional<QString> SectionName(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(']');
    if (!trimmed.startsWith('[') || close < 0)
        return std::nullopt;
    return Decode(trimmed.mid(1, close - 1).trimmed());
}

// The position of the '=' of a key line; -1 for any other line.
qsizetype EqualsOf(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || IsComment(trimmed) || trimmed.startsWith('['))
        return -1;
    const qsizetype equals = line.indexOf('=');
    return equals >= 0 && !line.left(equals).trimmed().isEmpty() ? equals : -1;
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path))
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(kUtf8Bom)) {
        bom_ = kUtf8Bom;
        bytes.remove(0, kUtf8Bom.size());
    }
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            lines_.append({bytes.mid(start), QByteArray()});
            break;
        }
        const bool crlf = newline > start && bytes.at(newline - 1) == '\r';
        lines_.append({bytes.mid(start, newline - start - (crlf ? 1 : 0)), crlf ? "\r\n" : "\n"});
        start = newline + 1;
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
        const QByteArray& text = lines_[i].text;
        const qsizetype equals = EqualsOf(text);
        if (equals >= 0 && SameName(Decode(text.left(equals).trimmed()), key))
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
    const QByteArray& text = lines_[line].text;
    QByteArray value = text.mid(EqualsOf(text) + 1).trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return Decode(value);
}

bool IniFile::Contains(const QString& section, const QString& key) const
{
    const SectionSpan span = FindSection(section);
    return span.header >= 0 && FindKey(span, key) >= 0;
}

QByteArray IniFile::NewLineEnding() const
{
    for (const Line& line : lines_)
        if (!line.ending.isEmpty())
            return line.ending;
    return "\r\n";
}

void IniFile::SetValue(const QString& section, const QString& key, const QString& value)
{
    const QByteArray encoded = value.toUtf8();
    const SectionSpan span = FindSection(section);
    if (span.header >= 0) {
        if (const int line = FindKey(span, key); line >= 0) {
            QByteArray& text = lines_[line].text;
            qsizetype valueStart = EqualsOf(text) + 1;
            while (valueStart < text.size() && (text.at(valueStart) == ' ' || text.at(valueStart) == '\t'))
                ++valueStart;
            text = text.left(valueStart) + encoded;
            return;
        }
    }
    const QByteArray ending = NewLineEnding();
    // The previous line gains a line break where the file had none at its end.
    auto insertAt = [&](int position, const QByteArray& text) {
        if (position > 0 && lines_[position - 1].ending.isEmpty())
            lines_[position - 1].ending = ending;
        lines_.insert(position, {text, ending});
    };
    const QByteArray keyLine = key.toUtf8() + '=' + encoded;
    if (span.header < 0) {
        insertAt(int(lines_.size()), '[' + section.toUtf8() + ']');
        insertAt(int(lines_.size()), keyLine);
        return;
    }
    // After the section's last key, so that comments and blank lines before the next section stay there.
    int after = span.header;
    for (int i = span.header + 1; i < span.end; ++i)
        if (EqualsOf(lines_[i].text) >= 0)
            after = i;
    insertAt(after + 1, keyLine);
}

QByteArray IniFile::Text() const
{
    QByteArray text = bom_;
    for (const Line& line : lines_)
        text += line.text + line.ending;
    return text;
}

bool IniFile::Save()
{
    error_.clear();
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(Text()) < 0 || !file.commit()) {
        error_ = file.errorString();
        return false;
    }
    return true;
}
