#pragma once
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include "components/visits/ResultBrowser.h"
#include "components/visits/WardTasks.h"
#include "results/tab/ResultCommands.h"
#include "results/tab/ResultLists.h"
#include "results/tab/ResultTabPage.h"
#include "session/settings/HospitalSettings.h"
#include "tests/chart/ChartFixture.h"
#include "tests/support/FailingStatements.h"

// The chart with its result tab as the program wires it, over a test hospital whose user may view
// results. One visit of a patient with a known name and address; rows of each department are added by
// the tests that need them.
class ResultsTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        results::WireResultPages();
        session::App().components.NurseResultList = std::make_shared<WardTasks::clsResults>();
        session::App().components.LabResultViewer = std::make_shared<ResultBrowser::Labresultviewer>();
        SetRights(QStringLiteral("|10"));
        SetSite(QStringLiteral("DEMO"), true);
        radiologist_ = build::AddDoctor(Db(), {.DoctorID = "R01", .LastName = "LIM", .FirstName = "ANTON", .MiddleName = "SY"});
        attending_ = build::AddDoctor(Db(), {.DoctorID = "A01", .LastName = "CRUZ", .FirstName = "PEDRO", .MiddleName = "DY"});
        hospNum_ = build::AddPatient(Db(), {.LastName = "O'NEIL", .FirstName = "MARIA", .MiddleName = "SY",
                                            .more = {{"HouseStreet", "12 Acacia St."}, {"Town", "Quezon City"}}});
        idNum_ = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_, .outPatient = {{"DoctorID1", attending_}}}});
        InsertRow("BUILD_FILE..tbCoXrayExam", {{"XrayExamID", "X001"}, {"XrayExam", "CHEST PA"}});
        InsertRow("BUILD_FILE..tbCoUltraExam", {{"UltraExamID", "U001"}, {"UltraExam", "WHOLE ABDOMEN"}});
        InsertRow("BUILD_FILE..tbCoCTExam", {{"CTExamID", "C001"}, {"CTExam", "CT HEAD"}});
    }

    // The hospital settings row of the site, loaded as start-up loads it.
    void SetSite(const QString& site, bool nursePrint)
    {
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"Company", "TEST HOSPITAL"}, {"Address1", " 1 Test Road "}, {"ClientName", site},
                                                   {"IsNursePrint", nursePrint ? 1 : 0}});
        LoadHospitalSettings();
    }

    // A result of a radiology table: "RADIOLOGY..tbXRResult", ...
    void AddRadiologyResult(const QString& table, const QString& requestNum, const QString& item, const QVariantMap& more = {})
    {
        QVariantMap row{{"RequestNum", requestNum}, {"IDNum", idNum_}, {"ItemCode", item}, {"TransDate", FixedNow().addSecs(-3600)},
                        {"ResultDate", FixedNow()}, {"RadiologistID", radiologist_}, {"Interpretation", "READING OF " + requestNum}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row[it.key()] = it.value();
        InsertRow(table, row);
    }

    // A result of another department ("PT", "NU", "PA", "NE").
    void AddDepartmentResult(const QString& revenue, const QString& requestNum, const QVariantMap& more = {})
    {
        QVariantMap row{{"RequestNum", requestNum}, {"IDNum", idNum_}, {"RevenueID", revenue}, {"Description", "EXAM " + requestNum},
                        {"TransDate", FixedNow().addSecs(-3600)}, {"ResultDate", FixedNow()}, {"DoctorID", radiologist_},
                        {"Interpretation", "READING OF " + requestNum}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row[it.key()] = it.value();
        InsertRow("STATION..tbDepartmentResult", row);
    }

    // A laboratory result of the visit with its value: exam (of the demo catalogue's sections), when, slip.
    void AddLabResult(const QString& requestNum, const QString& exam, const QDateTime& when, const QString& slip,
                      const QVariant& result = QStringLiteral("1.0"), const QString& normal = QStringLiteral("0.5 - 1.5"))
    {
        InsertRow("LABORATORY..tbLabResult", {{"RequestNum", requestNum}, {"IDNum", idNum_}, {"LabExamID", exam}, {"ResultDate", when},
                                              {"Reference", slip}});
        InsertRow("LABORATORY..tbLabResultValue", {{"RequestNum", requestNum}, {"Result", result}, {"Unit", "U"}, {"NormalValues", normal}});
    }

    // A heart-station examination of the visit in the log book; a package's examinations name it.
    void AddHeartExam(const QString& requestNum, const QVariant& form, const QVariantMap& more = {})
    {
        QVariantMap row{{"RequestNum", requestNum}, {"IDNum", idNum_}, {"Description", "EXAM " + requestNum}, {"TransDate", FixedNow().addSecs(-3600)},
                        {"ResultDate", FixedNow()}, {"FormType", form}, {"AttendingID", attending_}, {"CardiologistID", radiologist_},
                        {"Interpretation", "FINDINGS OF " + requestNum}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row[it.key()] = it.value();
        InsertRow("CARDIO..tbHrtLogBook", row);
    }

    // The chart of the visit, opened on its result tab as "View Clinical Results" opens it.
    results::ResultTabPage& OpenResults()
    {
        chart::frmFinal& chart = Open(hospNum_, idNum_, patients::ChartTab::Results);
        results::ResultTabPage* page = results::ResultTabPage::Of(chart);
        EXPECT_NE(page, nullptr);
        return *page;
    }

    chart::frmFinal& Chart() { return chart::frmFinal::Instance(); }

    static QStringList Column(const QTableWidget& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.rowCount(); ++row)
            texts.append(results::Cell(grid, row, column));
        return texts;
    }
    static QStringList Column(const QTableView& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            texts.append(results::Cell(grid, row, column));
        return texts;
    }

    // Clicks the row of the grid, as the user does.
    static void ClickRow(QTableWidget& grid, int row)
    {
        grid.setCurrentCell(row, 1);
        Q_EMIT grid.cellClicked(row, 1);
    }
    static void ClickRow(QTableView& grid, int row)
    {
        const QModelIndex cell = grid.model()->index(row, 1);
        grid.setCurrentIndex(cell);
        Q_EMIT grid.clicked(cell);
    }

    // The next box is the standard error box; answers it.
    void ExpectErrorBox() { Ui().Answer(ui::Button::Ok); }

    QString radiologist_;
    QString attending_;
    QString hospNum_;
    QString idNum_;
};
