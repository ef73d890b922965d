#pragma once
#include <QPushButton>
#include <QTableWidget>

#include "chart/ordering/RequestSave.h"
#include "requests/RequestGlobals.h"
#include "tests/requests/RequestingDoctorScript.h"
#include "session/orders/OrderBasket.h"
#include "session/settings/HospitalSettings.h"
#include "tests/chart/ChartFixture.h"

// The chart of an ER visit with a small laboratory catalogue, a nurse holding the rights to request and
// to cancel, and the save's two dialogs answered: requesting doctor D001 and the test user signing.
class RequestSaveTest : public ChartTest {
public:
    static orders::OrderRow Row(const QString& dept, const QString& code, const QString& description, const QString& amount,
                                const QString& list);
    static orders::OrderRow LabRow(const QString& code, const QString& description, const QString& stat = QStringLiteral("Y"));
    // The save of a workstation run as a process of its own, from its arguments (file, workstation, user,
    // visit, hospital number, ...): the ER nurse's save for the visit under its doctor, without rows yet.
    static chart::RequestSaveInput WorkstationSaveInput(const QStringList& args)
    {
        chart::RequestSaveInput in;
        in.user = args.value(2);
        in.idNum = args.value(3);
        in.hospNum = args.value(4);
        in.patientType = QStringLiteral("O");
        in.doctorCode = QStringLiteral("D001");
        in.doctorName = QStringLiteral("GARCIA, MARIA");
        in.stationCode = QStringLiteral("ER");
        return in;
    }

protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        SetRights(QStringLiteral("|1|2"));
        InsertRow(QStringLiteral("LABORATORY..tbLabSection"), {{"SectionID", "HE"}, {"SectionName", "HEMATOLOGY"}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"),
                  {{"LabExamID", "L001"}, {"LabExam", "COMPLETE BLOOD COUNT"}, {"LabSectionID", "HE"}, {"RateA", 150}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"),
                  {{"LabExamID", "L002"}, {"LabExam", "PLATELET COUNT"}, {"LabSectionID", "HE"}, {"RateA", 90}});
        build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D001")});
        idNum = build::AddErVisit(Db(), {});
        hospNum = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum}).Text(0);
    }

    chart::frmFinal& OpenVisit() { return Open(hospNum, idNum, patients::ChartTab::Orders); }

    // What the chart's save sends for the visit's rows, signed by the test user at station ER.
    chart::RequestSaveInput SaveInput(std::vector<orders::OrderRow> rows) const
    {
        chart::RequestSaveInput in;
        in.hospNum = hospNum;
        in.idNum = idNum;
        in.patientType = QStringLiteral("O");
        in.user = TestUser();
        in.stationCode = QStringLiteral("ER");
        in.rows = std::move(rows);
        return in;
    }

    // The save's two dialogs: the requesting doctor and the user who signs.
    void AnswerSaveDialogs(bool signIn = true)
    {
        ScriptRequestingDoctor(Ui());
        ScriptValidation(signIn);
    }

    // Rows of the tables a save writes, to compare before and after.
    QList<int> SaveTables()
    {
        QList<int> counts;
        for (const char* table : {"STATION..tbNurseCommunicationFile", "STATION..tbNurseLogBook", "STATION..tbNurse_StatRequest",
                                  "STATION..tbNurse_DepartmentCharging", "STATION..tbBillAdjustInfo", "BILLING..tbBillOPDailyOut",
                                  "STATION..tbStationLogs", "LABORATORY..tbLabRequestForm"})
            counts << CountRows(QLatin1String(table));
        return counts;
    }
    QString VisitColumn(const QString& column)
    {
        return Db().Open(QStringLiteral("SELECT ISNULL(%1, '') FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?").arg(column), {idNum}).Text(0);
    }
    static QString Cell(const QTableWidget& grid, int row, int column)
    {
        return grid.item(row, column) ? grid.item(row, column)->text() : QString();
    }

    QString idNum;
    QString hospNum;
};

inline orders::OrderRow RequestSaveTest::Row(const QString& dept, const QString& code, const QString& description,
                                         const QString& amount, const QString& list)
{
    orders::OrderRow row;
    row.Dept = dept;
    row.Code = code;
    row.Description = description;
    row.Qty = QStringLiteral("1");
    row.Amount = amount;
    row.Stat = QStringLiteral("N");
    row.List = list;
    row.AMPickUp = QStringLiteral("0");
    return row;
}
inline orders::OrderRow RequestSaveTest::LabRow(const QString& code, const QString& description, const QString& stat)
{
    orders::OrderRow row = Row(QStringLiteral("LB"), code, description, QStringLiteral("150"), QStringLiteral("lstListLaboratory"));
    row.Section = QStringLiteral("HE");
    row.Specimen = QStringLiteral("S01");
    row.Stat = stat;
    return row;
}
