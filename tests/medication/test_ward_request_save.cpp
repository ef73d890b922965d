// Sending the grid's lines: the values of each request, one transaction whatever fails, the bill
// adjustment of a supervisor's approval given for the save, the refusals before anything is written, and the request form.
#include "platform/db/DbError.h"
#include "session/core/DamagedText.h"
#include "session/core/ProgramState.h"
#include "tests/medication/WardRequestFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/WithoutAssumedNames.h"
#include "tests/support/RewrittenAnswers.h"

#include <optional>

namespace {

using namespace medication;

// A pharmacy line and a supply line, as the windows hand them over.
TEST(WardRequestValues, TheTwentyThreeValuesOfEachWindowAreSentInTheServersOrder)
{
    WardRequestInput in;
    in.hospNum = QStringLiteral("100004");
    in.idNum = QStringLiteral("2600001B");
    in.patientType = QStringLiteral("O");
    in.doctorCode = QStringLiteral("D001");
    in.doctorName = QStringLiteral("GARCIA, MARIA");
    in.user = QStringLiteral("ERNURSE");
    in.stationCode = QStringLiteral("ER");
    const QDateTime now(QDate(2026, 12, 14), QTime(21, 5, 9));
    struct Case {
        const char* revenue;
        WardRequestLine line;
        QVariantList expected;
    };
    const Case cases[] = {
        {"PH",
         {"10001", "12", "2", "TID", "AFTER MEALS ", "PARACETAMOL", "Y", ""},
         {"100004", "2600001B", "O", "10001", "12", "2", "TID", " ", "12/14/2026 09:05:09 PM", "PH", "D001", " ", "ERNURSE",
          "AFTER MEALS ", "PARACETAMOL", "ER", "Y", "", "0", "0", "0", 0, "GARCIA, MARIA"}},
        {"PH",
         {"901", "0", "3", "TID", "", "IBUPROFEN(ANALGESICS)", "N", "1"},
         {"100004", "2600001B", "O", "901", "0", "3", "TID", " ", "12/14/2026 09:05:09 PM", "PH", "D001", " ", "ERNURSE", "",
          "IBUPROFEN(ANALGESICS)", "ER", "N", "1", "0", "0", "0", 0, "GARCIA, MARIA"}},
        {"CS",
         {"20001", "95", "1", "", "", "IV CANNULA", "N", "0"},
         {"100004", "2600001B", "O", "20001", "95", "1", "", " ", "12/14/2026 09:05:09 PM", "CS", "D001", " ", "ERNURSE", "",
          "IV CANNULA", "ER", "N", "0", "0", "0", "0", 0, "GARCIA, MARIA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.code.toStdString());
        in.revenueId = QLatin1String(c.revenue);
        const QVariantList values = LogBookValues(in, c.line, now);
        ASSERT_EQ(values.size(), 23);
        EXPECT_EQ(values, c.expected);
        EXPECT_EQ(values[21].typeId(), QMetaType::Int) << "value 22 goes bare";
    }
}

TEST_F(WardRequestTest, ASaveSendsEveryCompleteLineInGridOrderWithItsOwnStatAndPrintsTheForm)
{
    SetHospital("Bygeneric", 1);
    SetStation("PrintPHCSRequest", 1);
    frmPHEntry& w = OpenPH();
    EXPECT_EQ(w.cmdMedOption[0]->text(), "Save/&Print");
    Enter(w, "10001");
    Enter(w, "TID");
    Enter(w, "2");
    Click(w, 2, kCode);
    Enter(w, "901");
    Enter(w, "TID");
    Click(w, 3, kCode);
    Enter(w, "10002");
    Click(w, 3, 9);
    Enter(w, "Y");
    AnswerSaveDialogs();
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
    w.cmdMedOption_Click(0);
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    EXPECT_EQ(RequestRows(), (QStringList{"PH 10001 2 N", "PH 901 3 N 1", "PH 10002 1 Y"}));
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RequestBy = ? AND "
                                       "DoctorCode = 'D001' AND RequestDate = ?"),
                        {TestUser(), FixedNow()})
                  .Number(0),
              3);
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& form = Reports().Openings()[0];
    EXPECT_EQ(form.caption, "PHARMACY REQUEST FORM");
    EXPECT_EQ(form.values.mid(0, 4), (QVariantList{"ORIGINAL COPY", "DELA PAZ, ROSA", hospNum, "34/F"}));
    EXPECT_EQ(form.values[8], "PH");
    EXPECT_EQ(form.values[9], idNum);
}

// A hospital whose visit rows keep no billing date: the save's own check of the account steps aside (the
// window's check through the patient component stands) and the requests are sent.
TEST_F(WardRequestTest, WithoutABillingDateOnTheVisitRowTheRequestsAreSent)
{
    build::DropColumn(Db(), QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("BillingDate"));
    WardRequestInput in;
    in.idNum = idNum;
    in.hospNum = hospNum;
    in.revenueId = QStringLiteral("PH");
    in.patientType = QStringLiteral("O");
    in.user = TestUser();
    in.doctorCode = QStringLiteral("D001");
    in.doctorName = QStringLiteral("GARCIA, MARIA");
    in.stationCode = QStringLiteral("ER");
    in.lines.push_back({"10001", "12", "2", "TID", "", "PARACETAMOL", "N", ""});
    EXPECT_EQ(SaveWardRequests(Db(), in).requestNums.size(), 1u);
    EXPECT_EQ(RequestRows(), QStringList{"PH 10001 2 N"});
}

// A failure at the second of three requests leaves none of them, says why, and keeps the lines.
TEST_F(WardRequestTest, AFaultHalfWayThroughASaveWritesNothingAndKeepsTheLinesForAnotherTry)
{
    struct Case {
        const char* window;
        QStringList codes;
        QString message;
        QString title;
    };
    const Case cases[] = {
        {"PH", {"10001", "10002", "10004"}, "Error While Saving Pharmacy Requests  ", QString()},
        {"CS", {"20001", "20002", "20001"}, "Error while saving requested supplies.  ", "Warning"},
    };
    item("20003", "SUTURE", "3-0", "21", 10, 150, 175);
    item("10006", "SALBUTAMOL", "NEBULE", "20", 10, 35, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const bool pharmacy = QLatin1String(c.window) == QLatin1String("PH");
        WardRequestWindow& w = pharmacy ? static_cast<WardRequestWindow&>(OpenPH()) : OpenCS();
        const QStringList codes = pharmacy ? QStringList{"10001", "10002", "10006"} : QStringList{"20001", "20002", "20003"};
        for (int line = 0; line < 3; ++line) {
            Click(w, line + 1, kCode);
            Enter(w, codes[line]);
        }
        {
            AnswerSaveDialogs();
            {
                FailingStatements fault(Db(), QStringLiteral("Nurse_AppendNurseLogBook"), FailingStatements::Transactions::Pass);
                fault.PassFirst(1);
                Ok();
                w.cmdMedOption_Click(0);
                EXPECT_EQ(fault.Failures(), 1);
            }
            EXPECT_EQ(Ui().Boxes().last().text, c.message + FailingStatements::Text());
            EXPECT_EQ(Ui().Boxes().last().title, c.title.isEmpty() ? QApplication::applicationName() : c.title);
            EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 0);
            EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseLogBook")), 0);
            EXPECT_EQ(CountRows(QStringLiteral("STATION..tbBillAdjustInfo")), 0);
            EXPECT_EQ(Db().TransactionLevel(), 0);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.Grid().TextMatrix(3, kCode), codes[2]);
        }
        AnswerSaveDialogs();
        w.cmdMedOption_Click(0);
        EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 3);
        EXPECT_FALSE(w.isVisible());
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile"));
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseLogBook"));
    }
}

// An approval given for the save ties each request to its adjustment by the number the server gave it,
// even with an older open request of the same item. A server whose request procedure answers no number
// has it read back: the newest open request of the item. An adjustment that fails leaves no request.
TEST_F(WardRequestTest, ABillAdjustmentGoesWithTheRequestJustWrittenAndOnlyWithAnApprovalGivenForTheSave)
{
    struct Case {
        const char* revenue;
        const char* code;
        const char* supervisor;
        const char* remarks;
        bool adjusted;
        bool numberAnswered = true;
    };
    const Case cases[] = {
        {"PH", "10001", "SUP1", "Allowed ", true}, {"PH", "10002", "SUP1", "", true},  {"PH", "10005", "", "Allowed ", false},
        {"CS", "20001", "SUP1", "Allowed ", true}, {"CS", "20002", "SUP1", "", false}, {"CS", "20003", "", "", false},
        {"PH", "10006", "SUP1", "Allowed ", true, false}, {"CS", "20004", "SUP1", "Allowed ", true, false},
    };
    auto input = [this](const char* revenue, const char* supervisor, const char* remarks, const QStringList& codes) {
        const bool pharmacy = QLatin1String(revenue) == QLatin1String("PH");
        WardRequestInput in;
        in.hospNum = hospNum;
        in.idNum = idNum;
        in.patientType = QStringLiteral("O");
        in.revenueId = QLatin1String(revenue);
        in.doctorCode = QStringLiteral("D001");
        in.doctorName = QStringLiteral("GARCIA, MARIA");
        in.user = TestUser();
        in.stationCode = QStringLiteral("ER");
        in.supervisor = QLatin1String(supervisor);
        in.validationRemarks = QLatin1String(remarks);
        in.adjustmentNeedsRemarks = !pharmacy;
        for (const QString& code : codes)
            in.lines.push_back({code, QStringLiteral("12"), QStringLiteral("1"), QString(), QString(), code, QStringLiteral("N"),
                                pharmacy ? QString() : QStringLiteral("0")});
        return in;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.revenue, c.supervisor, c.remarks).arg(c.numberAnswered).toStdString());
        const QString code = QLatin1String(c.code);
        // Another workstation sends the same item meanwhile: an open request older than this save's.
        Db().Call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
                  {hospNum, idNum, "O", code, "6", "1", "", " ", "12/14/2026 08:00:00 AM", c.revenue, "D001", " ", "WARDNURSE", "", "OTHER",
                   "ER", "N", "", "0", "0", "0", 0, "GARCIA, MARIA"});
        const int adjustments = CountRows(QStringLiteral("STATION..tbBillAdjustInfo"));
        {
            std::optional<RewrittenAnswers> silent;
            if (!c.numberAnswered)
                silent.emplace(Db(), QStringLiteral("Nurse_AppendNurseLogBook"), [](db::ProcResult& answer) { answer.rows = {}; });
            SaveWardRequests(Db(), input(c.revenue, c.supervisor, c.remarks, {code}));
        }
        EXPECT_EQ(CountRows(QStringLiteral("STATION..tbBillAdjustInfo")), adjustments + (c.adjusted ? 1 : 0));
        if (c.adjusted) {
            db::Recordset rs = Db().Open(QStringLiteral("SELECT A.RefNum, A.SupervisorID, A.Remarks, A.Amount, A.Quantity, "
                                                        "(SELECT MAX(RequestNum) FROM STATION..tbNurseCommunicationFile WHERE "
                                                        "RequestBy = ?) FROM STATION..tbBillAdjustInfo A ORDER BY A.AdjustID DESC"),
                                         {TestUser()});
            EXPECT_EQ(rs.Text(0), rs.Text(5));
            EXPECT_EQ(rs.Text(1), "SUP1");
            EXPECT_EQ(rs.Text(2), QString(QLatin1String(c.remarks).trimmed() + " Note: By pass Cash Basis Condition For STAT Request.").trimmed());
            EXPECT_EQ(rs.Number(3), 12);
            EXPECT_EQ(rs.Number(4), 1);
        }
    }

    const int requests = CountRows(QStringLiteral("STATION..tbNurseCommunicationFile"));
    const int adjustments = CountRows(QStringLiteral("STATION..tbBillAdjustInfo"));
    {
        FailingStatements fault(Db(), QStringLiteral("sp_Nurse_Append_tbBillAdjustInfo"), FailingStatements::Transactions::Pass);
        fault.PassFirst(1);
        EXPECT_THROW(SaveWardRequests(fault, input("PH", "SUP1", "Allowed ", {"10003", "10004"})), db::DbError);
        EXPECT_EQ(fault.Failures(), 1);
    }
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), requests);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbBillAdjustInfo")), adjustments);
    EXPECT_EQ(Db().TransactionLevel(), 0);
}

struct Refusal {
    const char* what;
    std::function<void(WardRequestTest&, frmPHEntry&)> lines;
    QStringList boxes;
};

TEST_F(WardRequestTest, ASaveIsRefusedBeforeAnythingIsWrittenAndTheLinesStay)
{
    const Refusal cases[] = {
        {"nothing entered", [](WardRequestTest&, frmPHEntry&) {}, {"Please enter medicines to request."}},
        {"a line without dosage",
         [](WardRequestTest&, frmPHEntry& w) {
             Enter(w, "10001");
             w.Grid().SetTextMatrix(1, kDosage, QStringLiteral(" "));
         },
         {"Please provide dosage for PARACETAMOL."}},
        {"a line without quantity",
         [](WardRequestTest&, frmPHEntry& w) {
             Enter(w, "10001");
             w.Grid().SetTextMatrix(1, kQuantity, QString());
         },
         {"Please enter quantity to request for PARACETAMOL."}},
        {"a line begun and not completed",
         [](WardRequestTest&, frmPHEntry& w) {
             Enter(w, "10001");
             Click(w, 2, kCode);
             Enter(w, "10002");
             w.Grid().SetTextMatrix(2, kAmount, QString());
         },
         {"Line 2 is not complete. Please complete or delete it before saving."}},
        {"an item twice",
         [](WardRequestTest&, frmPHEntry& w) {
             Enter(w, "10001");
             Click(w, 2, kCode);
             Enter(w, "10002");
             for (int column = kCode; column < 10; ++column)
                 w.Grid().SetTextMatrix(2, column, w.Grid().TextMatrix(1, column));
         },
         {"Can't request the same medicine. Please check previous requests."}},
        {"a remark holding a damaged character (half of a pasted emoji)",
         [](WardRequestTest&, frmPHEntry& w) {
             Enter(w, "10001");
             w.Grid().SetTextMatrix(1, kRemarks, QStringLiteral("AFTER MEALS ") + QChar(0xD83D));
         },
         {session::DamagedTextRefusal({{QStringLiteral("the remarks"), QStringLiteral("AFTER MEALS ") + QChar(0xD83D)}})}},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        frmPHEntry::Unload();
        const int before = int(Ui().Boxes().size());
        frmPHEntry& w = OpenPH();
        c.lines(*this, w);
        const QString first = Line(w, 1);
        Ok();
        w.cmdMedOption_Click(0);
        EXPECT_EQ(BoxTexts().mid(before), c.boxes);
        EXPECT_TRUE(Ui().ModalsRun().isEmpty()) << "no dialog before the lines pass";
        EXPECT_EQ(Line(w, 1), first);
        EXPECT_TRUE(w.isVisible());
    }
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 0);
}

TEST_F(WardRequestTest, NoDoctorOrNoSignedInUserSendsNothingAndTheNurseMayTryAgain)
{
    frmCSREntry& w = OpenCS();
    Enter(w, "20001");
    Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [](QDialog& dialog) { dialog.reject(); });
    w.cmdMedOption_Click(0);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 0) << "closed without a doctor";

    AnswerSaveDialogs(false);
    Ui().Answer(ui::Button::No);
    w.cmdMedOption_Click(0);
    EXPECT_EQ(BoxTexts().last(),
              "You entered invalid user information. Entered request(s) will not be saved! \r\nDo you want to save the request(s)?");
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 0);
    EXPECT_TRUE(w.isVisible());

    // Yes asks again.
    AnswerSaveDialogs(false);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    w.cmdMedOption_Click(0);
    EXPECT_EQ(RequestRows(), QStringList{"CS 20001 1 N"});
}

// For an admission the chart refused the window under billing's cash basis for the department; placed under
// it while the nurse picks the doctor, the save reads it again inside its transaction and is refused in the
// chart's words, nothing written, the line kept.
TEST_F(WardRequestTest, AnAdmissionPlacedUnderCashBasisMeanwhileIsRefused)
{
    idNum = build::AddAdmission(Db(), {.HospNum = hospNum, .patient2 = {{"OkeyPH", 1}, {"OkeyCS", 1}}});
    header.txtID = idNum;
    const struct {
        const char* department;
        const char* code;
        const char* flag;
    } cases[] = {{"PH", "10001", "OkeyPH"}, {"CS", "20001", "OkeyCS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.department);
        const bool pharmacy = QLatin1String(c.department) == QLatin1String("PH");
        WardRequestWindow& w = pharmacy ? static_cast<WardRequestWindow&>(OpenPH()) : OpenCS();
        Enter(w, QLatin1String(c.code));
        const QString line = Line(w, 1);
        const int before = int(Ui().Boxes().size());
        DoctorPickedWhile([this, &c] {
            Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = 0 WHERE IDNum = ?").arg(QLatin1String(c.flag)), {idNum});
        });
        ScriptValidation(true);
        Ok();
        w.cmdMedOption_Click(0);
        EXPECT_EQ(BoxTexts().mid(before), QStringList{modGlobals::CashBasisWords(QLatin1String(c.department)).text});
        EXPECT_TRUE(RequestRows().isEmpty());
        EXPECT_EQ(Line(w, 1), line);
        EXPECT_EQ(Db().TransactionLevel(), 0);
    }
}

}  // namespace
