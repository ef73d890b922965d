#pragma once
#include <QPushButton>
#include <optional>

#include "requests/RequestGlobals.h"
#include "session/settings/HospitalSettings.h"
#include "tests/charges/PostChargesFixture.h"
#include "tests/requests/RequestingDoctorScript.h"
#include "tests/support/PickKeyForTests.h"

// Post Charges ready to save: a nurse holding the rights to post and revoke, the printing and mark-up
// settings, a package, an ER procedure of the heart station, and the lines of a slip typed straight into
// the grid's cells (as the look-ups leave them).
class SlipSaveTest : public PostChargesTest {
protected:
    struct Typed {
        const char* dept;
        const char* item;
        const char* description;
        const char* quantity;
        const char* amount;
        const char* location = "";
        const char* package = "";
        const char* dosage = "";
        const char* oxygenFlag = "";  // with readings 120 and 20 on tank T-7
    };

    void SetUp() override
    {
        PostChargesTest::SetUp();
        GrantRights(TestUser(), QStringLiteral("|3|22"));
        InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "E005"}, {"OtherRevenue", "ECG, O'NEILL READING"},
                                                   {"OtherSectionID", "ER"}, {"SectionID", "HS"}, {"FixRate", "Y"}, {"RateA", 400}});
        InsertRow("INVENTORY..tbInvPackage", {{"PackageID", "IPK01"}, {"Description", "IV INSERTION PACKAGE"}});
        auto& patient = session::App().patient.CurrentPatient(PickKeyForTests());
        patient.IdNum = idNum;
        patient.HospNum = hospNum;
        patient.PatientType = QStringLiteral("O");
        stay_.Membership = QStringLiteral("NON-MEMBER");
        stay_.Company = QStringLiteral("PERSONAL");
        stay_.AdmType = QStringLiteral("EMERGENCY");
        Settings(true, true, false);
    }

    // The hospital's print and mark-up settings, and the station's choice of paper.
    void Settings(bool printSlips, bool markUp, bool blankPaperOnly)
    {
        Db().Execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"IsPrintChargeSlip", printSlips ? 1 : 0}, {"isMarkUp", markUp ? 1 : 0}});
        Db().Execute("DELETE FROM STATION..tbNursing_Settings");
        InsertRow("STATION..tbNursing_Settings", {{"HideERPreprinted", blankPaperOnly ? 1 : 0}});
        LoadHospitalSettings();
    }

    // The lines in the grid from line 1, each complete as the look-ups leave it, and a blank last line.
    void Type(std::initializer_list<Typed> lines)
    {
        itemgrid::ItemGridModel& grid = Grid().Grid();
        int row = 1;
        for (const Typed& t : lines) {
            if (row >= grid.Rows())
                grid.AddItem();
            const double quantity = QString::fromLatin1(t.quantity).toDouble();
            const double amount = QString::fromLatin1(t.amount).toDouble();
            const QString cells[][2] = {{QString::number(col::Number), QString::number(row)},
                                        {QString::number(col::Department), QLatin1String(t.dept)},
                                        {QString::number(col::ItemCode), QLatin1String(t.item)},
                                        {QString::number(col::Description), QString::fromUtf8(t.description)},
                                        {QString::number(col::Quantity), QLatin1String(t.quantity)},
                                        {QString::number(col::UnitPrice), QString::number(quantity > 0 ? amount / quantity : 0)},
                                        {QString::number(col::Amount), QLatin1String(t.amount)},
                                        {QString::number(col::Location), QLatin1String(t.location)},
                                        {QString::number(col::PackageId), QLatin1String(t.package)},
                                        {QString::number(col::DosageId), QLatin1String(t.dosage)},
                                        {QString::number(col::OxygenFlag), QLatin1String(t.oxygenFlag)}};
            for (const auto& cell : cells)
                grid.SetTextMatrix(row, cell[0].toInt(), cell[1]);
            if (QLatin1String(t.oxygenFlag) == QLatin1String("1")) {
                grid.SetTextMatrix(row, col::InitialReading, QStringLiteral("120"));
                grid.SetTextMatrix(row, col::LastReading, QStringLiteral("20"));
                grid.SetTextMatrix(row, col::TankNumber, QStringLiteral("T-7"));
            }
            ++row;
        }
        grid.AddItem();
    }

    // The save's questions answered: proceed, the test user signs, the requesting doctor when one is asked,
    // and the paper when slips are printed with the question.
    void AnswerSave(bool askedForDoctor, std::optional<ui::Button> paper = ui::Button::Yes)
    {
        Ui().Answer(ui::Button::Yes);
        ScriptValidation(true);
        if (askedForDoctor)
            ScriptRequestingDoctor(Ui(), QStringLiteral("VILLAREAL, ANTONIO"));
        if (paper)
            Ui().Answer(*paper);
    }

    void Save() { Form().Command1_Click(0); }

    // Rows of every table a save writes, and the counter, to compare before and after.
    QList<int> SaveTables()
    {
        QList<int> counts;
        for (const char* table : {"INVENTORY..tbInvStockcard", "BILLING..tbBillOPDailyOut", "PATIENT_DATA..tbERChargePrint",
                                  "STATION..tbOxygenMonitoring", "STATION..tbCardioMasterfile", "STATION..tbStationLogs"})
            counts << CountRows(QLatin1String(table));
        counts << Db().Open("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip").Int(0);
        return counts;
    }
    QString ApprovalNumberOfVisit()
    {
        return Db().Open("SELECT ISNULL(HMOApprovalNum, '') FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {idNum}).Text(0);
    }
};
