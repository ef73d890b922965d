#pragma once
#include "results/alerts/ResultAlertsData.h"
#include "tests/results/ResultsFixture.h"

// The result tab's hospital with what the alert windows list: laboratory exams, and helpers that add a
// flagged value, a result waiting for release and a verified result waiting to be printed.
class ResultAlertsTest : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        InsertRow("LABORATORY..tbLabSection", {{"SectionID", "CHEM"}, {"SectionName", "CLINICAL CHEMISTRY"}});
        for (const auto& [id, name] : {std::pair{"L014", "POTASSIUM"}, {"L012", "CREATININE"}, {"L001", "CBC"}})
            InsertRow("BUILD_FILE..tbCoLabExam", {{"LabExamID", id}, {"LabExam", name}, {"LabSectionID", "CHEM"}});
    }

    void AddPanicValue(const QString& requestNum, const QString& exam, const QString& result, const QString& slip)
    {
        if (!slip.isEmpty())
            AddLabResult(requestNum, exam, FixedNow(), slip, result);
        InsertRow("LABORATORY..tbLabPanicValue", {{"RequestNum", requestNum}, {"IDNum", idNum_}, {"LabExamID", exam}, {"Result", result},
                                                  {"PanicValue", "> 6.0"}, {"Unit", "mmol/L"}, {"Flag", "P"}, {"ResultDate", FixedNow()}});
    }

    void AddToRelease(const QString& requestNum, const QString& exam, int minutesAgo)
    {
        InsertRow("LABORATORY..tbLabResultRelease", {{"RequestNum", requestNum}, {"IDNum", idNum_}, {"StationID", "ER"}, {"LabExamID", exam},
                                                     {"VerifiedDate", FixedNow().addSecs(-60 * minutesAgo)}});
    }

    void AddToPrint(const QString& requestNum, const QString& revenue, int minutesAgo)
    {
        InsertRow("STATION..tbNurseResultsAutoPrint", {{"RequestNum", requestNum}, {"IDNum", idNum_}, {"RevenueID", revenue}, {"StationID", "ER"},
                                                       {"VerifiedDate", FixedNow().addSecs(-60 * minutesAgo)}});
    }

    // The requests still waiting: released (state "1") or printed.
    QStringList Waiting(const QString& sql)
    {
        QStringList requests;
        for (db::Recordset rs = Db().Open(sql); !rs.Eof(); rs.MoveNext())
            requests << rs.Text(0);
        return requests;
    }
    QStringList NotReleased() { return Waiting("SELECT RequestNum FROM LABORATORY..tbLabResultRelease WHERE ReleaseDate IS NULL ORDER BY RequestNum"); }
    QStringList NotPrinted() { return Waiting("SELECT RequestNum FROM STATION..tbNurseResultsAutoPrint WHERE PrintedDate IS NULL ORDER BY RequestNum"); }

    // The next boxes are answered OK.
    void ExpectBoxes(int count)
    {
        for (int i = 0; i < count; ++i)
            Ui().Answer(ui::Button::Ok);
    }
};
