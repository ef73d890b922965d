#include "components/codes/CodeFinder.h"

#include <QLineEdit>

#include "components/frmPickList.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace CodeFinder {

namespace {

using Row = const db::Recordset*;  // the row taken; nullptr empties the record
using Fill = void (*)(clsCodeSearch&, Row);

// What a kind offers: its catalogue, how a text is matched, what the pick list shows, what the record takes.
struct KindDef {
    qint32 kind;
    const char* caption;
    const char* select;   // "SELECT <code> AS ResultCode, <the record's fields> FROM <catalogue>"
    const char* code;     // the catalogue's code column
    QStringList described;  // the columns a text may also be found in
    QStringList headers;    // the pick list's headers, the first for ResultCode
    QStringList shown;      // the fields under the other headers
    const char* active;     // what every row offered must meet; empty for none
    enum Extra { None, AffiliatedDoctors, OtherSection } extra;
    Fill fill;
};

QString T(Row row, const char* field)
{
    return row->Text(QLatin1String(field));
}

template <class R>
void ReadRates(R& record, Row row)
{
    record.ratea = row->Number(QStringLiteral("ratea"));
    record.RateB = row->Number(QStringLiteral("RateB"));
    record.RateC = row->Number(QStringLiteral("RateC"));
    record.RateD = row->Number(QStringLiteral("RateD"));
    record.RateE = row->Number(QStringLiteral("RateE"));
    record.RateF = row->Number(QStringLiteral("RateF"));
    record.RateG = row->Number(QStringLiteral("RateG"));
    record.RateH = row->Number(QStringLiteral("RateH"));
    record.RateI = row->Number(QStringLiteral("RateI"));
    record.Fixrate = T(row, "Fixrate");
}

// An exam or revenue record: its code, its name in `name`, and the rates.
template <class R, QString R::*Name>
void FillPriced(R& record, Row row)
{
    record = {};
    if (!row)
        return;
    record.ResultCode = T(row, "ResultCode");
    record.*Name = T(row, "Name");
    ReadRates(record, row);
}

#define RATES " RateA AS ratea, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate AS Fixrate "
#define PRICED(id, name, table) "SELECT " id " AS ResultCode, " name " AS Name," RATES "FROM " table

const QList<KindDef>& Kinds()
{
    static const QList<KindDef> kinds = {
        {kTowns, "Towns", "SELECT ZipCode AS ResultCode, Town, Province FROM BUILD_FILE..tbCoAddress", "ZipCode",
         {"Town", "Province"}, {"Zip Code", "Town", "Province"}, {"Town", "Province"}, "", KindDef::None,
         [](clsCodeSearch& s, Row r) { s.AddressRecord = r ? records::Address{T(r, "ResultCode"), T(r, "Town"), T(r, "Province")} : records::Address{}; }},
        {kDoctors, "Doctors",
         "SELECT DoctorID AS ResultCode, LastName, FirstName, MiddleName, Specialty FROM BUILD_FILE..tbCoDoctor", "DoctorID",
         {"LastName", "FirstName"}, {"Code", "Last Name", "First Name", "Middle Name", "Specialty"},
         {"LastName", "FirstName", "MiddleName", "Specialty"}, "ISNULL(Status, '1') = '1'", KindDef::AffiliatedDoctors,
         [](clsCodeSearch& s, Row r) {
             s.DoctorRecord = r ? records::Doctor{T(r, "ResultCode"), T(r, "LastName"), T(r, "FirstName"), T(r, "MiddleName")}
                                : records::Doctor{};
         }},
        {kReligions, "Religions", "SELECT ReligionID AS ResultCode, Religion FROM BUILD_FILE..tbCoReligion", "ReligionID",
         {"Religion"}, {"Code", "Religion"}, {"Religion"}, "", KindDef::None,
         [](clsCodeSearch& s, Row r) { s.ReligionRecord = r ? records::Religion{T(r, "ResultCode"), T(r, "Religion")} : records::Religion{}; }},
        {kCompanies, "Companies", "SELECT AccountNum AS ResultCode, Company FROM BUILD_FILE..tbCoCompany", "AccountNum",
         {"Company"}, {"Account No.", "Company"}, {"Company"}, "ISNULL(Status, '1') = '1'", KindDef::None,
         [](clsCodeSearch& s, Row r) {
             s.CompanyRecord = r ? records::Company{T(r, "ResultCode"), T(r, "ResultCode"), T(r, "Company")} : records::Company{};
         }},
        {kChiefComplaints, "Chief Complaints",
         "SELECT ChiefComplaintID AS ResultCode, ChiefComplaint FROM BUILD_FILE..tbCoChiefComplaint", "ChiefComplaintID",
         {"ChiefComplaint"}, {"Code", "Chief Complaint"}, {"ChiefComplaint"}, "", KindDef::None,
         [](clsCodeSearch& s, Row r) {
             s.ChiefComplaintRecord = r ? records::ChiefComplaint{T(r, "ResultCode"), T(r, "ChiefComplaint")} : records::ChiefComplaint{};
         }},
        {kDiets, "Diets", "SELECT DietID AS ResultCode, Diet, Remark FROM BUILD_FILE..tbCoDiet", "DietID", {"Diet"},
         {"Code", "Diet", "Remarks"}, {"Diet", "Remark"}, "", KindDef::None,
         [](clsCodeSearch& s, Row r) { s.DietRecord = r ? records::Diet{T(r, "ResultCode"), T(r, "Diet"), T(r, "Remark")} : records::Diet{}; }},
        {kNationalities, "Nationalities", "SELECT NationalityID AS ResultCode, Nationality FROM BUILD_FILE..tbCoNationality",
         "NationalityID", {"Nationality"}, {"Code", "Nationality"}, {"Nationality"}, "", KindDef::None,
         [](clsCodeSearch& s, Row r) {
             s.NationalityRecord = r ? records::Nationality{T(r, "ResultCode"), T(r, "Nationality")} : records::Nationality{};
         }},
        {kServices, "Services", "SELECT ServiceID AS ResultCode, Service FROM BUILD_FILE..tbCoService", "ServiceID",
         {"Service"}, {"Code", "Service"}, {"Service"}, "", KindDef::None,
         [](clsCodeSearch& s, Row r) { s.ServiceRecord = r ? records::Service{T(r, "ResultCode"), T(r, "Service")} : records::Service{}; }},
        {kStations, "Stations", "SELECT StationID AS ResultCode, Station FROM BUILD_FILE..tbCoStation", "StationID",
         {"Station"}, {"Code", "Station"}, {"Station"}, "", KindDef::None,
         [](clsCodeSearch& s, Row r) { s.StationRecord = r ? records::Station{T(r, "ResultCode"), T(r, "Station")} : records::Station{}; }},
        {kCivilStatus, "Civil Status", "SELECT CivilStatusID AS ResultCode, CivilStatus FROM BUILD_FILE..tbCoCivilStatus",
         "CivilStatusID", {"CivilStatus"}, {"Code", "Civil Status"}, {"CivilStatus"}, "", KindDef::None,
         [](clsCodeSearch& s, Row r) {
             s.CivilStatusRecord = r ? records::CivilStatus{T(r, "ResultCode"), T(r, "CivilStatus")} : records::CivilStatus{};
         }},
        {kCTExams, "CT Exams", PRICED("CTExamID", "CTExam", "BUILD_FILE..tbCoCTExam"), "CTExamID", {"CTExam"},
         {"Code", "Exam", "Rate"}, {"Name", "ratea"}, "ISNULL(Status, '1') = '1'", KindDef::None,
         [](clsCodeSearch& s, Row r) { FillPriced<records::CTExam, &records::CTExam::CTExam>(s.CTExamRecord, r); }},
        {kDosages, "Dosages", "SELECT DosageID AS ResultCode, Dosage, Frequency FROM BUILD_FILE..tbCoDosage", "DosageID",
         {"Dosage"}, {"Code", "Dosage", "Doses a Day"}, {"Dosage", "Frequency"}, "", KindDef::None,
         [](clsCodeSearch& s, Row r) {
             s.DosageRecord = r ? records::Dosage{T(r, "ResultCode"), r->Number(QStringLiteral("Frequency"))} : records::Dosage{};
         }},
        {kHeartStation, "Heart Station Exams", PRICED("HSExamID", "HSExam", "BUILD_FILE..tbCoHSExam"), "HSExamID",
         {"HSExam"}, {"Code", "Exam", "Rate"}, {"Name", "ratea"}, "ISNULL(Status, '1') = '1'", KindDef::None,
         [](clsCodeSearch& s, Row r) { FillPriced<records::HSExam, &records::HSExam::HSExam>(s.HSExamRecord, r); }},
        {kLaboratory, "Laboratory Exams",
         "SELECT LabExamID AS ResultCode, LabExam AS Name, LabSectionID," RATES "FROM BUILD_FILE..tbCoLabExam", "LabExamID",
         {"LabExam"}, {"Code", "Exam", "Section", "Rate"}, {"Name", "LabSectionID", "ratea"}, "ISNULL(Status, '1') = '1'",
         KindDef::None,
         [](clsCodeSearch& s, Row r) {
             FillPriced<records::LABExam, &records::LABExam::LabExam>(s.LABExamRecord, r);
             if (r)
                 s.LABExamRecord.LabSectionID = T(r, "LabSectionID");
         }},
        {kNuclear, "Nuclear Medicine Exams", PRICED("NucExamID", "NucExam", "BUILD_FILE..tbCoNucExam"), "NucExamID",
         {"NucExam"}, {"Code", "Exam", "Rate"}, {"Name", "ratea"}, "ISNULL(Status, '1') = '1'", KindDef::None,
         [](clsCodeSearch& s, Row r) {
             FillPriced<records::NuclearExam, &records::NuclearExam::NuclearExam>(s.NuclearExamRecord, r);
         }},
        {kOtherRevenues, "Other Revenues", PRICED("OtherRevenueID", "OtherRevenue", "BUILD_FILE..tbCoOtherRevenue"),
         "OtherRevenueID", {"OtherRevenue"}, {"Code", "Description", "Rate"}, {"Name", "ratea"}, "ISNULL(Status, '1') = '1'",
         KindDef::OtherSection,
         [](clsCodeSearch& s, Row r) {
             FillPriced<records::OtherRevenue, &records::OtherRevenue::OtherRevenue>(s.OtherRevenueRecord, r);
         }},
        {kPhysicalTherapy, "Physical Therapy", PRICED("PTExamID", "PTExam", "BUILD_FILE..tbCoPTExam"), "PTExamID",
         {"PTExam"}, {"Code", "Exam", "Rate"}, {"Name", "ratea"}, "ISNULL(Status, '1') = '1'", KindDef::None,
         [](clsCodeSearch& s, Row r) { FillPriced<records::PTExam, &records::PTExam::PTExam>(s.PTExamRecord, r); }},
        {kRespiratory, "Respiratory Therapy", PRICED("RTSExamID", "RTSExam", "BUILD_FILE..tbCoRTSExam"), "RTSExamID",
         {"RTSExam"}, {"Code", "Exam", "Rate"}, {"Name", "ratea"}, "ISNULL(Status, '1') = '1'", KindDef::None,
         [](clsCodeSearch& s, Row r) { FillPriced<records::RTSExam, &records::RTSExam::RTSExam>(s.RTSExamRecord, r); }},
        {kUltrasound, "Ultrasound Exams", PRICED("UltraExamID", "UltraExam", "BUILD_FILE..tbCoUltraExam"), "UltraExamID",
         {"UltraExam"}, {"Code", "Exam", "Rate"}, {"Name", "ratea"}, "ISNULL(Status, '1') = '1'", KindDef::None,
         [](clsCodeSearch& s, Row r) { FillPriced<records::UltraSound, &records::UltraSound::UltraExam>(s.UltraSoundRecord, r); }},
        {kXRay, "X-Ray Exams", PRICED("XrayExamID", "XrayExam", "BUILD_FILE..tbCoXrayExam"), "XrayExamID", {"XrayExam"},
         {"Code", "Exam", "Rate"}, {"Name", "ratea"}, "ISNULL(Status, '1') = '1'", KindDef::None,
         [](clsCodeSearch& s, Row r) { FillPriced<records::XRayExam, &records::XRayExam::XrayExam>(s.XRayExamRecord, r); }},
    };
    return kinds;
}

#undef PRICED
#undef RATES

const KindDef* Find(qint32 kind)
{
    for (const KindDef& def : Kinds()) {
        if (def.kind == kind)
            return &def;
    }
    return nullptr;
}

// The kind's own conditions, and the values they bind.
QStringList Conditions(const KindDef& def, const clsCodeSearch& search, db::Params& values)
{
    QStringList conditions;
    if (*def.active)
        conditions.append(QLatin1String(def.active));
    if (def.extra == KindDef::AffiliatedDoctors && search.AffiliatedOnly)
        conditions.append(QStringLiteral("ISNULL(isAffiliated, 0) = 1"));
    if (def.extra == KindDef::OtherSection && !search.OtherSectionID.trimmed().isEmpty()) {
        conditions.append(QStringLiteral("OtherSectionID = ?"));
        values.append(search.OtherSectionID.trimmed());
    }
    return conditions;
}

QString Statement(const KindDef& def, const QStringList& conditions)
{
    QString sql = QLatin1String(def.select);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return sql;
}

QString Shown(const db::Recordset& rs, const QString& field)
{
    if (field == QLatin1String("ratea") || field == QLatin1String("Frequency"))
        return QString::number(rs.Number(field), 'f', 2);
    return rs.Text(field);
}

}  // namespace

void clsCodeSearch::Initialize_Classes()
{
    for (const KindDef& def : Kinds())
        def.fill(*this, nullptr);
    initialized_ = true;
}

bool clsCodeSearch::SearchListing(const QLineEdit& box, qint32 kind)
{
    return SearchListing(box.text(), kind);
}

bool clsCodeSearch::SearchListing(const QString& searchText, qint32 kind)
{
    const KindDef* def = Find(kind);
    if (!def)
        return false;
    def->fill(*this, nullptr);
    if (!Connection)
        throw db::DbError(QStringLiteral("The code search has no connection to the hospital server."));
    const QString text = searchText.trimmed();

    // A typed code takes its row at once.
    if (!text.isEmpty()) {
        db::Params values;
        QStringList conditions = Conditions(*def, *this, values);
        conditions.append(QLatin1String(def->code) + QStringLiteral(" = ?"));
        values.append(text);
        db::Recordset rs = Connection->Open(Statement(*def, conditions), values);
        if (!rs.Eof()) {
            def->fill(*this, &rs);
            return true;
        }
    }
    if (!SearchMode)
        return false;

    db::Params values;
    QStringList conditions = Conditions(*def, *this, values);
    if (!text.isEmpty()) {
        QStringList matches{QLatin1String(def->code) + QStringLiteral(" LIKE ? + '%'")};
        values.append(text);
        for (const QString& column : def->described) {
            matches.append(column + QStringLiteral(" LIKE '%' + ? + '%'"));
            values.append(text);
        }
        conditions.append(QLatin1Char('(') + matches.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    }
    db::Recordset rs = Connection->Open(Statement(*def, conditions) + QStringLiteral(" ORDER BY ") +
                                            (def->described.isEmpty() ? QLatin1String(def->code) : def->described.first()),
                                        values);
    if (rs.Eof())
        return false;
    QList<QStringList> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList line{rs.Text(QStringLiteral("ResultCode")).trimmed()};
        for (const QString& field : def->shown)
            line.append(Shown(rs, field));
        rows.append(line);
    }
    const QString caption = CompanyName.trimmed().isEmpty() ? QLatin1String(def->caption)
                                                            : CompanyName.trimmed() + QStringLiteral(" - ") + QLatin1String(def->caption);
    const int chosen = components::PickRow(QStringLiteral("frmCodeSearchList"), caption, def->headers, rows);
    if (chosen < 0)
        return false;
    rs.Move(chosen);
    def->fill(*this, &rs);
    return true;
}

}  // namespace CodeFinder
