// The item discount class: the five statements of a price in their order with the values each gets, the
// answers with and without a row, the values a reused object keeps, and the discount names.
#include "receivables/clsComputeDiscount.h"
#include "tests/support/ErTest.h"

namespace {

// The hospital as the class sees it, each statement and call noted in a short form: the table or procedure
// and the values it got.
class NotingConnection : public db::Connection {
public:
    explicit NotingConnection(db::Connection& hospital) : hospital_(hospital) {}
    QStringList noted;

    db::Recordset OpenStatement(const QString& sql, const db::Params& params) override
    {
        const char* tables[] = {"tbOutPatient", "tbPatient", "tbMaster"};
        for (const char* table : tables)
            if (sql.contains(QLatin1String(table) + QLatin1Char(' '))) {
                Note(QLatin1String(table), params);
                break;
            }
        return hospital_.Open(sql, params);
    }
    int ExecuteStatement(const QString& sql, const db::Params& params) override { return hospital_.Execute(sql, params); }
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        Note(name.section(QLatin1Char('.'), -1), args);
        return hospital_.Call(name, args, outputs);
    }
    QString CurrentDatabase() const override { return hospital_.CurrentDatabase(); }
    bool IsEmbedded() const override { return true; }
    QString Describe() const override { return QStringLiteral("a noting hospital"); }

protected:
    bool ServerHoldsTransaction() override { return false; }
    void BeginOutermost() override {}
    void CommitOutermost() override {}
    void RollbackOutermost() override {}
    void Savepoint(const QString&) override {}
    void ReleaseSavepoint(const QString&) override {}
    void RollbackToSavepoint(const QString&) override {}

private:
    void Note(const QString& what, const db::Params& values)
    {
        QStringList texts;
        for (const QVariant& value : values)
            texts << value.toString();
        noted << what + QLatin1Char('(') + texts.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    db::Connection& hospital_;
};

// A senior citizen admitted (A100), an MSS-classed patient's visit with the social-service discount
// (V200B), a patient without a discount (V300B); an X-ray of 1,000.00.
class ComputeDiscountTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        build::AddAdmission(Db(), {.IdNum = "A100", .HospNum = build::AddPatient(Db(), {.HospNum = "H1"})});
        build::AddErVisit(Db(), {.visit = {.IdNum = "V200B", .HospNum = build::AddPatient(Db(), {.HospNum = "H2", .more = {{"MSSClassification", "C1"}}})}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "V300B", .HospNum = build::AddPatient(Db(), {.HospNum = "H3"})}});
        InsertRow("PATIENT_DATA..tbPatientDiscount", {{"HospNum", "H1"}, {"DiscType", "SM"}});
        InsertRow("PATIENT_DATA..tbPatientDiscount", {{"HospNum", "H2"}, {"IDNum", "V200B"}, {"DiscType", "QF"}});
        InsertRow("RADIOLOGY..tbDiscountRate", {{"DiscType", "SM"}, {"Rate", 20}});
        InsertRow("RADIOLOGY..tbDiscountRate", {{"DiscType", "QF"}, {"Rate", 25}});
        InsertRow("RADIOLOGY..tbDiscountRate", {{"DiscType", "QF"}, {"MSSClassification", "C1"}, {"Rate", 50}});
        InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "X001"}, {"OtherRevenue", "CHEST PA"}, {"OtherSectionID", "XR"}, {"RateA", 1000}});
    }
};

// One price asks five things in order; a number ending in a digit is an admission, any other a visit (a
// trailing blank too), sent trimmed; the mark-up goes as its decimal text.
TEST_F(ComputeDiscountTest, ThePriceOfAnItemForThePatient)
{
    const struct {
        const char* idNum;
        const char* item;
        std::optional<qint16> markUp;
        QStringList noted;
        double price, discount, net;
        const char *type, *mss;
    } cases[] = {
        {"A100", "X001", 1,
         {"tbPatient(A100)", "spRadio_GetDiscountType(H1,A100)", "tbPatient(A100)", "tbMaster(H1)", "spRadio_GetDiscount(XR,X001,SM,,1)"},
         1000, 200, 800, "SM", ""},
        {"V200B", "X001", -1,
         {"tbOutPatient(V200B)", "spRadio_GetDiscountType(H2,V200B)", "tbOutPatient(V200B)", "tbMaster(H2)",
          "spRadio_GetDiscount(XR,X001,QF,C1,-1)"},
         1000, 500, 500, "QF", "C1"},
        {"A100 ", "X001", std::nullopt,
         {"tbOutPatient(A100)", "spRadio_GetDiscountType(,A100 )", "tbOutPatient(A100)", "tbMaster()", "spRadio_GetDiscount(XR,X001,,,0)"},
         1000, 0, 1000, "", ""},
        {"V300B", "X999", 0, {}, 0, 0, 0, "", ""},  // an item the catalogue lacks: no row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idNum);
        NotingConnection hospital(Db());
        receivables::clsComputeDiscount discount(&hospital);
        discount.IdNum(c.idNum);
        discount.RevenueID("XR");
        discount.ItemCode(c.item);
        if (c.markUp)
            discount.WithMarkUp(*c.markUp);
        EXPECT_DOUBLE_EQ(discount.ItemPrice(), c.price);
        if (!c.noted.isEmpty()) {
            EXPECT_EQ(hospital.noted, c.noted);
        }
        EXPECT_EQ(hospital.noted.size(), 5);
        EXPECT_DOUBLE_EQ(discount.DiscountAmount(), c.discount);
        EXPECT_DOUBLE_EQ(discount.NetAmount(), c.net);
        EXPECT_EQ(discount.DiscountType(), c.type);
        EXPECT_EQ(discount.MSSClassification(), c.mss);
    }
}

// A reused object keeps what a fetch did not find: the previous code goes to the discount, and with no
// answer the previous amounts come back (the price does not).
TEST_F(ComputeDiscountTest, AReusedObjectKeepsWhatAFetchDidNotFind)
{
    NotingConnection hospital(Db());
    receivables::clsComputeDiscount discount(&hospital);
    discount.IdNum("V200B");
    discount.RevenueID("XR");
    discount.ItemCode("X001");
    ASSERT_DOUBLE_EQ(discount.NetAmount(), 500);
    ASSERT_DOUBLE_EQ(discount.DiscountAmount(), 500);

    discount.IdNum("V300B");  // no discount row of its own; a master row without an MSS class
    hospital.noted.clear();
    EXPECT_DOUBLE_EQ(discount.NetAmount(), 750);
    EXPECT_EQ(hospital.noted.last(), "spRadio_GetDiscount(XR,X001,QF,,0)");
    discount.ItemCode("X999");
    EXPECT_DOUBLE_EQ(discount.ItemPrice(), 0);
    EXPECT_DOUBLE_EQ(discount.NetAmount(), 750);
    EXPECT_DOUBLE_EQ(discount.DiscountAmount(), 500);
}

TEST_F(ComputeDiscountTest, TheDiscountNames)
{
    const struct {
        const char *code, *name;
    } cases[] = {{"SM", "Senior Citizen"},
                 {"QF", "Med.Social Service Discount"},
                 {"GE", "Gov`t Employees Discount"},
                 {"GD", "Gov`t Employees Dependent Discount"},
                 {"KE", "BRLO Employees Discount"},
                 {"KD", "BRLO Employees Dependent Discount"},
                 {"sm", ""},
                 {"XX", ""}};
    receivables::clsComputeDiscount discount;
    discount.IdNum("A100");
    for (const auto& c : cases) {
        Db().Execute("UPDATE PATIENT_DATA..tbPatientDiscount SET DiscType = ? WHERE HospNum = ?", {c.code, "H1"});
        EXPECT_EQ(discount.DiscountName(), c.name) << c.code;
        EXPECT_EQ(discount.DiscountType(), c.code);
    }
    discount.IdNum("V300B");  // no discount row: the code and its name stay
    EXPECT_EQ(discount.DiscountName(), "");
    EXPECT_EQ(discount.DiscountType(), "XX");
}

}  // namespace
