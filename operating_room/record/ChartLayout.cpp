#include "operating_room/record/ChartLayout.h"

#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

namespace operating_room {

ChartSetup CurrentChartSetup()
{
    const session::clsParameters& switches = session::Switches();
    ChartSetup setup;
    setup.SiteCode = session::App().site.SiteCode;
    setup.ORCategoryAuto = session::SiteSettings().ORCategoryAuto;
    setup.isORTechPrint = session::SiteSettings().isORTechPrint;
    setup.HideOpenHeartCategory = switches.HideOpenHeartCategory();
    setup.HideMediumCategory = switches.HideMediumCategory();
    setup.ClinicalOperationWithNoPostCharge = switches.ClinicalOperationWithNoPostCharge();
    setup.DontRequirePHICCOde = switches.DontRequirePHICCOde();
    setup.ShowAnesthesiaDone = switches.ShowAnesthesiaDone();
    setup.ShowCompleteInc = switches.ShowCompleteInc();
    setup.RequireChartCategory = switches.RequireChartCategory();
    setup.DontRequireAnes = switches.DontRequireAnes();
    setup.DontRequireScrub = switches.DontRequireScrub();
    setup.DontRequireCirc = switches.DontRequireCirc();
    return setup;
}

ChartLayout LayoutFor(const ChartSetup& setup)
{
    using ui::CaptionColour;
    ChartLayout layout;
    const bool gyf = setup.SiteCode == QLatin1String("GYF");
    const bool brlo = setup.SiteCode == QLatin1String("BRLO");

    // The list is sorted: Major, Medium, Minor, Open Heart. Open Heart goes first so Medium keeps its place.
    layout.categories = {QStringLiteral("Major"), QStringLiteral("Medium"), QStringLiteral("Minor"), QStringLiteral("Open Heart")};
    layout.categoryEnabled = !setup.ORCategoryAuto;
    if (!setup.ORCategoryAuto) {
        if (setup.HideOpenHeartCategory)
            layout.categories.removeAt(3);
        if (setup.HideMediumCategory)
            layout.categories.removeAt(1);
    }
    layout.printShown = setup.isORTechPrint;

    if (gyf) {
        layout.hiddenNoteTabs = {kPathologicalFindings, kPrepOperativeCondition, kPostOperativeCondition};
        layout.spongeCompleteCaptions = true;
        layout.arodShown = false;
    } else {
        layout.hiddenNoteTabs = {kSpecificDescription};
    }
    if (brlo)
        layout.hiddenNoteTabs << kPrepOperativeCondition << kPostOperativeCondition;
    layout.anesthesiaRecordShown = brlo;
    layout.procedureLocked = !setup.ClinicalOperationWithNoPostCharge;
    layout.anesDoneShown = setup.ShowAnesthesiaDone;
    layout.completeIncShown = setup.ShowCompleteInc;

    // Required groups are red as the window is made; the site and the switches waive some of them.
    auto& colours = layout.captionColours;
    for (const QString& caption : {captions::Surgeons, captions::Anesthesiologists, captions::ScrubNurses, captions::CirculatingNurses,
                                   captions::DateTime, captions::Procedure, captions::Room, captions::AnesthesiaType, captions::RVSCode,
                                   captions::RVSDescription, captions::RVSPoints})
        colours[caption] = CaptionColour::Red;
    colours[captions::Category] = CaptionColour::Black;
    if (brlo) {
        for (const QString& caption : {captions::CirculatingNurses, captions::Anesthesiologists, captions::ScrubNurses, captions::AnesthesiaType})
            colours[caption] = CaptionColour::Black;
    }
    if (setup.DontRequirePHICCOde) {
        for (const QString& caption : {captions::RVSCode, captions::RVSDescription, captions::RVSPoints})
            colours[caption] = CaptionColour::Black;
    }
    if (setup.RequireChartCategory)
        colours[captions::Category] = CaptionColour::Red;
    if (setup.DontRequireAnes) {
        colours[captions::Anesthesiologists] = CaptionColour::Black;
        colours[captions::AnesthesiaType] = CaptionColour::Black;
    }
    if (setup.DontRequireScrub)
        colours[captions::ScrubNurses] = CaptionColour::Black;
    if (setup.DontRequireCirc)
        colours[captions::CirculatingNurses] = CaptionColour::Black;
    if (setup.SiteCode == QLatin1String("VOLQEN"))
        colours[captions::DateTime] = CaptionColour::Black;
    return layout;
}

}  // namespace operating_room
