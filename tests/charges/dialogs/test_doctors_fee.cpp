// The doctor's fee list: which fees count, their order, and a pick by Enter as by a double click.
#include <QLabel>
#include <QTableWidget>

#include "charges/dialogs/frmDoctorsFee.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

namespace {

class DoctorsFeeTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        const struct {
            const char *doctor, *description;
            double amount;
            int status;
        } fees[] = {{"D001", "SUTURING", 300, 1}, {"D001", "CONSULTATION", 500, 1}, {"D001", "OLD RATE", 350, 0},
                    {"D001", "NO CHARGE", 0, 1},  {"D002", "OLD RATE", 400, 0},     {"D002", "NO CHARGE", 0, 1}};
        for (const auto& f : fees)
            InsertRow("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", f.doctor}, {"Description", f.description}, {"Amount", f.amount},
                                                     {"Status", f.status}});
    }
};

TEST_F(DoctorsFeeTest, ActiveFeesAboveZeroByDescriptionPickedByEnter)
{
    charges::frmDoctorsFee& fees = charges::frmDoctorsFee::Instance();
    fees.DoctorCode = QStringLiteral("D002");
    EXPECT_FALSE(fees.SearchRecord());
    fees.DoctorCode = QStringLiteral("D001  ");
    fees.DoctorName = QStringLiteral("VILLAREAL, ANTONIO");
    EXPECT_TRUE(fees.SearchRecord());
    Ui().OnModal("frmDoctorsFee", [](QDialog& dialog) {
        auto& list = static_cast<charges::frmDoctorsFee&>(dialog);
        EXPECT_EQ(list.lblDoctor->text(), "List of Professional Fees of VILLAREAL, ANTONIO");
        ASSERT_EQ(list.mshFlexDoctorsFee->rowCount(), 2);
        EXPECT_EQ(list.mshFlexDoctorsFee->item(0, 1)->text(), "CONSULTATION");
        EXPECT_EQ(list.mshFlexDoctorsFee->item(1, 2)->text(), "300");
        list.mshFlexDoctorsFee->setCurrentCell(1, 1);
        Press(list, Qt::Key_Return);
    });
    EXPECT_EQ(charges::frmDoctorsFee::Pick().value_or(-1), 300);
}

}  // namespace
