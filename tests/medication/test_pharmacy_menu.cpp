// The pharmacy and supply request menu: its title and buttons by department and settings, the returns
// button by setting and site, and the window its request entry opens by the switches.
#include <QFontMetrics>
#include <QLayout>

#include "medication/PharmacyMenu.h"
#include "medication/WardRequestOpeners.h"
#include "medication/frmPharmacyRequest.h"
#include "tests/medication/WardRequestFixture.h"

namespace {

using namespace medication;

class PharmacyMenuTest : public WardRequestTest {
protected:
    void TearDown() override
    {
        frmPharmacyRequest::Unload();
        MenuLinks() = {};
        WardRequestTest::TearDown();
    }
    // The captions of the buttons shown, top to bottom.
    static QStringList Buttons(const frmPharmacyRequest& menu)
    {
        QStringList shown;
        for (int item = 0; item < menu.layout()->count(); ++item)
            if (auto* button = qobject_cast<QPushButton*>(menu.layout()->itemAt(item)->widget()); button && !button->isHidden())
                shown << button->text();
        return shown;
    }
};

struct MenuCase {
    const char* revenue;
    bool printForms;     // PrintPHCSRequest
    bool allowReturns;   // IsAllowPostReturnMedicinesInER
    const char* site;
    const char* dosage;  // NurseShowDosage
    const char* route;   // NurseShowRoute
    const char* title;
    QStringList buttons;
    bool returns;
    const char* entry;  // the window Request Entry opens
};

TEST_F(PharmacyMenuTest, TheMenuFollowsItsDepartmentTheSettingsAndTheSite)
{
    const QStringList withReprint{"Request Entry", "Post Returned Medicines", "Reprint Request Forms", "Close"};
    const QStringList withoutReprint{"Request Entry", "Post Returned Medicines", "Close"};
    const MenuCase cases[] = {
        {"PH", false, false, "TEST HOSPITAL", "1", "1", "Pharmacy Menu", withoutReprint, false, "frmPHEntrywithDosage"},
        {"PH", true, true, "BRLO", "0", "1", "Pharmacy Menu", withReprint, true, "frmPHEntrywithRouting"},
        {"PH", true, true, "TEST HOSPITAL", "0", "0", "Pharmacy Menu", withReprint, true, "frmPHEntry"},
        {"CS", true, true, "BRLO", "1", "0", "Supplies Menu",
         {"Request Entry", "Post Returned Supplies", "Reprint Request Forms", "Close"}, false, "SupplyEntry"},
        {"XX", false, true, "TEST HOSPITAL", "1", "0", "Supplies Menu", {"Request Entry", "Post Returned Supplies", "Close"}, true,
         "SupplyEntry"},
    };
    QStringList opened;
    MenuLinks().PharmacyEntry = [this] { OpenPharmacyRequestEntry(false, idNum, hospNum, {header, QStringLiteral("ACC-1")}); };
    MenuLinks().SupplyEntry = [&opened] { opened << QStringLiteral("SupplyEntry"); };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(std::string(c.revenue) + " " + c.site + " dosage " + c.dosage + " route " + c.route);
        frmPharmacyRequest::Unload();
        opened.clear();
        SetStation("PrintPHCSRequest", c.printForms ? 1 : 0);
        SetHospital("IsAllowPostReturnMedicinesInER", c.allowReturns ? 1 : 0);
        SetHospital("ClientName", c.site);
        SetSwitch("NurseShowDosage", c.dosage);
        SetSwitch("NurseShowRoute", c.route);
        frmPharmacyRequest& menu = frmPharmacyRequest::Instance();
        menu.SetRevenue = QLatin1String(c.revenue);
        menu.IdNum = idNum;
        menu.HospNum = hospNum;
        menu.Form_Load();
        menu.show();
        EXPECT_EQ(menu.lblPharmacy->text(), c.title);
        EXPECT_EQ(Buttons(menu), c.buttons);
        EXPECT_EQ(menu.cmdRequest[3]->isEnabled(), c.returns);
        // Its title whole on a title bar: beside the bar's icon and three buttons, each about a line high.
        const QFontMetrics bold(menu.lblPharmacy->font());
        EXPECT_GE(menu.width(), bold.horizontalAdvance(menu.windowTitle()) + 4 * (bold.height() + 8))
            << "a title bar would cut " << menu.windowTitle().toStdString();

        const int modals = int(Ui().ModalsRun().size());
        if (QLatin1String(c.entry) != QLatin1String("SupplyEntry"))
            Ui().OnModal(QLatin1String(c.entry), [](QDialog& entry) { entry.close(); });
        menu.cmdRequest_Click(1);
        const QStringList run = Ui().ModalsRun().mid(modals);
        EXPECT_EQ(opened + run, QStringList{c.entry});
        EXPECT_TRUE(menu.isVisible()) << "the menu stays behind the entry";
    }
}

TEST_F(PharmacyMenuTest, ReturnsWaitForTheirWindowAndCloseEndsTheMenu)
{
    SetHospital("IsAllowPostReturnMedicinesInER", 1);
    frmPharmacyRequest& menu = frmPharmacyRequest::Instance();
    menu.SetRevenue = QStringLiteral("PH");
    menu.IdNum = idNum;
    menu.Form_Load();
    menu.show();
    Ok();
    menu.cmdRequest_Click(3);
    EXPECT_EQ(BoxTexts(), QStringList{"Post Returned Medicines is not available yet."});

    QStringList asked;
    MenuLinks().Returns = [&asked](bool supplies, const QString& visit) { asked << QStringLiteral("%1 %2").arg(supplies).arg(visit); };
    menu.cmdRequest_Click(3);
    EXPECT_EQ(asked, QStringList{"0 " + idNum});
    menu.cmdRequest_Click(2);
    EXPECT_FALSE(menu.isVisible());
}

}  // namespace
