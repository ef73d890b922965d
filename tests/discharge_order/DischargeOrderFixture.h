#pragma once
#include "discharge_order/data/DischargeOrderSave.h"
#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/settings/DischargeOrderSettings.h"
#include "tests/support/ErTest.h"
#include "tests/support/PickKeyForTests.h"

// An ER visit of yesterday whose discharge order is being written, on a hospital with the PhilHealth
// case rates the order looks up: pneumonia (J18.9, 15,000 of which 4,500 the doctors'), dengue (A91,
// a second case rate at half its benefit), a code without package (R50.9) and an appendectomy (44950).
class DischargeOrderTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        idNum = build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addDays(-1)}});
        for (const auto& [code, description] : {std::pair{"J18.9", "PNEUMONIA, UNSPECIFIED"}, std::pair{"A91", "DENGUE HAEMORRHAGIC FEVER"},
                                                std::pair{"R50.9", "FEVER, UNSPECIFIED"}, std::pair{"K35.8", "ACUTE APPENDICITIS"}})
            InsertRow("BUILD_FILE..tbicddiagmain", {{"code", code}, {"Description", description}});
        InsertRow("MEDICARE..tbMedPackage", {{"PackageID", "MCR-PNEU"}, {"Package", "Pneumonia, moderate risk"}, {"Amount", 15000},
                                              {"PF", 4500}, {"CaseRatePercentage", 100}, {"isAllowSecondCR", 1}});
        InsertRow("MEDICARE..tbMedPackage", {{"PackageID", "MCR-DENG"}, {"Package", "Dengue hemorrhagic fever"}, {"Amount", 16000},
                                              {"PF", 4800}, {"HCIPercentage", 70}, {"PFPercentage", 30}, {"CaseRatePercentage", 50},
                                              {"isAllowSecondCR", 1}});
        InsertRow("MEDICARE..tbMedPackage", {{"PackageID", "PCR-APPX"}, {"Package", "Appendectomy"}, {"Amount", 10000}, {"PF", 3000},
                                              {"isAllowSecondCR", 0}});
        InsertRow("MEDICARE..tbMed_MedicalCaseRates", {{"ICDCode", "J18.9"}, {"Description", "Pneumonia, unspecified organism"}, {"PackageID", "MCR-PNEU"}});
        InsertRow("MEDICARE..tbMed_MedicalCaseRates", {{"ICDCode", "A91"}, {"Description", "Dengue haemorrhagic fever"}, {"PackageID", "MCR-DENG"}});
        InsertRow("MEDICARE..tbMed_MedicalCaseRates", {{"ICDCode", "B99"}, {"Description", "Other infectious disease"}});
        InsertRow("MEDICARE..tbMedRVS", {{"node_key", "44950"}, {"description", "APPENDECTOMY"}, {"Unit", "90"}});
        InsertRow("MEDICARE..tbMed_Procedures", {{"RVSCode", "44950"}, {"Description", "Appendectomy"}, {"PackageID", "PCR-APPX"}});
        session::DischargeOrderSettings& settings = session::DischargeOrder();
        settings = {};
        settings.ERDOrderCaseRate = true;
        settings.UseICDNurseDischarge = true;
        session::App().patient.CurrentPatient(PickKeyForTests()).PatientType = QStringLiteral("O");
        session::App().session.ServerNow = FixedNow();
    }

    // A complete order: two tagged diagnoses and an operation, a doctor in each grid (the others' grid with
    // a skipped row), as the window would hand it to the save.
    discharge_order::DischargeOrderRecord Order(const QString& mode) const
    {
        using namespace discharge_order;
        DischargeOrderRecord record;
        NoticeInputs& in = record.Notice;
        in.IdNum = idNum;
        in.ValidatedEmployeeCode = TestUser();
        in.PName = QStringLiteral("SANTOS, JUAN REYES");
        in.PatientType = QStringLiteral("O");
        in.Ordered = FixedNow().addSecs(-3600);
        in.BillUpTo = FixedNow();
        in.Operation = FixedNow();
        in.Remarks = QStringLiteral("O'BRIEN'S REMARK");
        in.Mode = mode;
        in.UseICDNurseDischarge = true;
        in.Fees.CaseRate1 = {{1, "D002", "SANTIAGO, MARIA", "4,500", ""}};
        in.Fees.CaseRate2 = {{1, "D003", "DE GUZMAN, ROSA", "1,440", ""}};
        in.Fees.Others = {{1, "", "", "", ""}, {2, "0", "DR. O'HARA", "800", "Surgeon"}};
        in.Coded = {{"", "", "", "", "", "", "", "", "", CaseRateTag::None},
                    {"", "J18.9", "", "PNEUMONIA, O'NEIL TYPE", "", "PNEUMONIA", "10,500", "4,500", "", CaseRateTag::First},
                    {"ACUTE APPENDICITIS", "K35.8", "44950", "APPENDECTOMY", "90", "APPENDECTOMY", "", "", "", CaseRateTag::Second},
                    {"", "", "44950X", "DRAINAGE", "BRLO RVS TEXT", "", "", "", "", CaseRateTag::None}};
        record.CheckList = {{"1", "2"}, {"4", "1"}, {"5", "0"}, {"6", "2"}};
        return record;
    }

    // The rows of a visit, each as "column|column|...", in their stored order.
    QStringList Rows(const QString& sql) { return RowsOn(Db(), sql, idNum); }
    static QStringList RowsOn(db::Connection& conn, const QString& sql, const QString& idNum)
    {
        QStringList rows;
        for (db::Recordset rs = conn.Open(sql, {idNum}); !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i)
                cells << rs.Text(i);
            rows << cells.join(u'|');
        }
        return rows;
    }
    QStringList Fees() { return Rows("SELECT CASETYPE, DOCTORID, DOCTORNAME, PF, ORDERNUMBER, ISNULL(RoleID, '-') FROM STATION..tbNurseProfFees WHERE IDNUM = ? ORDER BY CASETYPE, ORDERNUMBER"); }
    QStringList Diagnoses() { return Rows("SELECT DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS FROM PATIENT_DATA..tbPatientDiagnosis WHERE IDNUM = ? ORDER BY ORDERNUMBER"); }
    QStringList Coded() { return Rows("SELECT CASETYPE, RVS, ICD, ICDDEScRIPTION, RVSDESCRIPTION FROM STATION..tbPxICDRVS WHERE IDNUM = ? ORDER BY RowID"); }
    QStringList Checked() { return Rows("SELECT ItemID, UserID FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ? ORDER BY ItemID"); }
    QString NoticeStatus() { return Rows("SELECT RECORDSTATUS FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?").join(u','); }
    // Everything the order keeps for the visit, to compare before and after a refused save.
    QStringList Everything()
    {
        return Fees() + Diagnoses() + Coded() + Checked() +
               Rows("SELECT RECORDSTATUS, Remarks, FinalDiagnosis FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?") +
               Rows("SELECT ItemID FROM BILLING..tbBillOPDailyOut WHERE IDNum = ?");
    }

    QString idNum;
};
