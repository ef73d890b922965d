#pragma once
#include <QPushButton>
#include <QTableView>

#include "assessment/AssessmentListColumns.h"
#include "charges/window/PostedChargesModel.h"
#include "session/settings/HospitalSettings.h"
#include "tests/assessment/CashAssessmentFixture.h"
#include "tests/requests/RequestingDoctorScript.h"

// The cash assessment ready to save: the slip counter, the printing setting, the visit's patient as the
// chart left it, and lines typed straight into the grid's cells as the look-ups leave them.
class CashSaveTest : public CashAssessmentTest {
protected:
    struct Typed {
        const char* dept;
        const char* item;
        const char* description;
        const char* quantity;
        const char* amount;
        const char* oxygenFlag = "";  // "1": readings 500 and 250 on tank 7
        const char* tank = "7";
    };

    void SetUp() override
    {
        CashAssessmentTest::SetUp();
        InsertRow("PATIENT_DATA..tbERChargeSlip", {{"ChargeSlip", 1234}, {"AssessNum", 501}, {"IChargeSlip", 9}, {"OChargeSlip", 42}});
        stay_.Membership = QStringLiteral("NON-MEMBER");
        stay_.Company = QStringLiteral("PERSONAL");
        stay_.AdmType = QStringLiteral("EMERGENCY");
        PrintSlips(true);
    }

    void PrintSlips(bool on)
    {
        Db().Execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"IsPrintChargeSlip", on ? 1 : 0}, {"IsShowAmount", 1}});
        LoadHospitalSettings();
    }

    // The lines from line 1, then a blank last line.
    void Type(std::initializer_list<Typed> lines)
    {
        itemgrid::ItemGridModel& grid = Grid().Grid();
        int row = 1;
        for (const Typed& t : lines) {
            if (row >= grid.Rows())
                grid.AddItem();
            const double quantity = QString::fromLatin1(t.quantity).toDouble();
            const double amount = QString::fromLatin1(t.amount).toDouble();
            grid.SetTextMatrix(row, col::Number, QString::number(row));
            grid.SetTextMatrix(row, col::Department, QLatin1String(t.dept));
            grid.SetTextMatrix(row, col::ItemCode, QLatin1String(t.item));
            grid.SetTextMatrix(row, col::Description, QLatin1String(t.description));
            grid.SetTextMatrix(row, col::Quantity, QLatin1String(t.quantity));
            grid.SetTextMatrix(row, col::UnitPrice, QString::number(quantity > 0 ? amount / quantity : 0));
            grid.SetTextMatrix(row, col::Amount, QLatin1String(t.amount));
            grid.SetTextMatrix(row, col::OxygenFlag, QLatin1String(t.oxygenFlag));
            if (QLatin1String(t.oxygenFlag) == QLatin1String("1")) {
                grid.SetTextMatrix(row, col::InitialReading, QStringLiteral("500"));
                grid.SetTextMatrix(row, col::LastReading, QStringLiteral("250"));
                grid.SetTextMatrix(row, col::TankNumber, QLatin1String(t.tank));
            }
            ++row;
        }
        grid.AddItem();
    }

    // Proceed, the test user signs, and the requesting doctor when one is asked.
    void AnswerSave(bool askedForDoctor)
    {
        Ui().Answer(ui::Button::Yes);
        ScriptValidation(true);
        if (askedForDoctor)
            ScriptRequestingDoctor(Ui(), QStringLiteral("VILLAREAL, ANTONIO"));
    }
    void Save() { Form().Command1_Click(0); }

    // Rows of every table a save writes, this workstation's slip lines and the counter.
    QList<int> SaveTables()
    {
        QList<int> counts;
        for (const char* table : {"BILLING..tbCashAssessment", "STATION..tbOxygenMonitoring", "PATIENT_DATA..tbERAssessPrint"})
            counts << CountRows(QLatin1String(table));
        counts << Db().Open("SELECT ISNULL(MAX(AssessNum), 0) FROM PATIENT_DATA..tbERChargeSlip").Int(0);
        return counts;
    }

    // One assessment line of the visit as another workstation (or billing) left it; answers its key.
    QString AddLine(const char* number, const char* item, const char* description, const char* recordStatus = "",
                    const char* receipt = nullptr, const QString& visit = {})
    {
        InsertRow("BILLING..tbCashAssessment",
                  {{"AssessNum", number}, {"IDNum", visit.isEmpty() ? idNum : visit}, {"RevenueID", "ER"}, {"ItemID", item},
                   {"Description", description}, {"Quantity", 1}, {"Amount", 300}, {"UserID", "ERNURSE"},
                   {"TransDate", FixedNow().addSecs(-600)}, {"StationID", "ER"}, {"RecordStatus", recordStatus},
                   {"ORNumber", receipt ? QVariant(receipt) : QVariant()}});
        return Db().Open("SELECT MAX(LineID) FROM BILLING..tbCashAssessment").Text(0);
    }
    charges::PostedChargesModel& List() { return *Form().assessmentList; }
    QString ListCell(int row, int column) { return List().Text(row, column); }
    void SelectListCell(int row, int column) { Form().mshflexList->setCurrentIndex(List().index(row, column)); }
    QString StatusOfLine(const QString& key)
    {
        const db::Recordset rs =
            Db().Open("SELECT ISNULL(RecordStatus, ''), ISNULL(RevokeReason, '') FROM BILLING..tbCashAssessment WHERE LineID = ?", {key});
        return rs.Text(0) + u'|' + rs.Text(1);
    }
};
