#include "tools/fill_hospital/HospitalFiller.h"

#include <QDateTime>
#include <QStringList>
#include <random>

#include "platform/db/Connection.h"
#include "platform/server/EmbeddedServer.h"
#include "tools/fill_hospital/BulkWriter.h"

namespace fill {

namespace {

// Invented persons: each first name is checked against every last name of the list, so that no pair of them
// makes the name of a well-known public figure; a name added to either list is checked the same way.
const char* const kLastNames[] = {
    "DELA CRUZ", "SANTOS", "REYES", "GARCIA", "MENDOZA", "BAUTISTA", "VILLANUEVA", "RAMOS", "MALLARI", "CASTILLO",
    "NAVARRO", "TORRES", "FLORES", "GONZALES", "LOPEZ", "MERCADO", "PASCUAL", "SORIANO", "DOMINGO", "SALVADOR",
    "DE LEON", "AGUILAR", "CRUZ", "MANALO", "CATACUTAN", "DIZON", "TOLENTINO", "FERNANDEZ", "MAGBANUA", "OCAMPO",
    "SAMSON", "DIMAYUGA", "VALDEZ", "GALVEZ", "PAGUIO", "MACARAEG", "BERNARDO", "SISON", "TAN", "CO",
    "LIM", "ANG", "CORPUZ", "DAVID", "ESPIRITU", "FRANCISCO", "GUEVARRA", "HERNANDEZ", "IGNACIO", "JAVIER",
    "LUCERO", "MANALANSAN", "NEPOMUCENO", "OLIVARES", "PADILLA", "QUIAMBAO", "ROSALES", "SANTIAGO", "UMALI", "VELASCO",
    "DEL ROSARIO", "SANTOS", "MARQUEZ", "TABLANTE", "BALUYOT", "CABRERA", "DIMAANO", "ENRIQUEZ", "GATDULA", "ILAGAN"};
const char* const kMaleNames[] = {
    "JUAN", "JOSE", "RICARDO", "ALFONSO", "DOMINADOR", "FELIPE", "ROMEO", "HERMINIO", "ISIDRO", "RAFAEL",
    "ARNEL", "LAURO", "ERNESTO", "PAOLO", "MARCELINO", "NOEL", "CARLO", "JOSEPH", "GREGORIO", "WILLIAM",
    "VICTOR", "LEOPOLDO", "JOMAR", "ALVIN", "LEONARDO", "PORFIRIO", "GABRIEL", "ROBERTO", "TEODORO", "NESTOR",
    "JOHN PAUL", "ROGELIO", "RUPERTO", "RODEL", "ELMER", "REYNALDO", "WILFREDO", "KENNETH", "HONORIO", "ANACLETO"};
const char* const kFemaleNames[] = {
    "MARIA", "MARIA CLARA", "ANA", "LOURDES", "ROSARIO", "JENNIFER", "ADORACION", "MARISOL", "JOCELYN", "TERESITA",
    "GLORIA", "NORMA", "KRISTINE JOY", "MYRNA", "LIZA", "ERLINDA", "ESTRELLA", "MILAGROS", "HAZEL", "FELICIDAD",
    "SHARON", "BEATRIZ", "CAROLINA", "PERLA", "DIANA", "REGINA", "IRENE", "CONCEPCION", "SOFIA", "YOLANDA",
    "NENITA", "GENOVEVA", "JOANNA", "PRINCESS", "CHERRY", "ROWENA", "MAGDALENA", "MARIBEL", "REMEDIOS", "GRACE"};
const char* const kStreets[] = {
    "Mabini St.", "Rizal Ave.", "Sampaguita St.", "Narra St.", "Kalayaan Ave.", "Bonifacio St.", "Luna St.",
    "Del Pilar St.", "Gen. Luna St.", "Aguinaldo Hwy.", "P. Burgos St.", "Magsaysay Blvd.", "Quirino Ave.",
    "Macapagal St.", "Osmena St.", "Laurel St.", "Roxas St.", "Quezon St.", "Ilang-Ilang St.", "Katipunan Ave."};
const char* const kBarangays[] = {
    "San Roque", "Poblacion", "Malanday", "Concepcion Uno", "Pinyahan", "Barangay 12", "San Isidro", "Santa Cruz",
    "Salitran", "Kapitolyo", "Santa Mesa", "Tambo", "Bagong Silang", "San Antonio", "Tumana", "Dalandanan",
    "Commonwealth", "Maybunga", "Loyola Heights", "Malate"};
const struct {
    const char* town;
    const char* province;
} kTowns[] = {{"Marikina City", "Metro Manila"}, {"Makati City", "Metro Manila"},  {"Valenzuela City", "Metro Manila"},
              {"Quezon City", "Metro Manila"},   {"Caloocan City", "Metro Manila"}, {"Antipolo City", "Rizal"},
              {"Manila", "Metro Manila"},        {"Taytay", "Rizal"},               {"Dasmarinas City", "Cavite"},
              {"Pasig City", "Metro Manila"},    {"Paranaque City", "Metro Manila"}, {"Cainta", "Rizal"},
              {"Taguig City", "Metro Manila"},   {"San Mateo", "Rizal"},            {"Bacoor City", "Cavite"}};
const char* const kOccupations[] = {
    "JEEPNEY DRIVER", "NURSE", "TEACHER", "SECURITY GUARD", "VENDOR", "STUDENT", "HOUSEWIFE", "CONSTRUCTION WORKER",
    "CALL CENTER AGENT", "ENGINEER", "TRICYCLE DRIVER", "SALES CLERK", "BUSINESSMAN", "ACCOUNTANT", "SEAMAN",
    "BANK TELLER", "MECHANIC", "FARMER", "DELIVERY RIDER", "RETIRED"};
const char* const kDispositions[] = {"E", "E", "E", "E", "E", "E", "T", "A", "A", "F", "M", "X"};

template <class T, std::size_t N>
constexpr int Size(const T (&)[N])
{
    return int(N);
}

class Random {
public:
    explicit Random(quint32 seed) : engine_(seed) {}
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[Below(int(N))];
    }
    QString Pick(const QStringList& items) { return items.isEmpty() ? QString() : items[Below(int(items.size()))]; }

private:
    std::mt19937 engine_;
};

QStringList Codes(db::Connection& conn, const QString& sql)
{
    QStringList codes;
    for (db::Recordset rs = conn.Open(sql); !rs.Eof(); rs.MoveNext())
        codes.append(rs.Text(0));
    return codes;
}

int Count(db::Connection& conn, const QString& table)
{
    return conn.Open(QStringLiteral("SELECT COUNT(*) FROM ") + table).Int(0);
}

QVariant OrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void MoveCounterPast(BulkWriter& writer, const QString& counter, qint64 last)
{
    writer.Prepare(QStringLiteral("INSERT OR IGNORE INTO PATIENT_DATA..tbERCounter (CounterName, LastNumber) VALUES (?, 0)")).Run({counter});
    writer.Prepare(QStringLiteral("UPDATE PATIENT_DATA..tbERCounter SET LastNumber = ? WHERE CounterName = ? AND LastNumber < ?"))
        .Run({last, counter, last});
}

}  // namespace

void FillHospital(const QString& path, int n, quint32 seed)
{
    Random random(seed);
    auto hospital = server::Open(path, true);
    db::Connection& conn = *hospital;
    const QDateTime now = conn.ServerNow();

    const QStringList doctors = Codes(conn, QStringLiteral("SELECT DoctorID FROM BUILD_FILE..tbCoDoctor ORDER BY DoctorID"));
    const QStringList services = Codes(conn, QStringLiteral("SELECT ServiceID FROM BUILD_FILE..tbCoService ORDER BY ServiceID"));
    const QStringList hmos = Codes(conn, QStringLiteral("SELECT AccountNum FROM BUILD_FILE..tbCoCompany WHERE Class = 'P' ORDER BY 1"));
    const QStringList companies = Codes(conn, QStringLiteral("SELECT AccountNum FROM BUILD_FILE..tbCoCompany WHERE Class = 'C' ORDER BY 1"));
    const QStringList memberships = Codes(conn, QStringLiteral("SELECT PHICCode FROM MEDICARE..tbAdmPHICTable WHERE PHICCode <> 'NN' ORDER BY 1"));
    QStringList complaintIds, complaints;
    for (db::Recordset rs = conn.Open(QStringLiteral("SELECT ChiefComplaintID, ChiefComplaint FROM BUILD_FILE..tbCoChiefComplaint ORDER BY 1"));
         !rs.Eof(); rs.MoveNext()) {
        complaintIds.append(rs.Text(0));
        complaints.append(rs.Text(1));
    }

    // Numbers after those already in the file, in ranges of their own.
    const qint64 firstHospNum = 3000000 + Count(conn, QStringLiteral("PATIENT_DATA..tbMaster"));
    const qint64 firstIdNum = 30000000 + Count(conn, QStringLiteral("PATIENT_DATA..tbOutPatient"));
    const qint64 firstErNum = 500000 + Count(conn, QStringLiteral("PATIENT_DATA..tbERMaster"));
    qint64 erNum = firstErNum;
    hospital.reset();

    BulkWriter writer(path);
    {
        auto master = writer.PrepareInsert(QStringLiteral("PATIENT_DATA..tbMaster"),
                          {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                           QStringLiteral("Sex"), QStringLiteral("BirthDate"), QStringLiteral("BirthPlace"), QStringLiteral("CivilStatusID"),
                           QStringLiteral("NationalityID"), QStringLiteral("Occupation"), QStringLiteral("TelNum"), QStringLiteral("HouseStreet"),
                           QStringLiteral("Barangay"), QStringLiteral("Town"), QStringLiteral("Province"), QStringLiteral("AccountNum"),
                           QStringLiteral("PatientStatus")});
        auto master2 = writer.PrepareInsert(QStringLiteral("PATIENT_DATA..tbMaster2"),
                           {QStringLiteral("HospNum"), QStringLiteral("PHICNum"), QStringLiteral("Philhealth")});
        auto visits = writer.PrepareInsert(QStringLiteral("PATIENT_DATA..tbOutPatient"),
                          {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AccountNum"), QStringLiteral("AdmDate"),
                           QStringLiteral("DcrDate"), QStringLiteral("RecordStatus"), QStringLiteral("OPDStatus"), QStringLiteral("OPDType"),
                           QStringLiteral("MedicareType"), QStringLiteral("LOANum"), QStringLiteral("HMOApprovalNum"),
                           QStringLiteral("DoctorID1"), QStringLiteral("ServiceID1")});
        auto histories = writer.PrepareInsert(QStringLiteral("PATIENT_DATA..tbOutPatientHistory"),
                             {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("BloodPressure"), QStringLiteral("Temperature"),
                              QStringLiteral("PulseRate"), QStringLiteral("RespiratoryRate"), QStringLiteral("HowAdm"),
                              QStringLiteral("ChiefComplaints"), QStringLiteral("ChiefComplaintID1")});
        auto register_ = writer.PrepareInsert(QStringLiteral("PATIENT_DATA..tbERMaster"),
                             {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("ERNum"),
                              QStringLiteral("PatientClassification"), QStringLiteral("isEmergencyCase"), QStringLiteral("TimeArrived"),
                              QStringLiteral("TimeSeen"), QStringLiteral("DcrDate")});

        for (int i = 0; i < n; ++i) {
            const QString hospNum = QString::number(firstHospNum + i);
            const bool male = random.Chance(0.5);
            const QString last = QString::fromLatin1(random.Pick(kLastNames));
            const auto& town = random.Pick(kTowns);
            const int ageDays = random.Below(90 * 365);
            const bool member = random.Chance(0.4);
            master.Run({hospNum, last, QString::fromLatin1(male ? random.Pick(kMaleNames) : random.Pick(kFemaleNames)),
                        QString::fromLatin1(random.Pick(kLastNames)), male ? QStringLiteral("M") : QStringLiteral("F"),
                        now.date().addDays(-ageDays).startOfDay(), QString::fromLatin1(town.town).toUpper(),
                        ageDays < 20 * 365 ? QStringLiteral("1") : QString::number(1 + random.Below(4)),
                        random.Chance(0.02) ? QStringLiteral("AME") : QStringLiteral("FIL"),
                        ageDays < 18 * 365 ? QStringLiteral("STUDENT") : QString::fromLatin1(random.Pick(kOccupations)),
                        QStringLiteral("09%1-555-%2").arg(17 + random.Below(60)).arg(random.Below(10000), 4, 10, QLatin1Char('0')),
                        QStringLiteral("%1 %2").arg(1 + random.Below(200)).arg(QString::fromLatin1(random.Pick(kStreets))),
                        QString::fromLatin1(random.Pick(kBarangays)), QString::fromLatin1(town.town), QString::fromLatin1(town.province),
                        hospNum, random.Chance(0.002) ? QVariant(QStringLiteral("B")) : QVariant()});
            if (member)
                master2.Run({hospNum, QStringLiteral("%1-%2-%3").arg(random.Below(100), 2, 10, QLatin1Char('0'))
                                          .arg(random.Below(1000000000), 9, 10, QLatin1Char('0'))
                                          .arg(random.Below(10)),
                             QStringLiteral("1")});

            // The visit: its person, account, dates and state.
            const QString idNum = QString::number(firstIdNum + i) + QStringLiteral("B");
            const QDateTime admitted = now.addSecs(-qint64(random.Below(730 * 24 * 60)) * 60);
            const bool revoked = random.Chance(0.01);
            const bool open = !revoked && admitted.secsTo(now) < 12 * 3600;
            const QDateTime discharged = open ? QDateTime() : qMin(now, admitted.addSecs(3600 + random.Below(7 * 3600)));
            const int payer = random.Below(10);  // 0 HMO, 1 company, else personal
            const QString account = payer == 0 && !hmos.isEmpty()        ? random.Pick(hmos)
                                    : payer == 1 && !companies.isEmpty() ? random.Pick(companies)
                                                                         : hospNum;
            const bool hmo = hmos.contains(account);
            const int complaint = complaintIds.isEmpty() ? -1 : random.Below(int(complaintIds.size()));
            visits.Run({idNum, hospNum, account, admitted, discharged.isValid() ? QVariant(discharged) : QVariant(),
                        revoked ? QStringLiteral("R") : QStringLiteral(""),
                        discharged.isValid() && !revoked ? QVariant(QString::fromLatin1(random.Pick(kDispositions))) : QVariant(),
                        random.Chance(0.3) ? QStringLiteral("N") : QStringLiteral("O"),
                        member ? OrNull(random.Pick(memberships)) : QVariant(),
                        hmo ? QVariant(QStringLiteral("LOA-%1").arg(firstIdNum + i)) : QVariant(),
                        hmo ? QVariant(QStringLiteral("AP-%1").arg(random.Below(100000), 5, 10, QLatin1Char('0'))) : QVariant(),
                        OrNull(random.Pick(doctors)), OrNull(random.Pick(services))});
            histories.Run({idNum, hospNum,
                           QStringLiteral("%1/%2").arg(100 + 10 * random.Below(8)).arg(60 + 10 * random.Below(4)),
                           QStringLiteral("%1.%2").arg(36 + random.Below(4)).arg(random.Below(10)), QString::number(60 + random.Below(60)),
                           QString::number(14 + random.Below(16)), QString(QLatin1Char("AAAABCD"[random.Below(7)])),
                           complaint < 0 ? QVariant() : QVariant(complaints[complaint]),
                           complaint < 0 ? QVariant() : QVariant(complaintIds[complaint])});
            if (random.Chance(6.0 / 7.0))
                register_.Run({idNum, hospNum, QString::number(erNum++),
                               hmo || account != hospNum ? QStringLiteral("C") : random.Chance(0.7) ? QStringLiteral("W") : QStringLiteral("P"),
                               random.Chance(0.6) ? 1 : 0, admitted, admitted.addSecs(60 * random.Below(30)),
                               discharged.isValid() ? QVariant(discharged) : QVariant()});
        }
    }
    MoveCounterPast(writer, QStringLiteral("IDNUM"), firstIdNum + n);
    MoveCounterPast(writer, QStringLiteral("ERNUM"), erNum);
    writer.Commit();
}

}  // namespace fill
