#include <gtest/gtest.h>

#include "discharge_order/data/DischargeNotice.h"

namespace {

using namespace discharge_order;

NoticeInputs Order()
{
    NoticeInputs in;
    in.IdNum = QStringLiteral("2600001B");
    in.ValidatedEmployeeCode = QStringLiteral("ERTEST");
    in.PName = QStringLiteral("  SANTOS, JUAN REYES ");
    in.PatientType = QStringLiteral("O");
    in.Ordered = QDateTime(QDate(2026, 12, 14), QTime(8, 5, 0));
    in.BillUpTo = QDateTime(QDate(2026, 12, 14), QTime(14, 30, 15));
    in.Operation = QDateTime(QDate(2026, 12, 13), QTime(23, 0, 0));
    in.FinalDiagnosisBox = QStringLiteral("TYPED DIAGNOSIS");
    in.MedicalFeesBox = QStringLiteral("TYPED FEES");
    in.OperationBox = QStringLiteral("APPENDECTOMY");
    in.Remarks = QStringLiteral("PATIENT'S REMARKS");
    in.Mode = QStringLiteral("F");
    in.UseICDNurseDischarge = true;
    in.Fees.CaseRate1 = {{1, "D002", "SANTIAGO, MARIA", "4,500", ""}};
    in.Fees.CaseRate2 = {{1, "D003", "DE GUZMAN, ROSA", "1,440", ""}};
    in.Fees.Others = {{1, "", "", "", ""}, {2, "0", "DR. DELA PAZ", "800", "SURGEON"}};
    in.Coded = {
        {"", "J18.9", "", "PNEUMONIA", "", "PNEUMONIA, MODERATE", "10,500", "4,500", "", CaseRateTag::First},
        {"", "", "", "", "", "", "", "", "", CaseRateTag::None},
        {"APPENDICITIS", "K35.8", "44950", "APPENDECTOMY", "90", "APPENDECTOMY", "", "", "", CaseRateTag::Second},
        {"", "", "11040", "DEBRIDEMENT", "10", "", "", "", "", CaseRateTag::None},
    };
    return in;
}

// The fifteen values in order, each as the notice carries it; dates in one fixed format.
TEST(DischargeNotice, FifteenValuesInOrder)
{
    const QDateTime now(QDate(2026, 12, 14), QTime(15, 45, 9));
    const QVariantList values = NoticeArguments(Order(), now);
    ASSERT_EQ(values.size(), 15);
    const QString fifteen(15, u' ');
    const QStringList expected{"2600001B",
                               "ERTEST",
                               "12/14/2026 03:45:09 PM",
                               "12/14/2026 08:05:00 AM",
                               "12/14/2026 02:30:15 PM",
                               "12/13/2026 11:00:00 PM",
                               "PNEUMONIA; APPENDICITIS",
                               "APPENDECTOMY(44950); DEBRIDEMENT(11040)",
                               "SANTIAGO, MARIA" + fifteen + "4,500\r\nDE GUZMAN, ROSA" + fifteen + "1,440\r\nDR. DELA PAZ" + fifteen + "800",
                               "PATIENT'S REMARKS",
                               "F",
                               "SANTOS, JUAN REYES",
                               "O"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(values[i].toString(), expected[i]) << "value " << i + 1;
    EXPECT_TRUE(values[13].isNull());
    EXPECT_EQ(values[14].toInt(), 0);
    NoticeInputs automatic = Order();
    automatic.AutoSavingDateTime = true;
    EXPECT_EQ(NoticeArguments(automatic, now).at(14).toInt(), 1);
    EXPECT_EQ(NoticeArguments(Order(), now, false).size(), 13);
}

// What shapes the texts: the site, the switches, the mode and whether the order has case rates.
TEST(DischargeNotice, TextsBySiteSwitchAndMode)
{
    const QString fifteen(15, u' ');
    const struct Case {
        const char* name;
        void (*change)(NoticeInputs&);
        const char* diagnosis;
        const char* procedures;
        QString fees;
    } cases[] = {
        {"case rates hidden", [](NoticeInputs& in) { in.HideCaseRateOptions = true; }, "PNEUMONIA; APPENDICITIS",
         "APPENDECTOMY(44950); DEBRIDEMENT(11040)", "DR. DELA PAZ" + fifteen + "800"},
        {"BRLO, send without operation",
         [](NoticeInputs& in) {
             in.Brlo = true;
             in.HideCaseRateOptions = true;
         },
         "PNEUMONIA; APPENDICITIS", "NONE", "DR. DELA PAZ   800   (SURGEON)"},
        {"BRLO, save without operation",
         [](NoticeInputs& in) {
             in.Brlo = true;
             in.Mode = "S";
             in.HideCaseRateOptions = true;
         },
         "PNEUMONIA; APPENDICITIS", "", "DR. DELA PAZ   800   (SURGEON)"},
        {"BRLO with operation",
         [](NoticeInputs& in) {
             in.Brlo = true;
             in.WithOperation = true;
             in.HideCaseRateOptions = true;
         },
         "PNEUMONIA; APPENDICITIS", "APPENDECTOMY", "DR. DELA PAZ   800   (SURGEON)"},
        {"free-text diagnosis, no fee grids",
         [](NoticeInputs& in) {
             in.UseICDNurseDischarge = false;
             in.FeesFromGrids = false;
         },
         "TYPED DIAGNOSIS", "NONE", "TYPED FEES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoticeInputs in = Order();
        c.change(in);
        EXPECT_EQ(FinalDiagnosisText(in), c.diagnosis);
        EXPECT_EQ(ProceduresText(in), c.procedures);
        EXPECT_EQ(MedicalFeesText(in), c.fees);
    }
}

}  // namespace
