#include "components/login/AccessCodeCipher.h"

#include "components/login/AnsiText.h"

namespace components {

namespace {

QString Hex2(int value)
{
    const QString digits = QString::number(value, 16).toUpper();
    return digits.size() == 1 ? QStringLiteral(" ") + digits : digits;
}

QString Encipher(const AccessCodeKey& key, const QString& text)
{
    QString out = Hex2(key.seed);
    int previous = key.seed;
    for (int i = 0; i < text.size(); ++i) {
        const int keyCode = key.letters.at(i % key.letters.size()).unicode();
        const int value = ((ansi::Code(text.at(i)) + previous) % 255) ^ keyCode;
        out += Hex2(value);
        previous = value;
    }
    return out;
}

QString Decipher(const AccessCodeKey& key, const QString& text)
{
    if (text.size() < 2 || text.size() % 2 != 0)
        return {};
    bool ok = false;
    int previous = text.left(2).trimmed().toInt(&ok, 16);
    if (!ok)
        return {};
    QString out;
    for (int pair = 1; pair * 2 < text.size(); ++pair) {
        const int value = text.mid(pair * 2, 2).trimmed().toInt(&ok, 16);
        if (!ok)
            return {};
        const int keyCode = key.letters.at((pair - 1) % key.letters.size()).unicode();
        const int mixed = value ^ keyCode;
        out += ansi::Character(mixed <= previous ? mixed + 255 - previous : mixed - previous);
        previous = value;
    }
    return out;
}

}  // namespace

bool AccessCodeKey::IsValid() const
{
    if (letters.size() != 13 || seed < 16 || seed > 255)
        return false;
    for (QChar letter : letters)
        if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
            return false;
    return true;
}

QString EncryptDecrypt(const QString& mode, const AccessCodeKey& key, const QString& text)
{
    if (!key.IsValid())
        return {};
    if (mode == QLatin1String("E"))
        return Encipher(key, text);
    if (mode == QLatin1String("D"))
        return Decipher(key, text);
    return {};
}

QString EncipheredAccessCode(const AccessCodeKey& key, const QString& typed)
{
    const QString code = typed.trimmed();
    for (QChar character : code)
        if (!ansi::InCodePage(character))
            return {};
    return EncryptDecrypt(QStringLiteral("E"), key, code).trimmed();
}

}  // namespace components
