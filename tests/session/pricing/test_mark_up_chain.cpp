// The mark-ups of a Post Charges line run as one chain, each step on the line the step before left: the
// worked numbers of the billing office, and the lines the older order overcharged. The stat or holiday
// answer replaces whatever the list-cost and admission-type steps made of the amount.
#include <gtest/gtest.h>

#include <QStringList>

#include "session/pricing/MarkUpChain.h"

using namespace pricing;

namespace {

enum Stat { NotAsked, No, Yes };

struct Case {
    const char* what;
    ChargeLineKind kind;
    double quantity, price;
    MarkUpAnswer type;  // operation 0: no mark-up type
    bool listCost, flat, type9;
    Stat stat;
    double input;
    int psiType, reading;
    double unitPrice, amount;
    const char* text;
};

MarkedChargeLine Marked(const Case& c, QStringList* asked = nullptr)
{
    MarkUpSwitches sw;
    sw.IsListCost = c.listCost;
    sw.isMarkUp = c.flat;
    sw.isstat = c.stat != NotAsked;
    sw.CashStatRate = 30;
    sw.PSIOxygenComputationType = c.psiType;
    sw.ERInputMarkUpPostCharge = c.input != 0;
    ChargeLineToMark line;
    line.kind = c.kind;
    line.quantity = c.quantity;
    line.unitPrice = c.price;
    line.psiReading = c.reading;
    line.admissionType = {c.type9, QStringLiteral("10")};
    MarkUpQuestions questions;
    if (c.type.operation != 0)
        questions.markUpType = [&] {
            if (asked)
                *asked << "type";
            return c.type;
        };
    questions.statHoliday = [&] {
        if (asked)
            *asked << "stat";
        return c.stat == Yes;
    };
    questions.inputAmount = [&] {
        if (asked)
            *asked << "input";
        return c.input;
    };
    return PostChargesMarkUps(sw, line, questions);
}

TEST(MarkUpChainTest, EachStepOnTheLineTheStepBeforeLeft)
{
    using enum ChargeLineKind;
    const MarkUpAnswer none{}, times30{0.3, 1}, plus50{50, 2};
    const Case cases[] = {
        // what                                       kind  q    price type    list  flat  type9 stat      input psi rd  unit   amount text
        {"plain service",                             Service, 2, 100, none,    false, false, false, NotAsked, 0, 0, 0, 100, 200, ""},
        {"type *0.3",                                 Service, 1, 200, times30, false, false, false, NotAsked, 0, 0, 0, 260, 260, " 30%"},
        {"type +50",                                  Service, 1, 200, plus50,  false, false, false, NotAsked, 0, 0, 0, 250, 250, "50"},
        {"stat Yes: surcharge once per line",         Service, 2, 100, none,    false, false, false, Yes,      0, 0, 0, 100, 230, ""},
        {"stat No",                                   Service, 2, 100, none,    false, false, false, No,       0, 0, 0, 100, 200, ""},
        {"stat No with the flat mark-up",             Service, 2, 100, none,    false, true,  false, No,       0, 0, 0, 100, 300, ""},
        {"stat Yes on a marked-up type",              Service, 2, 100, times30, false, false, false, Yes,      0, 0, 0, 130, 299, " 30%"},
        {"list cost: flat once, stat No keeps it",    Service, 2, 100, none,    true,  true,  false, No,       0, 0, 0, 100, 300, ""},
        {"list cost flat, stat Yes replaces it",      Service, 2, 100, none,    true,  true,  false, Yes,      0, 0, 0, 100, 230, ""},
        {"admission type 9 stock",                    Stock,   2, 100, none,    true,  false, true,  NotAsked, 0, 0, 0, 100, 220, ""},
        {"admission type 9 replaced by stat Yes",     Stock,   2, 100, none,    true,  false, true,  Yes,      0, 0, 0, 100, 230, ""},
        {"admission type 9 replaced by stat No",      Stock,   2, 100, none,    true,  false, true,  No,       0, 0, 0, 100, 200, ""},
        {"admission type 9 replaced by No + flat",    Stock,   2, 100, none,    true,  true,  true,  No,       0, 0, 0, 100, 300, ""},
        {"stock at list cost, stat Yes",              Stock,   2, 100, none,    true,  true,  false, Yes,      0, 0, 0, 100, 230, ""},
        {"stock: no flat mark-up at list cost",       Stock,   2, 100, none,    true,  true,  false, NotAsked, 0, 0, 0, 100, 200, ""},
        {"service: no flat without list cost",        Service, 2, 100, none,    false, true,  false, NotAsked, 0, 0, 0, 100, 200, ""},
        {"admission type 9 needs list cost",          Stock,   2, 100, none,    false, false, true,  NotAsked, 0, 0, 0, 100, 200, ""},
        {"input amount once per line",                Service, 4, 100, none,    false, false, false, NotAsked, 20, 0, 0, 105, 420, ""},
        {"type, stat and input in order",             Service, 2, 100, plus50,  false, false, false, Yes,      20, 0, 0, 160, 365, "50"},
        {"PSI by hundreds",                           OxygenByReading, 500, 80, none, false, false, false, NotAsked, 0, 2, 500, 80, 400, ""},
        {"PSI: stat Yes on the PSI amount",           OxygenByReading, 500, 80, none, false, true, false, Yes, 0, 2, 500, 80, 424, ""},
        {"PSI: stat No adds no flat per PSI",         OxygenByReading, 500, 80, none, false, true, false, No,  0, 2, 500, 80, 400, ""},
        {"PSI below 100: one unit price",             OxygenByReading, 50, 80, none, false, false, false, NotAsked, 0, 2, 50, 80, 80, ""},
        {"PSI left with Exit",                        OxygenByReading, 1, 80, none, false, false, false, NotAsked, 0, 2, 0, 80, 80, ""},
        {"PSI computation type 1",                    OxygenByReading, 500, 80, none, false, false, false, NotAsked, 0, 1, 500, 80, 40000, ""},
        {"PSI with an input amount",                  OxygenByReading, 500, 80, none, false, false, false, NotAsked, 50, 2, 500, 80.1, 450, ""},
        {"PSI 150",                                   OxygenByReading, 150, 80, none, false, false, false, NotAsked, 0, 2, 150, 80, 120, ""},
        {"oxygen by hand",                            OxygenByHand, 3, 80, none, false, false, false, NotAsked, 0, 0, 0, 80, 240, ""},
        {"oxygen by hand: flat without list cost",    OxygenByHand, 3, 80, none, false, true, false, NotAsked, 0, 0, 0, 80, 390, ""},
        {"oxygen by hand: stat No adds no 2nd flat",  OxygenByHand, 3, 80, none, false, true, false, No,       0, 0, 0, 80, 390, ""},
    };
    for (const Case& c : cases) {
        const MarkedChargeLine line = Marked(c);
        EXPECT_NEAR(line.unitPrice, c.unitPrice, 1e-9) << c.what;
        EXPECT_NEAR(line.amount, c.amount, 1e-9) << c.what;
        EXPECT_EQ(line.markUpText, QLatin1String(c.text)) << c.what;
    }
}

TEST(MarkUpChainTest, QuestionsAreAskedInTheChainsOrderAndOnlyUnderTheirSwitches)
{
    QStringList asked;
    Marked({"all", ChargeLineKind::Service, 2, 100, {0.3, 1}, false, false, false, Yes, 20, 0, 0, 0, 0, ""}, &asked);
    EXPECT_EQ(asked, QStringList({"type", "stat", "input"}));
    asked.clear();
    Marked({"none", ChargeLineKind::Service, 2, 100, {}, false, false, false, NotAsked, 0, 0, 0, 0, 0, ""}, &asked);
    EXPECT_TRUE(asked.isEmpty());
    // A quantity of 3 with 20 typed: the amount rises by 20, not 60, and the unit price by its share.
    const MarkedChargeLine three = Marked({"3", ChargeLineKind::Service, 3, 100, {}, false, false, false, NotAsked, 20, 0, 0, 0, 0, ""});
    EXPECT_NEAR(three.amount, 320, 1e-9);
    EXPECT_NEAR(three.unitPrice * 3, three.amount, 1e-9);
}

}  // namespace
