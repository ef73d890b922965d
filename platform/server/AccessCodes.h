#pragma once
#include <QString>

// How the embedded server keeps a user's access code: a salted, stretched hash (PBKDF2 with HMAC-SHA-256)
// of the enciphered code the workstations send, written "PBKDF2-SHA256$iterations$salt$hash" (hex).
// Nothing kept can be read back into the code.
namespace server {

inline constexpr int kAccessCodeIterations = 20000;

// The kept form of an enciphered access code, with a fresh random salt.
QString HashAccessCode(const QString& enciphered, int iterations = kAccessCodeIterations);
// Whether the enciphered code is the one kept; a kept text of another form matches nothing.
bool AccessCodeMatches(const QString& enciphered, const QString& kept);
// A kept text that matches no code yet costs a check as much as a user's does, for a user the server does
// not know: the time a refusal takes then tells no valid user IDs apart.
QString NoUsersKeptCode();
// The rounds of the stretched hash this process has run so far: what the checks have cost.
quint64 AccessCodeRoundsRun();

}  // namespace server
