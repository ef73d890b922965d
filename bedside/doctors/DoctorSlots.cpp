#include "bedside/doctors/DoctorSlots.h"

#include "platform/db/Recordset.h"
#include "session/shared/database/SchemaHelpers.h"

namespace bedside {

const std::array<DoctorSlot, kDoctorSlots>& DoctorSlotTable()
{
    static const std::array<DoctorSlot, kDoctorSlots> table = {{
        {"Attending Dr.1", "Attending Dr.", nullptr, "AttendingDoctor1", "Doctor1", nullptr},
        {"Attending Dr.2", "Referral 1", nullptr, "AttendingDoctor2", "Doctor2", "DR2"},
        {"Attending Dr.3", "Referral 2", nullptr, "ADr3", "Doctor3", "DR3"},
        {"Attending Dr.4", "Referral 3", nullptr, "ADr4", "Doctor4", "DR4"},
        {"Attending Dr.5", "Referral 4", nullptr, "ADr5", "Doctor5", "DR5"},
        {"Admitting Dr.", nullptr, nullptr, "AdmittingDoctor", nullptr, "DR16"},
        {"Referring Dr.", nullptr, nullptr, "ReferringDoctor", nullptr, "DR17"},
        {"Attending Dr.6", "Referral 5", nullptr, "ADr6", nullptr, "DR6"},
        {"Attending Dr.7", "Referral 6", nullptr, "ADr7", nullptr, "DR7"},
        {"Attending Dr.8", "Referral 7", nullptr, "ADr8", nullptr, "DR8"},
        {"Attending Dr.9", "Referral 8", nullptr, "ADr9", nullptr, "DR9"},
        {"Attending Dr.10", "Referral 9", nullptr, "ADr10", nullptr, "DR10"},
        {"Attending Dr.11", "Referral 10", "Referring Dr1", "ADr11", nullptr, "DR11"},
        {"Attending Dr.12", "Referral 11", "Referring Dr2", "ADr12", nullptr, "DR12"},
        {"Attending Dr.13", "Referral 12", "Referring Dr3", "ADr13", nullptr, "DR13"},
        {"Attending Dr.14", "Referral 13", "Referring Dr4", "ADr14", nullptr, "DR14"},
        {"Attending Dr.15", "Referral 14", "Referring Dr5", "ADr15", nullptr, "DR15"},
        {"Attending Dr.11", nullptr, nullptr, "ADr16", nullptr, "DR18"},
        {"Attending Dr.12", nullptr, nullptr, "ADr17", nullptr, "DR19"},
        {"Attending Dr.13", nullptr, nullptr, "ADr18", nullptr, "DR20"},
        {"Attending Dr.14", nullptr, nullptr, "ADr19", nullptr, "DR21"},
        {"Attending Dr.15", nullptr, nullptr, "ADr20", nullptr, "DR22"},
        {"Attending Dr.16", nullptr, nullptr, "ADr21", nullptr, "DR23"},
        {"Attending Dr.17", nullptr, nullptr, "ADr22", nullptr, "DR24"},
        {"Attending Dr.18", nullptr, nullptr, "ADr23", nullptr, "DR25"},
        {"Attending Dr.19", nullptr, nullptr, "ADr24", nullptr, "DR26"},
        {"Attending Dr.20", nullptr, nullptr, "ADr25", nullptr, "DR27"},
    }};
    return table;
}

namespace {

constexpr int kReferringSlot = 6;

}  // namespace

DoctorsSetup SetUpDoctors(bool smsMode, const QString& siteCode, bool visit)
{
    DoctorsSetup setup;
    const bool brlo = siteCode == QLatin1String("BRLO");
    const bool wimber = siteCode == QLatin1String("WIMBER");
    if (smsMode) {
        setup.layout = DoctorsLayout::SMS;
        setup.widthTwips = 11175;
        setup.dateColumn = setup.smsColumns = setup.smsLogsButton = true;
    } else if (brlo || wimber || siteCode == QLatin1String("TOVE")) {
        setup.layout = DoctorsLayout::Dated;
        setup.widthTwips = 8250;
        setup.dateColumn = setup.loadsDates = true;
    }
    for (const DoctorSlot& slot : DoctorSlotTable()) {
        const char* caption = slot.caption;
        if (brlo && slot.brloCaption)
            caption = slot.brloCaption;
        if (wimber && slot.wimberCaption)
            caption = slot.wimberCaption;
        setup.captions << QString::fromLatin1(caption);
    }
    if (brlo) {
        setup.firstSlotBlue = true;
        setup.compactFrame = true;
        setup.heightTwips -= 390;
    }
    if (visit) {
        setup.rows = {0, 1, 2, 3, 4};
        return setup;
    }
    setup.rows = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 5};
    if (!brlo && !wimber)
        setup.rows << kReferringSlot;
    return setup;
}

bool IsAdmission(const QString& idNum)
{
    bool number = false;
    idNum.trimmed().toDouble(&number);
    return number;
}

int CodesToSend(int paramCount)
{
    if (paramCount <= 17)
        return 10;
    if (paramCount <= 27)
        return 17;
    return 27;
}

QString DoctorsLogRemarks(const QStringList& codes)
{
    QStringList trimmed;
    for (const QString& code : codes)
        trimmed << code.trimmed();
    return trimmed.join(u',') + QStringLiteral(" - DOCTORS");
}

QList<int> LogColumnOrder()
{
    QList<int> order;
    for (int slot : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        order << slot;
    for (int slot = 17; slot < kDoctorSlots; ++slot)
        order << slot;
    order << 5 << 6;
    return order;
}

QList<ListedDoctor> ReadDoctorList(const db::Recordset& row)
{
    QList<ListedDoctor> doctors;
    for (int number = 3; number <= 5; ++number)
        doctors.append({number - 1, row.Text(QStringLiteral("ADr%1Code").arg(number)),
                        QStringLiteral(" ") + row.Text(QStringLiteral("ADr%1Name").arg(number))});
    for (int number = 6; number <= 25; ++number) {
        const QString code = QStringLiteral("ADr%1Code").arg(number);
        const QString name = QStringLiteral("ADr%1Name").arg(number);
        ListedDoctor doctor{number + 1, QString(), QString(), modGlobals::RecordsetHasFieldCI(row, code),
                            modGlobals::RecordsetHasFieldCI(row, name)};
        if (!doctor.hasCode && !doctor.hasName)
            continue;
        if (doctor.hasCode)
            doctor.code = row.Text(code);
        if (doctor.hasName)
            doctor.name = row.Text(name);
        doctors.append(doctor);
    }
    return doctors;
}

}  // namespace bedside
