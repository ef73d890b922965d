// How many of an exam one line may hold, and the specimen of a laboratory exam.
#include "session/checks/ExamChecks.h"
#include "tests/session/checks/CheckFixture.h"
#include "session/checks/CheckValues.h"

using namespace modGlobals;

namespace {

using ExamCheckTest = CheckTest;

TEST_F(ExamCheckTest, OnlyAProcedureOfOpenQuantityMayExceedOne)
{
    struct Case {
        const char* code;
        QVariant isProcedure, openQuantity, maxQty;
        double allowed;
    };
    const Case cases[] = {
        {"L050", 1, 1, 2, 2},
        {"L051", 1, 1, QVariant(), 1},  // no maximum kept
        {"L052", 1, 0, 5, 1},
        {"L053", 0, 1, 5, 1},
        {"L054", QVariant(), QVariant(), 5, 1},
        {"L055", 1, 1, 2.5, 2.5},
    };
    for (const Case& c : cases)
        AddLabExam(c.code, "EXAM", {{"Isprocedure", c.isProcedure}, {"Openquantity", c.openQuantity}, {"MaxQty", c.maxQty}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GetLabExamMaxQty(c.code), c.allowed);
    }
    EXPECT_EQ(GetLabExamMaxQty("L999"), 1);  // not in the catalogue
    InsertRow(QStringLiteral("BUILD_FILE..tbCoXrayExam"), {{"XrayExamID", "X030"}, {"Isprocedure", 1}, {"Openquantity", 1}, {"MaxQty", 2}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoultraExam"), {{"UltraExamID", "U010"}, {"Isprocedure", 1}, {"Openquantity", 1}});
    EXPECT_EQ(GetXrayExamMaxQty(" X030 "), 2);
    EXPECT_EQ(GetUltraExamMaxQty("U010"), 1);
}

TEST_F(ExamCheckTest, NoneOneOrSeveralSpecimens)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoSpecimen"), {{"SpecimenID", "S02"}, {"Specimen", "SERUM"}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoSpecimen"), {{"SpecimenID", "S05"}, {"Specimen", "PLASMA (FLUORIDE)"}});
    for (const auto& [exam, specimen] : {std::pair{"L010", "S02"}, std::pair{"L010", "S05"}, std::pair{"L012", "S02"},
                                         std::pair{"L013", "S09"}})
        InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExamSpecimen"), {{"LabExamID", exam}, {"SpecimenID", specimen}});

    struct Case {
        const char* exam;
        const char* description;
        const char* code;
        bool multiple;
    };
    const Case cases[] = {
        {"L030", "None", "0", false},
        {" L012 ", "SERUM", "S02", false},
        {"L010", "", "", true},
        {"L013", "", "S09", false},  // a specimen missing from its catalogue has no description
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exam);
        QString code = QStringLiteral("before");
        EXPECT_EQ(GetLabExamSpecimen(c.exam, code), c.description);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(session::Checks().SpecimenCode, c.code);
        EXPECT_EQ(session::Checks().MultipleSpecimens, c.multiple);
    }
}

}  // namespace
