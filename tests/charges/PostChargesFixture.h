#pragma once
#include <QLineEdit>
#include <QTableView>

#include "charges/window/OpenChargePosting.h"
#include "charges/window/frmCharge.h"
#include "components/frmPickList.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/core/ProgramState.h"
#include "tests/charges/Printing.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

namespace col = itemgrid::postcharges;

// A small hospital for Post Charges: the departments it charges (two with a stock location), a few drugs
// and supplies, ER services, a heart-station exam, oxygen, a doctor with fees and one without, and an ER
// visit whose header the chart hands over.
class PostChargesTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::App().site.HospitalName = QStringLiteral("TEST HOSPITAL");
        session::CreateFamilyComponents();
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        InsertRow("PATIENT_DATA..tbERChargeSlip", {{"ChargeSlip", 1234}});
        const struct {
            const char *id, *name, *location;
        } departments[] = {{"PH", "PHARMACY", "20"}, {"CS", "CENTRAL SUPPLY", "21"}, {"ER", "EMERGENCY ROOM", nullptr},
                           {"HS", "HEART STATION", nullptr}, {"MD", "DOCTORS FEES", nullptr}, {"SN", "SPECIAL NURSE", nullptr},
                           {"OX", "OXYGEN", nullptr}};
        for (const auto& d : departments)
            InsertRow("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", d.id}, {"ItemName", d.name},
                                                      {"LocationID", d.location ? QVariant(d.location) : QVariant()},
                                                      {"StockCardRevenueID", d.location ? QVariant(d.id) : QVariant()},
                                                      {"ERCharging", 1}});
        InsertRow("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "PC"}, {"ItemName", "PHARMACY RETURNS"}, {"LocationID", "20"}});
        InsertRow("INVENTORY..tbInvLocation", {{"LocationID", "20"}, {"Location", "PHARMACY"}, {"InventoryType", "P"}});
        InsertRow("INVENTORY..tbInvLocation", {{"LocationID", "21"}, {"Location", "CENTRAL SUPPLY"}, {"InventoryType", "C"}});
        const struct {
            const char *id, *name, *pnf, *location;
            int status;
            double onHand, in, out;
        } items[] = {{"M0001", "PARACETAMOL", "1", "20", 0, 100, 5, 6},   {"M0006", "MULTIVITAMINS", "0", "20", 0, 0, 18, 22},
                     {"1208", "NORVASC", "0", "20", 0, 50, 18, 20},      {"1203", "OLD ANALGESIC", "1", "20", 1, 40, 3, 3},
                     {"S0001", "IV CANNULA", "0", "21", 0, 3, 85, 95}};
        for (const auto& i : items) {
            InsertRow("INVENTORY..tbInvMaster", {{"ItemID", i.id}, {"ItemName", i.name}, {"Description", "EACH"}, {"PNF", i.pnf},
                                                 {"Unrestricted", 1}, {"SellingPriceIn", i.in}, {"SellingPriceOut", i.out},
                                                 {"Status", i.status}});
            InsertRow("INVENTORY..tbInvent", {{"LocationID", i.location}, {"ItemID", i.id}, {"OnHand", i.onHand},
                                              {"SellingPriceIn", i.in}, {"SellingPriceOut", i.out}});
        }
        const struct {
            const char *id, *name, *section;
            double rate;
        } services[] = {{"E001", "SUTURING, SIMPLE", "ER", 800}, {"E002", "WOUND DRESSING", "ER", 300},
                        {"E009", "NO CHARGE SERVICE", "ER", 0},  {"OX01", "OXYGEN, PER HOUR", "OX", 80}};
        for (const auto& s : services)
            InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", s.id}, {"OtherRevenue", s.name}, {"OtherSectionID", s.section},
                                                       {"SectionID", "PRC"}, {"Unrestricted", 1}, {"FixRate", "Y"}, {"RateA", s.rate},
                                                       {"RateI", s.rate}});
        InsertRow("BUILD_FILE..tbCoHSExam", {{"HSExamID", "H001"}, {"HSExam", "ECG, 12 LEADS"}, {"RateA", 400}, {"RateI", 400}, {"FixRate", "Y"}});
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO"});
        build::AddDoctor(Db(), {.DoctorID = "D003", .LastName = "DE GUZMAN", .FirstName = "ROSALINDA"});
        InsertRow("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", "D001"}, {"Description", "ER CONSULTATION"}, {"Amount", 500}, {"Status", 1}});
        InsertRow("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", "D001"}, {"Description", "SUTURING, PROFESSIONAL FEE"}, {"Amount", 1000}, {"Status", 1}});
        for (const char* rateClass : {"A", "B", "I"})
            InsertRow("BUILD_FILE..tbCoDoctorRate", {{"DoctorID", "D003"}, {"RateClass", rateClass}, {"Amount", 700}});
        idNum = AddVisit();
        hospNum = Db().Open("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {idNum}).Text(0);
    }
    void TearDown() override
    {
        charges::frmCharge::Unload();
        ErTest::TearDown();
    }

    // An ER visit of a pay patient (an OPD-cash visit is refused before the window opens).
    QString AddVisit(const QString& hospital = {})
    {
        return build::AddErVisit(Db(), {.visit = {.HospNum = hospital}, .PatientClassification = "P"});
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
    charges::frmCharge& Open(const QString& visit = {})
    {
        charges::OpenChargePosting(HeaderOf(visit.isEmpty() ? idNum : visit));
        return charges::frmCharge::Instance();
    }
    charges::frmCharge& Form() { return charges::frmCharge::Instance(); }
    itemgrid::ItemEntryGrid& Grid() { return *Form().entry; }
    QLineEdit& Box() { return *Form().entry->txtEntry; }

    // Puts the cursor on the cell, types the text into the edit box and presses Enter.
    void Enter(int row, int column, const QString& text)
    {
        Grid().SetCurrentCell(row, column);
        Grid().mshflexEntry_EnterCell();
        Box().setText(text);
        Press(Box(), Qt::Key_Return);
    }
    // A department and an item typed on the line.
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

    QString idNum;
    QString hospNum;
    // What the chart's header load would have found of the visit besides its boxes.
    session::StayValues stay_;
};
