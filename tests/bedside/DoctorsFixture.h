#pragma once
#include <QToolButton>

#include "bedside/doctors/frmDoctors.h"
#include "tests/bedside/BedsideFixture.h"

// An admission with six doctors in its own columns and one kept by slot, and a visit with two doctors.
class DoctorsTest : public BedsideTest {
protected:
    void SetUp() override
    {
        BedsideTest::SetUp();
        admission_ = build::AddAdmission(Db(), {.patient = {{"AttendingDr1", "D100"}, {"AttendingDr2", "D101"}, {"AttendingDr3", "D102"},
                                                             {"AdmittingDr", "D100"}, {"ReferringDr", "D101"}, {"AttendingDr6", "D102"}}});
        InsertRow("STATION..tbNursePxDoctors", {{"IDNum", admission_}, {"Slot", 20}, {"DoctorID", "D101"}});
        visit_ = build::AddErVisit(Db(), {.visit = {.outPatient = {{"DoctorID1", "D100"}, {"DoctorID2", "D102"}}}});
    }

    void TearDown() override
    {
        frmDoctors::Unload();
        BedsideTest::TearDown();
    }

    frmDoctors& Open(const QString& idNum, bool smsMode = false)
    {
        frmDoctors& window = frmDoctors::Instance();
        window.SMSMode = smsMode;
        window.IdNum = idNum;
        window.PName = QStringLiteral("SANTOS, JUAN REYES");
        window.Form_Load();
        window.Form_Activate();
        return window;
    }

    // The stored code of each slot, as the window would load it now.
    QStringList Codes(frmDoctors& window)
    {
        QStringList codes;
        for (int slot = 0; slot < bedside::kDoctorSlots; ++slot)
            codes << window.txtDoctor[slot]->text();
        return codes;
    }

    QString admission_;
    QString visit_;
};
