#pragma once
#include "components/drugs/DrugCatalog.h"
#include "medication/returns/ReturnPosting.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "tests/medication/WardRequestFixture.h"

#include <QPlainTextEdit>

// Texts read as texts in the failures of these tests.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The next validation window: the test user signs with the reason.
inline void ScriptSignedWithReason(ui::Script& script, const QString& reason)
{
    script.OnModal(QStringLiteral("frmTransaction_UserValidation"), [reason](QDialog& dialog) {
        auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
        window.txtUserID->setText(ErTest::TestUser());
        window.txtAccessCode->setText(ErTest::TestAccessCode());
        window.txtRemarks->setPlainText(reason);
        window.cmdOK_Click();
    });
}

// The returns over the request windows' small hospital: the ER visit was issued, on slip C0001T,
// paracetamol 10001 (10 for 60), amoxicillin 10002 (2 for 28) and IV cannulas 20001 (3 for 285); on slip
// C0002T paracetamol again (4 for 24). The credit memo counter stands at its first number, CM000001.
class ReturnsTest : public WardRequestTest {
protected:
    void SetUp() override
    {
        WardRequestTest::SetUp();
        InsertRow(QStringLiteral("INVENTORY..tbInvLocation"), {{"LocationID", "20"}, {"Location", "PHARMACY"}, {"InventoryType", "P"}});
        InsertRow(QStringLiteral("INVENTORY..tbInvLocation"), {{"LocationID", "21"}, {"Location", "CENTRAL SUPPLY"}, {"InventoryType", "C"}});
        Charge("C0001T", "10001", "20", 10, 60);
        Charge("C0001T", "10002", "20", 2, 28);
        Charge("C0001T", "20001", "21", 3, 285);
        Charge("C0002T", "10001", "20", 4, 24);
    }

    void Charge(const QString& slip, const QString& code, const QString& location, double quantity, double amount)
    {
        InsertRow(QStringLiteral("INVENTORY..tbInvStockcard"),
                  {{"HospNum", hospNum}, {"IDNum", idNum}, {"ItemId", code}, {"LocationID", location},
                   {"RevenueID", location == "21" ? "CS" : "PH"}, {"RefNum", slip}, {"TransDate", FixedNow()}, {"Quantity", quantity},
                   {"Amount", amount}, {"UserID", "ERNURSE"}});
    }

    DrugCatalog::DrugRecord& Drug() { return session::App().components.DrugItem->Drug; }

    void ScriptValidationWithReason(const QString& reason) { ScriptSignedWithReason(Ui(), reason); }

    // A posting of the visit as the window hands it over, signed by the test user.
    medication::returns::ReturnPostingInput Input(bool supplies, bool requestMode)
    {
        medication::returns::ReturnPostingInput in;
        in.supplies = supplies;
        in.requestMode = requestMode;
        in.hospNum = hospNum;
        in.idNum = idNum;
        in.doctorID = QStringLiteral("D001");
        in.room = QStringLiteral("ER-3");
        in.creditMemoShown = QStringLiteral("CM000001");
        in.user = TestUser();
        in.remarks = QStringLiteral("NOT USED");
        in.stationCode = QStringLiteral("ER");
        in.communicationParams = 13;
        return in;
    }
    static medication::returns::ReturnLine Line(int row, const char* slip, const char* code, const char* issued, const char* returned,
                                                const char* amount)
    {
        return {row, QString::fromLatin1(slip), QString::fromLatin1(code), QStringLiteral("ITEM ") + QString::fromLatin1(code),
                QString::fromLatin1(issued), QString::fromLatin1(returned), QString::fromLatin1(amount)};
    }
    double CounterNow()
    {
        return Db().Open(QStringLiteral("SELECT ISNULL(MAX(LastNumber), 1) FROM INVENTORY..tbInvCounter WHERE CounterName = 'CREDITMEMO'")).Number(0);
    }
    // Everything a return writes, counted: stock-card returns, log-book rows, communication rows, adjustments,
    // staged slip lines.
    QString Written()
    {
        const auto count = [this](const char* sql) { return Db().Open(QString::fromLatin1(sql)).Int(0); };
        return QStringLiteral("card %1 log %2 comm %3 adjust %4 staged %5")
            .arg(count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE TransType = 'C'"))
            .arg(count("SELECT COUNT(*) FROM STATION..tbNurseLogBook"))
            .arg(count("SELECT COUNT(*) FROM INVENTORY..TBPHARMACOMMUNICATION"))
            .arg(count("SELECT COUNT(*) FROM STATION..tbBillAdjustInfo"))
            .arg(count("SELECT COUNT(*) FROM INVENTORY..tbPharmaCMPrint"));
    }
};

#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include "components/frmPickList.h"
#include "medication/returns/ReturnRules.h"
#include "medication/returns/frmPendingReturnedItems.h"
#include "medication/returns/frmReturn.h"
#include "session/dialogs/frmTransaction_UserValidation.h"

// The returns window open on the visit of the fixture it stands on.
template <class Hospital>
class ReturnWindowOn : public Hospital {
protected:
    using Hospital::Ui;
    void TearDown() override
    {
        frmReturn::Unload();
        Hospital::TearDown();
    }
    frmReturn& OpenReturns(bool supplies = false)
    {
        frmReturn& w = frmReturn::Instance();
        w.isCSRMode = supplies;
        w.PatientID = this->idNum;
        w.ReturnOrAdjustment = 1;
        w.Form_Load();
        w.show();
        return w;
    }
    // The next issued-items list takes the line of that slip and code, or closes without one.
    void ScriptPick(const QString& slip, const QString& code)
    {
        Ui().OnModal(QStringLiteral("frmIssuedMedicines"), [slip, code](QDialog& dialog) {
            auto& list = static_cast<components::frmPickList&>(dialog);
            for (int row = 0; row < list.Rows(); ++row)
                if (list.Text(row, 0) == slip && list.Text(row, 1) == code) {
                    list.SetCurrentRow(row);
                    list.cmdOK_Click();
                    return;
                }
            list.reject();
        });
    }
    // Enter on the current cell, with what was typed into the edit box first.
    static void EnterText(frmReturn& w, const QString& text)
    {
        w.txtEntry->setText(text);
        Press(*w.txtEntry, Qt::Key_Return);
    }
    // Picks the slip's item on the current row and returns that quantity.
    void PickAndReturn(frmReturn& w, const QString& slip, const QString& code, const QString& quantity)
    {
        ScriptPick(slip, code);
        Press(*w.txtEntry, Qt::Key_Return);
        EnterText(w, quantity);
    }
    static QString Row(const frmReturn& w, int row)
    {
        QStringList cells;
        for (int column = 0; column < medication::returns::ColumnCount; ++column)
            cells << w.Entry->Grid().TextMatrix(row, column);
        return cells.join(u'|');
    }
    static std::pair<int, int> At(const frmReturn& w) { return {w.Entry->Row(), w.Entry->Col()}; }
    void SignWithReason(const QString& reason) { ScriptSignedWithReason(Ui(), reason); }
    void CloseSlip()
    {
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
    }
};

using ReturnWindowTest = ReturnWindowOn<ReturnsTest>;
