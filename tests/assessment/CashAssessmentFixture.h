#pragma once
#include <QLineEdit>
#include <QTableView>

#include "assessment/cash/OpenCashAssessment.h"
#include "assessment/cash/frmCashAssessment.h"
#include "charges/dialogs/frmPSIReading.h"
#include "components/frmPickList.h"
#include "platform/db/ServerClock.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/HospitalSettings.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

namespace col = itemgrid::cashassessment;

// The items of a workstation's own slip lines, "number:item" in item order, joined by ",".
inline QString PrintedItems(db::Connection& conn, const QString& workstation)
{
    QStringList items;
    for (db::Recordset rs = conn.Open("SELECT AssessNum, ItemID FROM PATIENT_DATA..tbERAssessPrint WHERE Workstation = ? "
                                      "ORDER BY ItemID",
                                      {workstation});
         !rs.Eof(); rs.MoveNext())
        items << rs.Text(0) + u':' + rs.Text(1);
    return items.join(QLatin1Char(','));
}

// Every column the save writes for an account's lines, one text per line in the order saved, the
// columns joined by "|": HospNum, IDNum, PatientName, TransDate, ItemID, Quantity, AssessNum, Amount,
// UserID, RevenueID, DoctorID, DoctorName, Remarks, SpecimenID, UnitPrice, StationID, Workstation,
// RecordStatus, Description.
inline QStringList SavedAssessmentLines(db::Connection& conn, const QString& account)
{
    QStringList lines;
    for (db::Recordset rs = conn.Open("SELECT HospNum, IDNum, PatientName, TransDate, ItemID, Quantity, AssessNum, Amount, UserID, "
                                      "RevenueID, DoctorID, DoctorName, Remarks, SpecimenID, UnitPrice, StationID, Workstation, "
                                      "RecordStatus, Description FROM BILLING..tbCashAssessment WHERE IDNum = ? ORDER BY LineID",
                                      {account});
         !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        for (int column = 0; column < rs.FieldCount(); ++column)
            cells << rs.Text(column);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// A line as SavedAssessmentLines gives it, from what every line of one save shares (the account, the
// name, the number and the requesting doctor; the save at the fixed time, signed by the test user at this
// workstation, station "ER", status open) and the line's own values.
struct SavedLines {
    QString hospNum, idNum, name, number, doctorCode, doctorName;
    QString Line(const QString& item, const QString& quantity, const QString& amount, const QString& dept, const QString& unitPrice,
                 const QString& description, const QString& remarks = {}, const QString& specimen = {}) const
    {
        return QStringList{hospNum, idNum, name, QStringLiteral("2026-12-14 09:30:00"), item, quantity, number, amount,
                           ErTest::TestUser(), dept, doctorCode, doctorName, remarks, specimen, unitPrice, QStringLiteral("ER"),
                           db::WorkstationName(), QString(), description}
            .join(QLatin1Char('|'));
    }
};

// A small hospital for cash assessments: the departments the ER charges (two with a stock location, a
// service department of its own), drugs and supplies, ER services (one without a fixed rate), a
// heart-station exam, oxygen, a doctor with fees and one with rates only, and a walk-in ER visit of the
// cash class whose header the chart hands over.
class CashAssessmentTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::CreateFamilyComponents();
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        const struct {
            const char *id, *name, *location;
        } departments[] = {{"PH", "PHARMACY", "20"}, {"CS", "CENTRAL SUPPLY", "21"}, {"ER", "EMERGENCY ROOM", nullptr},
                           {"HS", "HEART STATION", nullptr}, {"MD", "DOCTORS FEES", nullptr}, {"OX", "OXYGEN", nullptr},
                           {"OR", "OPERATING ROOM", nullptr}};
        for (const auto& d : departments) {
            InsertRow("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", d.id}, {"ItemName", d.name},
                                                      {"LocationID", d.location ? QVariant(d.location) : QVariant()},
                                                      {"ERCharging", 1}});
            departments_.append({QLatin1String(d.id), QLatin1String(d.name)});
        }
        const struct {
            const char *id, *name, *location;
            int status;
            double onHand, in, out;
        } items[] = {{"M0001", "PARACETAMOL", "20", 0, 100, 5, 6}, {"M0006", "MULTIVITAMINS", "20", 0, 0, 18, 22},
                     {"1208", "NORVASC", "20", 0, 5, 18, 20},      {"1203", "OLD ANALGESIC", "20", 1, 40, 3, 3},
                     {"S0001", "IV CANNULA", "21", 0, 3, 85, 95}};
        for (const auto& i : items) {
            InsertRow("INVENTORY..tbInvMaster", {{"ItemID", i.id}, {"ItemName", i.name}, {"Description", "EACH"}, {"Unrestricted", 1},
                                                 {"SellingPriceIn", i.in}, {"SellingPriceOut", i.out}, {"Status", i.status}});
            InsertRow("INVENTORY..tbInvent", {{"LocationID", i.location}, {"ItemID", i.id}, {"OnHand", i.onHand},
                                              {"SellingPriceIn", i.in}, {"SellingPriceOut", i.out}});
        }
        const struct {
            const char *id, *name, *section, *fixRate;
            double rate;
        } services[] = {{"E001", "SUTURING, SIMPLE", "ER", "Y", 800}, {"E002", "SPLINT APPLICATION", "ER", "N", 300},
                        {"E009", "NO CHARGE SERVICE", "ER", "Y", 0},  {"OX02", "OXYGEN, TANK (PER 100 PSI)", "OX", "Y", 2},
                        {"O001", "INCISION AND DRAINAGE", "OR", "Y", 2500}};
        for (const auto& s : services)
            InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", s.id}, {"OtherRevenue", s.name}, {"OtherSectionID", s.section},
                                                       {"SectionID", "PRC"}, {"Unrestricted", 1}, {"FixRate", s.fixRate},
                                                       {"RateA", s.rate}, {"RateI", s.rate}});
        InsertRow("BUILD_FILE..tbCoHSExam", {{"HSExamID", "H001"}, {"HSExam", "ECG, 12 LEADS"}, {"RateA", 400}, {"RateI", 400}, {"FixRate", "Y"}});
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO"});
        build::AddDoctor(Db(), {.DoctorID = "D003", .LastName = "DE GUZMAN", .FirstName = "ROSALINDA"});
        InsertRow("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", "D001"}, {"Description", "ER CONSULTATION"}, {"Amount", 500}, {"Status", 1}});
        InsertRow("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", "D001"}, {"Description", "SUTURING, PROFESSIONAL FEE"}, {"Amount", 1000}, {"Status", 1}});
        for (const char* rateClass : {"A", "B"})
            InsertRow("BUILD_FILE..tbCoDoctorRate", {{"DoctorID", "D003"}, {"RateClass", rateClass}, {"Amount", 700}});
        idNum = build::AddErVisit(Db(), {.PatientClassification = "W"});
    }
    void TearDown() override
    {
        assessment::frmCashAssessment::Unload();
        ErTest::TearDown();
    }

    session::PatientHeader HeaderOf(const QString& visit)
    {
        session::PatientHeader header;
        header.txtID = visit;
        header.txtPno = Db().Open("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {visit}).Text(0);
        header.txtPatient = QStringLiteral("SANTOS, JUAN REYES");
        header.txtRoom = QStringLiteral("ER");
        header.stay = stay_;
        return header;
    }
    assessment::frmCashAssessment& Open(const QString& visit = {})
    {
        assessment::OpenCashAssessment(departments_, QStringLiteral("ER"), HeaderOf(visit.isEmpty() ? idNum : visit));
        return assessment::frmCashAssessment::Instance();
    }
    assessment::frmCashAssessment& Form() { return assessment::frmCashAssessment::Instance(); }
    // The grid the typing helpers type into: the cash window's, or a window of the same columns 1 to 6.
    virtual itemgrid::ItemEntryGrid& Grid() { return *Form().entry; }
    QLineEdit& Box() { return *Grid().txtEntry; }
    void Settings(const std::function<void(session::HospitalSettings&)>& change) { change(session::SiteSettings()); }

    // Puts the cursor on the cell, types the text into the edit box and presses Enter.
    void Enter(int row, int column, const QString& text)
    {
        Grid().SetCurrentCell(row, column);
        Grid().mshflexEntry_EnterCell();
        Box().setText(text);
        Press(Box(), Qt::Key_Return);
    }
    void Item(int row, const QString& dept, const QString& item)
    {
        Enter(row, col::Department, dept);
        Enter(row, col::ItemCode, item);
    }
    // Columns 1 to 6 of the line, joined by "|".
    QString Line(int row)
    {
        QStringList cells;
        for (int column = col::Department; column <= col::Amount; ++column)
            cells << Grid().Grid().TextMatrix(row, column);
        return cells.join(QLatin1Char('|'));
    }
    QString Cell(int row, int column) { return Grid().Grid().TextMatrix(row, column); }
    // The next "PSI READING" reads tank 7 from the initial to the last reading and saves; no initial: left
    // with Exit.
    void ScriptTankReading(const QString& initial, const QString& last)
    {
        Ui().OnModal("frmPSIReading", [initial, last](QDialog& dialog) {
            auto& form = static_cast<charges::frmPSIReading&>(dialog);
            if (initial.isEmpty())
                return form.lblExit_Click(0);
            form.txtTank->setText(QStringLiteral("7"));
            form.txtInitial->setText(initial);
            form.txtLast->setText(last);
            form.lblExit_Click(1);
        });
    }
    // The next pick list of that name takes the line whose first column holds the text (none: closed).
    void Pick(const QString& window, const QString& firstColumn)
    {
        Ui().OnModal(window, [firstColumn](QDialog& dialog) {
            auto& list = static_cast<components::frmPickList&>(dialog);
            if (firstColumn.isEmpty()) {
                list.reject();
                return;
            }
            ASSERT_TRUE(list.SelectRow(0, firstColumn)) << firstColumn.toStdString();
            list.cmdOK_Click();
        });
    }

    chart::DepartmentRows departments_;
    QString idNum;
    // What the chart's header load would have found of the visit besides its boxes.
    session::StayValues stay_;
};
