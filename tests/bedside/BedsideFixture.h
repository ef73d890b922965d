#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "bedside/dialogs/ChartBoxes.h"
#include "components/frmPickList.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

// A hospital with three catalogue doctors (their cellphones of 11, 10 and 12 characters), two diets, and
// the chart's header boxes as the chart would hand them to its dialogs.
class BedsideTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::CreateFamilyComponents();
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D100"), .LastName = QStringLiteral("REYES"), .FirstName = QStringLiteral("ANA"),
                                .MiddleName = QStringLiteral("CRUZ"), .more = {{"Cellphone", "09171234567"}}});
        build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D101"), .LastName = QStringLiteral("LIM"), .FirstName = QStringLiteral("BEN"),
                                .MiddleName = QStringLiteral("GO"), .more = {{"Cellphone", "0917123456"}}});
        build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D102"), .LastName = QStringLiteral("O'HARA"), .FirstName = QStringLiteral("KIM"),
                                .MiddleName = QStringLiteral("SY"), .more = {{"Cellphone", "091712345678"}}});
        InsertRow("BUILD_FILE..tbCoDiet", {{"DietID", "DT01"}, {"Diet", "SOFT DIET"}, {"Remark", "SOFT"}});
        InsertRow("BUILD_FILE..tbCoDiet", {{"DietID", "DT02"}, {"Diet", "PATIENT'S OWN DIET"}, {"Remark", "NO PORK"}});
        for (QLineEdit** box : {&chart_.txtID, &chart_.txtPno, &chart_.txtHt, &chart_.txtWt, &chart_.txtAdiet}) {
            *box = new QLineEdit;
            boxes_.emplace_back(*box);
        }
    }

    // The chart opened on the stay.
    const bedside::ChartBoxes& Chart(const QString& idNum, const QString& hospNum, const QString& height = {}, const QString& weight = {},
                                     const QString& diet = {})
    {
        chart_.txtID->setText(idNum);
        chart_.txtPno->setText(hospNum);
        chart_.txtHt->setText(height);
        chart_.txtWt->setText(weight);
        chart_.txtAdiet->setText(diet);
        return chart_;
    }

    QString HospNumOf(const QString& idNum)
    {
        const QString table = idNum.endsWith(u'B') ? QStringLiteral("PATIENT_DATA..tbOutPatient") : QStringLiteral("PATIENT_DATA..tbPatient");
        return Db().Open(QStringLiteral("SELECT HospNum FROM %1 WHERE IDNum = ?").arg(table), {idNum}).Text(0);
    }

    // The remarks of the station log, oldest first.
    QStringList LogRemarks()
    {
        QStringList remarks;
        for (db::Recordset rs = StationLog(); !rs.Eof(); rs.MoveNext())
            remarks << rs.Text(QStringLiteral("Remarks"));
        return remarks;
    }

    // The next doctor or diet pick list takes the row of that code; an empty code closes it without a pick.
    void ScriptPick(const QString& code)
    {
        Ui().OnModal(QStringLiteral("frmCodeSearchList"), [code](QDialog& dialog) {
            if (code.isEmpty()) {
                dialog.reject();
                return;
            }
            auto& list = static_cast<components::frmPickList&>(dialog);
            ASSERT_TRUE(list.SelectRow(0, code)) << code.toStdString();
            list.cmdOK_Click();
        });
    }

    bedside::ChartBoxes chart_;
    std::vector<std::unique_ptr<QLineEdit>> boxes_;
};
