#pragma once
#include <QDialog>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "chart/window/frmFinal.h"
#include "components/drugs/DrugCatalog.h"
#include "components/login/SharedConnection.h"
#include "medication/returns/ReturnPosting.h"
#include "patients/list/frmSearch.h"
#include "session/core/FormInstance.h"
#include "session/shared/database/VisitGuard.h"
#include "tests/app/StayWalk.h"
#include "tests/app/WiredChartTest.h"
#include "tests/support/HospitalContents.h"
#include "tests/support/PassedToHospital.h"
#include "tests/support/PickKeyForTests.h"

// The walk of two workstations over every save that writes for a visit. Each case opens one window at this
// workstation as the nurse does (the Patient List's pick, then the command), types the work, lets a second
// workstation (a second connection to the same hospital file) change the visit in one way that matters to
// that save, and saves: the save is refused in the window's own words, nothing is written (the whole file
// read before and after), and the typed work is still in the window. The control case changes nothing and
// the save goes through.
namespace changed_elsewhere {

class WalkTest;

// While it lives, the session connection notes each query and statement it sends with the transaction it
// was sent in, so that the walk can hold the reads of a writing transaction to the server's update lock.
class NotedTransactions : public PassedToHospital {
public:
    using PassedToHospital::PassedToHospital;
    struct Noted {
        QString text;
        bool write;
        int transaction;  // 0: outside any
    };
    QList<Noted> noted;

    db::Recordset OpenStatement(const QString& sql, const db::Params& params) override
    {
        noted.append({sql, false, Current()});
        return PassedToHospital::OpenStatement(sql, params);
    }
    int ExecuteStatement(const QString& sql, const db::Params& params) override
    {
        noted.append({sql, true, Current()});
        return PassedToHospital::ExecuteStatement(sql, params);
    }
    QString Describe() const override { return QStringLiteral("a hospital whose transactions are noted"); }

    // The reads inside a writing transaction that take no update lock though the transaction has not yet
    // locked the table's rows by a write or a locked read of its own: a read of a table the transaction then
    // writes by its own statements (a compare before a rewrite), or of the visit's states that guards read.
    QStringList UnlockedReads() const
    {
        static const QStringList kGuarded = {QStringLiteral("tbOutPatient"), QStringLiteral("tbPatient"), QStringLiteral("tbPatient2"),
                                             QStringLiteral("tbNurseDischargeNotice")};
        QStringList unlocked;
        for (int transaction = 1; transaction <= transactions_; ++transaction) {
            QList<const Noted*> statements;
            for (const Noted& n : noted)
                if (n.transaction == transaction)
                    statements << &n;
            QStringList locked;  // the tables whose rows this transaction holds so far
            for (qsizetype i = 0; i < statements.size(); ++i) {
                const Noted& n = *statements[i];
                if (n.write) {
                    locked << WrittenTable(n.text);
                    continue;
                }
                const bool updlock = n.text.contains(QLatin1String("UPDLOCK"), Qt::CaseInsensitive);
                for (const QString& table : ReadTables(n.text)) {
                    if (updlock) {
                        locked << table;
                        continue;
                    }
                    if (locked.contains(table, Qt::CaseInsensitive))
                        continue;
                    bool writtenLater = false;
                    for (qsizetype j = i + 1; j < statements.size() && !writtenLater; ++j)
                        writtenLater = statements[j]->write && WrittenTable(statements[j]->text).compare(table, Qt::CaseInsensitive) == 0;
                    if (writtenLater || kGuarded.contains(table, Qt::CaseInsensitive)) {
                        unlocked << n.text;
                        break;
                    }
                }
            }
        }
        return unlocked;
    }

protected:
    void BeginOutermost() override
    {
        ++transactions_;
        PassedToHospital::BeginOutermost();
    }

private:
    int Current() const { return TransactionLevel() > 0 ? transactions_ : 0; }
    // "UPDATE DB..tbX SET", "INSERT INTO DB..tbX", "DELETE FROM DB..tbX": tbX.
    static QString WrittenTable(const QString& sql)
    {
        static const QRegularExpression written(QStringLiteral(R"(^\s*(?:UPDATE|INSERT\s+INTO|DELETE\s+FROM|DELETE)\s+(?:\w+\.\.)?(\w+))"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = written.match(sql);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    // The tables a query names after FROM or JOIN.
    static QStringList ReadTables(const QString& sql)
    {
        static const QRegularExpression read(QStringLiteral(R"((?:FROM|JOIN)\s+(?:\w+\.\.)?(\w+))"), QRegularExpression::CaseInsensitiveOption);
        QStringList tables;
        for (auto it = read.globalMatch(sql); it.hasNext();)
            tables << it.next().captured(1);
        return tables;
    }

    int transactions_ = 0;
};

// What another workstation does meanwhile, on its own connection.
struct Change {
    const char* name;
    std::function<void(WalkTest&, db::Connection& other)> make;
    // The box the window shows; empty for the control, which changes nothing and saves.
    QString words;
};

// One window's save, driven as the nurse drives it.
struct Window {
    const char* name;
    // The window opened for the walk's visit and the work typed.
    std::function<void(WalkTest&)> openAndType;
    // The answers the save asks for before it writes: its questions and, where the user signs, t.Sign()
    // (the other workstation's change is made while the user signs; a save nobody signs meets it made before
    // the save is pressed).
    std::function<void(WalkTest&)> answersBeforeWriting;
    // The answers a save that went through asks for afterwards (its success box, a print question).
    std::function<void(WalkTest&)> answersAfterSaving;
    // The save pressed.
    std::function<void(WalkTest&)> press;
    // What a refused save must leave in the window: the typed work (a modal window's: t.Modal<W>()).
    std::function<void(WalkTest&)> expectTypedWorkKept;
    // What the control's save must have written.
    std::function<void(WalkTest&)> expectSaved;
    std::vector<Change> changes;
    // The window runs modally: openAndType scripts its run, types the work there and calls t.WalkWithin.
    bool modal = false;
};

struct Case {
    const Window* window;
    const Change* change;
};

inline std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.window->name << " / " << c.change->name;
}

// The cases of windows: each of its changes and the control.
inline std::vector<Case> CasesOf(const std::vector<Window>& windows)
{
    std::vector<Case> cases;
    for (const Window& window : windows)
        for (const Change& change : window.changes)
            cases.push_back({&window, &change});
    return cases;
}

// The gtest name of a case: letters and digits of the window's and the change's names.
inline std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* part : {info.param.window->name, "_", info.param.change->name}) {
        bool upper = true;
        for (const char* c = part; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
                upper = false;
            } else if (*c == '_') {
                name += '_';
            } else {
                upper = true;
            }
        }
    }
    return name;
}

// The walk's hospital: REYES's ER visit R1B (attended by VILLAREAL, D001) and CRUZ's C1B, listed in the
// Patient List; an ER service E010 priced 500; the program wired as it runs, the nurse holding every right.
class WalkTest : public WiredChartTest, public ::testing::WithParamInterface<Case> {
public:
    static QString Visit() { return QStringLiteral("R1B"); }
    static QString Person() { return QStringLiteral("H100"); }

    void SetUp() override
    {
        WiredChartTest::SetUp();
        WireProgramWithItsLookUpsAndEveryRight();
        AddErServicePricedByPhilHealth();
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO"});
        build::AddPatient(Db(), {.HospNum = Person(), .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
        build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM"});
        build::AddErVisit(Db(), {.visit = {.IdNum = Visit(), .HospNum = Person(), .AdmDate = FixedNow().addSecs(-3600),
                                           .outPatient = {{"DoctorID1", "D001"}}},
                                 .PatientClassification = "P"});
        build::AddErVisit(Db(), {.visit = {.IdNum = "C1B", .HospNum = "H200", .AdmDate = FixedNow().addSecs(-7200)},
                                 .PatientClassification = "P"});
        other_ = OpenSecondWorkstation();
    }

    void TearDown() override
    {
        for (const auto& close : closers_)
            close();
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
        menu_.reset();
        other_.reset();
        WiredChartTest::TearDown();
    }

    // The second workstation's connection to the same hospital file.
    db::Connection& Other() { return *other_; }
    // The program's main window, for its toolbar's commands.
    session::mdiERMenu& Menu() { return *menu_; }
    // Whether the case is the control, in which nothing changes at the other workstation: a save's questions
    // that another workstation's change would spare differ by it.
    bool IsControl() const { return GetParam().change->words.isEmpty(); }
    bool ChangeIs(const char* name) const { return qstrcmp(GetParam().change->name, name) == 0; }
    // The visit's chart, opened from the Patient List by a double click, as the nurse opens it.
    void OpenChart() { stay_walk::OpenChartOf(Ui(), Visit()); }
    // The family's components made again, as start-up makes them under the switches set since (a component
    // a switch leaves out).
    void MakeFamilyComponentsAgain()
    {
        session::CreateFamilyComponents();
        auto search = std::make_shared<PersonFinder::clsPatientSearch>();
        QString mtsServer;
        search->InitConnection(&Db(), mtsServer);
        session::App().components.PatientSearch(PickKeyForTests()) = search;
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
    }
    // Run at the end of the case, before the fixture's own windows go: a window's Unload.
    void OnTearDown(std::function<void()> close) { closers_.push_back(std::move(close)); }
    // The test fixture's own calls, for the rows' lambdas.
    using WiredChartTest::BoxTexts;
    using WiredChartTest::Db;
    using WiredChartTest::FixedNow;
    using WiredChartTest::InsertRow;
    using WiredChartTest::ScriptValidation;
    using WiredChartTest::ScriptValidationWhile;
    using WiredChartTest::SetSwitch;
    using WiredChartTest::Ui;
    using WiredChartTest::AddUser;
    using WiredChartTest::GrantRights;

    // The user signs for the save; the other workstation's change is made meanwhile, after every check the
    // window makes before it asks for the signature.
    void Sign()
    {
        signs_ = true;
        ScriptValidationWhile([this] { MakeChange(); });
    }

    // The other workstation's change is made while the box of that question waits for its answer: a window
    // that checks the visit at the click, asks, and writes without a signature.
    void ChangeWhileAsked(const QString& question)
    {
        signs_ = true;
        Ui().WatchBoxes([this, question](const ui::BoxRecord& box) {
            if (!changed_ && box.text == question)
                MakeChange();
        });
    }

    // The case, as the walk runs it. A modal window's case runs on inside the window's run (InModal, or the
    // row's own run calling WalkWithin), as the nurse works in it.
    void Walk()
    {
        const Window& window = *GetParam().window;
        window.openAndType(*this);
        ASSERT_FALSE(HasFatalFailure());
        if (window.modal)
            EXPECT_TRUE(walked_) << "the row's window never ran";
        else if (!walked_)
            WalkOn();
    }

    // Called by a modal window's row from the window's run, once the work is typed: the rest of the walk,
    // the window still open.
    void WalkWithin(QDialog& window)
    {
        modal_ = &window;
        WalkOn();
    }

    // A modal window opened by `open`: its run types the work (`type`, the window at hand as Modal()) and walks
    // the case on to its end while the window is up, as the nurse's answers and presses come while it shows.
    void InModal(const QString& window, std::function<void(WalkTest&)> type, const std::function<void()>& open)
    {
        Ui().OnModal(window, [this, type = std::move(type)](QDialog& dialog) {
            modal_ = &dialog;
            type(*this);
            if (!HasFatalFailure())
                WalkOn();
            modal_ = nullptr;
        });
        open();
        EXPECT_TRUE(walked_) << window.toStdString() << " did not open";
    }
    // The modal window the case runs in.
    template <class Dialog>
    Dialog& Modal()
    {
        EXPECT_NE(modal_, nullptr);
        return static_cast<Dialog&>(*modal_);
    }

private:
    // From the answers before writing to the checks of what the save left.
    void WalkOn()
    {
        walked_ = true;
        const Case& c = GetParam();
        const bool control = c.change->words.isEmpty();
        c.window->answersBeforeWriting(*this);
        if (control) {
            if (c.window->answersAfterSaving)
                c.window->answersAfterSaving(*this);
        } else {
            Ui().Answer(ui::Button::Ok);  // the refusal's box
        }
        if (!signs_)
            MakeChange();
        const int boxesBefore = int(Ui().Boxes().size());
        QStringList unlocked;
        {
            NotedTransactions noted(Db());
            c.window->press(*this);
            unlocked = noted.UnlockedReads();
        }
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(changed_) << "the other workstation's change was never made: the user was not asked to sign or the question";
        // On the hospital's server a plain read in a transaction lets its lock go at once: two stations
        // could both pass the same check.
        EXPECT_TRUE(unlocked.isEmpty()) << "read without the update lock: " << unlocked.join(u'|').toStdString();
        EXPECT_EQ(Db().TransactionLevel(), 0);
        const QMap<QString, QString> after = HospitalContents(Db());
        QStringList shown;
        for (int i = boxesBefore; i < Ui().Boxes().size(); ++i)
            shown << Ui().Boxes()[i].text;
        if (control) {
            EXPECT_NE(before_, after) << "the control's save wrote nothing; boxes: " << shown.join(u'|').toStdString();
            c.window->expectSaved(*this);
            return;
        }
        EXPECT_EQ(before_, after) << "written: " << ChangedTables(before_, after).join(u',').toStdString();
        EXPECT_TRUE(shown.contains(c.change->words)) << "boxes shown: " << shown.join(u'|').toStdString();
        c.window->expectTypedWorkKept(*this);
        // What a save that went through would have been asked afterwards is not asked.
        Ui().DropPending();
    }

    void MakeChange()
    {
        GetParam().change->make(*this, Other());
        changed_ = true;
        before_ = HospitalContents(Db());
    }

    std::unique_ptr<db::Connection> other_;
    std::vector<std::function<void()>> closers_;
    bool signs_ = false;
    bool changed_ = false;
    bool walked_ = false;
    QDialog* modal_ = nullptr;
    QMap<QString, QString> before_;
};

// REYES's admission A1 to a ward room (attended by VILLAREAL), listed among the Patient List's in-patients.
inline const QString kAdmission = QStringLiteral("A1");
inline void AdmitToWard(WalkTest& t)
{
    t.InsertRow(QStringLiteral("BUILD_FILE..tbCoStation"), {{"StationID", "2F"}, {"Station", "MEDICAL WARD"}});
    t.InsertRow(QStringLiteral("BUILD_FILE..tbCoRoom"), {{"RoomID", "201"}, {"RoomClassID", "SP"}, {"StationID", "2F"}, {"RoomRate", 1800}});
    build::AddAdmission(t.Db(), {.IdNum = kAdmission, .HospNum = WalkTest::Person(), .AdmDate = t.FixedNow().addDays(-1),
                                 .patient = {{"RoomID", "201"}, {"AttendingDr1", "D001"}}});
}

// Three IV cannulas (95 each) issued to the walk's visit by central supply on slip C0901T.
inline void IssueCannulas(WalkTest& t)
{
    t.InsertRow("INVENTORY..tbInvLocation", {{"LocationID", "21"}, {"Location", "CENTRAL SUPPLY"}, {"InventoryType", "C"}});
    t.InsertRow("INVENTORY..tbInvMaster", {{"ItemID", "20001"}, {"ItemName", "IV CANNULA"}, {"Description", "GAUGE 22"}, {"PNF", "1"},
                                           {"SellingPriceIn", 85}, {"SellingPriceOut", 95}, {"Status", 0}});
    t.InsertRow("INVENTORY..tbInvent", {{"LocationID", "21"}, {"ItemID", "20001"}, {"OnHand", 50}, {"SellingPriceIn", 85}, {"SellingPriceOut", 95}});
    t.InsertRow("INVENTORY..tbInvStockcard", {{"HospNum", WalkTest::Person()}, {"IDNum", WalkTest::Visit()}, {"ItemId", "20001"},
                                              {"LocationID", "21"}, {"RevenueID", "CS"}, {"RefNum", "C0901T"},
                                              {"TransDate", t.FixedNow().addSecs(-1800)}, {"Quantity", 3}, {"Amount", 285}, {"UserID", "ERNURSE"}});
}

// What other workstations do to a visit, as their modules write it.
namespace at_other {

// The clerk revokes the registration.
inline void RevokeRegistration(db::Connection& other, const QString& hospNum, const QString& idNum)
{
    other.Call(QStringLiteral("PATIENT_DATA..sp_ER_RevokePatient"), {hospNum, idNum});
}

// Billing (or the department) clears the visit for a department.
inline void ClearDepartment(db::Connection& other, const QString& idNum, const QString& department)
{
    other.Execute(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, RevenueID, ClearDate, ClearedBy) "
                                 "VALUES (?, ?, GETDATE(), 'BILLING')"),
                  {idNum, department});
}

// Billing closes the account: the billing date is set.
inline void CloseAccount(db::Connection& other, const QString& idNum)
{
    const QString table = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("PATIENT_DATA..tbOutPatient") : QStringLiteral("PATIENT_DATA..tbPatient");
    other.Execute(QStringLiteral("UPDATE %1 SET BillingDate = GETDATE() WHERE IDNum = ?").arg(table), {idNum});
}

// Billing invoices the account.
inline void Invoice(db::Connection& other, const QString& idNum)
{
    other.Execute(QStringLiteral("INSERT INTO BILLING..tbBillInvoice (IDNum, InvoiceNum, InvoiceDate) VALUES (?, 'INV1', GETDATE())"), {idNum});
}

// The discharge order is sent final to billing: its notice stands in state "F".
inline void SendOrderFinal(db::Connection& other, const QString& hospNum, const QString& idNum)
{
    other.Execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, HOSPNUM, NoticeDate, UserID, RECORDSTATUS) "
                                 "VALUES (?, ?, GETDATE(), 'ERNURSE2', 'F')"),
                  {idNum, hospNum});
}

// Billing places the admission (or visit) under cash basis for a department's charges.
inline void PlaceUnderCashBasis(db::Connection& other, const QString& idNum, const QString& column)
{
    if (other.Open(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum}).Eof())
        other.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) VALUES (?)"), {idNum});
    other.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = 0 WHERE IDNum = ?").arg(column), {idNum});
}

// The clerk changes the registration's class ("W" a walk-in paying cash, billing rates it "A"; "C" for charges).
inline void ClassRegistration(db::Connection& other, const QString& idNum, const QString& classification)
{
    other.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET PatientClassification = ? WHERE IDNum = ?"), {classification, idNum});
}

// A nurse at another station returns part of a drug or supply line through the returns window: a direct
// return on a credit memo, or (request) a return request the pharmacy has still to post.
inline void ReturnUnits(db::Connection& other, const QString& hospNum, const QString& idNum, const medication::returns::ReturnLine& line,
                        bool supplies, bool request = false)
{
    DrugCatalog::clsDrug drug;
    components::OfferConnection(&drug, QStringLiteral("other station"), &other);
    drug.InitConnect(QStringLiteral("other station"));
    medication::returns::ReturnPostingInput in;
    in.supplies = supplies;
    in.requestMode = request;
    in.hospNum = hospNum;
    in.idNum = idNum;
    in.user = QStringLiteral("ERNURSE2");
    in.stationCode = QStringLiteral("ER");
    in.communicationParams = 13;
    in.lines = {line};
    medication::returns::PostReturn(other, drug.Drug, in);
    components::WithdrawConnection(&drug);
}

// The cashier takes payment for every open assessment line of the account under an official receipt.
inline void PayAssessment(db::Connection& other, const QString& account)
{
    other.Execute(QStringLiteral("UPDATE BILLING..tbCashAssessment SET ORNumber = 'OR-5001' WHERE IDNum = ? AND ISNULL(RecordStatus, '') = ''"),
                  {account});
}

// The ER record of the visit is saved "For Admission": a request to admit it waits for admitting.
inline void RequestAdmission(db::Connection& other, const QString& hospNum, const QString& idNum)
{
    other.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HospNum, OPDIDNum, RequestDate, RecordStatus) "
                                 "VALUES (?, ?, GETDATE(), '')"),
                  {hospNum, idNum});
}

// Admitting answers the visit's request to admit: admitted ("A") or closed otherwise (another letter).
inline void AnswerAdmissionRequest(db::Connection& other, const QString& idNum, const QString& state)
{
    other.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RecordStatus = ? WHERE OPDIDNum = ?"), {state, idNum});
}

// Admitting admits the patient from the ER visit: the admission names the visit it came from.
inline void AdmitFromVisit(db::Connection& other, const QString& hospNum, const QString& idNum)
{
    other.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, OPDIdNum) VALUES ('9000001', ?, GETDATE(), ?)"),
                  {hospNum, idNum});
}

// The department processes a request sent to it.
inline void ProcessRequest(db::Connection& other, const QString& requestNum)
{
    other.Execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X', ProcessBy = 'LABTECH', "
                                 "ProcessDate = GETDATE() WHERE RequestNum = ?"),
                  {requestNum});
}

// The operating room sets the status of the visit's OR schedule requests ("Confirmed"; "Revoked" by another ward).
inline void SetORRequestStatus(db::Connection& other, const QString& idNum, const QString& status)
{
    other.Execute(QStringLiteral("UPDATE SCHEDULE..tbORScheduleRequest SET Status = ? WHERE IDNum = ?"), {status, idNum});
}

// Billing takes up the discharge order sent final: its notice in state "P" (processing sheet printed).
inline void ProcessOrder(db::Connection& other, const QString& idNum)
{
    other.Execute(QStringLiteral("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'P' WHERE IDNUM = ?"), {idNum});
}

}  // namespace at_other

// The changes most saves of a visit must meet, with the control.
inline Change Control()
{
    return {"nothing changed", [](WalkTest&, db::Connection&) {}, QString()};
}
inline Change Revoked(const QString& words)
{
    return {"registration revoked",
            [](WalkTest&, db::Connection& other) { at_other::RevokeRegistration(other, WalkTest::Person(), WalkTest::Visit()); }, words};
}
inline Change Cleared(const char* department, const QString& words)
{
    return {"department cleared",
            [department](WalkTest&, db::Connection& other) {
                at_other::ClearDepartment(other, WalkTest::Visit(), QString::fromLatin1(department));
            },
            words};
}
inline Change AccountClosed(const QString& words)
{
    return {"account closed", [](WalkTest&, db::Connection& other) { at_other::CloseAccount(other, WalkTest::Visit()); }, words};
}
inline Change Invoiced(const QString& words)
{
    return {"account invoiced", [](WalkTest&, db::Connection& other) { at_other::Invoice(other, WalkTest::Visit()); }, words};
}
inline Change FinalNoticeSent(const QString& words)
{
    return {"discharge order sent final",
            [](WalkTest&, db::Connection& other) { at_other::SendOrderFinal(other, WalkTest::Person(), WalkTest::Visit()); }, words};
}
inline Change CashBasis(const char* column, const QString& words)
{
    return {"placed under cash basis",
            [column](WalkTest&, db::Connection& other) {
                at_other::PlaceUnderCashBasis(other, WalkTest::Visit(), QString::fromLatin1(column));
            },
            words};
}
inline Change Classed(const char* what, const char* classification, const QString& words)
{
    return {what,
            [classification](WalkTest&, db::Connection& other) {
                at_other::ClassRegistration(other, WalkTest::Visit(), QString::fromLatin1(classification));
            },
            words};
}

}  // namespace changed_elsewhere
