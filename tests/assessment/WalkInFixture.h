#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "assessment/AssessmentListColumns.h"
#include "assessment/walkin/frmAssessmentEntry.h"
#include "charges/window/PostedChargesModel.h"
#include "session/itemgrid/WalkInAssessmentPolicy.h"
#include "tests/assessment/CashAssessmentFixture.h"
#include "tests/requests/RequestingDoctorScript.h"

namespace wcol = itemgrid::walkin;

// Columns 1 to 6 are the cash grid's, so the cash fixture's typing helpers serve.
static_assert(int(wcol::Department) == int(col::Department) && int(wcol::Amount) == int(col::Amount));

// The walk-in assessment window on the cash assessments' small hospital, with a package priced by its
// rate A (and one without rates), a service whose rate I differs from its rate A, the slip counter, and
// amounts shown: the window as a clerk at the ER's cash desk has it.
class WalkInTest : public CashAssessmentTest {
protected:
    void SetUp() override
    {
        CashAssessmentTest::SetUp();
        for (const char* kit : {"KIT1P", "KIT2P"}) {
            InsertRow("INVENTORY..tbInvMaster", {{"ItemID", kit}, {"ItemName", QStringLiteral("SUTURE KIT ") + kit}, {"Description", "SET"},
                                                 {"Unrestricted", 1}, {"SellingPriceIn", 900}, {"SellingPriceOut", 999}, {"Status", 0}});
            InsertRow("INVENTORY..tbInvent", {{"LocationID", "21"}, {"ItemID", kit}, {"OnHand", 10}, {"SellingPriceIn", 900},
                                              {"SellingPriceOut", 999}});
        }
        InsertRow("INVENTORY..tbInvPackage", {{"PackageID", "KIT1P"}, {"RateA", 1500}, {"RateB", 1800}});
        InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "E010"}, {"OtherRevenue", "WOUND DRESSING"}, {"OtherSectionID", "ER"},
                                                   {"SectionID", "PRC"}, {"Unrestricted", 1}, {"FixRate", "Y"}, {"RateA", 500},
                                                   {"RateI", 650}});
        InsertRow("PATIENT_DATA..tbERChargeSlip", {{"ChargeSlip", 1234}, {"AssessNum", 501}});
        HospitalRow(true, false);
    }
    void TearDown() override
    {
        assessment::frmAssessmentEntry::Unload();
        CashAssessmentTest::TearDown();
    }

    // The hospital's settings as the window's load reads them.
    void HospitalRow(bool showAmount, bool editAmount, int maxItems = 0)
    {
        Db().Execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"IsShowAmount", showAmount ? 1 : 0}, {"isAllowEditAmount", editAmount ? 1 : 0}});
        Db().Execute("DELETE FROM STATION..tbNursing_Settings");
        InsertRow("STATION..tbNursing_Settings", {{"AssessmentMaxItems", maxItems}});
        LoadHospitalSettings();
    }

    assessment::frmAssessmentEntry& Open()
    {
        GrantRights(TestUser(), "|9");
        assessment::mnuAssess_Click();
        return Form();
    }
    assessment::frmAssessmentEntry& Form() { return assessment::frmAssessmentEntry::Instance(); }
    itemgrid::ItemEntryGrid& Grid() override { return *Form().entry; }

    // The name, then the signer and (for an ER line) the requesting doctor.
    void AnswerSave(bool askedForDoctor)
    {
        ScriptValidation(true);
        if (askedForDoctor)
            ScriptRequestingDoctor(Ui(), QStringLiteral("VILLAREAL, ANTONIO"));
    }
    void Save() { Form().Command1_Click(0); }

    // A walk-in line as the cashier's side may find it; answers its key.
    QString AddWalkIn(const char* number, const char* name, const char* description, const QDateTime& when,
                      const char* status = "", const char* receipt = nullptr)
    {
        InsertRow("BILLING..tbCashAssessment",
                  {{"AssessNum", number}, {"IDNum", "CASH"}, {"HospNum", "CASH"}, {"PatientName", name}, {"RevenueID", "ER"},
                   {"ItemID", "E001"}, {"Description", description}, {"Quantity", 1}, {"Amount", 800}, {"UserID", "ERNURSE"},
                   {"TransDate", when}, {"StationID", "ER"}, {"RecordStatus", status},
                   {"ORNumber", receipt ? QVariant(receipt) : QVariant()}});
        return Db().Open("SELECT MAX(LineID) FROM BILLING..tbCashAssessment").Text(0);
    }
    charges::PostedChargesModel& List() { return *Form().assessmentList; }
    QString ListCell(int row, int column) { return List().Text(row, column); }
};
