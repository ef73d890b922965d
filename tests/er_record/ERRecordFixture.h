#pragma once
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "er_record/record/frmUpdateERRecord.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/HospitalSettings.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

// A hospital with the catalogues the ER record looks codes up in (a doctor, two services, an ICD code, two
// chief complaints, a diet with its remark) and one ER visit of a person born on 15 December 1980, the day
// after the fixed clock's: 45 by the calendar, 46 by days over 365.
class ERRecordTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::CreateFamilyComponents();
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        doctor_ = build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D100")});
        InsertRow("BUILD_FILE..tbCoService", {{"ServiceID", "IM"}, {"Service", "INTERNAL MEDICINE"}});
        InsertRow("BUILD_FILE..tbCoService", {{"ServiceID", "SU"}, {"Service", "SURGERY"}});
        InsertRow("BUILD_FILE..tbicddiagmain", {{"code", "A90"}, {"Description", "DENGUE FEVER"}});
        InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "CC01"}, {"OtherSectionID", "AA"}, {"OtherRevenue", "FEVER"}});
        InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "CC02"}, {"OtherSectionID", "AA"}, {"OtherRevenue", "COUGH"}});
        InsertRow("BUILD_FILE..tbCoChiefComplaint", {{"ChiefComplaintID", "CC01"}, {"ChiefComplaint", "FEVER"}});
        InsertRow("BUILD_FILE..tbCoChiefComplaint", {{"ChiefComplaintID", "CC02"}, {"ChiefComplaint", "COUGH"}});
        InsertRow("BUILD_FILE..tbCoDiet", {{"DietID", "DT02"}, {"Diet", "SOFT DIET"}, {"Remark", "LOW SALT"}});
        hospNum_ = build::AddPatient(Db(), {.LastName = QStringLiteral("REYES"), .FirstName = QStringLiteral("ANA"),
                                            .MiddleName = QStringLiteral("CRUZ"), .Sex = QStringLiteral("F"),
                                            .BirthDate = QDate(1980, 12, 15)});
    }

    void TearDown() override
    {
        frmUpdateERRecord::Unload();
        ErTest::TearDown();
    }

    // An ER visit of the fixture's person; the maps add columns of tbOutPatient and tbERMaster.
    QString AddVisit(const QVariantMap& outPatient = {}, const QVariantMap& erMaster = {}, const QVariantMap& history = {})
    {
        return build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_,
                                                  .AdmDate = FixedNow().addSecs(-3600),
                                                  .outPatient = outPatient,
                                                  .history = history},
                                        .ERNum = QStringLiteral("ER-0042"),
                                        .erMaster = erMaster});
    }

    void SetSite(const QString& site) { session::App().site.SiteCode = site; }

    // The visit as a command hands it to the window.
    session::StayValues StayOf(const QString& idNum) const
    {
        session::StayValues stay;
        stay.HospNum = hospNum_;
        stay.IdNum = idNum;
        stay.PatientName = QStringLiteral("REYES, ANA CRUZ");
        stay.PatientType = QStringLiteral("O");
        return stay;
    }

    // The window laid out, prepared and loaded for the visit, as the commands open it.
    frmUpdateERRecord& Open(const QString& idNum)
    {
        frmUpdateERRecord& window = frmUpdateERRecord::Instance();
        window.Form_Load(StayOf(idNum));
        window.Form_Initialize();
        window.Form_Activate();
        return window;
    }

    QString hospNum_;
    QString doctor_;
};
