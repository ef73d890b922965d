#pragma once
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include "platform/ui/GridHelpers.h"
#include "requests/entry/RequestEntryRules.h"
#include "requests/details/frmRemarks.h"
#include "requests/entry/frmRequest.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/orders/OrderBasket.h"
#include "tests/requests/RequestsFixture.h"
#include "tests/support/Keys.h"

// The exam request entry window over a small hospital: an ER visit, laboratory exams priced at 100 (L001,
// L030) and more below, a profile P001 of L013 and L014, a blood culture that may be ordered twice at
// once, an exam priced at 0, x-rays; the chart's basket and profile grid it hands its lines to.
class RequestEntryTest : public RequestsTest {
protected:
    void SetUp() override
    {
        RequestsTest::SetUp();
        const auto lab = [this](const char* code, const char* name, double rate, QVariantMap more = {}) {
            more.insert({{"LabExamID", code}, {"LabExam", name}, {"LabSectionID", "CHEM"}, {"RateA", rate}, {"RateH", 2 * rate}});
            InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"), more);
        };
        lab("L013", "SODIUM", 280);
        lab("L014", "POTASSIUM", 280);
        lab("P001", "ELECTROLYTES", 750);
        lab("L050", "BLOOD CULTURE", 1500, {{"Isprocedure", 1}, {"Openquantity", 1}, {"MaxQty", 2}});
        lab("L070", "FREE SCREENING", 0);
        for (const char* member : {"L013", "L014"})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoLabProfile"), {{"ProfileID", "P001"}, {"LabExamID", member}});
        for (const auto& [code, name, max] : {std::tuple{"X001", "CHEST PA", 1}, std::tuple{"X030", "HAND AP AND OBLIQUE", 2}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoXrayExam"), {{"XrayExamID", code}, {"XrayExam", name}, {"RateA", 450},
                                                                   {"Isprocedure", 1}, {"Openquantity", 1}, {"MaxQty", max}});
        idNum = build::AddErVisit(Db(), {.isEmergencyCase = 0});
        chartProfiles = std::make_unique<QTableWidget>(1, 5);
    }
    void TearDown() override
    {
        frmRequest::Unload();
        RequestsTest::TearDown();
    }

    frmRequest& Open(const QString& dept, bool vaPatient = false)
    {
        frmRequest& w = frmRequest::Instance();
        w.Department = dept;
        w.txtDept->setText(dept);
        w.IdNum = idNum;
        w.VAPatient = vaPatient;
        w.Orders = {&basket, chartProfiles.get(), [this](int row) { unticked << row; }};
        w.Form_Load();
        w.Form_Activate();
        w.show();
        return w;
    }
    frmRequest& W() { return frmRequest::Instance(); }
    QLineEdit& Box() { return *W().txtEntry; }
    // Types the text into the edit box and presses Enter.
    void Enter(const QString& text)
    {
        Box().clear();
        Type(Box(), text);
        Press(Box(), Qt::Key_Return);
    }
    // Types an exam code whose request details are given with Continue (after the steps, when any).
    void Request(const QString& code, std::function<void(frmRemarks&)> steps = {})
    {
        Ui().OnModal(QStringLiteral("frmRemarks"), [steps](QDialog& dialog) {
            auto& remarks = static_cast<frmRemarks&>(dialog);
            if (steps)
                steps(remarks);
            remarks.Command1_Click();
        });
        Enter(code);
    }
    // The lines' cells of the columns given, joined by "|".
    QStringList Lines(const QList<int>& columns = {requests::kReqCode, requests::kReqDescription, requests::kReqQty,
                                                   requests::kReqAmount})
    {
        QStringList lines;
        for (int row = 1; row < W().Grid().Rows(); ++row) {
            QStringList cells;
            for (int column : columns)
                cells << W().Grid().TextMatrix(row, column);
            lines << cells.join(u'|');
        }
        return lines;
    }
    // The member exam codes of a profile grid.
    static QStringList Members(const QTableWidget& grid)
    {
        QStringList codes;
        for (int row = 0; row < grid.rowCount(); ++row)
            if (!modGlobals::CellText(grid, row, 1).isEmpty())
                codes << modGlobals::CellText(grid, row, 1);
        return codes;
    }
    std::pair<int, int> Cell() { return {W().Entry->Row(), W().Entry->Col()}; }

    QString idNum;
    orders::OrderBasketModel basket;
    std::unique_ptr<QTableWidget> chartProfiles;
    QList<int> unticked;
};
