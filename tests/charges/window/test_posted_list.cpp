// The posted list of Post Charges: what a click readies, and the reprint of a posted slip with the values
// the slip report receives, over this workstation's buffer refilled from the slip.
#include <QStyle>
#include <QTableView>
#include <QTextDocument>

#include "charges/window/PostedChargesModel.h"
#include "components/login/CurrentUser.h"
#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "tests/charges/SlipSaveFixture.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

using charges::frmCharge;

class PostedList : public SlipSaveTest {
protected:
    // A slip of a supply and a service posted through the window, on slip C1234T.
    frmCharge& PostSlip()
    {
        frmCharge& form = Open();
        form.txtDoctor2->setText(QStringLiteral("REYES, MARCO"));
        Type({{"CS", "S0001", "IV CANNULA", "1", "95", "21"}, {"ER", "E001", "SUTURING, SIMPLE", "1", "800"}});
        AnswerSave(true);
        Save();
        EXPECT_EQ(form.SlipNumber, "C1234T");
        return form;
    }
    int Count(const QString& sql) { return Db().Open(sql).Int(0); }
    void Select(frmCharge& form, int row)
    {
        form.mshflexList->setCurrentIndex(form.postedCharges->index(row, 1));
        form.mshflexList_Click();
    }
    // The posted line of the item (not a revocation of it).
    int RowOf(frmCharge& form, const QString& item)
    {
        for (int row = 0; row < form.postedCharges->PostedRows(); ++row)
            if (form.postedCharges->Text(row, 2) == item && !form.postedCharges->Text(row, 4).startsWith(u'-'))
                return row;
        return -1;
    }
    // The cancellation-mode validation signed by the given user.
    void SignCancellation(const QString& user, const QString& code)
    {
        Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"), [user, code](QDialog& dialog) {
            auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
            EXPECT_EQ(window.PostOrCancel, 1);
            window.txtUserID->setText(user);
            window.txtAccessCode->setText(code);
            window.cmdOK_Click();
        });
    }
};

TEST_F(PostedList, AClickReadiesReprintOnlyWhereSlipsArePrinted)
{
    for (const bool printed : {true, false}) {
        SCOPED_TRACE(printed);
        Settings(printed, false, false);
        frmCharge& form = Open();
        EXPECT_FALSE(form.cmdOption[0]->isEnabled());
        EXPECT_FALSE(form.cmdOption[1]->isEnabled());
        Select(form, 0);
        EXPECT_EQ(form.cmdOption[0]->isEnabled(), printed);
        EXPECT_TRUE(form.cmdOption[1]->isEnabled());
        if (!printed) {
            form.cmdOption_Click(0);  // does nothing: no validation, no report
            EXPECT_TRUE(Ui().ModalsRun().isEmpty());
            EXPECT_TRUE(Reports().Openings().isEmpty());
        }
        frmCharge::Unload();
    }
}

// The date column shows the whole date and time of a posting, whatever the workstation's font: the list's
// width in twips was made for a narrower one.
TEST_F(PostedList, TheDateColumnShowsTheWholeDate)
{
    frmCharge& form = PostSlip();
    for (const int points : {9, 16}) {
        SCOPED_TRACE(points);
        QFont font = form.mshflexList->font();
        font.setPointSize(points);
        form.mshflexList->setFont(font);
        form.Get_Charges();
        const QString shown = form.postedCharges->Text(0, 7);
        ASSERT_FALSE(shown.isEmpty());
        const int margin = form.mshflexList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, form.mshflexList) + 1;
        EXPECT_GE(form.mshflexList->columnWidth(7), QFontMetrics(font).horizontalAdvance(shown) + 2 * margin) << qPrintable(shown);
    }
}

// The reprint refills this workstation's buffer with the slip's lines (another station's stay as they
// are) and prints them with the posting's date and user, "REPRINTED COPY" and the reprinting user.
TEST_F(PostedList, AReprintPrintsTheSlipAgainWithTheValuesOfTheReprint)
{
    frmCharge& form = PostSlip();
    InsertRow("PATIENT_DATA..tbERChargePrint", {{"Workstation", "ANOTHER-STATION"}, {"ItemID", "X9"}, {"Description", "NOT OURS"}});
    Db().Execute("DELETE FROM PATIENT_DATA..tbERChargePrint WHERE Workstation = ?", {db::WorkstationName()});
    const int posted = Reports().Openings().size();
    SetClock(FixedNow().addSecs(3600));
    Select(form, 1);
    ScriptValidation(true);
    Ui().Answer(ui::Button::No);  // blank paper
    form.cmdOption_Click(0);

    ASSERT_EQ(Reports().Openings().size(), posted + 1);
    const reports::Opening& reprint = Reports().Openings().last();
    EXPECT_EQ(reprint.name.section('/', -1), "Charge_Slip_BlankForm.RPT");
    EXPECT_EQ(reprint.caption, "Reprint ChargeSlip");
    EXPECT_EQ(reprint.zoom, 125);
    EXPECT_EQ(Ui().Boxes().last().text, "Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper");
    EXPECT_EQ(Ui().Boxes().last().title, "Notification");
    const QString user = DialogResultsForTests().ValidatedEmployeeName;
    const QVariantList values{"C1234T", "SANTOS, JUAN REYES", hospNum, " / ", "NON-MEMBER", "PERSONAL", "ER", idNum,
                              "12/14/2026 09:30:00 AM", "12/14/2026 09:30:00 AM", "REYES, MARCO", "EMERGENCY", user,
                              TestUser(), TestUser(), "REPRINTED COPY", "", "PAY PATIENT", ""};
    EXPECT_EQ(reprint.values, values);
    const QString text = reprint.report->Document().toPlainText();
    EXPECT_TRUE(text.contains("IV CANNULA")) << qPrintable(text);
    EXPECT_TRUE(text.contains("SUTURING, SIMPLE")) << qPrintable(text);
    EXPECT_FALSE(text.contains("NOT OURS")) << qPrintable(text);
    EXPECT_EQ(CountRows("PATIENT_DATA..tbERChargePrint"), 3);
}

// Without the validation switch the logged-in user reprints without signing in.
TEST_F(PostedList, AReprintWithoutValidationPrintsTheLoggedInUser)
{
    SetSwitch(QStringLiteral("ERNoValidationReprinting"), QStringLiteral("1"));
    frmCharge& form = PostSlip();
    const int modals = Ui().ModalsRun().size();
    Select(form, 0);
    Ui().Answer(ui::Button::Yes);  // preprinted form
    form.cmdOption_Click(0);
    EXPECT_EQ(Ui().ModalsRun().size(), modals);
    const reports::Opening& reprint = Reports().Openings().last();
    EXPECT_EQ(reprint.name.section('/', -1), "Charge_Slip_New.RPT");
    ASSERT_EQ(reprint.values.size(), 16);
    EXPECT_EQ(reprint.values[12], CurrentUser().EmployeeName());
    EXPECT_EQ(reprint.values[15], "REPRINTED COPY");
}

// A supply line and a service line of a posted slip revoked one by one, the first by Enter on the list as
// the note under it tells, the second by a double click: each reversal lands, no earlier reason rides
// along, and the list shows the revocations.
TEST_F(PostedList, RevokingASupplyAndAServiceLine)
{
    frmCharge& form = PostSlip();
    DialogResultsForTests().ValidationRemarks = QStringLiteral("A REASON OF AN EARLIER WINDOW");
    for (const char* item : {"S0001", "E001"}) {
        SCOPED_TRACE(item);
        const int row = RowOf(form, QLatin1String(item));
        ASSERT_GE(row, 0);
        Select(form, row);
        Ui().Answer(ui::Button::Yes);
        SignCancellation(TestUser(), TestAccessCode());
        Ui().Answer(ui::Button::Ok);
        if (QLatin1String(item) == QLatin1String("S0001"))
            Press(*form.mshflexList, Qt::Key_Return);
        else
            form.mshflexList_DblClick();
        EXPECT_EQ(Ui().Boxes().last().text, "Item successfully revoked.");
    }
    EXPECT_EQ(Ui().Boxes()[Ui().Boxes().size() - 2].text, "Are you sure you want to revoke SUTURING, SIMPLE?");
    db::Recordset reversal = Db().Open("SELECT Quantity, Amount, TransType FROM INVENTORY..tbInvStockcard WHERE ItemId = 'S0001' "
                                       "AND TransType = 'D'");
    ASSERT_FALSE(reversal.Eof());
    EXPECT_EQ(reversal.Number(0), -1);
    EXPECT_EQ(reversal.Number(1), -95);
    db::Recordset adjustment = Db().Open("SELECT Amount, Quantity, RefNum, Remarks FROM STATION..tbBillAdjustInfo WHERE ItemID = 'S0001'");
    ASSERT_FALSE(adjustment.Eof());
    EXPECT_EQ(adjustment.Number(0), -95);
    EXPECT_EQ(adjustment.Text(2), "C1234T");
    EXPECT_EQ(adjustment.Text(3), "");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E001' AND Quantity < 0"), 1);
    int revocations = 0;
    for (int row = 0; row < form.postedCharges->PostedRows(); ++row)
        revocations += form.postedCharges->Text(row, 4).startsWith(u'-') ? 1 : 0;
    EXPECT_EQ(revocations, 2);
}

// What stops a single revocation before anything is written: a line with nothing left on the server, a
// signer without the right to revoke, at KORBY a package line whose signer may not revoke packages, and a
// validation given up (silently).
TEST_F(PostedList, RefusalsOfTheSingleRevocationWriteNothing)
{
    AddUser(QStringLiteral("AIDE01"), QStringLiteral("REYES"), QStringLiteral("ANA"), QString(), QStringLiteral("aide-code"));
    GrantRights(QStringLiteral("AIDE01"), QStringLiteral("|3|22"));
    AddUser(QStringLiteral("CLERK01"), QStringLiteral("CRUZ"), QStringLiteral("LINA"), QString(), QStringLiteral("clerk-code"));
    frmCharge& form = Open();
    Type({{"CS", "S0001", "IV CANNULA", "1", "95", "21", "IPK01"}, {"ER", "E001", "SUTURING, SIMPLE", "1", "800"}});
    AnswerSave(true);
    Save();
    // The service line revoked elsewhere meanwhile: the list still shows it as it was.
    const int service = RowOf(form, QStringLiteral("E001"));
    InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", idNum}, {"RefNum", "C1234T"}, {"RevenueID", "ER"}, {"ItemID", "E001"},
                                            {"Quantity", -1}, {"Amount", -800}, {"TransDate", FixedNow()}, {"UserID", "OTHER"}});
    const auto tables = [this] {
        return QList<int>{CountRows("INVENTORY..tbInvStockcard"), CountRows("BILLING..tbBillOPDailyOut"),
                          CountRows("STATION..tbBillAdjustInfo")};
    };
    const QList<int> before = tables();
    const int package = RowOf(form, QStringLiteral("S0001"));
    struct Case {
        const char* what;
        int row;
        const char* site;
        std::function<void()> answers;
        QString lastBox;
    };
    const Case cases[] = {
        {"revoked elsewhere", service, "", [this] { Ui().Answer(ui::Button::Ok); }, "This charge is already revoked."},
        {"no right to revoke", package, "",
         [this] {
             Ui().Answer(ui::Button::Yes);
             SignCancellation(QStringLiteral("CLERK01"), QStringLiteral("clerk-code"));
             Ui().Answer(ui::Button::Ok);
         },
         "Sorry, you don't have access right to revoke charges."},
        {"a package at KORBY, signer without the package right", package, "KORBY",
         [this] {
             Ui().Answer(ui::Button::Yes);
             SignCancellation(QStringLiteral("AIDE01"), QStringLiteral("aide-code"));
             Ui().Answer(ui::Button::Ok);
         },
         "Sorry, you are not allowed to revoke packages."},
        {"validation given up", package, "",
         [this] {
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(false);
         },
         "Are you sure you want to revoke IV CANNULA?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session::App().site.SiteCode = QLatin1String(c.site);
        Select(form, c.row);
        c.answers();
        form.cmdOption_Click(1);
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        EXPECT_EQ(Ui().Boxes().last().text, c.lastBox);
        EXPECT_EQ(tables(), before);
    }
}

}  // namespace

namespace {

// A line whose standing amount another workstation brings to 0 while the signer signs (the billing office's
// adjustment of the whole 800) has nothing left to revoke: the revocation refuses it inside its
// transaction, as it refuses a line revoked meanwhile, and writes nothing.
TEST_F(PostedList, ALineZeroedElsewhereWhileTheSignerSignsIsNotRevokedAgain)
{
    frmCharge& form = PostSlip();
    const int service = RowOf(form, QStringLiteral("E001"));
    ASSERT_GE(service, 0);
    Select(form, service);
    const int bills = CountRows("BILLING..tbBillOPDailyOut");
    auto other = OpenSecondWorkstation();
    Ui().Answer(ui::Button::Yes);
    ScriptValidationWhile([this, &other] {
        other->Execute("INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) "
                       "VALUES (?, 'C1234T', 'ER', 'E001', 0, -800, ?, 'BILLING')",
                       {idNum, FixedNow()});
    });
    Ui().Answer(ui::Button::Ok);
    form.cmdOption_Click(1);
    EXPECT_TRUE(Ui().Boxes().last().text.startsWith("This charge is already revoked.")) << qPrintable(Ui().Boxes().last().text);
    EXPECT_EQ(CountRows("BILLING..tbBillOPDailyOut"), bills + 1) << "only the other workstation's adjustment";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E001' AND Quantity < 0"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks LIKE 'Revoke Charge%'"), 0);
}

}  // namespace
