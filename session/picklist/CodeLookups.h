#pragma once
#include <vector>

// The code look-ups of clsSearcher as data: each tries a direct match on the typed key and falls back to
// the pick list. A statement's '?' and a pick-list query's "##" receive the key as a bound value.
namespace session {

enum class DirectMatch {
    ExactlyOne,  // one row sets the value; several open the pick list
    AnyRow,      // the first of any rows sets the value
};

struct CodeLookup {
    const char* name;            // the clsSearcher member that runs it
    const char* direct;          // the direct statement, the key bound to each '?'
    const char* codeColumn;      // the direct result's columns that give Code and Description
    const char* descriptionColumn;
    DirectMatch match;
    const char* noRowMessage;    // shown (error icon, "Notification") when nothing matches; null: the pick list opens
    bool listWhenKeyEmpty;       // an empty key opens the pick list without the direct statement
    const char* caption;         // the pick list's caption
    const char* pickQuery;       // the pick list's query: description first, code second
};

const CodeLookup& VesselLookup();
const CodeLookup& HospitalLookup();
const CodeLookup& MembershipLookup();
const CodeLookup& PatientClassLookup();
const CodeLookup& AdmissionTypeLookup();
const std::vector<const CodeLookup*>& AllCodeLookups();

}  // namespace session
