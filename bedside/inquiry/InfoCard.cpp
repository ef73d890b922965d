#include "bedside/inquiry/InfoCard.h"

#include "platform/db/Dates.h"

namespace bedside {

QString CardDateTime(const QString& listText)
{
    if (listText.trimmed().isEmpty())
        return listText;
    const QDateTime when = db::dates::Parse(listText);
    return when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")) : listText;
}

InfoCard PersonalInfoCard(const ListRowValues& row, bool inPatientList, const StayValues& stay)
{
    InfoCard card;
    card.banner = row.patientName;
    card.values[0] = row.hospNum;
    card.values[1] = row.idNum;
    card.values[2] = CardDateTime(row.admissionDate);
    card.values[3] = inPatientList ? stay.room : QStringLiteral("ER/OPD");
    card.values[4] = row.hospNum == stay.accountNumber ? QStringLiteral("PERSONAL") : stay.company;
    return card;
}

}  // namespace bedside
