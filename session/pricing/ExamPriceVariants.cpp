#include "session/pricing/ExamPriceVariants.h"

namespace pricing {

namespace {

bool HMOByRoomClass(const PriceSwitches& switches, const ExamToPrice& exam)
{
    return exam.headerLetter == QLatin1String("H") && switches.ERHMORateByRoomClass;
}

Price HMORate(const PriceSwitches& switches, const PriceLookups& lookups, const ExamToPrice& exam)
{
    const QString visitClass = VisitRateClass(switches, lookups, exam.visit.IdNum, exam.visit.room);
    return Price::Of(lookups.HMORateAtClass(exam.revenueId, exam.examCode, visitClass));
}

Price WithVAMarkUp(const PriceLookups& lookups, const ExamToPrice& exam, Price price)
{
    if (!exam.visit.vaPatient || !price.Known())
        return price;
    return Price::Of(VAMarkUp(lookups, exam.visit.patientType, QStringLiteral("PRC"), QString(), price.Value()));
}

}  // namespace

Price ChartListExamPrice(const PriceSwitches& switches, const PriceLookups& lookups, const ExamToPrice& exam)
{
    Price price = lookups.ExamAmount(exam.revenueId.trimmed(), exam.headerLetter, exam.examCode);
    if (HMOByRoomClass(switches, exam))
        price = HMORate(switches, lookups, exam);
    price = InternationalRate(switches, lookups, exam.visit.IdNum, price);
    return WithVAMarkUp(lookups, exam, price);
}

Price RequestEntryExamPrice(const PriceSwitches& switches, const PriceLookups& lookups, const ExamToPrice& exam,
                            const CodeFinder::Rates& record)
{
    if (exam.visit.vaPatient)
        return Price::Of(VAMarkUp(lookups, exam.visit.patientType, QStringLiteral("PRC"), QString(), record.RateH));
    const Price price = Price::Of(
        ServicePrice(switches, lookups, exam.visit, record, exam.headerLetter, exam.revenueId, exam.examCode));
    return InternationalRate(switches, lookups, exam.visit.IdNum, price);
}

Price DepartmentPickerExamPrice(const PriceSwitches& switches, const PriceLookups& lookups, const ExamToPrice& exam,
                                const std::function<Price()>& specialRate)
{
    const bool special =
        lookups.GetPatientRateClass(exam.visit.IdNum, exam.visit.patientType, exam.visit.room) == QLatin1String("F");
    Price price = special ? specialRate() : lookups.ExamAmount(exam.revenueId, exam.headerLetter, exam.examCode);
    if (HMOByRoomClass(switches, exam))
        price = HMORate(switches, lookups, exam);
    price = WithVAMarkUp(lookups, exam, price);
    return InternationalRate(switches, lookups, exam.visit.IdNum, price);
}

}  // namespace pricing
