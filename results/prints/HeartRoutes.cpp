#include "results/prints/HeartRoutes.h"

#include <array>

namespace results {

namespace {

struct LetterReports {
    const char* letter;
    const char* first;
    const char* firstCaption;
    const char* second;  // nullptr: one viewer
    const char* secondCaption;
};

// "G" names its template at run time (the site decides); "A" and "J" take more than the number.
constexpr std::array<LetterReports, 13> kFormLetters{{
    {"A", "Exam_2DEcho_Adult.rpt", "Echocardiographic Report", nullptr, nullptr},
    {"B", "AbdominalAorta2.rpt", "Abdominal Aorta Examination", nullptr, nullptr},
    {"C", "Carotid.rpt", "Carotid Examination", "Carotid2.rpt", "Carotid Examination"},
    {"D", "ArterialLower.rpt", "Arterial Lower Evaluation", "ArterialLower2.rpt", "Arterial Duplex Scan"},
    {"E", "ArterialUpper.rpt", "Arterial Evaluation", "ArterialUpper2.rpt", "Arterial Duplex Scan"},
    {"F", "Carotid.rpt", "Carotid Examination", "Carotid2.rpt", "Carotid Examination"},
    {"G", "RenalArtery.rpt", "Renal Artery Duplex Scan", nullptr, nullptr},
    {"H", "Transcranial.rpt", "Transcranial Ultrasonography", nullptr, nullptr},
    {"I", "ResultECG.rpt", "ECG Examination", nullptr, nullptr},
    {"J", "Exam_Hemodynamic.rpt", "Hemodynamic Cardiovascular Laboratory", nullptr, nullptr},
    {"K", "VenousUpper.rpt", "Venous Upper Examination", nullptr, nullptr},
    {"L", "VenousLower.rpt", "VenousLower", nullptr, nullptr},
    {"M", "Transcranial.rpt", "Transcranial Ultrasonography", nullptr, nullptr},
}};

QVariantList ValuesOf(const QString& letter, const QString& no, HeartCaller caller, const HeartPrintValues& v)
{
    if (letter == QLatin1String("A")) {
        if (caller == HeartCaller::ViewButton)
            return {v.hospitalAddress, no,        v.patient, v.address,  v.age,     v.sex,     v.attendingDoctor, QString(),
                    QString(),         QString(), QString(), v.room,     QString(), QString(), no};
        return {no, v.patient, v.address, v.age, v.sex, v.room, v.attendingDoctor, QString(), QString(), v.cardiologist, no};
    }
    if (letter == QLatin1String("J"))
        return {no, v.patient, v.attendingDoctor, v.cardiologist};
    return {no};
}

ReportRoute Route(const char* templateName, const char* caption, const QVariantList& values)
{
    ReportRoute route;
    route.templateName = QLatin1String(templateName);
    route.caption = QLatin1String(caption);
    route.values = values;
    return route;
}

struct LogBookReport {
    const char* formType;
    int treadmillType;  // 0: any protocol
    const char* templateName;
    const char* caption;
};

constexpr const char* kTreadmillCaption = "Treadmill Exercise Test Provisional Report Form";
constexpr std::array<LogBookReport, 12> kLogBook{{
    {"A", 0, "ResultECHO.rpt", "ECHOCARDIOGRAM"},
    {"D", 0, "ResultECG.rpt", "ELECTROCARDIOGRAM"},
    {"E", 1, "ResultTreadMill_Bruce.rpt", kTreadmillCaption},
    {"E", 2, "ResultTreadMill_ModBruce.rpt", kTreadmillCaption},
    {"E", 3, "ResultTreadMill_LowPerf.rpt", kTreadmillCaption},
    {"E", 4, "ResultTreadMill_Elderly.rpt", kTreadmillCaption},
    {"F", 0, "ResultDobutamine.rpt", "DOBUTAMINE ECHOCARDIOGRAPHY"},
    {"G", 0, "ResultHOLTER.rpt", "Holter Report"},
    {"H", 0, "ResultVenousLower.rpt", "Lower Extremity Venous Duplex Scan Report"},
    {"I", 0, "ResultArterialLower.rpt", "Lower Extremity Arterial Duplex Scan Report"},
    {"K", 0, "ResultCarotid.rpt", "Carotid Artery Duplex Scan Report"},
    {"L", 0, "ResultStressEcho.rpt", "Stress Echocardiography Report"},
}};

}  // namespace

QList<ReportRoute> FormLetterRoutes(const QString& letter, const QString& requestNum, HeartCaller caller, const HeartPrintValues& values)
{
    for (const LetterReports& reports : kFormLetters) {
        if (letter != QLatin1String(reports.letter))
            continue;
        const QVariantList list = ValuesOf(letter, requestNum, caller, values);
        const char* first = reports.first;
        // The renal artery's other form is ZELT's, from the list's View button only.
        if (letter == QLatin1String("G") && caller == HeartCaller::ViewButton && values.siteCode == QLatin1String("ZELT"))
            first = "RenalArtery1.rpt";
        QList<ReportRoute> routes{Route(first, reports.firstCaption, list)};
        if (reports.second)
            routes.append(Route(reports.second, reports.secondCaption, list));
        return routes;
    }
    return {};
}

ReportRoute LogBookRoute(const QString& formType, int treadmillType, const QString& requestNum)
{
    for (const LogBookReport& entry : kLogBook) {
        if (formType != QLatin1String(entry.formType))
            continue;
        if (entry.treadmillType != 0 && entry.treadmillType != treadmillType)
            continue;
        return Route(entry.templateName, entry.caption, {requestNum});
    }
    return {};
}

}  // namespace results
