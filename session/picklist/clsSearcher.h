#pragma once
#include <QString>

namespace session {
struct CodeLookup;
}

// The code look-ups by typed text: the vessel of a seafarer, the hospital a patient was referred from or
// to, the PhilHealth membership, the patient class and the admission type.
//
// Public interface:
//   clsSearcher& searcher = clsSearcher::Instance();  // one program-wide instance, made on first use
//   QString key = txtVesselName->text();
//   if (searcher.SearchVessel(key)) {                 // the key is not changed
//       txtVesselName->setText(searcher.Description);
//       txtVesselCode->setText(searcher.Code);
//   }
// Each look-up tries a direct match on the key first and opens the pick list (frmSearcher) when the key
// matches several rows (or, as each look-up has it, none, or is empty). It answers true when a value was
// set, and leaves it in Code and Description; false leaves both as they were. Nothing found shows
// "Invalid code." or "No record found." (error icon, "Notification"); a database error shows the standard
// error box and answers false. The key reaches every statement as a bound value.
class clsSearcher {
public:
    static clsSearcher& Instance();

    QString Code;
    QString Description;

    bool SearchVessel(const QString& key);
    bool SearchHospital(const QString& key);
    bool SearchMembership(const QString& key);
    bool SearchPatientClass(const QString& key);
    bool SearchAdmissionType(const QString& key);

    // Runs one look-up of the table in CodeLookups.h.
    bool Search(const session::CodeLookup& lookup, const QString& key);

private:
    bool PickFromList(const session::CodeLookup& lookup, const QString& key);
};
