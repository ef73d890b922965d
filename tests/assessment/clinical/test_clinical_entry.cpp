// Item entry in the clinical departments' assessment: Enter on the item column by department kind, each
// department's exam catalogue, the laboratory's maximum quantity, the stat answer kept per line, and where
// the cursor goes when a line ends.
#include "assessment/AssessmentGlobals.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "charges/ChargeGlobals.h"
#include "tests/assessment/CashAssessmentFixture.h"

namespace {

namespace ccol = itemgrid::clinicalassessment;
using assessment::frmAssessmentClinical;

const QString kZero = "Records indicate that the amount of the item is zero(0)! \r\nPlease contact EDP for further assistance.";

class ClinicalEntryTest : public CashAssessmentTest {
protected:
    void SetUp() override
    {
        CashAssessmentTest::SetUp();
        const struct {
            const char *dept, *name, *table, *key, *column, *code, *exam;
            double rate;
        } exams[] = {
            {"LB", "LABORATORY", "BUILD_FILE..tbCoLabExam", "LabExamID", "LabExam", "L001", "COMPLETE BLOOD COUNT", 350},
            {"XR", "X-RAY", "BUILD_FILE..tbCoXrayExam", "XrayExamID", "XrayExam", "X001", "CHEST PA", 450},
            {"US", "ULTRASOUND", "BUILD_FILE..tbCoUltraExam", "UltraExamID", "UltraExam", "U001", "WHOLE ABDOMEN", 2200},
            {"CT", "CT SCAN", "BUILD_FILE..tbCoCTExam", "CTExamID", "CTExam", "CT001", "CT SCAN, HEAD", 4500},
            {"NU", "NUCLEAR MEDICINE", "BUILD_FILE..tbCoNucExam", "NucExamID", "NucExam", "N001", "THYROID SCAN", 3000},
            {"PT", "PHYSICAL THERAPY", "BUILD_FILE..tbCoPTExam", "PTExamID", "PTExam", "PT01", "ULTRASOUND THERAPY", 400},
            {"PA", "PULMONARY", "BUILD_FILE..tbCoRTSExam", "RTSExamID", "RTSExam", "R001", "SPIROMETRY", 900},
        };
        for (const auto& e : exams) {
            InsertRow(e.table, {{e.key, e.code}, {e.column, e.exam}, {"RateA", e.rate}, {"RateI", e.rate}, {"FixRate", "Y"}});
            InsertRow("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", e.dept}, {"ItemName", e.name}});
            departments_.append({QLatin1String(e.dept), QLatin1String(e.name)});
        }
        // A lab exam of open quantity, three at the most.
        InsertRow("BUILD_FILE..tbCoLabExam", {{"LabExamID", "L052"}, {"LabExam", "STOOL OCCULT BLOOD, SERIAL"}, {"Isprocedure", 1},
                                              {"Openquantity", 1}, {"MaxQty", 3}, {"RateA", 150}, {"FixRate", "N"}});
        // A package kept as a pharmacy item.
        InsertRow("INVENTORY..tbInvMaster", {{"ItemID", "9001P"}, {"ItemName", "WOUND DRESSING PACKAGE"}, {"Unrestricted", 1},
                                             {"SellingPriceIn", 400}, {"SellingPriceOut", 450}, {"Status", 0}});
        InsertRow("INVENTORY..tbInvent", {{"LocationID", "20"}, {"ItemID", "9001P"}, {"OnHand", 25}, {"SellingPriceIn", 400},
                                          {"SellingPriceOut", 450}});
        InsertRow("INVENTORY..tbInvPackage", {{"PackageID", "9001P"}, {"RateA", 520}, {"RateB", 560}});
        RateLetter("B");
        frmAssessmentClinical::Instance().Prepare(departments_, QStringLiteral("ER"), HeaderOf(idNum));
    }
    void TearDown() override
    {
        frmAssessmentClinical::Unload();
        CashAssessmentTest::TearDown();
    }

    // The rate letter of the chart that hands the window its header.
    void RateLetter(const QString& letter)
    {
        stay_.RoomClassID = letter;
        if (frmAssessmentClinical::Loaded())
            frmAssessmentClinical::Instance().SetHeader(HeaderOf(idNum));
    }
    itemgrid::ItemEntryGrid& Entry() { return *frmAssessmentClinical::Instance().entry; }
    QString At(int row, int column) { return Entry().Grid().TextMatrix(row, column); }
    void Type(int row, int column, const QString& text)
    {
        Entry().SetCurrentCell(row, column);
        Entry().mshflexEntry_EnterCell();
        Entry().txtEntry->setText(text);
        Press(*Entry().txtEntry, Qt::Key_Return);
    }
    // The department, then the item; a catalogue line's remarks dialog is closed with Ok.
    void Line(int row, const QString& dept, const QString& item, bool remarks = false)
    {
        if (remarks)
            Ui().OnModal("frmClinicalAssessmentRemarks", [](QDialog& dialog) { dialog.accept(); });
        Type(row, ccol::Department, dept);
        Type(row, ccol::ItemCode, item);
    }
    QString Cells(int row)
    {
        QStringList cells;
        for (int column = ccol::Department; column <= ccol::Amount; ++column)
            cells << At(row, column);
        return cells.join(u'|');
    }
    QString LastBox() { return Ui().Boxes().isEmpty() ? QString() : Ui().Boxes().last().text; }
};

// Enter on the item column by the department's kind: what each look-up finds or refuses, the line it
// leaves, whether the remarks dialog came, and where the cursor stands.
TEST_F(ClinicalEntryTest, EachKindFoundOrRefused)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* dept;
        const char* typed;
        bool remarks;       // the remarks dialog is shown
        QString message;    // the last box; empty: none
        const char* line;
        int column;
    };
    const auto showAmounts = [this] { Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; }); };
    const auto first = [this](const char* dept, const char* item, bool remarks) {
        return [=, this] {
            Line(1, dept, item, remarks);
            Entry().SetCurrentCell(2, ccol::Department);
        };
    };
    const std::vector<Case> cases = {
        {"a drug by its code", nullptr, "PH", "1208", false, {}, "PH|1208|NORVASC|1|20|20", ccol::Quantity},
        {"an inactive drug is taken where stock is kept", nullptr, "PH", "1203", false, {}, "PH|1203|OLD ANALGESIC|1|3|3",
         ccol::Quantity},
        {"an unknown code", nullptr, "PH", "9999", false, "Code does not exist.", "PH|||||", ccol::ItemCode},
        {"the same drug twice", first("PH", "1208", false), "PH", "1208", false, "Can't charge the same Medicine/Supply.", "PH|||||",
         ccol::ItemCode},
        {"no stock while stock is checked", [this] {
             Settings([](session::HospitalSettings& s) { s.AllowZeroOnHand = true; });
             Pick("frmDrugList", "M0006");
         }, "PH", "MULTI", false, "MULTIVITAMINS has no stocks left. The system can't process the specified item.", "PH|||||",
         ccol::ItemCode},
        {"a package at the room class letter", nullptr, "PH", "9001P", false, {}, "PH|9001P|WOUND DRESSING PACKAGE|1|560|560",
         ccol::Quantity},
        {"a package without a rate at the letter", [this] { RateLetter("F"); }, "PH", "9001P",
         false, kZero, "|||||", ccol::Department},
        {"a doctor refused while amounts are hidden", nullptr, "MD", "D001", false, kZero, "|||||", ccol::Department},
        {"a doctor at 0 while amounts show", showAmounts, "MD", "D001", false, {}, "MD|D001|VILLAREAL, ANTONIO|1|0|0", ccol::Quantity},
        {"a service of the department's section", nullptr, "ER", "E001", true, {}, "ER|E001|SUTURING, SIMPLE|1|800|800",
         ccol::Quantity},
        {"the same service twice", first("ER", "E001", true), "ER", "E001", false, "Can't charge the same service.", "ER|||||",
         ccol::ItemCode},
        {"a zero-priced service", nullptr, "ER", "E009", true, kZero, "|||||", ccol::Department},
        {"an exam of the department's catalogue", nullptr, "LB", "L001", true, {}, "LB|L001|COMPLETE BLOOD COUNT|1|350|350",
         ccol::Quantity},
        {"the same exam twice", first("LB", "L001", true), "LB", "L001", false, "Can't charge the same exam.", "LB|||||",
         ccol::ItemCode},
        {"an exam the catalogue lacks", nullptr, "LB", "L999", false, {}, "LB|||||", ccol::ItemCode},
        {"a department without a catalogue", nullptr, "OR", "X001", false, {}, "OR|||||", ccol::ItemCode},
        {"the pharmacy without a location: an active drug", [this] {
             Db().Execute("UPDATE BUILD_FILE..tbCoRevenueCode SET LocationID = NULL WHERE RevenueID = 'PH'");
         }, "PH", "1208", true, {}, "PH|1208|NORVASC|1|20|20", ccol::Quantity},
        {"the pharmacy without a location: an inactive drug", [this] {
             Db().Execute("UPDATE BUILD_FILE..tbCoRevenueCode SET LocationID = NULL WHERE RevenueID = 'PH'");
         }, "PH", "1203", false, "Record is inactive. Please check build file of items.", "PH|||||", ccol::ItemCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entry().SetUpEntryGrid();
        Settings([](session::HospitalSettings& s) { s = session::HospitalSettings{}; });
        Db().Execute("UPDATE BUILD_FILE..tbCoRevenueCode SET LocationID = '20' WHERE RevenueID = 'PH'");
        RateLetter("B");
        const int row = QLatin1String(c.what).contains(QLatin1String("twice")) ? 2 : 1;
        if (c.arrange)
            c.arrange();
        if (!c.message.isEmpty())
            Ui().Answer(ui::Button::Ok);
        const auto boxes = Ui().Boxes().size();
        const auto modals = Ui().ModalsRun().size();
        Line(row, QLatin1String(c.dept), QLatin1String(c.typed), c.remarks);
        const auto shown = Ui().Boxes().mid(boxes);
        if (c.message.isEmpty())
            EXPECT_TRUE(shown.isEmpty()) << shown.value(0).text.toStdString();
        else
            EXPECT_EQ(LastBox(), c.message);
        EXPECT_EQ(Ui().ModalsRun().mid(modals).contains("frmClinicalAssessmentRemarks"), c.remarks);
        EXPECT_EQ(Cells(row), c.line);
        EXPECT_EQ(Entry().Row(), row);
        EXPECT_EQ(Entry().Col(), c.column);
    }
}

// Each department's own catalogue: the exam's description member and price, the flag "Y" or the
// catalogue's own, and the inventory line's "Y".
TEST_F(ClinicalEntryTest, EachDepartmentsExamCatalogue)
{
    Ui().Answer(ui::Button::No);  // no portable X-ray
    Ui().Answer(ui::Button::No);  // no portable ultrasound
    const struct {
        const char *dept, *code, *line;
    } cases[] = {
        {"LB", "L001", "LB|L001|COMPLETE BLOOD COUNT|1|350|350"}, {"XR", "X001", "XR|X001|CHEST PA|1|450|450"},
        {"US", "U001", "US|U001|WHOLE ABDOMEN|1|2200|2200"},      {"CT", "CT001", "CT|CT001|CT SCAN, HEAD|1|4500|4500"},
        {"HS", "H001", "HS|H001|ECG, 12 LEADS|1|400|400"},        {"NU", "N001", "NU|N001|THYROID SCAN|1|3000|3000"},
        {"PT", "PT01", "PT|PT01|ULTRASOUND THERAPY|1|400|400"},   {"PA", "R001", "PA|R001|SPIROMETRY|1|900|900"},
    };
    int row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dept);
        Line(row, QLatin1String(c.dept), QLatin1String(c.code), true);
        EXPECT_EQ(Cells(row), c.line);
        EXPECT_EQ(At(row, ccol::FixedRate), "Y");
        Type(row, ccol::Quantity, "1");
        ++row;
    }
    EXPECT_EQ(Ui().PendingAnswers(), 0);
    SetSwitch("ERUseBFileFixRate", "1");
    Line(row, "LB", "L052", true);
    EXPECT_EQ(At(row, ccol::FixedRate), "N");
    Line(row + 1, "PH", "1208");
    EXPECT_EQ(At(row + 1, ccol::FixedRate), "Y");
}

// The portable machine: the X-ray adds PortableAmount, the ultrasound 100; the mark-up dialog's text.
TEST_F(ClinicalEntryTest, PortableMachineAndTheLabsFee)
{
    SetSwitch("RadioPortableAmount", "150");
    Ui().Answer(ui::Button::Yes);
    Line(1, "XR", "X001", true);
    Ui().Answer(ui::Button::Yes);
    Line(2, "US", "U001", true);
    EXPECT_EQ(At(1, ccol::UnitPrice), "600");
    EXPECT_EQ(At(2, ccol::UnitPrice), "2300");
    EXPECT_EQ(Ui().Boxes().at(0).icon, ui::Icon::Question);
    EXPECT_EQ(Ui().Boxes().at(1).icon, ui::Icon::Information);
    EXPECT_EQ(Ui().Boxes().at(1).text, "Use Portable Machine?");

    // The lab's professional fee by the class of the patient's room; a room without a class asks nothing.
    SetSwitch("NurseClinicalAssessmentGetPF", "1");
    InsertRow("BUILD_FILE..tbCoRoomClass", {{"RoomClassID", "SP"}, {"RateClass", "B"}});
    InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "ER"}, {"RoomClassID", "SP"}});
    InsertRow("BUILD_FILE..tbCoLabExamPF", {{"LabExamID", "L001"}, {"RateClass", "B"}, {"Rate", 200}});
    Line(3, "LB", "L001", true);
    EXPECT_EQ(Cells(3), "LB|L001|COMPLETE BLOOD COUNT|1|550|550");
}

// A laboratory exam's quantity stays within its own maximum (1 unless it is of open quantity); the box
// hides and the cell keeps its value.
TEST_F(ClinicalEntryTest, LabQuantityWithinItsMaximum)
{
    Line(1, "LB", "L001", true);
    Line(2, "LB", "L052", true);
    const struct {
        int row;
        const char* typed;
        QString refusal;
    } cases[] = {
        {1, "2", "Quantity should be > 0 and <=  1."}, {1, "0", "Quantity should be > 0 and <=  1."},
        {2, "4", "Quantity should be > 0 and <=  3."}, {2, "3", {}}, {1, "1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.typed);
        const QString before = At(c.row, ccol::Quantity);
        if (!c.refusal.isEmpty())
            Ui().Answer(ui::Button::Ok);
        const auto boxes = Ui().Boxes().size();
        Type(c.row, ccol::Quantity, QLatin1String(c.typed));
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(Ui().Boxes().size(), boxes);
            EXPECT_EQ(At(c.row, ccol::Quantity), QLatin1String(c.typed));
        } else {
            EXPECT_EQ(LastBox(), c.refusal);
            EXPECT_EQ(At(c.row, ccol::Quantity), before);
            EXPECT_TRUE(Entry().txtEntry->isHidden());
        }
    }
    EXPECT_EQ(At(2, ccol::Amount), "450");
}

// Each line keeps its own stat answer: a price typed on the first line after the second was answered No
// still takes the first line's surcharge (2 x 50 at 10% = 110).
TEST_F(ClinicalEntryTest, TheTypedPriceGoesByTheLinesOwnStatAnswer)
{
    Settings([](session::HospitalSettings& s) {
        s.isstat = true;
        s.CashStatRate = 10;
        s.isAllowEditAmount = true;
        s.IsShowAmount = true;
    });
    Line(1, "ER", "E002", true);
    Ui().Answer(ui::Button::Yes);
    Type(1, ccol::Quantity, "2");
    EXPECT_EQ(At(1, ccol::Amount), "660");  // 2 x 300 + 10% a unit
    Line(2, "ER", "E001", true);
    Ui().Answer(ui::Button::No);
    Type(2, ccol::Quantity, "1");
    EXPECT_EQ(assessment::Assessments().StatHolidayAnswer, "N");

    Type(1, ccol::UnitPrice, "50");
    EXPECT_EQ(At(1, ccol::UnitPrice), "50");
    EXPECT_EQ(At(1, ccol::Amount), "110");

    Ui().Answer(ui::Button::Ok);
    Type(2, ccol::UnitPrice, "0");
    EXPECT_EQ(LastBox(), "Unit Price should be greater than zero(0).");
    EXPECT_EQ(At(2, ccol::UnitPrice), "800");
    EXPECT_EQ(Entry().txtEntry->text(), "0");
}

// An oxygen line by its tank reading: the reading is the quantity, one unit price below 100 PSI.
TEST_F(ClinicalEntryTest, OxygenByItsTankReading)
{
    Line(1, "OX", "OX02", true);
    // The tank read from 1000 down by the PSI given; 0: left with Exit.
    const auto reading = [this](int psi) {
        Ui().Answer(ui::Button::Yes);
        ScriptTankReading(psi == 0 ? QString() : QStringLiteral("1000"), QString::number(1000 - psi));
        Type(1, ccol::Quantity, "5");
    };
    reading(80);
    EXPECT_EQ(Cells(1), "OX|OX02|OXYGEN, TANK (PER 100 PSI)|80|2|2");
    EXPECT_EQ(At(1, ccol::OxygenFlag), "1");
    reading(250);
    EXPECT_EQ(At(1, ccol::Amount), "5");
    reading(0);
    EXPECT_EQ(Cells(1), "OX|OX02|OXYGEN, TANK (PER 100 PSI)||2|2");
    Ui().Answer(ui::Button::No);
    Type(1, ccol::Quantity, "3");
    EXPECT_EQ(Cells(1), "OX|OX02|OXYGEN, TANK (PER 100 PSI)|3|2|6");
    EXPECT_EQ(At(1, ccol::OxygenFlag), "0");
}

// A new item typed over a line takes nothing of the old item's money or tank reading: another doctor starts
// at quantity 1 and a fee of 0 until his own is typed, another oxygen item without the earlier tank's readings.
TEST_F(ClinicalEntryTest, AnItemTypedOverALineKeepsNothingOfTheOldLine)
{
    Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; });
    Line(1, "MD", "D001");
    Type(1, ccol::UnitPrice, "500");
    ASSERT_EQ(Cells(1), "MD|D001|VILLAREAL, ANTONIO|1|500|500");
    Type(1, ccol::ItemCode, "D003");
    EXPECT_EQ(Cells(1), "MD|D003|DE GUZMAN, ROSALINDA|1|0|0");

    InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "OX03"}, {"OtherRevenue", "OXYGEN, CYLINDER (PER 100 PSI)"},
                                               {"OtherSectionID", "OX"}, {"SectionID", "PRC"}, {"Unrestricted", 1}, {"FixRate", "Y"},
                                               {"RateA", 3}, {"RateI", 3}});
    Line(2, "OX", "OX02", true);
    Ui().Answer(ui::Button::Yes);
    ScriptTankReading(QStringLiteral("2000"), QStringLiteral("1500"));
    Type(2, ccol::Quantity, "1");
    ASSERT_EQ(At(2, ccol::OxygenFlag) + u'|' + At(2, ccol::InitialReading) + u'|' + At(2, ccol::LastReading) + u'|' + At(2, ccol::TankNumber),
              "1|2000|1500|7");
    Ui().OnModal("frmClinicalAssessmentRemarks", [](QDialog& dialog) { dialog.accept(); });
    Type(2, ccol::ItemCode, "OX03");
    EXPECT_EQ(Cells(2), "OX|OX03|OXYGEN, CYLINDER (PER 100 PSI)|1|3|3");
    EXPECT_EQ(At(2, ccol::OxygenFlag) + At(2, ccol::InitialReading) + At(2, ccol::LastReading) + At(2, ccol::TankNumber), "");
}

// Where Enter on the quantity leaves the cursor: a line ends on its unit price when it is a doctor's fee,
// has no fixed rate, or amounts may be edited; else on its quantity, and the next line starts.
TEST_F(ClinicalEntryTest, TheLineEndsWhereItsPriceIsOpen)
{
    const struct {
        const char* what;
        const char *dept, *item;
        bool editAmount;
        int row, column;  // after Enter on the quantity
    } cases[] = {
        {"a fixed-rate exam", "XR", "X001", false, 2, ccol::Department},
        {"a fixed-rate exam, amounts editable", "XR", "X001", true, 1, ccol::UnitPrice},
        {"an exam without a fixed rate", "LB", "L052", false, 1, ccol::UnitPrice},
        {"a service: its flag is never written", "ER", "E002", false, 2, ccol::Department},
        {"a doctor's fee", "MD", "D001", false, 1, ccol::UnitPrice},
        {"a drug", "PH", "1208", false, 2, ccol::Department},
        {"a drug, amounts editable", "PH", "1208", true, 1, ccol::UnitPrice},
    };
    SetSwitch("ERUseBFileFixRate", "1");  // the catalogue's own flags
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Entry().SetUpEntryGrid();
        Settings([&](session::HospitalSettings& s) {
            s = session::HospitalSettings{};
            s.IsShowAmount = true;
            s.isAllowEditAmount = c.editAmount;
        });
        if (QLatin1String(c.dept) == QLatin1String("XR"))
            Ui().Answer(ui::Button::No);
        Line(1, QLatin1String(c.dept), QLatin1String(c.item), QLatin1String(c.dept) != QLatin1String("MD") &&
                                                                   QLatin1String(c.dept) != QLatin1String("PH"));
        Type(1, ccol::Quantity, "1");
        EXPECT_EQ(Entry().Row(), c.row);
        EXPECT_EQ(Entry().Col(), c.column);
    }
}

}  // namespace
