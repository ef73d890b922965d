#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// A settings (INI) file as the hospital's workstations keep them: "[Section]" lines and "key=value"
// lines, with comments (";" or "#") and blank lines between them.
//
// Reading: section and key names ignore letter case; a value is the rest of its line, trimmed, taken
// as written (no escapes, no splitting at ',' or ';', a backslash is a backslash), without one pair of
// quotes around it; the first of two same-named sections or keys counts.
// Writing: only the line of the key written changes (its value; the key's spelling and the spacing
// around '=' stay); a missing key is added after the last key of its section, a missing section at the
// end of the file. Every other line, comment, blank line and line ending is written back as it was, in
// the file's own encoding (UTF-8 with or without a byte order mark, UTF-16 with one, or the workstation's
// Latin-1 code page) and its own line ends (CR LF, LF or CR alone).
class IniFile {
public:
    // Reads the file now; a missing or unreadable file reads as empty.
    explicit IniFile(QString path);

    // The file is there but could not be read: Save refuses to replace it with only what was set.
    bool Unreadable() const { return unreadable_; }

    const QString& Path() const { return path_; }

    // The value; empty for a missing section or key.
    QString Value(const QString& section, const QString& key) const;
    bool Contains(const QString& section, const QString& key) const;

    // Changes the value in memory; Save writes it. A name or value with a line break would make lines of
    // its own (a new section, a key of another's): it is refused, false, with the reason in ErrorString.
    bool SetValue(const QString& section, const QString& key, const QString& value);

    // Replaces the file with the text held (created with its folder's rights when new). False when it
    // could not be written, with the reason in ErrorString.
    bool Save();
    QString ErrorString() const { return error_; }

    // The file's text as Save would write it.
    QByteArray Text() const;

private:
    enum class Encoding { Utf8, Latin1, Utf16LE, Utf16BE };
    struct Line {
        QString text;    // the line as written, without its line ending
        QString ending;  // "\r\n", "\n", "\r" or "" (the last line of a file without a final line break)
    };
    // Where a section starts (its header line) and ends (one past its last line); -1 when missing.
    struct SectionSpan {
        int header = -1;
        int end = -1;
    };

    SectionSpan FindSection(const QString& section) const;
    int FindKey(const SectionSpan& span, const QString& key) const;
    QString NewLineEnding() const;

    QString path_;
    Encoding encoding_ = Encoding::Utf8;
    QByteArray bom_;
    bool unreadable_ = false;
    QList<Line> lines_;
    QString error_;
};
