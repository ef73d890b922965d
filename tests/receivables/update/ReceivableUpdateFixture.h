#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "receivables/ReceivablesGlobals.h"
#include "receivables/update/frmRecievable.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/HospitalSettings.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

namespace col = itemgrid::latecharge;

// A small hospital for late charges: the departments the ER charges (pharmacy and central supply with a
// stock location, the ER's services, doctors' fees, oxygen), drugs and a supply, ER services (one of the
// heart station, one without a rate), a doctor with fees and one with rates only, a discharged admission
// in a room of class "C" with a diet and a company account, and a discharged ER visit with late charges
// open.
class ReceivableUpdateTest : public ErTest {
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
                           {"MD", "DOCTORS FEES", nullptr}, {"OX", "OXYGEN", nullptr}};
        for (const auto& d : departments)
            InsertRow("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", d.id}, {"ItemName", d.name},
                                                      {"LocationID", d.location ? QVariant(d.location) : QVariant()},
                                                      {"StockCardRevenueID", d.location ? QVariant(d.id) : QVariant()},
                                                      {"ERCharging", 1}});
        InsertRow("INVENTORY..tbInvLocation", {{"LocationID", "20"}, {"Location", "PHARMACY"}, {"InventoryType", "P"}});
        InsertRow("INVENTORY..tbInvLocation", {{"LocationID", "21"}, {"Location", "CENTRAL SUPPLY"}, {"InventoryType", "C"}});
        const struct {
            const char *id, *name, *pnf, *location;
            int status;
            double onHand, in, out;
        } items[] = {{"1208", "NORVASC", "1", "20", 0, 5, 18, 20},   {"1300", "AMLODIPINE", "1", "20", 0, 50, 20, 22},
                     {"1400", "CEFUROXIME", "0", "20", 0, 30, 40, 45}, {"1203", "OLD ANALGESIC", "1", "20", 1, 40, 3, 3},
                     {"1500", "MULTIVITAMINS", "1", "20", 0, 0, 18, 22}, {"5001", "IV CANNULA", "0", "21", 0, 3, 85, 95}};
        for (const auto& i : items) {
            InsertRow("INVENTORY..tbInvMaster", {{"ItemID", i.id}, {"ItemName", i.name}, {"Description", "TAB"}, {"PNF", i.pnf},
                                                 {"Unrestricted", 1}, {"SellingPriceIn", i.in}, {"SellingPriceOut", i.out},
                                                 {"Status", i.status}});
            InsertRow("INVENTORY..tbInvent", {{"LocationID", i.location}, {"ItemID", i.id}, {"OnHand", i.onHand},
                                              {"SellingPriceIn", i.in}, {"SellingPriceOut", i.out}});
        }
        const struct {
            const char *id, *name, *section, *kind;
            double rate;
        } services[] = {{"E001", "SUTURING, SIMPLE", "ER", "PRC", 800}, {"E002", "WOUND DRESSING", "ER", "PRC", 300},
                        {"E005", "ECG, O'NEILL READING", "ER", "HS", 400}, {"E009", "NO CHARGE SERVICE", "ER", "PRC", 0},
                        {"OX02", "OXYGEN, TANK (PER 100 PSI)", "OX", "OXY", 40}};
        for (const auto& v : services)
            InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", v.id}, {"OtherRevenue", v.name}, {"OtherSectionID", v.section},
                                                       {"SectionID", v.kind}, {"FixRate", "Y"}, {"RateA", v.rate},
                                                       {"RateC", v.rate + 100}, {"RateI", v.rate}});
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO", .MiddleName = "CRUZ"});
        build::AddDoctor(Db(), {.DoctorID = "D002", .LastName = "DE GUZMAN", .FirstName = "ROSALINDA", .MiddleName = "SY"});
        build::AddDoctor(Db(), {.DoctorID = "D003", .LastName = "TAN", .FirstName = "BENJAMIN", .MiddleName = "GO"});
        InsertRow("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", "D001"}, {"Description", "ER CONSULTATION"}, {"Amount", 500}, {"Status", 1}});
        InsertRow("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", "D001"}, {"Description", "SUTURING, PROFESSIONAL FEE"}, {"Amount", 1000}, {"Status", 1}});
        for (const char* rateClass : {"A", "C"})
            InsertRow("BUILD_FILE..tbCoDoctorRate", {{"DoctorID", "D003"}, {"RateClass", rateClass}, {"Amount", 700}});
        InsertRow("BUILD_FILE..tbCoStation", {{"StationID", "3N"}, {"Station", "THIRD FLOOR NORTH"}});
        InsertRow("BUILD_FILE..tbCoRoomClass", {{"RoomClassID", "C"}, {"Accomodation", "PRIVATE"}, {"RoomRate", 3500}, {"RateClass", "C"}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "305"}, {"RoomClassID", "C"}, {"StationID", "3N"}, {"RoomRate", 1500}});
        InsertRow("BUILD_FILE..tbCoDiet", {{"DietID", "SD"}, {"Diet", "SOFT DIET"}});
        InsertRow("MEDICARE..tbAdmPHICTable", {{"PHICCode", "M"}, {"PHICDescription", "MEMBER"}});
        const QString company = build::AddCompany(Db(), {.Company = "PACIFIC HEALTH CARE"});
        admittedHospNum = build::AddPatient(Db(), {.LastName = "REYES", .FirstName = "LORNA", .MiddleName = "",
                                                   .Sex = "F", .BirthDate = QDate(1970, 3, 2),
                                                   .more = {{"BloodType", "O+"}}});
        admission = build::AddAdmission(Db(), {.HospNum = admittedHospNum,
                                               .AdmDate = QDateTime(QDate(2026, 12, 1), QTime(14, 5)),
                                               .DcrDate = QDateTime(QDate(2026, 12, 10), QTime(9, 0)),
                                               .AccountNum = company,
                                               .patient = {{"RoomID", "305"}, {"AdmittingDr", "D001"}, {"AttendingDr1", "D002"},
                                                           {"AttendingDr2", "D003"}, {"MedicareType", "M"}},
                                               .patient2 = {{"DietID", "SD"}}});
        Db().Execute("UPDATE PATIENT_DATA..tbPatientHistory SET AdmDiagnosis = 'PNEUMONIA' WHERE IDNum = ?", {admission});
        visitHospNum = build::AddPatient(Db(), {.LastName = "SANTOS", .FirstName = "JUAN", .MiddleName = "REYES"});
        visit = build::AddErVisit(Db(), {.visit = {.HospNum = visitHospNum,
                                                   .AdmDate = QDateTime(QDate(2026, 12, 12), QTime(23, 40)),
                                                   .DcrDate = QDateTime(QDate(2026, 12, 13), QTime(3, 15)),
                                                   .outPatient = {{"DoctorID1", "D001"}, {"DoctorID2", "D002"},
                                                                  {"DoctorID3", "D003"}, {"LateCharges", 1}}}});
    }
    void TearDown() override
    {
        receivables::frmRecievable::Unload();
        ErTest::TearDown();
    }

    receivables::frmRecievable& Form() { return receivables::frmRecievable::Instance(); }
    itemgrid::ItemEntryGrid& Grid() { return *Form().entry; }
    QLineEdit& Box() { return *Form().entry->txtEntry; }
    void Settings(const std::function<void(session::HospitalSettings&)>& change) { change(session::SiteSettings()); }

    // The account picked in the receivable search, then its header loaded, as Search Patient does.
    receivables::frmRecievable& Pick(const QString& idNum, const QString& hospNum)
    {
        receivables::frmRecievable& form = Form();
        auto& account = receivables::Receivables().ReceivablePatient;
        account.IdNum = idNum;
        account.HospNum = hospNum;
        account.Company = QStringLiteral("PERSONAL");
        form.LoadReceivablePatient();
        form.Command1[0]->setEnabled(true);  // as Search Patient leaves it
        return form;
    }

    // Puts the cursor on the cell, types the text into the edit box and presses Enter.
    void Enter(int row, int column, const QString& text)
    {
        Grid().SetCurrentCell(row, column);
        Grid().mshflexEntry_EnterCell();
        Box().setText(text);
        Press(Box(), Qt::Key_Return);
    }
    // A line as the item look-up leaves it: department, item, description, quantity 1, its price.
    void Resolved(int row, const QString& dept, const QString& item, const QString& description, const QString& price,
                  const QString& location = {})
    {
        auto& m = Grid().Grid();
        const QStringList cells = {dept, item, description, QStringLiteral("1"), price, price, location, {}, {}, price};
        for (int column = 0; column < cells.size(); ++column)
            m.SetTextMatrix(row, col::Department + column, cells[column]);
    }
    QString Cell(int row, int column) { return Grid().Grid().TextMatrix(row, column); }
    // Columns 1 to 6 of the line, joined by "|".
    QString Line(int row)
    {
        QStringList cells;
        for (int column = col::Department; column <= col::Amount; ++column)
            cells << Cell(row, column);
        return cells.join(QLatin1Char('|'));
    }

    QString admittedHospNum, admission, visitHospNum, visit;
};
