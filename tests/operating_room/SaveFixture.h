#pragma once
#include <QDateEdit>
#include <QTimeEdit>

#include "operating_room/record/OperationRecordFields.h"
#include "tests/operating_room/OperatingRoomFixture.h"
#include "tests/support/CapturedStatements.h"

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
        // What the look-ups of those codes show beside them.
        chart.lblInfo[9]->setText(QStringLiteral("APPENDECTOMY"));
        chart.lblInfo[0]->setText(QStringLiteral("GARCIA, MARIA"));
        chart.lblInfo[7]->setText(QStringLiteral("GARCIA, MARIA"));
        chart.lblInfo[5]->setText(QStringLiteral("VILLANUEVA, MARK S."));
        chart.lblInfo[3]->setText(QStringLiteral("BAUTISTA, ROSARIO C."));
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
