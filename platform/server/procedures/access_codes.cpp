// The embedded server's keeping of access codes (AccessCodes.h); it lives beside the procedures that use it.
#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <atomic>

#include "platform/server/AccessCodes.h"

namespace server {

namespace {

constexpr int kHashBytes = 32;
constexpr int kSaltBytes = 16;
const QLatin1String kScheme("PBKDF2-SHA256");

std::atomic<quint64> roundsRun{0};

QByteArray Pbkdf2(const QByteArray& secret, const QByteArray& salt, int iterations)
{
    roundsRun += quint64(iterations);
    // One block of PBKDF2 is enough: SHA-256 gives the 32 bytes kept.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, secret);
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < t.size(); ++j)
            t[j] = char(t[j] ^ u[j]);
    }
    return t.left(kHashBytes);
}

QByteArray Secret(const QString& enciphered)
{
    return enciphered.trimmed().toUtf8();
}

}  // namespace

QString HashAccessCode(const QString& enciphered, int iterations)
{
    QByteArray salt(kSaltBytes, 0);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toHex()),
                       QString::fromLatin1(Pbkdf2(Secret(enciphered), salt, iterations).toHex())}
        .join(QLatin1Char('$'));
}

bool AccessCodeMatches(const QString& enciphered, const QString& kept)
{
    const QStringList parts = kept.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    if (!ok || iterations < 1 || salt.isEmpty() || expected.size() != kHashBytes)
        return false;
    const QByteArray actual = Pbkdf2(Secret(enciphered), salt, iterations);
    // Compared in full whatever differs, so the time taken tells nothing.
    char difference = 0;
    for (int i = 0; i < kHashBytes; ++i)
        difference |= char(actual[i] ^ expected[i]);
    return difference == 0;
}

QString NoUsersKeptCode()
{
    // A hash of all zeros: no code hashes to it, and checking against it runs every round.
    return QStringList{kScheme, QString::number(kAccessCodeIterations), QString(kSaltBytes * 2, u'0'),
                       QString(kHashBytes * 2, u'0')}
        .join(QLatin1Char('$'));
}

quint64 AccessCodeRoundsRun()
{
    return roundsRun;
}

}  // namespace server
