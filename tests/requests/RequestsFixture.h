#pragma once
#include "session/mainwindow/FamilyComponents.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"
#include "tests/support/PickKeyForTests.h"

// The request dialogs over a small hospital: laboratory exams with no specimen choice (L030), one specimen
// (L001) and two (L010); a doctor D001 (GARCIA, MARIA); the family's components as start-up makes them.
class RequestsTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::CreateFamilyComponents();
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        for (const auto& [code, name] : {std::pair{"L001", "COMPLETE BLOOD COUNT"}, std::pair{"L010", "FASTING BLOOD SUGAR"},
                                         std::pair{"L030", "BLOOD TYPING"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"), {{"LabExamID", code}, {"LabExam", name}, {"RateA", 100}});
        for (const auto& [code, name] : {std::pair{"S01", "WHOLE BLOOD (EDTA)"}, std::pair{"S02", "SERUM"},
                                         std::pair{"S05", "PLASMA (FLUORIDE)"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoSpecimen"), {{"SpecimenID", code}, {"Specimen", name}});
        for (const auto& [exam, specimen] : {std::pair{"L001", "S01"}, std::pair{"L010", "S02"}, std::pair{"L010", "S05"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExamSpecimen"), {{"LabExamID", exam}, {"SpecimenID", specimen}});
        build::AddDoctor(Db(), {.DoctorID = "D001"});
        auto& app = session::App();
        app.session.ServerNow = FixedNow();
        app.patient.CurrentPatient(PickKeyForTests()).PatientType = QStringLiteral("O");
        app.patient.TransplantCode = QStringLiteral("0");
        app.patient.DialysisCode = QStringLiteral("0");
        app.patient.TransplantLabel = QStringLiteral("Non_Transplant");
        app.patient.DialysisLabel = QStringLiteral("None");
    }
};
