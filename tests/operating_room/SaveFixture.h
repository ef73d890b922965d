#pragma once
#include <QDateEdit>
#include <QTimeEdit>

#include "operating_room/record/OperationRecordFields.h"
#include "tests/operating_room/AppendectomyEntries.h"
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
        TypeAppendectomy(chart, surgeon);
        chart.txtRemarks->setText(QStringLiteral("patient's consent on file"));
        chart.txtProphylaxis->setText(QStringLiteral("CEFAZOLIN 1 G"));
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
