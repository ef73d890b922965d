#pragma once
#include <QDateEdit>
#include <QTimeEdit>

#include "operating_room/OperationRecordFields.h"
#include "tests/operating_room/OperatingRoomFixture.h"

// While it lives, the session connection notes every procedure call and statement on their way to the
// hospital: what the server receives from a save.
class CapturedStatements : public db::Connection {
public:
    explicit CapturedStatements(db::Connection& hospital) : hospital_(hospital), previous_(session::App().session.connection)
    {
        session::App().session.connection = this;
    }
    ~CapturedStatements() override { session::App().session.connection = previous_; }

    struct Statement {
        QString text;
        QVariantList values;
    };
    QList<Statement> calls;
    QList<Statement> executed;

    db::Recordset Open(const QString& sql, const db::Params& params) override { return hospital_.Open(sql, params); }
    int Execute(const QString& sql, const db::Params& params) override
    {
        executed.append({sql, params});
        return hospital_.Execute(sql, params);
    }
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        calls.append({name, args});
        return hospital_.Call(name, args, outputs);
    }
    QString CurrentDatabase() const override { return hospital_.CurrentDatabase(); }
    bool IsEmbedded() const override { return true; }
    QString Describe() const override { return QStringLiteral("a hospital whose statements are noted"); }

protected:
    bool ServerHoldsTransaction() override { return hospital_.TransactionLevel() > 0; }
    void BeginOutermost() override { hospital_.BeginTrans(); }
    void CommitOutermost() override { hospital_.CommitTrans(); }
    void RollbackOutermost() override { hospital_.RollbackTrans(); }
    void Savepoint(const QString&) override { hospital_.BeginTrans(); }
    void ReleaseSavepoint(const QString&) override { hospital_.CommitTrans(); }
    void RollbackToSavepoint(const QString&) override { hospital_.RollbackTrans(); }

private:
    db::Connection& hospital_;
    db::Connection* previous_;
};

// The chart with entries that pass every check, and a user to validate the save who holds right "36".
class RecordSaveTest : public OperatingRoomTest {
protected:
    void SetUp() override
    {
        OperatingRoomTest::SetUp();
        AddUser(QStringLiteral("SUPV"), QStringLiteral("LIM"), QStringLiteral("ANNA"), QString(), QStringLiteral("supv-code"));
        GrantRights(QStringLiteral("SUPV"), QStringLiteral("|36|37"));
    }

    operating_room::frmChart& Filled()
    {
        operating_room::frmChart& chart = Load();
        chart.RefNum = QStringLiteral("REF-1");
        chart.txtOPerformed->setText(QStringLiteral("O003"));
        chart.txtPhicCode->setText(QStringLiteral("44950"));
        chart.lblInfo[15]->setText(QStringLiteral("120"));
        chart.txtSurgeon[0]->setText(surgeon);
        chart.txtAnesthesiologist->setText(surgeon);
        chart.txtAnesthesia->setText(QStringLiteral("GENERAL ANESTHESIA"));
        chart.txtCNurse[0]->setText(QStringLiteral("ORN02"));
        chart.txtSNurse[0]->setText(QStringLiteral("ORN01"));
        chart.cboORRoom->setEditText(QStringLiteral("OR 1"));
        chart.cboCategory->setEditText(QStringLiteral("Major"));
        chart.txtEntry[0]->setPlainText(QStringLiteral("ACUTE APPENDICITIS"));
        chart.txtRemarks->setText(QStringLiteral("patient's consent on file"));
        chart.txtProphylaxis->setText(QStringLiteral("CEFAZOLIN 1 G"));
        chart.dtpTimeIn->setTime(QTime(8, 0));
        chart.dtpAnesTime->setTime(QTime(8, 10));
        chart.dtpCuttingTime->setTime(QTime(8, 30));
        chart.dtpClosingTime->setTime(QTime(9, 30));
        chart.dtpAnesDone->setTime(QTime(9, 40));
        chart.dtpTimeOut->setTime(QTime(10, 0));
        return chart;
    }
    // Save, validated by the user given.
    bool Save(operating_room::frmChart& chart, const QString& user = QStringLiteral("SUPV"), const QString& code = QStringLiteral("supv-code"))
    {
        ScriptValidationAs(user, code);
        Ui().Answer(ui::Button::Ok);  // the save ends with one box: saved, refused or failed
        return chart.SaveOperationChart();
    }
    int Operations() { return CountRows(QStringLiteral("STATION..tbORMasterFile")); }
    db::Recordset Stored() { return Db().Open(QStringLiteral("SELECT * FROM STATION..tbORMasterFile ORDER BY OperatingNum")); }
};
