// Receivable Update as a window: the header of the picked account, the list of charges entered, the
// reset, the menu command, giving the Patient List's patient back, and the lines' numbering under F3.
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "charges/window/PostedChargesModel.h"
#include "components/personfinder/PersonFinder.h"
#include "receivables/update/ReceivableUpdateCommands.h"
#include "session/shared/MdiHost.h"
#include "tests/receivables/update/ReceivableUpdateFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using receivables::Receivables;

QStringList Boxes(const receivables::frmRecievable& f)
{
    QStringList texts;
    for (const QLineEdit* box : {f.txtPatient, f.txtId, f.txtDob, f.txtAge, f.txtStatus, f.txtDoctor1, f.txtPno, f.txtRoom, f.txtSex,
                                 f.txtAdiet, f.txtDoctor2, f.txtDoctor3, f.txtDateAdmitted, f.txtDateDischarged, f.txtBloodType,
                                 f.txtDiagnosis})
        texts << box->text();
    return texts;
}

class ReceivableWindowTest : public ReceivableUpdateTest {};

TEST_F(ReceivableWindowTest, HeaderOfTheAccountPicked)
{
    struct Case {
        const char* what;
        bool doc1Attending;
        bool visitPicked;
        QStringList boxes;  // in the order of Boxes()
        QString roomClass, room, station, account;
        qint16 days;
    };
    const QString admitted = "12/01/2026 02:05:00 PM";
    const QString discharged = "12/10/2026 09:00:00 AM";
    const QString came = "12/12/2026 11:40:00 PM";
    const QString left = "12/13/2026 03:15:00 AM";
    const QString villareal = "VILLAREAL, ANTONIO CRUZ", deGuzman = "DE GUZMAN, ROSALINDA SY", tan = "TAN, BENJAMIN GO";
    const std::vector<Case> cases = {
        {"an admission", false, false,
         {"REYES, LORNA ", admission, "03/02/1970", "56", "", villareal, admittedHospNum, "305", "F", "SOFT DIET", deGuzman, tan,
          admitted, discharged, "O+", "PNEUMONIA"},
         "C", "KEEP", "THIRD FLOOR NORTH", admittedHospNum, 13},
        {"an ER visit", false, true,
         {"SANTOS, JUAN REYES", visit, "05/17/1980", "46", "", villareal, visitHospNum, "ER/OPD", "M", "", deGuzman, tan, came, left,
          "", ""},
         "A", "OPD", "ER/OP Department", visitHospNum, 2},
        {"an ER visit, its first doctor attending", true, true,
         {"SANTOS, JUAN REYES", visit, "05/17/1980", "46", "", "", visitHospNum, "ER/OPD", "M", "", villareal, deGuzman, came, left,
          "", ""},
         "A", "OPD", "ER/OP Department", visitHospNum, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSwitch("ERDoc1AttendingDR", c.doc1Attending ? "1" : "0");
        Form().Stay.RoomID = "KEEP";
        const auto& f = c.visitPicked ? Pick(visit, visitHospNum) : Pick(admission, admittedHospNum);
        EXPECT_EQ(Boxes(f), c.boxes);
        // The window's own values of the stay: the Patient List's pick keeps its own.
        const auto& current = f.Stay;
        EXPECT_EQ(current.RoomClassID, c.roomClass);
        EXPECT_EQ(current.RoomID, c.room);
        EXPECT_EQ(current.StationDescription, c.station);
        EXPECT_EQ(current.AccountNumber, c.account);
        EXPECT_EQ(current.DaysAdmitted, c.days);
    }
    // The membership of the stay is the slip's, and stays with the window's header after a reset.
    EXPECT_EQ(Receivables().ReceivablePatient.Membership, "");
    Pick(admission, admittedHospNum);
    EXPECT_EQ(Receivables().ReceivablePatient.Membership, "MEMBER");
    Form().Form_Load();
    EXPECT_TRUE(Receivables().ReceivablePatient.IdNum.isEmpty());
    EXPECT_TRUE(Receivables().ReceivablePatient.Membership.isEmpty());
    EXPECT_EQ(Form().ShownAccount.Membership, "MEMBER");
    EXPECT_EQ(Form().txtId->text(), admission);  // the reset leaves the header
}

// An account the patient component cannot find leaves the header empty, and the membership and admission
// type the window held are not overwritten by nothing.
TEST_F(ReceivableWindowTest, AnAccountNotFoundLeavesTheHeaderEmpty)
{
    Pick(admission, admittedHospNum);
    auto& account = Receivables().ReceivablePatient;
    account.Membership = "EARLIER";
    Pick("99999", admittedHospNum);
    EXPECT_EQ(Boxes(Form()), QStringList(16, QString()));
    EXPECT_EQ(account.Membership, "EARLIER");
    Pick("26999B", visitHospNum);
    EXPECT_EQ(Boxes(Form()), QStringList(16, QString()));
}

// The admission without a diet row shows no diet; an error while loading shows the standard box and the
// window stays.
TEST_F(ReceivableWindowTest, NoDietRowAndAnErrorWhileLoading)
{
    Db().Execute("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?", {admission});
    Pick(admission, admittedHospNum);
    EXPECT_EQ(Form().txtAdiet->text(), "");
    EXPECT_EQ(Form().txtRoom->text(), "305");

    Db().Execute("DROP TABLE PATIENT_DATA..tbpatient2");
    Ui().Answer(ui::Button::Ok);
    Pick(admission, admittedHospNum);
    ASSERT_FALSE(BoxTexts().isEmpty());
    EXPECT_TRUE(BoxTexts().last().endsWith("Please notify your IT department.")) << BoxTexts().last().toStdString();
    EXPECT_TRUE(receivables::frmRecievable::Loaded());
}

TEST_F(ReceivableWindowTest, ListOfChargesEntered)
{
    auto& f = Pick(visit, visitHospNum);
    Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; });
    f.Get_Charges();
    EXPECT_FALSE(f.mshflexList->isEnabled());
    EXPECT_FALSE(f.txtMessage->isHidden());
    EXPECT_EQ(f.txtMessage->text(), "No Charges Entered");
    EXPECT_EQ(f.postedCharges->rowCount(), 1);

    for (const auto& [item, amount] : {std::pair{"E001", 800}, std::pair{"E002", 300}})
        InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", visit}, {"RefNum", "C100T"}, {"RevenueID", "ER"}, {"ItemID", item},
                                                 {"Quantity", 1}, {"Amount", amount}, {"TransDate", "2026-12-13 02:00:00"},
                                                 {"UserID", "ERNURSE"}});
    f.Get_Charges();
    EXPECT_TRUE(f.mshflexList->isEnabled());
    EXPECT_TRUE(f.txtMessage->isHidden());
    ASSERT_EQ(f.postedCharges->rowCount(), 2);
    EXPECT_EQ(f.postedCharges->Text(1, 2), "E002");
    EXPECT_EQ(f.postedCharges->Text(1, 6), "C100T");
    EXPECT_TRUE(f.mshflexList->isColumnHidden(0));
    EXPECT_FALSE(f.mshflexList->isColumnHidden(5));
    // The posting's date and time shown whole, in a font larger than the list's twips were made for.
    QFont font = f.mshflexList->font();
    font.setPointSize(16);
    f.mshflexList->setFont(font);
    f.Get_Charges();
    const int margin = f.mshflexList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, f.mshflexList) + 1;
    EXPECT_GE(f.mshflexList->columnWidth(7), QFontMetrics(font).horizontalAdvance(f.postedCharges->Text(1, 7)) + 2 * margin);

    Settings([](session::HospitalSettings& s) { s.IsShowAmount = false; });
    f.Get_Charges();
    EXPECT_TRUE(f.mshflexList->isColumnHidden(5));  // amounts kept from users who may not see them
}

TEST_F(ReceivableWindowTest, OpeningAndItsReset)
{
    InsertRow("STATION..tbNursing_Settings", {{"HideERPackage", 1}});
    auto& f = Form();
    EXPECT_EQ(f.windowTitle(), "Receivable Update");
    EXPECT_EQ(f.objectName(), "frmRecievable");
    EXPECT_FALSE(f.Command1[0]->isEnabled());
    EXPECT_FALSE(f.cmdOption[0]->isEnabled());
    EXPECT_FALSE(f.cmdOption[1]->isEnabled());
    EXPECT_TRUE(f.Command1[3]->font().bold());
    EXPECT_EQ(f.lvwDepartments->topLevelItemCount(), 5);
    EXPECT_EQ(f.lvwDepartments->topLevelItem(0)->text(1), "CENTRAL SUPPLY");
    EXPECT_EQ(Cell(1, col::Number), " 1");
    EXPECT_EQ(f.entry->lblMessage->text(), "Type the Charging Code.(See Department Codes for the list)");
    EXPECT_TRUE(f.Command1[1]->isHidden());
}

TEST_F(ReceivableWindowTest, MenuCommandNeedsTheReceivableEntryRight)
{
    Ui().Answer(ui::Button::Ok);
    receivables::mnuRecvbles_Click();
    EXPECT_EQ(BoxTexts(), QStringList{"Sorry, you don't have access right for Receivable Entry."});
    EXPECT_FALSE(receivables::frmRecievable::Loaded());

    GrantRights(TestUser(), "|13");
    receivables::mnuRecvbles_Click();
    EXPECT_TRUE(receivables::frmRecievable::Loaded());
    EXPECT_TRUE(Form().txtId->text().isEmpty());
}

// Every prompt of the entry grid shows whole in the message frame under the buttons, wrapped, not cut
// after its first line.
TEST_F(ReceivableWindowTest, ThePromptsShowWhole)
{
    receivables::frmRecievable& f = Form();
    f.show();
    QApplication::processEvents();
    QLabel& label = *f.entry->lblMessage;
    for (const char* prompt : {"Type the Charging Code.(See Department Codes for the list)",
                               "Type the Service Code or First letters of Service Name then Press the <Enter> Key",
                               "Type how many quantity to charge", "Type the total amount to charge"}) {
        SCOPED_TRACE(prompt);
        label.setText(QLatin1String(prompt));
        EXPECT_LE(label.heightForWidth(label.contentsRect().width()), label.contentsRect().height());
    }
}

// Opened over a maximised window (the Patient List), the window keeps its own frame with its title bar,
// in the area, and the window it was opened over is maximised again when it closes.
TEST_F(ReceivableWindowTest, OpenedOverAMaximisedWindowItKeepsItsTitleBar)
{
    GrantRights(TestUser(), "|13");
    QMdiArea area;
    area.resize(1280, 700);
    area.show();
    session::SetMdiArea(&area);
    const auto restore = qScopeGuard([] { session::SetMdiArea(nullptr); });
    auto* list = new QWidget;
    list->setWindowTitle(QStringLiteral("Patient List"));
    QMdiSubWindow* listFrame = area.addSubWindow(list);
    listFrame->showMaximized();

    receivables::mnuRecvbles_Click();
    QApplication::processEvents();
    auto* frame = qobject_cast<QMdiSubWindow*>(Form().parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->windowTitle(), "Receivable Update");
    EXPECT_EQ(area.activeSubWindow(), frame);
    // The title bar lies inside the area, above the window's own controls.
    EXPECT_GE(frame->y(), 0);
    EXPECT_GE(frame->x(), 0);
    EXPECT_GT(Form().mapTo(frame, QPoint(0, 0)).y(), 0);

    receivables::frmRecievable::Unload();
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(listFrame->isMaximized());
}

// The header loads the account into the window's own patient component: the program's one component keeps
// the patient another window loaded there, while the window shows its account and after it closes.
TEST_F(ReceivableWindowTest, TheHeaderLoadsIntoTheWindowsOwnPatientComponent)
{
    const QString other = build::AddAdmission(Db(), {.HospNum = admittedHospNum});
    auto& search = *session::App().components.PatientSearch(PickKeyForTests());
    ASSERT_TRUE(search.ValidateAdmission(other));
    for (const auto& [idNum, hospNum] : {std::pair{admission, admittedHospNum}, std::pair{visit, visitHospNum}}) {
        SCOPED_TRACE(idNum.toStdString());
        Pick(idNum, hospNum);
        EXPECT_EQ(Form().txtId->text(), idNum);
        EXPECT_EQ(search.Admission.IdNumber, other);
        EXPECT_NE(search.PatientClass.clsOutPatient.IdNumber, visit);
    }
    receivables::frmRecievable::Unload();
    EXPECT_EQ(search.Admission.IdNumber, other);
}

// F3 anywhere in the window deletes the current line; the lines stay numbered 1, 2, 3, ... so a delete
// then an add never shows one number twice. The first line is emptied rather than removed.
TEST_F(ReceivableWindowTest, F3DeletesALineAndTheLinesStayNumbered)
{
    auto& f = Pick(visit, visitHospNum);
    for (int row = 1; row <= 3; ++row) {
        Resolved(row, "ER", QStringLiteral("E00%1").arg(row), "SERVICE", "100");
        Grid().AddRow(row);
    }
    ASSERT_EQ(Grid().Grid().Rows(), 5);  // three lines and a blank fourth
    Grid().SetCurrentCell(3, col::Department);
    Press(*f.mshflexList, Qt::Key_F3);
    EXPECT_EQ(Grid().Grid().Rows(), 4);
    EXPECT_EQ(Cell(3, col::Number), " 3");
    EXPECT_EQ(Cell(3, col::ItemCode), "");
    Resolved(3, "ER", "E009", "SERVICE", "100");
    Grid().AddRow(3);
    EXPECT_EQ(Cell(4, col::Number), " 4");

    Grid().SetCurrentCell(1, col::Department);
    Press(Box(), Qt::Key_F3);
    EXPECT_EQ(Cell(1, col::Number), " 1");
    EXPECT_EQ(Cell(1, col::ItemCode), "");
    EXPECT_EQ(Grid().Grid().Rows(), 5);
}

}  // namespace
