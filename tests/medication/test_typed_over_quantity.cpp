// A quantity typed over the one a medicine's dosage (or its look-up) leaves in the cell replaces it in
// every request window: the edit box holds the cell's text selected, also once the focus comes back to
// it, and the amount follows what was typed.
#include "tests/medication/WardRequestFixture.h"
#include "tests/session/itemgrid/TypeOver.h"

namespace {

using namespace medication;

TEST_F(WardRequestTest, AQuantityTypedOverTheDefaultReplacesItInEveryRequestWindow)
{
    const struct {
        const char* what;
        std::function<WardRequestWindow&()> open;
        QStringList typed;  // up to the quantity
        const char* shown;  // the quantity the box shows
        const char* amount;  // after 2 typed over it
    } windows[] = {
        {"pharmacy", [this]() -> WardRequestWindow& { return OpenPH(); }, {"10001", "tid"}, "3", "12"},
        {"with a typed dosage", [this]() -> WardRequestWindow& { return OpenVariant<frmPHEntrywithDosage>(); }, {"10001", "tid", "1 tab"}, "3", "12"},
        {"with the route", [this]() -> WardRequestWindow& { return OpenVariant<frmPHEntrywithRouting>(); }, {"10001", "tid", "oral"}, "3", "12"},
        {"central supply", [this]() -> WardRequestWindow& { return OpenCS(); }, {"20001"}, "1", "190"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        WardRequestWindow& window = w.open();
        for (const QString& text : w.typed)
            Enter(window, text);
        const int quantity = window.Kind().quantityColumn;
        ASSERT_EQ(Cell(window), std::make_pair(1, quantity));
        ASSERT_EQ(window.txtEntry->text(), QLatin1String(w.shown));
        TypeOverCell(*window.txtEntry, "2");
        EXPECT_EQ(window.Grid().TextMatrix(1, quantity), "2");
        EXPECT_EQ(window.Grid().TextMatrix(1, window.Kind().amountColumn), QLatin1String(w.amount));
    }
}

}  // namespace
