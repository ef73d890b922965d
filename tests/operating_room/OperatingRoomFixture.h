#pragma once
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "components/KeyFilter.h"
#include "components/codes/CodeFinder.h"
#include "components/personfinder/PersonFinder.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "operating_room/OperatingRoomLinks.h"
#include "operating_room/OperatingRoomGlobals.h"
#include "operating_room/record/frmChart.h"
#include "operating_room/frmStaff.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"
#include "tests/support/PickKeyForTests.h"

// The operation chart over a small hospital: an ER visit of "SANTOS, JUAN REYES" is the current patient;
// two active rooms, a closed one and one never given a status; surgeon D-SURG "GARCIA, MARIA", anesthesia
// types of section "EA" and OR procedures; OR nurses of department '33' (BAUTISTA twice, one without a
// middle name) and a ward nurse of another department. The family's components are made as start-up makes them.
class OperatingRoomTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        auto patients = std::make_shared<PersonFinder::clsPatientSearch>();
        QString mtsServer;
        patients->InitConnection(&Db(), mtsServer);
        session::App().components.PatientSearch(PickKeyForTests()) = patients;
        auto codes = std::make_shared<CodeFinder::clsCodeSearch>();
        codes->Connection = &Db();
        codes->SearchMode = true;
        session::App().components.CodeSearch = codes;
        session::App().components.KeyPressFilter = std::make_shared<KeyFilter::KeyPress>();
        SetSite(QStringLiteral("DEMO"));

        hospNum = build::AddPatient(Db());
        idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
        session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = idNum;
        session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = hospNum;
        surgeon = build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D-SURG")});
        for (const auto& [name, status, order] : {std::tuple{"OR 1", QVariant("Y"), 2}, std::tuple{"OR 3", QVariant("N"), 1},
                                                  std::tuple{"MINOR OR", QVariant(), 3}, std::tuple{"OR 2", QVariant("Y"), 4}})
            InsertRow(QStringLiteral("SCHEDULE..tbORRoom"), {{"RoomName", name}, {"STATUS", status}, {"SORTORDER", order}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoOtherRevenue"),
                  {{"OtherRevenueID", "EA01"}, {"OtherSectionID", "EA"}, {"OtherRevenue", "GENERAL ANESTHESIA"}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoOtherRevenue"),
                  {{"OtherRevenueID", "O003"}, {"OtherSectionID", "OR"}, {"OtherRevenue", "APPENDECTOMY"}, {"FixRate", "Y"}});
        AddUser(QStringLiteral("ORN01"), QStringLiteral("BAUTISTA"), QStringLiteral("ROSARIO"), QStringLiteral("CRUZ"), QStringLiteral("x1"));
        AddUser(QStringLiteral("ORN03"), QStringLiteral("BAUTISTA"), QStringLiteral("LEA"), QString(), QStringLiteral("x3"));
        AddUser(QStringLiteral("ORN02"), QStringLiteral("VILLANUEVA"), QStringLiteral("MARK"), QStringLiteral("SANTOS"), QStringLiteral("x2"));
        AddUser(QStringLiteral("WARD01"), QStringLiteral("BAUTISTA"), QStringLiteral("ELISA"), QStringLiteral("RAMOS"), QStringLiteral("x4"),
                QStringLiteral("21"));
        Db().Execute(QStringLiteral("UPDATE PASSWORD..tbPasswordMain SET MiddleName = NULL WHERE EmployeeID = 'ORN03'"));
        operating_room::OperatingRoom().CurrentOperatingNum = QStringLiteral("0");
        // The RVS catalogue's look-ups, as the program plugs them in.
        operating_room::Links().GetRVSDescription = [this](const QString& code) { return discharge_order::data::GetRVSDescription(Db(), code); };
        operating_room::Links().GetRVSUnit = [this](const QString& code) { return discharge_order::data::GetRVSUnit(Db(), code); };
    }

    void TearDown() override
    {
        session::FormInstance<operating_room::frmChart>::Unload();
        session::FormInstance<operating_room::frmStaff>::Unload();
        ErTest::TearDown();
    }

    // The hospital settings row with that client name (the site code) and further columns.
    void SetSite(const QString& site, QVariantMap hospital = {})
    {
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        hospital.insert(QStringLiteral("ClientName"), site);
        InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), hospital);
    }
    void SetStationSettings(const QVariantMap& station)
    {
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNursing_Settings"));
        InsertRow(QStringLiteral("STATION..tbNursing_Settings"), station);
    }

    // The fixture's visit as the operation patient index hands it to the chart it opens.
    session::StayValues VisitStay() const
    {
        session::StayValues stay;
        stay.HospNum = hospNum;
        stay.IdNum = idNum;
        stay.PatientName = QStringLiteral("SANTOS, JUAN REYES");
        return stay;
    }

    // A fresh chart, loaded as its opening loads it (not shown modally).
    operating_room::frmChart& Load()
    {
        session::FormInstance<operating_room::frmChart>::Unload();
        operating_room::frmChart& chart = operating_room::frmChart::Instance();
        EXPECT_TRUE(chart.Form_Load(VisitStay()));
        return chart;
    }

    // A saved operation of the visit; answers its number.
    QString AddOperation(const QVariantMap& more = {})
    {
        QVariantMap row{{"HospNum", hospNum}, {"IDNUM", idNum}, {"USERID", TestUser()}, {"PHICCODE", "10060"}, {"REFNUM", ""}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            row.insert(it.key(), it.value());
        InsertRow(QStringLiteral("STATION..tbORMasterFile"), row);
        return Db().Open(QStringLiteral("SELECT MAX(OperatingNum) FROM STATION..tbORMasterFile")).Text(0);
    }

    QString hospNum;
    QString idNum;
    QString surgeon;
};
