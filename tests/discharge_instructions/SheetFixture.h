#pragma once
#include "discharge_instructions/data/SheetData.h"
#include "discharge_instructions/data/SheetSave.h"
#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/support/ErTest.h"

// One ER visit of a patient for discharge (its final order sent), with the family's components made as
// start-up makes them, and the rows the sheet keeps read back as text.
class SheetTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::CreateFamilyComponents();
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        hospNum = build::AddPatient(Db(), {.LastName = QStringLiteral("O'HARA"), .FirstName = QStringLiteral("LUZ"),
                                           .MiddleName = QStringLiteral("PEREZ"), .Sex = QStringLiteral("F"),
                                           .BirthDate = QDate(1980, 12, 15)});
        idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .AdmDate = FixedNow().addSecs(-3 * 3600)}});
        InsertRow("STATION..tbNurseDischargeNotice", {{"IDNUM", idNum}, {"HOSPNUM", hospNum}, {"RECORDSTATUS", "F"},
                                                      {"NoticeDate", FixedNow().addSecs(-1800)}, {"FinalDiagnosis", "DENGUE FEVER"}});
        session::App().session.ServerNow = FixedNow();
    }

    // A sheet of the visit as a first save from the window would send it, with three medicines and a blank line.
    discharge_instructions::SheetRecord NewSheet() const
    {
        discharge_instructions::SheetRecord record;
        record.IdNum = idNum;
        record.Instructions = QStringLiteral("REST AT HOME. DON'T LIFT HEAVY THINGS.");
        record.CheckUpTo = QStringLiteral("GARCIA, MARIA");
        record.FollowUpText = QStringLiteral("12/21/2026 09:00 AM");
        record.Diet = QStringLiteral(" SOFT DIET ");
        record.Changed = true;
        record.ValidatedUser = TestUser();
        record.WithMedicines = true;
        record.Medicines = {{"PARACETAMOL 500MG", "1 TAB", "Q4", "3 DAYS", "8AM", "", "", "FOR FEVER"},
                            {"   ", "LOST DOSE", "", "", "", "", "", ""},
                            {"O'NEIL'S SYRUP", "5 ML", "TID", "5 DAYS", "", "1PM", "", "AFTER MEALS"},
                            {"ASCORBIC ACID", "1 TAB", "OD", "30 DAYS", "", "", "9PM", ""}};
        return record;
    }
    // The sheet as it now stands, as a window loading it would hold it.
    discharge_instructions::LoadedSheet Stored() { return discharge_instructions::data::SheetNow(Db(), idNum); }

    QStringList Rows(const QString& sql) { return RowsOn(Db(), sql, idNum); }
    static QStringList RowsOn(db::Connection& conn, const QString& sql, const QString& idNum)
    {
        QStringList rows;
        for (db::Recordset rs = conn.Open(sql, {idNum}); !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i)
                cells << rs.Text(i);
            rows << cells.join(u'|');
        }
        return rows;
    }
    QStringList Sheets()
    {
        return Rows("SELECT TransNum, Instructions, Medications, CheckUpTo, CheckUpInOn, Diet, UserID, ISNULL(UpdatedBy, '-') "
                    "FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ? ORDER BY TransNum");
    }
    QStringList Medicines()
    {
        return Rows("SELECT Drug, Dose, Frequency, Duration, TimeA, TimeB, TimeC, Remarks, UserID FROM STATION..tbNurseDischargeMedications "
                    "WHERE IDNum = ?");
    }

    QString hospNum;
    QString idNum;
};
