// The pending return requests of a visit and the revocation of one still pending.
#include <QLabel>
#include <QLocale>
#include <QTableWidget>

#include "medication/returns/frmPendingReturnedItems.h"
#include "session/core/DamagedText.h"
#include "tests/medication/returns/ReturnsFixture.h"
#include "tests/support/ReasonRefusals.h"

namespace {

class PendingReturnsTest : public ReturnsTest {
protected:
    void SetUp() override
    {
        ReturnsTest::SetUp();
        Request("10001", "CM000005", "", QVariant(), 30);  // pending
        Request("10002", "CM000004", "R", QVariant(), 20);  // revoked
        Request("20001", "CM000003", "", 1, 10);           // posted by the pharmacy
    }
    void TearDown() override
    {
        frmPendingReturnedItems::Unload();
        ReturnsTest::TearDown();
    }
    void Request(const char* code, const char* creditMemo, const char* status, const QVariant& posted, int minutesAgo)
    {
        InsertRow("INVENTORY..TBPHARMACOMMUNICATION",
                  {{"IDNum", idNum}, {"RevenueID", "PC"}, {"ItemID", code}, {"ChargeSlip", "C0001T"}, {"CreditMemo", creditMemo},
                   {"QtyReturned", 1}, {"Amount", 6}, {"RequestDate", FixedNow().addSecs(-60 * minutesAgo)}, {"RecordStatus", status},
                   {"isPosted", posted}});
    }
    frmPendingReturnedItems& OpenPending(const QString& id)
    {
        frmPendingReturnedItems& w = frmPendingReturnedItems::Instance();
        w.SetIdNum(id);
        w.HospNo = QStringLiteral(" ") + hospNum;
        w.PName = QStringLiteral(" DELA PAZ, ROSA");
        w.Form_Load();
        return w;
    }
    static int RowOf(const frmPendingReturnedItems& w, const QString& code)
    {
        for (int row = 0; row < w.grdPending->rowCount(); ++row)
            if (w.grdPending->item(row, 3) && w.grdPending->item(row, 3)->text() == code)
                return row;
        return -1;
    }
    QString StatusOf(const char* code)
    {
        return Db().Open("SELECT ISNULL(RecordStatus, '') FROM INVENTORY..TBPHARMACOMMUNICATION WHERE ItemID = ?", {QString::fromLatin1(code)}).Text(0);
    }
    int LogLines() { return CountRows(QStringLiteral("STATION..tbStationLogs")); }
};

TEST_F(PendingReturnsTest, TheVisitsRequestsAreListedWithThoseNoLongerPendingInRed)
{
    // The header's blanks are the returns window's; the key loses them.
    frmPendingReturnedItems& w = OpenPending(QStringLiteral(" ") + idNum.left(3) + QStringLiteral(" ") + idNum.mid(3));
    EXPECT_EQ(w.IdNum(), idNum);
    EXPECT_EQ(w.lblPatInfo[9]->text(), idNum);
    EXPECT_EQ(w.lblPatInfo[2]->text(), " DELA PAZ, ROSA");
    ASSERT_EQ(w.grdPending->rowCount(), 3);
    EXPECT_EQ(w.grdPending->columnCount(), 9);
    EXPECT_TRUE(w.grdPending->isColumnHidden(0));
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int column = 2; column < 9; ++column)
            cells << w.grdPending->item(row, column)->text();
        rows << cells.join('|') + (w.grdPending->item(row, 1)->foreground().color() == QColor(Qt::red) ? " red" : " black");
    }
    EXPECT_EQ(rows, (QStringList{"C0001T|20001|IV CANNULA GAUGE 22|1|6|POSTED|CM000003 red",
                                 "C0001T|10002|AMOXICILLIN 500 MG CAPSULE|1|6|REVOKED|CM000004 red",
                                 "C0001T|10001|PARACETAMOL 500 MG TABLET|1|6|PENDING|CM000005 black"}));
    EXPECT_EQ(w.grdPending->item(2, 1)->text(), FixedNow().addSecs(-1800).toString("MM/dd/yyyy hh:mm AP"));

    // A visit without requests keeps the headings and one empty row.
    frmPendingReturnedItems::Unload();
    frmPendingReturnedItems& none = OpenPending(QStringLiteral("2699999B"));
    EXPECT_EQ(none.grdPending->rowCount(), 1);
    EXPECT_EQ(none.grdPending->horizontalHeaderItem(1)->text(), "Date/Time Requested");
    Ui().Answer(ui::Button::Ok);
    none.grdPending->setCurrentCell(0, 2);
    none.cmdRevoke_Click();
    EXPECT_EQ(BoxTexts(), QStringList{"Please select item to revoke."});
}

TEST_F(PendingReturnsTest, OnlyARequestStillPendingIsRevokedAndLogged)
{
    struct Case {
        const char* name;
        const char* code;  // the row selected; none: no row
        const char* statusShown;  // what the list's Status cell says, when the test changes it
        int validation;    // 0 not asked, 1 signed with the reason, 2 closed
        QStringList boxes;
        const char* recordStatus;
        int logLines;
    };
    const QString success = QStringLiteral("You have successfully revoked PARACETAMOL 500 MG TABLET.");
    const QString noLonger = QStringLiteral("Sorry, you can't revoke this item. It's no longer pending.");
    const Case cases[] = {
        {"no row", nullptr, nullptr, 0, {"Please select item to revoke."}, "", 0},
        {"posted", "20001", nullptr, 0, {noLonger}, "", 0},
        {"revoked", "10002", nullptr, 0, {noLonger}, "R", 0},
        {"pending, validation closed", "10001", nullptr, 2, {}, "", 0},
        {"pending in small letters", "10001", "pending", 1, {success}, "R", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPendingReturnedItems& w = OpenPending(idNum);
        const int boxes = int(BoxTexts().size());
        if (c.code) {
            const int row = RowOf(w, QString::fromLatin1(c.code));
            w.grdPending->setCurrentCell(row, 2);
            if (c.statusShown)
                w.grdPending->item(row, 7)->setText(QString::fromLatin1(c.statusShown));
        } else {
            w.grdPending->setCurrentCell(-1, -1);
        }
        if (c.validation == 1)
            ScriptValidationWithReason("WRONG ITEM");
        if (c.validation == 2)
            ScriptValidation(false);
        for (int box = 0; box < c.boxes.size(); ++box)
            Ui().Answer(ui::Button::Ok);
        w.cmdRevoke_Click();
        EXPECT_EQ(BoxTexts().mid(boxes), c.boxes);
        EXPECT_EQ(StatusOf(c.code ? c.code : "10001"), c.recordStatus);
        EXPECT_EQ(LogLines(), c.logLines);
        frmPendingReturnedItems::Unload();
    }
    db::Recordset log = StationLog();
    EXPECT_EQ(log.Text("Remarks"), "REVOKED POST RETURN REQUEST:C0001T:10001:CM000005:WRONG ITEM");
    EXPECT_EQ(log.Text("UserID"), TestUser());
}

// A reason the log line cannot keep, holding a damaged character (half of a pasted emoji) or longer than the
// room the line's own words leave in its column, is named with its box: the request stays pending and
// nothing is logged, instead of the server's own words or a reason cut short.
TEST_F(PendingReturnsTest, AReasonWithADamagedCharacterIsNamedAndNothingIsRevoked)
{
    const QString damaged = QStringLiteral("WRONG ITEM ") + QChar(0xD83D);
    const int column = Db().Open("SELECT COL_LENGTH('STATION..tbStationLogs', 'Remarks')").Int(0);
    const int room = column - int(QStringLiteral("REVOKED POST RETURN REQUEST:C0001T:10001:CM000005:").size());
    ASSERT_GT(room, 0);
    const struct {
        const char* what;
        QString reason, said;
    } cases[] = {
        {"a damaged character", damaged, session::DamagedTextRefusal({{QStringLiteral("the reason"), damaged}})},
        {"one character more than the line leaves", QString(room + 1, u'W'),
         reason_refusals::TooLong(room)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmPendingReturnedItems& w = OpenPending(idNum);
        w.grdPending->setCurrentCell(RowOf(w, "10001"), 2);
        ScriptValidationWithReason(c.reason);
        Ui().Answer(ui::Button::Ok);
        w.cmdRevoke_Click();
        ASSERT_FALSE(BoxTexts().isEmpty());
        EXPECT_EQ(BoxTexts().last().toStdString(), c.said.toStdString());
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(StatusOf("10001"), "");
        EXPECT_EQ(LogLines(), 0);
        frmPendingReturnedItems::Unload();
    }
    // Exactly the room left: revoked, the reason whole at the end of the line.
    frmPendingReturnedItems& w = OpenPending(idNum);
    w.grdPending->setCurrentCell(RowOf(w, "10001"), 2);
    ScriptValidationWithReason(QString(room, u'W'));
    Ui().Answer(ui::Button::Ok);
    w.cmdRevoke_Click();
    EXPECT_EQ(StatusOf("10001"), "R");
    EXPECT_TRUE(StationLog().Text("Remarks").endsWith(QStringLiteral(":") + QString(room, u'W')));
}

// The revocation's reason has no record but its log line: on a server whose log column is longer than this
// hospital's (in bytes or in characters), a reason longer than 1,000 characters is kept whole, never cut without a word.
TEST_F(PendingReturnsTest, OnAServerWithALongerLogColumnTheReasonIsKeptWhole)
{
    const QString line = QStringLiteral("REVOKED POST RETURN REQUEST:C0001T:10001:CM000005:");
    for (const char* declared : {"VARCHAR(2000)", "NVARCHAR(1300)"}) {
        SCOPED_TRACE(declared);
        build::RedeclareColumn(Db(), QStringLiteral("STATION..tbStationLogs"), QStringLiteral("Remarks"), QLatin1String(declared));
        Db().Execute("UPDATE INVENTORY..TBPHARMACOMMUNICATION SET RecordStatus = '' WHERE ItemID = '10001'");
        Db().Execute("DELETE FROM STATION..tbStationLogs");
        const QString reason = QStringLiteral("WRONG ITEM ") + QString(1189, u'W');
        frmPendingReturnedItems& w = OpenPending(idNum);
        w.grdPending->setCurrentCell(RowOf(w, "10001"), 2);
        ScriptValidationWithReason(reason);
        Ui().Answer(ui::Button::Ok);
        w.cmdRevoke_Click();
        EXPECT_EQ(StatusOf("10001"), "R") << BoxTexts().join(u'|').toStdString();
        ASSERT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 1);
        EXPECT_EQ(StationLog().Text("Remarks").toStdString(), (line + reason).toStdString());
        frmPendingReturnedItems::Unload();
    }
}

TEST_F(PendingReturnsTest, ARequestPostedAfterTheListWasLoadedStaysPostedAndTheListReloads)
{
    frmPendingReturnedItems& w = OpenPending(idNum);
    const int row = RowOf(w, "10001");
    EXPECT_EQ(w.grdPending->item(row, 7)->text(), "PENDING");
    Db().Execute("UPDATE INVENTORY..TBPHARMACOMMUNICATION SET isPosted = 1 WHERE ItemID = '10001'");
    w.grdPending->setCurrentCell(row, 2);
    ScriptValidationWithReason("WRONG ITEM");
    Ui().Answer(ui::Button::Ok);
    w.cmdRevoke_Click();
    EXPECT_EQ(BoxTexts(), QStringList{"Sorry, you can't revoke this item. It's no longer pending."});
    EXPECT_EQ(StatusOf("10001"), "");
    EXPECT_EQ(LogLines(), 0);
    EXPECT_EQ(w.grdPending->item(RowOf(w, "10001"), 7)->text(), "POSTED") << "the list was read again";
}

}  // namespace
