#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "platform/ui/GridHelpers.h"
#include "requests/details/frmRemarks.h"
#include "session/checks/CheckValues.h"
#include "session/orders/CatalogueLine.h"
#include "session/orders/CatalogueListModel.h"
#include "session/orders/OrderBasket.h"
#include "session/settings/HospitalSettings.h"
#include "tests/chart/ChartFixture.h"
#include "tests/support/PickKeyForTests.h"

// The chart of an ER visit with a small set of common exams: sodium, potassium and their profile
// electrolytes (laboratory, 280, 280, 750 at rate A), a chest x-ray (450), a whole-abdomen ultrasound (900),
// and the other departments CT scan, heart station, audiometry, neurology and magnetic resonance. The test
// user may request exams (right "1").
class OrderingTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        const auto lab = [this](const char* code, const char* name, double rate) {
            InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"),
                      {{"LabExamID", code}, {"LabExam", name}, {"LabSectionID", "CH"}, {"RateA", rate}, {"Unrestricted", 1}});
            InsertRow(QStringLiteral("STATION..tbNurse_CommonExams"), {{"RevenueID", "LB"}, {"ExamID", code}, {"Common", "Y"}});
        };
        lab("L013", "SODIUM", 280);
        lab("L014", "POTASSIUM", 280);
        lab("P001", "ELECTROLYTES", 750);
        for (const char* member : {"L013", "L014"})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoLabProfile"), {{"ProfileID", "P001"}, {"LabExamID", member}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoXrayExam"), {{"XrayExamID", "X001"}, {"XrayExam", "CHEST PA"}, {"RateA", 450}});
        InsertRow(QStringLiteral("STATION..tbNurse_CommonExams"), {{"RevenueID", "XR"}, {"ExamID", "X001"}, {"Common", "Y"}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoultraExam"), {{"UltraExamID", "U001"}, {"UltraExam", "WHOLE ABDOMEN"}, {"RateA", 900}});
        InsertRow(QStringLiteral("STATION..tbNurse_CommonExams"), {{"RevenueID", "US"}, {"ExamID", "U001"}, {"Common", "Y"}});
        for (const auto& [code, name] : {std::pair{"CT", "CT SCAN"}, std::pair{"HS", "HEART STATION"}, std::pair{"AU", "AUDIOMETRY"},
                                         std::pair{"NE", "NEUROLOGY"}, std::pair{"MI", "MAGNETIC RESONANCE IMAGING"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", code}, {"ItemName", name}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoCTExam"), {{"CTExamID", "CT001"}, {"CTExam", "CT SCAN, HEAD"}, {"RateA", 4500}});
        SetRights(QStringLiteral("|1"));
        session::App().session.ServerNow = FixedNow();
        hospNum = build::AddPatient(Db(), {.LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
    }

    // Opens the chart of a new ER visit, as the Patient List leaves the current patient.
    chart::frmFinal& OpenVisit(const build::ErVisit& visit = {})
    {
        build::ErVisit made = visit;
        made.visit.HospNum = hospNum;
        idNum = build::AddErVisit(Db(), made);
        auto& current = session::App().patient.CurrentPatient(PickKeyForTests());
        current.IdNum = idNum;
        current.HospNum = hospNum;
        current.PatientType = QStringLiteral("O");
        return Open(hospNum, idNum);
    }
    chart::frmFinal& Chart() { return chart::frmFinal::Instance(); }
    orders::OrderBasketModel& Basket() { return Chart().Basket(); }

    // The line of the exam or department code, and a click on it as the list's tick box gives it.
    static int LineOf(const orders::CatalogueListModel& list, const QString& code)
    {
        for (int i = 0; i < list.Count(); ++i)
            if (orders::ParseExamLine(list.Line(i)).code == code || orders::DepartmentOfLine(list.Line(i)) == code)
                return i;
        ADD_FAILURE() << "no line " << code.toStdString();
        return -1;
    }
    static void Click(orders::CatalogueListModel& list, const QString& code)
    {
        const int i = LineOf(list, code);
        list.setData(list.index(i), list.IsTicked(i) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    static bool Ticked(const orders::CatalogueListModel& list, const QString& code) { return list.IsTicked(LineOf(list, code)); }

    // The next request details are given with Continue, or the dialog is closed without it.
    void Continue(std::function<void(frmRemarks&)> steps = {})
    {
        Ui().OnModal(QStringLiteral("frmRemarks"), [steps](QDialog& dialog) {
            auto& remarks = static_cast<frmRemarks&>(dialog);
            if (steps)
                steps(remarks);
            remarks.Command1_Click();
        });
    }
    void CloseRemarks()
    {
        Ui().OnModal(QStringLiteral("frmRemarks"), [](QDialog&) {});
    }

    // The next boxes are read and closed with OK.
    void Ok(int boxes = 1)
    {
        for (int i = 0; i < boxes; ++i)
            Ui().Answer(ui::Button::Ok);
    }

    QStringList BasketCodes()
    {
        QStringList codes;
        for (int row = 0; row < Basket().Count(); ++row)
            if (!Basket().Row(row).Code.isEmpty())
                codes << Basket().Row(row).Code;
        return codes;
    }
    QStringList ProfileMembers()
    {
        QStringList codes;
        for (int row = 0; row < Chart().mshflexProfileList->rowCount(); ++row)
            if (!modGlobals::CellText(*Chart().mshflexProfileList, row, 1).isEmpty())
                codes << modGlobals::CellText(*Chart().mshflexProfileList, row, 1);
        return codes;
    }
    QStringList BoxTexts()
    {
        QStringList texts;
        for (const ui::BoxRecord& box : Ui().Boxes())
            texts << box.text;
        return texts;
    }

    void SetNursing(const QVariantMap& values)
    {
        InsertRow(QStringLiteral("STATION..tbNursing_Settings"), values);
        LoadHospitalSettings();
    }

    QString hospNum;
    QString idNum;
};
