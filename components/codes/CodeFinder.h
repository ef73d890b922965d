#pragma once
#include <QString>

#include "components/Component.h"

class QLineEdit;
namespace db {
class Connection;
}

// The family's code look-ups: one catalogue per kind, each with the record that holds the row taken.
//
// Public interface, for the windows that look codes up (registration, the chart, charges, ...):
//
//     auto& search = *App().components.CodeSearch;          // SearchMode is on from start-up
//     if (search.SearchListing(txtDoctor->text(), CodeFinder::kDoctors))
//         txtDoctorName->setText(search.DoctorRecord.LastName + ", " + search.DoctorRecord.FirstName);
//     else if (!txtDoctor->text().trimmed().isEmpty() && search.DoctorRecord.ResultCode.isEmpty())
//         ... "Doctor code does not exist."
//
// SearchListing (text, kind) -> bool. Each call first empties the kind's record, so after False its
// ResultCode is empty: nothing was taken.
// - SearchMode on (interactive): a text that is a code of the kind's catalogue (trimmed, any letter case)
//   takes that row at once, without a list. Otherwise the pick list "frmCodeSearchList" offers the rows
//   whose code begins with the text or whose description holds it (an empty text offers the whole
//   catalogue); True when the user takes a row. No matching row: False, and no list is shown.
// - SearchMode off (checking a typed code): True only for a code of the catalogue; no list is shown.
// The component shows no message of its own; errors of the server reach the caller as DbError.
//
// The kinds, their catalogues and records (ResultCode is always the row's code):
//   0 kTowns             BUILD_FILE..tbCoAddress        AddressRecord: Town, Province (ResultCode: zip code)
//   1 kDoctors           BUILD_FILE..tbCoDoctor         DoctorRecord: LastName, FirstName, MiddleName
//                                                       (active doctors; only affiliated ones with AffiliatedOnly)
//   2 kReligions         BUILD_FILE..tbCoReligion       ReligionRecord: religion
//   3 kCompanies         BUILD_FILE..tbCoCompany        CompanyRecord: AccountNumber, CompanyName (active ones)
//   5 kChiefComplaints   BUILD_FILE..tbCoChiefComplaint ChiefComplaintRecord: ChiefComplaint (the catalogue the
//                                                       registration picks from and every label reads)
//   6 kDiets             BUILD_FILE..tbCoDiet           DietRecord: Diet, Remarks
//   7 kNationalities     BUILD_FILE..tbCoNationality    NationalityRecord: Nationality
//   9 kServices          BUILD_FILE..tbCoService        ServiceRecord: Service
//  10 kStations          BUILD_FILE..tbCoStation        StationRecord: Station
//  13 kCivilStatus       BUILD_FILE..tbCoCivilStatus    CivilStatusRecord: CivilStatus
//  14 kCTExams           BUILD_FILE..tbCoCTExam         CTExamRecord: CTExam, rates
//  16 kDosages           BUILD_FILE..tbCoDosage         DosageRecord: Frequency (doses a day)
//  17 kHeartStation      BUILD_FILE..tbCoHSExam         HSExamRecord: HSExam, rates
//  18 kLaboratory        BUILD_FILE..tbCoLabExam        LABExamRecord: LabExam, LabSectionID, rates
//  20 kNuclear           BUILD_FILE..tbCoNucExam        NuclearExamRecord: NuclearExam, rates
//  21 kOtherRevenues     BUILD_FILE..tbCoOtherRevenue   OtherRevenueRecord: OtherRevenue, rates; only the
//                                                       section OtherSectionID names, when it names one
//  23 kPhysicalTherapy   BUILD_FILE..tbCoPTExam         PTExamRecord: PTExam, rates
//  25 kRespiratory       BUILD_FILE..tbCoRTSExam        RTSExamRecord: RTSExam, rates
//  27 kUltrasound        BUILD_FILE..tbCoUltraExam      UltraSoundRecord: UltraExam, rates
//  29 kXRay              BUILD_FILE..tbCoXrayExam       XRayExamRecord: XrayExam, rates
// "rates" are ratea, RateB to RateI (the price per rate class, 0 when the catalogue keeps none) and
// Fixrate ("Y" for a price that no rate rule changes).
namespace CodeFinder {

enum Kind : qint32 {
    kTowns = 0,
    kDoctors = 1,
    kReligions = 2,
    kCompanies = 3,
    kChiefComplaints = 5,
    kDiets = 6,
    kNationalities = 7,
    kServices = 9,
    kStations = 10,
    kCivilStatus = 13,
    kCTExams = 14,
    kDosages = 16,
    kHeartStation = 17,
    kLaboratory = 18,
    kNuclear = 20,
    kOtherRevenues = 21,
    kPhysicalTherapy = 23,
    kRespiratory = 25,
    kUltrasound = 27,
    kXRay = 29,
};

// The price columns every exam and revenue record carries.
struct Rates {
    double ratea = 0, RateB = 0, RateC = 0, RateD = 0, RateE = 0, RateF = 0, RateG = 0, RateH = 0, RateI = 0;
    QString Fixrate;
};

namespace records {
struct Address { QString ResultCode, Town, Province; };
struct Doctor { QString ResultCode, LastName, FirstName, MiddleName; };
struct Religion { QString ResultCode, religion; };
struct Company { QString ResultCode, AccountNumber, CompanyName; };
struct ChiefComplaint { QString ResultCode, ChiefComplaint; };
struct Diet { QString ResultCode, Diet, Remarks; };
struct Nationality { QString ResultCode, Nationality; };
struct Service { QString ResultCode, Service; };
struct Station { QString ResultCode, Station; };
struct CivilStatus { QString ResultCode, CivilStatus; };
struct Dosage { QString ResultCode; double Frequency = 0; };
struct CTExam : Rates { QString ResultCode, CTExam; };
struct HSExam : Rates { QString ResultCode, HSExam; };
struct LABExam : Rates { QString ResultCode, LabExam, LabSectionID; };
struct NuclearExam : Rates { QString ResultCode, NuclearExam; };
struct OtherRevenue : Rates { QString ResultCode, OtherRevenue; };
struct PTExam : Rates { QString ResultCode, PTExam; };
struct RTSExam : Rates { QString ResultCode, RTSExam; };
struct UltraSound : Rates { QString ResultCode, UltraExam; };
struct XRayExam : Rates { QString ResultCode, XrayExam; };
}  // namespace records

class clsCodeSearch : public components::Component {
public:
    static constexpr const char* ProgId = "CodeFinder.clsCodeSearch";
    clsCodeSearch() : Component(QString::fromLatin1(ProgId)) {}

    QString MTS_Server;
    bool SearchMode = false;  // true: SearchListing offers the pick list
    db::Connection* Connection = nullptr;
    QString CompanyName;      // the hospital's name, the pick list's caption
    bool AffiliatedOnly = false;  // doctor lists limited to affiliated doctors
    QString OtherSectionID;   // the section of kind 21: "OR", "ER", "AA", "EA" or a department's own

    // Prepares the kinds' records; start-up calls it once, after MTS_Server and SearchMode.
    virtual void Initialize_Classes();
    bool Initialized() const { return initialized_; }

    // See above. The second form searches the text the box holds.
    virtual bool SearchListing(const QString& searchText, qint32 kind);
    bool SearchListing(const QLineEdit& box, qint32 kind);

    records::Address AddressRecord;
    records::Doctor DoctorRecord;
    records::Religion ReligionRecord;
    records::Company CompanyRecord;
    records::ChiefComplaint ChiefComplaintRecord;
    records::Diet DietRecord;
    records::Nationality NationalityRecord;
    records::Service ServiceRecord;
    records::Station StationRecord;
    records::CivilStatus CivilStatusRecord;
    records::CTExam CTExamRecord;
    records::Dosage DosageRecord;
    records::HSExam HSExamRecord;
    records::LABExam LABExamRecord;
    records::NuclearExam NuclearExamRecord;
    records::OtherRevenue OtherRevenueRecord;
    records::PTExam PTExamRecord;
    records::RTSExam RTSExamRecord;
    records::UltraSound UltraSoundRecord;
    records::XRayExam XRayExamRecord;

private:
    bool initialized_ = false;
};

}  // namespace CodeFinder
