#pragma once
#include <QString>

#include "components/Component.h"

namespace db {
class Connection;
}

// The ICD-10 code check over the hospital's ICD catalogue (BUILD_FILE..tbicddiagmain).
namespace DiseaseCodes {

// The code accepted by the last check, and the caller's options for the next one.
struct clsICDCode {
    QString ICDCode;
    QString Description;
    // Set by the discharge order before its checks. The embedded catalogue holds the hospital's codes
    // only, so neither narrows the search here; they are kept for the callers that set them.
    bool isphilhealth = false;
    bool SetNoSimilarSound = false;
};

class ICDCodeSearch : public components::Component {
public:
    static constexpr const char* ProgId = "DiseaseCodes.ICDCodeSearch";
    ICDCodeSearch() : Component(QString::fromLatin1(ProgId)) {}

    db::Connection* ActiveConnection = nullptr;
    clsICDCode clsICD;

    // A code of the catalogue (trimmed, any letter case) is accepted at once. Any other text (a keyword,
    // part of a code, or nothing, which offers the whole catalogue) opens the pick list
    // "frmICDSearchList" of the codes that begin with it or whose description holds it. True when a code
    // was accepted; clsICD.ICDCode and clsICD.Description then hold it, and are empty after False.
    // `kind` is "Diagnosis", the only kind the catalogue holds. Errors of the server reach the caller.
    virtual bool ValidateICDCode(const QString& codeOrKeyword = {}, const QString& kind = QStringLiteral("Diagnosis"));
};

}  // namespace DiseaseCodes
