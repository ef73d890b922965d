#pragma once
#include <QHash>
#include <QSet>
#include <QString>

#include "session/pricing/PriceLookups.h"

// The pricing rules' database questions answered from tables a test fills: a visit, item or class the
// tables do not hold is answered as the hospital's procedures answer nothing found.
struct FakePriceLookups : pricing::PriceLookups {
    QSet<QString> emergencyCases, hmoVisits, internationalVisits, companyAccounts, doctorsWithFeeLists;
    QHash<QString, QString> roomClasses;        // room -> class
    QHash<QString, QString> patientRateClasses; // IdNum -> GetPatientRateClass
    QHash<QString, QString> opdRateTypes;       // IdNum -> rate type
    QHash<QString, double> rates;               // "dept|item|class"
    QHash<QString, double> hmoRates;            // "dept|item|class"
    QHash<QString, double> vaMarkUps;           // "type|kind|item"
    QHash<QString, double> examAmounts;         // "dept|letter|exam"
    QHash<QString, double> companyPrices;       // "item|location"
    QHash<QString, double> doctorRates;         // "doctor|class"
    QHash<QString, QString> admissionTypes;     // IdNum -> type
    QString admissionTypeMarkUp;

    static QString Key(const QString& a, const QString& b, const QString& c = {}) { return a + u'|' + b + u'|' + c; }

    bool IsEmergencyCase(const QString& IdNum) const override { return emergencyCases.contains(IdNum); }
    bool CheckIfHMO(const QString& IdNum) const override { return hmoVisits.contains(IdNum); }
    bool IsInternationalPatient(const QString& IdNum) const override { return internationalVisits.contains(IdNum); }
    QString GetRoomClassification(const QString& room) const override { return roomClasses.value(room); }
    QString GetPatientRateClass(const QString& IdNum, const QString&, const QString&) const override
    {
        return patientRateClasses.value(IdNum, QStringLiteral("A"));
    }
    QString GetOPDClassificationRateType(const QString& IdNum) const override { return opdRateTypes.value(IdNum); }
    double RateAtClass(const QString& dept, const QString& item, const QString& rateClass) const override
    {
        return rateClass.isEmpty() ? 0 : rates.value(Key(dept, item, rateClass));
    }
    double HMORateAtClass(const QString& dept, const QString& item, const QString& rateClass) const override
    {
        return rateClass.isEmpty() ? 0 : hmoRates.value(Key(dept, item, rateClass));
    }
    double GetVAMarkUp(const QString& type, const QString& kind, const QString& item) const override
    {
        return vaMarkUps.value(Key(type, kind, item));
    }
    pricing::Price ExamAmount(const QString& dept, const QString& letter, const QString& exam) const override
    {
        const auto found = examAmounts.constFind(Key(dept, letter, exam));
        return found == examAmounts.cend() ? pricing::Price::None() : pricing::Price::Of(*found);
    }
    bool IsCompanyAccount(const QString& IdNum) const override { return companyAccounts.contains(IdNum); }
    pricing::Price CompanyPrice(const QString& item, const QString& location) const override
    {
        const auto found = companyPrices.constFind(Key(item, location));
        return found == companyPrices.cend() ? pricing::Price::None() : pricing::Price::Of(*found);
    }
    bool DoctorHasBillRate(const QString& doctor) const override { return doctorsWithFeeLists.contains(doctor); }
    double GetDoctorRate(const QString& doctor, const QString& rateClass) const override
    {
        return doctorRates.value(Key(doctor, rateClass));
    }
    std::optional<QString> AdmissionTypeOf(const QString& IdNum) const override
    {
        const auto found = admissionTypes.constFind(IdNum);
        return found == admissionTypes.cend() ? std::nullopt : std::optional<QString>(*found);
    }
    QString AdmissionTypeMarkUpText() const override { return admissionTypeMarkUp; }
};
