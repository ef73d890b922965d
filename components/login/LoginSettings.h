#pragma once
#include <QString>

#include "components/login/AccessCodeCipher.h"

// The login component's settings file, LoginSettings.ini in the program folder:
//
//   [Server]
//   EmbeddedFile=data/hospital.sqlite     ; an embedded hospital file (relative to the program folder)
//   ConnectionString=DRIVER=...;SERVER=...;DATABASE=...;UID=...;PWD=...   ; or the hospital's SQL Server
//   CreateEmbeddedFile=1                  ; make a new, empty hospital where the EmbeddedFile is missing
//   [AccessCode]
//   Key=...                               ; the cipher's 13 letters and seed, as the server expects them
//   Seed=...
//   [Classes]
//   HospNumFormat=                        ; format picture for hospital numbers, empty for none
//
// With neither server key the log-in opens the embedded demo hospital, data/hospital.sqlite, made on first
// use. A configured EmbeddedFile that is missing is reported, not replaced by an empty hospital (an
// unmounted share must not become one), unless CreateEmbeddedFile says so. A settings file that is missing
// or that this account cannot read stops the log-in: read as empty, it would open the demo hospital while
// the hospital's server waits.
namespace Quorix_User {

struct LoginSettings {
    QString file;        // the file they were read from; empty for settings made in code
    QString unreadable;  // why that file could not be read; empty when it was
    QString programFolder;
    QString embeddedFile;
    QString connectionString;  // holds the database password: never logged or shown
    bool createEmbeddedFile = false;
    components::AccessCodeKey accessCode;
    QString hospNumFormat;

    bool UsesDemoHospital() const { return connectionString.isEmpty() && embeddedFile.isEmpty(); }
    // The embedded hospital's file: the configured one, or the demo hospital's.
    QString EmbeddedPath() const;

    // The settings file of the program folder (the executable's folder when empty).
    static QString FileIn(const QString& programFolder = {});
    // Reads the file; a missing key leaves its default (demo hospital, no cipher key). A file that is missing
    // or cannot be read leaves every default and says why in unreadable.
    static LoginSettings Load(const QString& path);
    // What the log-in says when the file could not be read: the file and why; empty when it was.
    QString Refusal() const;
};

}  // namespace Quorix_User
