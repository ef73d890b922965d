#pragma once
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "medication/frmCSREntry.h"
#include "medication/frmPHEntry.h"
#include "medication/frmPHEntryVariants.h"
#include "tests/requests/RequestingDoctorScript.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/settings/HospitalSettings.h"
#include "tests/requests/RequestsFixture.h"
#include "tests/support/Keys.h"

// The request windows over a small hospital. The pharmacy (20) keeps paracetamol 10001 (100 in stock,
// 5 in and 6 out), amoxicillin 10002 (2 in stock, 12 and 14), an inactive item 10003, ceftriaxone 10004
// (none in stock, 380 and 440) and a non-formulary vitamin 10005; central supply (21) keeps IV cannulas 20001
// (50, 85 and 95) and gauze 20002 (3, 60 and 70). The generic 901 is ibuprofen, an analgesic. Dosages:
// TID three a day, Q2 twelve a day. An ER visit of a personal account is open in the chart.
class WardRequestTest : public RequestsTest {
protected:
    void SetUp() override
    {
        RequestsTest::SetUp();
        item("10001", "PARACETAMOL", "500 MG TABLET", "20", 100, 5, 6);
        item("10002", "AMOXICILLIN", "500 MG CAPSULE", "20", 2, 12, 14);
        item("10003", "OLD ANALGESIC", "TABLET", "20", 40, 3, 3, 1);
        item("10004", "CEFTRIAXONE", "1 G VIAL", "20", 0, 380, 440);
        item("10005", "MULTIVITAMINS", "CAPSULE", "20", 60, 18, 22, 0, "0");
        item("20001", "IV CANNULA", "GAUGE 22", "21", 50, 85, 95);
        item("20002", "STERILE GAUZE", "PACK OF 10", "21", 3, 60, 70);
        InsertRow(QStringLiteral("INVENTORY..tbInvClassification"), {{"ClassificationCode", "AN"}, {"Classification", "ANALGESICS"}});
        InsertRow(QStringLiteral("INVENTORY..tbInvGeneric"), {{"GenericID", "901"}, {"GenericName", "IBUPROFEN"}, {"ClassificationCode", "AN"}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoDosage"), {{"DosageID", "TID"}, {"Dosage", "THREE TIMES A DAY"}, {"Frequency", 3}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoDosage"), {{"DosageID", "Q2"}, {"Dosage", "EVERY 2 HOURS"}, {"Frequency", 12}});
        idNum = build::AddErVisit(Db(), {.isEmergencyCase = 0});
        hospNum = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum}).Text(0);
        header.txtID = idNum;
        header.txtPno = hospNum;
        header.txtPatient = QStringLiteral("DELA PAZ, ROSA");
        header.txtAge = QStringLiteral("34");
        header.txtSex = QStringLiteral("F");
        header.txtRoom = QStringLiteral("ER-3");
    }
    void TearDown() override
    {
        frmPHEntry::Unload();
        frmPHEntrywithDosage::Unload();
        frmPHEntrywithRouting::Unload();
        frmCSREntry::Unload();
        RequestsTest::TearDown();
    }

    void item(const char* code, const char* name, const char* description, const char* location, double onHand, double in,
              double out, int status = 0, const char* pnf = "1")
    {
        InsertRow(QStringLiteral("INVENTORY..tbInvMaster"), {{"ItemID", code}, {"ItemName", name}, {"Description", description},
                                                             {"PNF", pnf}, {"SellingPriceIn", in}, {"SellingPriceOut", out},
                                                             {"Status", status}});
        InsertRow(QStringLiteral("INVENTORY..tbInvent"), {{"LocationID", location}, {"ItemID", code}, {"OnHand", onHand},
                                                          {"SellingPriceIn", in}, {"SellingPriceOut", out}});
    }

    // The nursing and hospital settings rows, which the windows reload as they open.
    void SetStation(const QString& column, const QVariant& value)
    {
        station_.insert(column, value);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNursing_Settings"));
        InsertRow(QStringLiteral("STATION..tbNursing_Settings"), station_);
    }
    void SetHospital(const QString& column, const QVariant& value)
    {
        hospital_.insert(column, value);
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), hospital_);
    }

    // The pharmacy window: the plain one (frmPHEntry), with a typed dosage (frmPHEntrywithDosage) or with
    // the route (frmPHEntrywithRouting).
    template <class Window = frmPHEntry>
    Window& OpenVariant(bool vaPatient = false)
    {
        Window& w = Window::Instance();
        w.VAPatient = vaPatient;
        w.IdNumber = idNum;
        w.HospNumber = hospNum;
        w.Chart = {header, QStringLiteral("ACC-1")};
        w.Form_Load();
        w.show();
        return w;
    }
    frmPHEntry& OpenPH(bool vaPatient = false) { return OpenVariant<frmPHEntry>(vaPatient); }
    frmCSREntry& OpenCS(bool vaPatient = false)
    {
        frmCSREntry& w = frmCSREntry::Instance();
        w.VAPatient = vaPatient;
        w.Chart = {header, QStringLiteral("ACC-1")};
        w.Form_Load();
        w.show();
        return w;
    }

    // Types the text into the window's edit box and presses Enter.
    static void Enter(medication::WardRequestWindow& w, const QString& text)
    {
        w.txtEntry->clear();
        Type(*w.txtEntry, text);
        Press(*w.txtEntry, Qt::Key_Return);
    }
    // Moves to a cell as a click does.
    static void Click(medication::WardRequestWindow& w, int row, int column)
    {
        w.Entry->SetCurrentCell(row, column);
        w.Entry->mshflexEntry_EnterCell();
    }
    static std::pair<int, int> Cell(const medication::WardRequestWindow& w) { return {w.Entry->Row(), w.Entry->Col()}; }
    // A line's cells, joined by "|".
    static QString Line(const medication::WardRequestWindow& w, int row)
    {
        QStringList cells;
        for (int column = 1; column < w.Grid().Cols(); ++column)
            cells << w.Grid().TextMatrix(row, column);
        return cells.join(u'|');
    }
    // The requesting doctor D001 is picked, while another workstation does what is given.
    void DoctorPickedWhile(std::function<void()> meanwhile)
    {
        Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [meanwhile](QDialog& dialog) {
            meanwhile();
            PickRequestingDoctor(static_cast<frmRequestingDoctor&>(dialog), QStringLiteral("D001"), QStringLiteral("GARCIA, MARIA"));
        });
    }
    // The requesting doctor D001 and the test user sign the save (or the validation is closed).
    void AnswerSaveDialogs(bool signIn = true)
    {
        ScriptRequestingDoctor(Ui());
        ScriptValidation(signIn);
    }
    // The next boxes are answered OK.
    void Ok(int boxes = 1)
    {
        for (int box = 0; box < boxes; ++box)
            Ui().Answer(ui::Button::Ok);
    }
    // The request rows of the visit, in the order they were made: "RevenueID ItemID Quantity Stat Generic".
    QStringList RequestRows()
    {
        QStringList rows;
        for (db::Recordset rs = Db().Open(QStringLiteral("SELECT RevenueID, ItemID, Quantity, Stat, ISNULL(Generic, '') FROM "
                                                         "STATION..tbNurseCommunicationFile WHERE IDNum = ? ORDER BY RequestNum"),
                                          {idNum});
             !rs.Eof(); rs.MoveNext())
            rows << QStringLiteral("%1 %2 %3 %4 %5").arg(rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3), rs.Text(4)).trimmed();
        return rows;
    }

    QString idNum;
    QString hospNum;
    session::PatientHeader header;

private:
    QVariantMap station_;
    QVariantMap hospital_{{"ClientName", "TEST HOSPITAL"}};
};
