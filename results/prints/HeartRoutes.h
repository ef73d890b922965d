#pragma once
#include <QList>
#include <QString>

#include "results/prints/ReportRoutes.h"

// Which report windows a heart-station result opens: the form-letter table (sites other than BRLO) for a
// list row's letter or a package's examinations, and the log book's table at BRLO.
namespace results {

// Where the form-letter table is used from: the View button's row, or one examination of a package.
enum class HeartCaller { ViewButton, Package };

// The chart's values the letters "A" and "J" print, and the site.
struct HeartPrintValues {
    QString patient, age, sex, room;  // the chart header as shown
    QString address;                  // the chart's patient address
    QString attendingDoctor;          // the clicked row's, from the details
    QString cardiologist;
    QString hospitalAddress;
    QString siteCode;
};

// The reports of the letter, in the order they open (one viewer each); none for a letter the table does
// not list (compared exactly, case and blanks included). The request number comes trimmed.
QList<ReportRoute> FormLetterRoutes(const QString& letter, const QString& requestNum, HeartCaller caller, const HeartPrintValues& values);

// The log book's route at BRLO, by form type and treadmill protocol; nothing opens for a type or a
// protocol without a template.
ReportRoute LogBookRoute(const QString& formType, int treadmillType, const QString& requestNum);

}  // namespace results
