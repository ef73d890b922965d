#include "medication/PharmacyMenu.h"

namespace medication {

PharmacyMenuLayout MenuLayout(const QString& revenue, bool printForms)
{
    PharmacyMenuLayout layout;
    layout.supplies = revenue != QLatin1String("PH");
    layout.title = layout.supplies ? QStringLiteral("Supplies Menu") : QStringLiteral("Pharmacy Menu");
    layout.returnsCaption = layout.supplies ? QStringLiteral("Post Returned Supplies") : QStringLiteral("Post Returned Medicines");
    layout.buttons = printForms ? QList<int>{1, 3, 4, 2} : QList<int>{1, 3, 2};
    return layout;
}

bool ReturnsEnabled(bool supplies, bool allowReturns, const QString& siteCode)
{
    return allowReturns && !(supplies && siteCode == QLatin1String("BRLO"));
}

EntryWindow ChooseEntryWindow(bool showDosage, bool showRoute)
{
    if (showDosage)
        return EntryWindow::Dosage;
    return showRoute ? EntryWindow::Route : EntryWindow::Plain;
}

PharmacyMenuLinks& MenuLinks()
{
    static PharmacyMenuLinks links;
    return links;
}

}  // namespace medication
