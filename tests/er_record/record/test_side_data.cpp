// The ER record's own statements: the checks asked before a save and the side fields' savers.
#include "er_record/record/ERRecordData.h"
#include "tests/er_record/ERRecordFixture.h"

namespace data = er_record::data;

using SideDataTest = ERRecordTest;

TEST_F(SideDataTest, PendingCreditMemoCountsOpenReturnsOfTheVisitOnly)
{
    const QString idNum = AddVisit();
    const struct {
        const char* revenue;
        QVariant isPosted;
        QVariant status;
        bool counts;
    } cases[] = {
        {"PC", QVariant(), QVariant(), true},           // a return without status is open
        {"CC", QVariant(), QStringLiteral(""), true},
        {"PC", QVariant(), QStringLiteral("R"), false},  // revoked
        {"PC", 1, QVariant(), false},                    // its memo posted
        {"PH", QVariant(), QVariant(), false},           // not a return
    };
    for (const auto& c : cases) {
        Db().Execute(QStringLiteral("DELETE FROM INVENTORY..tbPharmaCommunication"));
        InsertRow("INVENTORY..tbPharmaCommunication",
                  {{"IDNum", idNum}, {"RevenueID", c.revenue}, {"isPosted", c.isPosted}, {"RecordStatus", c.status}});
        InsertRow("INVENTORY..tbPharmaCommunication", {{"IDNum", "OTHER01B"}, {"RevenueID", "PC"}});
        EXPECT_EQ(data::HasPendingCreditMemo(Db(), idNum), c.counts) << c.revenue << " " << c.status.toString().toStdString();
    }
}

TEST_F(SideDataTest, SameDayRequestIsAPendingRequestOfThePersonMadeToday)
{
    const QString idNum = AddVisit();
    const QString otherVisit = AddVisit();
    const QString stranger = build::AddPatient(Db());
    const struct {
        const char* what;
        QString hospNum;
        QString visit;
        QDateTime when;
        QVariant status;
        bool counts;
    } cases[] = {
        {"yesterday", hospNum_, idNum, FixedNow().addDays(-1), QVariant(), false},
        {"today, admitted", hospNum_, idNum, FixedNow().addSecs(-60), QStringLiteral("A"), false},
        {"today, pending", hospNum_, idNum, FixedNow().addSecs(-60), QVariant(), true},
        {"today, blank status", hospNum_, idNum, FixedNow().addSecs(-60), QStringLiteral(""), true},
        {"today, another visit", hospNum_, otherVisit, FixedNow().addSecs(-7200), QVariant(), true},
        {"today, another person", stranger, idNum, FixedNow(), QVariant(), false},
    };
    for (const auto& c : cases) {
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbER_Admitting_Communication"));
        InsertRow("PATIENT_DATA..tbER_Admitting_Communication",
                  {{"HospNum", c.hospNum}, {"OPDIDNum", c.visit}, {"RequestDate", c.when}, {"RecordStatus", c.status}});
        EXPECT_EQ(data::HasSameDayAdmissionRequest(Db(), hospNum_), c.counts) << c.what;
    }
}

TEST_F(SideDataTest, DeathRecordSavedTwiceIsOneRowOfThePerson)
{
    const QDateTime expired(QDate(2026, 12, 14), QTime(3, 15));
    data::SaveDeathDetails(Db(), {hospNum_, QStringLiteral("D"), expired, expired.addSecs(7200), QStringLiteral("ST. PETER'S"),
                                  QStringLiteral("NURSE1")});
    data::SaveDeathDetails(Db(), {hospNum_, QStringLiteral("N"), expired, expired.addSecs(3600), QStringLiteral("LA FUNERARIA"),
                                  QStringLiteral("NURSE2")});
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbERDeathMaster")), 1);
    const auto record = data::DeathDetails(Db(), hospNum_);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->deathType, QStringLiteral("N"));
    EXPECT_EQ(record->released, expired.addSecs(3600));
    EXPECT_EQ(record->funeralParlor, QStringLiteral("LA FUNERARIA"));
    data::ClearDeathDetails(Db(), hospNum_);
    EXPECT_FALSE(data::DeathDetails(Db(), hospNum_));
}

TEST_F(SideDataTest, SaversWriteTheVisitAsTheLoadersReadItBack)
{
    const QString idNum = AddVisit({}, {{"DateTimeTransferred", FixedNow().addDays(-1)}});
    const QString other = AddVisit();
    data::SaveDischargeRemarks(Db(), idNum, QStringLiteral("GO HOME; SEE DR. O'BRIEN"));
    data::SaveERClassIDs(Db(), idNum, {QStringLiteral("3"), QStringLiteral("9")});
    data::SaveChiefComplaintIDs(Db(), idNum + QStringLiteral(" "), {QStringLiteral("CC01"), QString(), QStringLiteral("CC02")});
    data::SaveBriefHistory(Db(), idNum, QStringLiteral("FEVER X 3 DAYS"));
    data::SaveDischargeCondition(Db(), idNum, 1);
    data::SavePrecautionID(Db(), idNum, 9);
    data::SaveTransferDateTime(Db(), idNum, std::nullopt);

    EXPECT_EQ(data::DischargeRemarks(Db(), hospNum_, idNum), QStringLiteral("GO HOME; SEE DR. O'BRIEN"));
    const auto classes = data::ERClassification(Db(), hospNum_, idNum);
    ASSERT_TRUE(classes);
    EXPECT_EQ(classes->classIds, (QStringList{"3", "9", "", "", ""}));
    EXPECT_EQ(classes->erNum, QStringLiteral("ER-0042"));
    const auto complaints = data::LoadChiefComplaints(Db(), idNum);
    ASSERT_TRUE(complaints);
    EXPECT_EQ(complaints->ids, (QStringList{"CC01", "", "CC02"}));
    EXPECT_EQ(data::BriefHistory(Db(), idNum), QStringLiteral("FEVER X 3 DAYS"));
    EXPECT_EQ(data::DischargeCondition(Db(), hospNum_, idNum), QStringLiteral("1"));
    EXPECT_EQ(data::PrecautionID(Db(), hospNum_, idNum), QStringLiteral("10"));
    // A visit without a transfer reads the server's time.
    EXPECT_EQ(data::TransferDateTime(Db(), hospNum_, idNum), FixedNow());
    // The other visit of the person is untouched.
    EXPECT_EQ(data::DischargeRemarks(Db(), hospNum_, other), QString());
    EXPECT_EQ(data::PrecautionID(Db(), hospNum_, other), QString());
}

TEST_F(SideDataTest, LoadersAnswerNothingForAVisitWithoutItsRows)
{
    const QString idNum = build::AddOutPatientVisit(Db(), {.HospNum = hospNum_});
    EXPECT_FALSE(data::DischargeRemarks(Db(), hospNum_, idNum));
    EXPECT_FALSE(data::LoadReferral(Db(), hospNum_, idNum));
    EXPECT_FALSE(data::TransferDateTime(Db(), hospNum_, idNum));
    EXPECT_FALSE(data::AdmittingDiet(Db(), idNum));
    EXPECT_EQ(data::BriefHistory(Db(), QStringLiteral("NOSUCH1B")), QString());
}
