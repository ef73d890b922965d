// The list of the ER station's OR schedule requests: its rows, colours and counter, the guard on final
// states, and the revocation, also of a request another workstation confirmed after the list was read.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include "operating_room/requests/ScheduleRequests.h"
#include "operating_room/requests/frmScheduleRequestStatus.h"
#include "tests/operating_room/OperatingRoomFixture.h"

namespace {

using operating_room::frmScheduleRequestStatus;

class ScheduleRequestTest : public OperatingRoomTest {
protected:
    void SetUp() override
    {
        OperatingRoomTest::SetUp();
        AddUser(QStringLiteral("SUPV"), QStringLiteral("LIM"), QStringLiteral("ANNA"), QString(), QStringLiteral("supv-code"));
    }
    void TearDown() override
    {
        session::FormInstance<frmScheduleRequestStatus>::Unload();
        OperatingRoomTest::TearDown();
    }

    // A request of the visit (of nobody on file with an empty hospital number); answers its number.
    QString AddRequest(const QVariant& status, const QString& person = QStringLiteral("fixture"), const QString& station = QStringLiteral("ER"))
    {
        InsertRow(QStringLiteral("SCHEDULE..tbORScheduleRequest"),
                  {{"ScheduleDate", "12/15/2026 10:00:00 AM"}, {"IDNum", idNum}, {"ProcedureID", "O003"}, {"ProcedureName", "APPENDECTOMY"},
                   {"SurgeonID", surgeon}, {"HospNum", person == QLatin1String("fixture") ? hospNum : person}, {"StationID", station},
                   {"Status", status}, {"UserID", TestUser()}});
        return Db().Open(QStringLiteral("SELECT MAX(RequestID) FROM SCHEDULE..tbORScheduleRequest")).Text(0);
    }

    frmScheduleRequestStatus& Loaded()
    {
        session::FormInstance<frmScheduleRequestStatus>::Unload();
        frmScheduleRequestStatus& list = frmScheduleRequestStatus::Instance();
        list.Form_Load();
        return list;
    }
    static QString Cell(const frmScheduleRequestStatus& list, int row, int column)
    {
        return list.Cell(row, column);
    }
    // The colour a cell of the row is drawn in, as the grid asks its rows for it.
    static QColor Colour(const frmScheduleRequestStatus& list, int row)
    {
        return list.mshflexPending->model()->index(row, 3).data(Qt::ForegroundRole).value<QColor>();
    }
    static void Click(frmScheduleRequestStatus& list, int row)
    {
        list.mshflexPending->setCurrentIndex(list.mshflexPending->model()->index(row, 1));
        list.mshflexPending_Click();
    }
    QString StoredStatus(const QString& number)
    {
        return Db().Open(QStringLiteral("SELECT ISNULL(Status, '') + '/' + ISNULL(StatusUserID, '') FROM SCHEDULE..tbORScheduleRequest "
                                        "WHERE RequestID = ?"),
                         {number.toInt()})
            .Text(0);
    }
};

struct ListCase {
    const char* name;
    QList<QVariant> statuses;  // oldest first; the list shows the newest first
    bool unnamedNewest;        // the newest request's person is not on file
    int rows;
    bool enabled;
    const char* counter;
    QColor colour;             // of the first row; invalid: the grid's own
    const char* refusal;       // what revoking the first row says first; "" asks for confirmation
};

TEST_F(ScheduleRequestTest, TheListItsColoursCounterAndGuard)
{
    const QColor red(255, 0, 0), blue(0, 0, 192);
    const ListCase cases[] = {
        {"no requests", {}, false, 1, false, "", QColor(), nullptr},
        {"first name empty", {QVariant(), QVariant()}, true, 2, true, "", QColor(), ""},
        {"revoked in small letters", {QVariant(), "revoked"}, false, 2, true, "1  out of  2", red, ""},
        {"revoked with blanks", {QVariant(), "Revoked  "}, false, 2, true, "1  out of  2", QColor(),
         "Can't revoke this request. It is already REVOKED."},
        {"confirmed", {"Confirmed"}, false, 1, true, "1  out of  1", blue, "Can't revoke this request. It is already CONFIRMED."},
        {"pending", {"Revoked", QVariant()}, false, 2, true, "1  out of  2", QColor(), ""},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM SCHEDULE..tbORScheduleRequest"));
        AddRequest(QVariant(), hospNum, QStringLiteral("WARD2"));  // another station's: never listed
        for (int i = 0; i < c.statuses.size(); ++i)
            AddRequest(c.statuses[i], c.unnamedNewest && i == c.statuses.size() - 1 ? QString() : QStringLiteral("fixture"));
        frmScheduleRequestStatus& list = Loaded();
        EXPECT_EQ(list.mshflexPending->model()->rowCount(), c.rows);
        EXPECT_EQ(list.mshflexPending->isEnabled(), c.enabled);
        EXPECT_EQ(list.lblRecNum->text(), QLatin1String(c.counter));
        EXPECT_FALSE(list.cmdPending[1]->isEnabled());
        if (c.colour.isValid())
            EXPECT_EQ(Colour(list, 0), c.colour);
        else
            EXPECT_NE(Colour(list, 0), red);
        if (!c.refusal)
            continue;
        Click(list, 0);
        EXPECT_TRUE(list.cmdPending[1]->isEnabled());
        const qsizetype before = BoxTexts().size();
        Ui().Answer(QLatin1String(c.refusal).isEmpty() ? ui::Button::No : ui::Button::Ok);
        list.cmdPending_Click(1);
        ASSERT_EQ(BoxTexts().size(), before + 1);
        EXPECT_EQ(BoxTexts().last(), *c.refusal ? QLatin1String(c.refusal) : QLatin1String("Are you sure to revoke  this request?"));
    }
}

TEST_F(ScheduleRequestTest, ARevocationIsStoredAndTheListReloaded)
{
    AddRequest("Confirmed");
    const QString number = AddRequest(QVariant());
    frmScheduleRequestStatus& list = Loaded();
    EXPECT_EQ(Cell(list, 0, 8), QStringLiteral("Pending"));
    EXPECT_EQ(Cell(list, 0, 9), number);
    Click(list, 0);
    Ui().Answer(ui::Button::Yes);
    ScriptValidationAs(QStringLiteral("SUPV"), QStringLiteral("supv-code"));
    Ui().Answer(ui::Button::Ok);
    list.cmdPending_Click(1);
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("OR Schedule request successfully revoked."));
    EXPECT_EQ(StoredStatus(number), QStringLiteral("Revoked/SUPV"));
    EXPECT_EQ(Cell(list, 0, 8), QStringLiteral("Revoked"));
    EXPECT_EQ(Colour(list, 0), QColor(255, 0, 0));
    EXPECT_FALSE(list.cmdPending[1]->isEnabled());
}

TEST_F(ScheduleRequestTest, ACancelledValidationRevokesNothing)
{
    const QString number = AddRequest(QVariant());
    frmScheduleRequestStatus& list = Loaded();
    Click(list, 0);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);
    list.cmdPending_Click(1);
    EXPECT_EQ(BoxTexts(), QStringList{"Are you sure to revoke  this request?"});
    EXPECT_EQ(StoredStatus(number), QStringLiteral("/"));
}

// Another workstation confirmed the request after this list was read: it stays confirmed, the user is told
// so, and the list shows it.
TEST_F(ScheduleRequestTest, ARequestConfirmedElsewhereSinceTheListLoadedIsNotRevoked)
{
    const QString number = AddRequest(QVariant());
    frmScheduleRequestStatus& list = Loaded();
    Click(list, 0);
    const std::unique_ptr<db::Connection> other = OpenSecondWorkstation();
    other->Execute(QStringLiteral("UPDATE SCHEDULE..tbORScheduleRequest SET Status = 'Confirmed', StatusUserID = 'ORN01' WHERE RequestID = ?"),
                   {number.toInt()});
    Ui().Answer(ui::Button::Yes);
    ScriptValidationAs(QStringLiteral("SUPV"), QStringLiteral("supv-code"));
    Ui().Answer(ui::Button::Ok);
    list.cmdPending_Click(1);
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Can't revoke this request. It is already CONFIRMED."));
    EXPECT_EQ(StoredStatus(number), QStringLiteral("Confirmed/ORN01"));
    EXPECT_EQ(Cell(list, 0, 8), QStringLiteral("Confirmed"));
}

TEST(ScheduleRequestRules, RowColourGuardAndCounter)
{
    using namespace operating_room;
    EXPECT_EQ(RequestRowColour(QStringLiteral("revoked")), QColor(255, 0, 0));
    EXPECT_EQ(RequestRowColour(QStringLiteral("CONFIRMED")), QColor(0, 0, 192));
    EXPECT_EQ(RequestRowColour(QStringLiteral("Confirmed ")), std::nullopt);
    EXPECT_EQ(RevokeRefusal(QStringLiteral(" Confirmed ")), QStringLiteral("Can't revoke this request. It is already CONFIRMED."));
    EXPECT_EQ(RevokeRefusal(QStringLiteral("REVOKED")), std::nullopt);
    EXPECT_EQ(RevokeRefusal(QStringLiteral("Pending")), std::nullopt);
    EXPECT_EQ(RequestCounter(1, 12), QStringLiteral("1  out of  12"));
}

// The arrow beside the hint is made once and kept: every list opened after the first still shows it whole.
TEST_F(ScheduleRequestTest, EveryListOpenedShowsTheArrowBesideItsHint)
{
    const QImage arrow = QApplication::style()->standardIcon(QStyle::SP_ArrowUp).pixmap(16, 16).toImage();
    ASSERT_FALSE(arrow.isNull());
    for (int opened = 1; opened <= 3; ++opened) {
        SCOPED_TRACE(opened);
        const frmScheduleRequestStatus list;
        QList<QImage> pictures;
        for (const QLabel* label : list.findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                pictures.append(label->pixmap().toImage());
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_EQ(pictures[0], arrow);
    }
}

}  // namespace
