// A medicine typed over a line in the pharmacy window with a typed dosage: what the nurse typed for the
// medicine the line held (its dosage) and what its pick set (the generic-name mark) go with it, so the new
// medicine is sent with its own dosage, as an item, held against its own stock.
#include "tests/medication/DosageRouteColumns.h"
#include "tests/medication/WardRequestFixture.h"

namespace {

using namespace medication;

class CodeFollowsMedicineTest : public WardRequestTest {
protected:
    void SetUp() override
    {
        WardRequestTest::SetUp();
        SetHospital("Bygeneric", 1);
    }
    // "ItemID frequency-as-sent generic-mark" of each request, in the order made.
    QStringList Sent()
    {
        QStringList rows;
        for (db::Recordset rs = Db().Open(QStringLiteral("SELECT ItemID, ISNULL(Frequency, ''), ISNULL(Generic, '') FROM "
                                                         "STATION..tbNurseCommunicationFile WHERE IDNum = ? ORDER BY RequestNum"),
                                          {idNum});
             !rs.Eof(); rs.MoveNext())
            rows << QStringLiteral("%1 [%2] g%3").arg(rs.Text(0), rs.Text(1), rs.Text(2));
        return rows;
    }
};

TEST_F(CodeFollowsMedicineTest, AMedicineTypedOverALineIsSentWithItsOwnDosageAndMark)
{
    const struct {
        const char* name;
        const char* first;           // the line's medicine, with TID and the dosage typed for it
        const char* typedOver;       // the medicine typed over it
        QStringList then;            // typed after it, from the frequency on
        QStringList refused;         // the boxes of the save, or empty
        QStringList sent;
    } cases[] = {
        // The paracetamol's dosage is not the amoxicillin's: the save asks for one.
        {"item over item", "10001", "10002", {}, {"Dosage cannot be empty!"}, {}},
        {"item over item, its dosage typed", "10001", "10002", {"TID", "1 CAP TID"}, {}, {"10002 [1 CAP TID] g"}},
        {"the same item again keeps its dosage", "10001", "10001", {}, {}, {"10001 [1 TAB Q4H PRN FEVER] g"}},
        {"item over a generic name", "901", "10001", {"TID", "1 TAB"}, {}, {"10001 [1 TAB] g"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile"));
        frmPHEntrywithDosage::Unload();
        const auto before = Ui().Boxes().size();
        frmPHEntrywithDosage& w = OpenVariant<frmPHEntrywithDosage>();
        Enter(w, QLatin1String(c.first));
        Enter(w, QStringLiteral("TID"));
        Enter(w, QStringLiteral("1 TAB Q4H PRN FEVER"));
        Click(w, 1, kCode);
        Enter(w, QLatin1String(c.typedOver));
        for (const QString& text : c.then)
            Enter(w, text);
        if (c.refused.isEmpty())
            AnswerSaveDialogs();
        else
            Ok();
        w.cmdMedOption_Click(0);
        EXPECT_EQ(BoxTexts().mid(before).join(u'|'), c.refused.join(u'|'));
        EXPECT_EQ(Sent().join(u'|'), c.sent.join(u'|'));
    }
}

// An item typed over a generic-name line is held against its own stock: the generic name had none to hold.
TEST_F(CodeFollowsMedicineTest, AnItemTypedOverAGenericNameIsHeldAgainstItsStock)
{
    SetHospital("AllowZeroOnHand", 1);
    frmPHEntrywithDosage& w = OpenVariant<frmPHEntrywithDosage>();
    Enter(w, QStringLiteral("901"));
    Enter(w, QStringLiteral("TID"));
    Enter(w, QStringLiteral("2 TABS"));
    Click(w, 1, kCode);
    Enter(w, QStringLiteral("10002"));  // 2 in stock
    Click(w, 1, kQty);
    Ok();
    Enter(w, QStringLiteral("5"));
    EXPECT_EQ(BoxTexts(), QStringList{"Stock is not enough for the quantity entered. Remaining stock is: 2"});
    EXPECT_NE(w.Grid().TextMatrix(1, kQty), QStringLiteral("5"));
}

}  // namespace
