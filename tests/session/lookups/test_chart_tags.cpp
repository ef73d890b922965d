// The chart's transplant and dialysis codes and caption tags, and the Z-package look-up.
#include <QWidget>

#include "platform/server/EmbeddedServer.h"
#include "session/lookups/PatientLookups.h"
#include "tests/session/lookups/LookupFixture.h"

namespace {

using namespace modGlobals;
using session::App;

class ChartTagsTest : public ErTest {
protected:
    // The chart window's caption after LoadPatientTags for the visit or admission.
    QString Caption(const QString& idNum, const QString& before = QStringLiteral("Clinical Procedures"))
    {
        QWidget chart;
        chart.setWindowTitle(before);
        LoadPatientTags(chart, idNum, before);
        return chart.windowTitle();
    }
};

// A chart opened on a visit without its tbPatient2 row has no transplant or dialysis codes: those of
// the visit opened before must not reach its order lines.
TEST_F(ChartTagsTest, CodesOfTheEarlierChartVisitDoNotCarryIntoAVisitWithoutItsRow)
{
    const QString transplanted = build::AddAdmission(Db(), {.TransplantID = "1", .DialysisID = "2"});
    const QString erVisit = build::AddErVisit(Db());
    Caption(transplanted);
    EXPECT_EQ(App().patient.TransplantCode, "1");
    EXPECT_EQ(App().patient.DialysisLabel, "Post-Dialysis");

    EXPECT_EQ(Caption(erVisit), "Clinical Procedures");
    EXPECT_EQ(App().patient.TransplantCode, "0");
    EXPECT_EQ(App().patient.DialysisCode, "0");
    EXPECT_EQ(App().patient.TransplantLabel, "Non_Transplant");
    EXPECT_EQ(App().patient.DialysisLabel, "None");
}

// The request details dialog stores the codes it was given and reads them back, for a visit that had no
// tbPatient2 row as for one that had.
TEST_F(ChartTagsTest, CodesSavedFromTheRequestDetailsAreReadBack)
{
    for (const QString& idNum : {build::AddErVisit(Db()), build::AddAdmission(Db(), {.TransplantID = "0", .DialysisID = "0"})}) {
        SaveOtherInfo(idNum, QStringLiteral("1"), QStringLiteral("1"));
        App().patient.TransplantCode.clear();
        Caption(idNum);
        EXPECT_EQ(App().patient.TransplantCode, "1") << idNum.toStdString();
        EXPECT_EQ(App().patient.DialysisLabel, "Pre-Dialysis") << idNum.toStdString();
    }
}

TEST_F(ChartTagsTest, UnknownCodesLeaveTheirLabels)
{
    App().patient.TransplantLabel = QStringLiteral("Transplant");
    App().patient.DialysisLabel = QStringLiteral("None");
    Caption(build::AddAdmission(Db(), {.TransplantID = "7", .DialysisID = "9"}));
    EXPECT_EQ(App().patient.TransplantCode, "7");
    EXPECT_EQ(App().patient.TransplantLabel, "Transplant");
    EXPECT_EQ(App().patient.DialysisLabel, "None");
}

TEST_F(ChartTagsTest, CaptionTagsExecutivePackageVipSeniorCitizenAndAdmissionPackage)
{
    build::AddExecutivePackage(Db(), "EXEC1", " EXECUTIVE CHECK-UP GOLD ");
    build::AddPackage(Db(), "PKG1", "DENGUE FEVER PACKAGE");
    const QString senior = build::AddPatient(Db(), {.BirthDate = QDate(1950, 1, 1)});
    const struct {
        const char* what;
        QString idNum;
        const char* before;
        const char* caption;
    } cases[] = {
        {"an executive package drops the caption", build::AddAdmission(Db(), {.PackageId = "EXEC1"}), "Clinical Procedures",
         "Executive Package Type : EXECUTIVE CHECK-UP GOLD"},
        {"VIP: ten blanks after the trimmed caption", build::AddAdmission(Db(), {.VIP = 1}), " Clinical Procedures ",
         "Clinical Procedures          ( Patient is tagged As VIP PATIENT )"},
        {"not VIP: the caption is only trimmed", build::AddAdmission(Db(), {.VIP = 0}), " Clinical Procedures ", "Clinical Procedures"},
        {"senior citizen", build::AddAdmission(Db(), {.HospNum = senior}), "Clinical Procedures",
         "Clinical Procedures ( Patient is Senior Citizen )"},
        {"the admission package follows after a blank", build::AddAdmission(Db(), {.PackageId = "PKG1"}), "Clinical Procedures",
         "Clinical Procedures Executive Package Type : DENGUE FEVER PACKAGE"},
        {"the admission package alone", build::AddAdmission(Db(), {.PackageId = "PKG1"}), "", "Executive Package Type : DENGUE FEVER PACKAGE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Caption(c.idNum, QString::fromLatin1(c.before)), QString::fromLatin1(c.caption)) << c.what;
}

// An error half-way shows the error box and leaves what was set before it.
TEST_F(ChartTagsTest, AnErrorAfterTheRowKeepsTheCodesAlreadyRead)
{
    const QString idNum = build::AddAdmission(Db(), {.VIP = 1, .TransplantID = "1", .DialysisID = "1"});
    // The senior-citizen procedure is missing from this workstation's server.
    auto registry = std::make_shared<db::ProcedureRegistry>(*server::Procedures());
    registry->Add(QStringLiteral("STATION..sp_Nurse_Check_Patient_IsSeniorCitizen"), {QStringLiteral("@IdNum")},
                  [](db::ProcContext&) { throw db::DbError(QStringLiteral("Invalid object name 'tbSeniorCitizen'.")); });
    auto other = db::OpenEmbedded(HospitalPath(), registry);
    SessionConnectionSwap swap(*other);
    Ui().Answer(ui::Button::Ok);
    EXPECT_EQ(Caption(idNum, QStringLiteral("Clinical Procedures")), "Clinical Procedures          ( Patient is tagged As VIP PATIENT )");
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.startsWith(QLatin1String("Invalid object name")));
    EXPECT_EQ(App().patient.TransplantCode, "1");
}

// The look-up is asked by the patient's hospital number and answers the date of the patient's last PD
// transaction: the latest dialysis item of the package requested and not taken back, at any stay.
TEST_F(ChartTagsTest, LastZPackageTransactionIsTheDateOfThePatientsLastPDRequest)
{
    build::InsertRow(Db(), QStringLiteral("BUILD_FILE..tbCoADmPackage"),
                     {{QStringLiteral("PackageID"), QStringLiteral("Z1")}, {QStringLiteral("isZPackage"), 1}});
    InsertRow(QStringLiteral("CAPD..tbcapdware_Invent"), {{"ItemID", "PD15"}, {"TransType", "ZPACKAGE AND CASERATE"}});
    const QString person = build::AddPatient(Db());
    const QString earlier = build::AddOutPatientVisit(Db(), {.HospNum = person, .AdmDate = FixedNow().addDays(-30), .PackageID = "Z1"});
    build::AddAdmission(Db(), {.HospNum = person, .PackageId = "Z1"});
    const auto request = [&](const char* item, const QDateTime& when, const char* status) {
        InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"), {{"IDNum", earlier}, {"HospNum", person}, {"RevenueID", "PH"},
                                                                        {"ItemID", item}, {"RequestDate", when}, {"RecordStatus", status}});
    };
    EXPECT_TRUE(GetLastZPackageTransaction(person));
    EXPECT_TRUE(App().patient.LastZPackageTransaction.isEmpty()) << "on the package, no PD transaction yet";

    request("PD15", QDateTime(QDate(2026, 11, 14), QTime(8, 0)), "");
    request("PD15", QDateTime(QDate(2026, 11, 20), QTime(0, 0)), "");
    request("PD15", QDateTime(QDate(2026, 12, 1), QTime(9, 0)), "R");  // taken back
    request("P001", QDateTime(QDate(2026, 12, 2), QTime(9, 0)), "");   // not a dialysis item of the package
    EXPECT_TRUE(GetLastZPackageTransaction(person));
    EXPECT_EQ(App().patient.LastZPackageTransaction, "11/20/2026");

    // A patient on no Z package: False, and the earlier answer is not kept.
    EXPECT_FALSE(GetLastZPackageTransaction(build::AddPatient(Db())));
    EXPECT_TRUE(App().patient.LastZPackageTransaction.isEmpty());
}

// A server whose answer lacks the transaction column fails after the row was found: the look-up answers
// False and keeps no transaction, never True.
TEST_F(ChartTagsTest, GetLastZPackageTransactionNeverAnswersTrueAfterAnError)
{
    auto registry = std::make_shared<db::ProcedureRegistry>(*server::Procedures());
    registry->Add(QStringLiteral("STATION..CheckZFirstPackagePx"), {QStringLiteral("@HospNum")},
                  [](db::ProcContext& ctx) { ctx.result.rows = db::Recordset({QStringLiteral("PackageID")}, {{QStringLiteral("Z1")}}); });
    auto other = db::OpenEmbedded(HospitalPath(), registry);
    SessionConnectionSwap swap(*other);
    App().patient.LastZPackageTransaction = QStringLiteral("FROM AN EARLIER PATIENT");
    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(GetLastZPackageTransaction(QStringLiteral("H1")));
    EXPECT_TRUE(App().patient.LastZPackageTransaction.isEmpty());
    EXPECT_EQ(Ui().Boxes().size(), 1);
}

}  // namespace
