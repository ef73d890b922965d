#pragma once
#include <QString>

#include "components/Component.h"

namespace db {
class Connection;
}

// Code look-ups and pick lists. Only what start-up sets is here yet.
namespace CodeFinder {

class clsCodeSearch : public components::Component {
public:
    static constexpr const char* ProgId = "CodeFinder.clsCodeSearch";
    clsCodeSearch() : Component(QString::fromLatin1(ProgId)) {}

    QString MTS_Server;
    bool SearchMode = false;           // true: SearchListing shows the pick list
    db::Connection* Connection = nullptr;
    QString CompanyName;
    bool AffiliatedOnly = false;       // doctor lists limited to affiliated doctors

    // Prepares the kinds' records; start-up calls it once, after MTS_Server and SearchMode.
    virtual void Initialize_Classes() { initialized_ = true; }
    bool Initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace CodeFinder
