#include "session/mainwindow/FamilyComponents.h"

#include "components/codes/CodeFinder.h"
#include "components/ComponentFactory.h"
#include "components/codes/DiseaseCodes.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "components/visits/InformantKit.h"
#include "components/drugs/IssuedItems.h"
#include "components/KeyFilter.h"
#include "components/personfinder/PersonFinder.h"
#include "components/personfinder/PersonRecords.h"
#include "components/codes/RVSQuorix.h"
#include "components/visits/ResultBrowser.h"
#include "components/visits/SlipLister.h"
#include "components/visits/TissueOrders.h"
#include "components/visits/WardTasks.h"
#include "platform/ui/MsgBox.h"
#include "session/mainwindow/ProgramEnd.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

ER_PICK_OPENER(FamilyComponents)

namespace session {

namespace {

template <class T>
std::shared_ptr<T> Make()
{
    return CreateComponentOrEnd<T>(QString::fromLatin1(T::ProgId));
}

// Runs one shutdown step; its errors are ignored so the next step runs.
template <class Step>
void Quietly(Step&& step)
{
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

void EndForMissingComponent(const QString& progId)
{
    ui::MsgBox(ui::Icon::Information, ui::Buttons::OkOnly, QStringLiteral("Notification"),
               QStringLiteral("Cannot create object ") + progId + QStringLiteral(". Register this DLL."));
    throw ProgramEnd{};
}

std::shared_ptr<components::Component> CreateComponentOrEnd(const QString& progId)
{
    auto made = components::CreateObject(progId);
    if (!made)
        EndForMissingComponent(progId);
    return made;
}

void CreateFamilyComponents(const std::function<void()>& afterRVS)
{
    FamilyComponents& c = App().components;
    if (SiteSettings().Bygeneric)
        c.DrugListPicker = Make<GenericLister::clsListGeneric>();
    else
        c.DrugListPicker = Make<DrugLister::clsListDrugs>();
    c.PatientSearch(session::openers::FamilyComponents::Key()) = Make<PersonFinder::clsPatientSearch>();
    c.InformantRecord = Make<InformantKit::Informant>();
    c.DrugItem = Make<DrugCatalog::clsDrug>();
    c.DrugList = Make<DrugLister::clsListDrugs>();
    c.LabResultViewer = Make<ResultBrowser::Labresultviewer>();
    c.KeyPressFilter = Make<KeyFilter::KeyPress>();
    c.CodeSearch = Make<CodeFinder::clsCodeSearch>();
    c.ICDSearch = Make<DiseaseCodes::ICDCodeSearch>();
    c.NurseRequestList = Make<WardTasks::clsRequest>();
    c.NurseResultList = Make<WardTasks::clsResults>();
    c.ConfinementResultList = Make<WardTasks::clsConfinementResults>();
    c.ConfinementList = Make<WardTasks::clsConfinement>();
    c.ICDSearch->ActiveConnection = App().session.connection;
    c.ChargeSlipPicker = Make<SlipLister::clsChargeSlip>();
    c.IssuedMedicinesPicker = Make<IssuedItems::clsIssuedMedicines>();
    c.PatientRecord(session::openers::FamilyComponents::Key()) = Make<PersonRecords::Patient>();
    c.RVSLookup = Make<RVSQuorix::RVS>();
    if (afterRVS)
        afterRVS();
    if (Switches().EnableCytologyButton())
        c.HistopathRequestForm = Make<TissueOrders::clsHistopathRequest>();
}

void SetUpCodeSearch()
{
    CodeFinder::clsCodeSearch& search = *App().components.CodeSearch;
    search.MTS_Server = SiteSettings().MTSServerName;
    search.SearchMode = true;
    search.Initialize_Classes();
    search.Connection = App().session.connection;
    search.CompanyName = App().site.HospitalName;
}

void ConnectFamilyComponents(const std::function<QString()>& connectionString)
{
    FamilyComponents& c = App().components;
    const auto chain = [&] {
        if (!c.PatientSearch(session::openers::FamilyComponents::Key())->InitConnection(App().session.connection, SiteSettings().MTSServerName))
            return;
        if (!c.RVSLookup->InitConnection(connectionString()))
            return;
        if (!c.DrugItem->InitConnect(connectionString()))
            return;
        if (!c.DrugListPicker->InitConnection(connectionString()))
            return;
        if (!c.PatientRecord(session::openers::FamilyComponents::Key())->InitConnect(connectionString()))
            return;
        if (!c.IssuedMedicinesPicker->InitConnection(connectionString()))
            return;
        if (!c.ChargeSlipPicker->InitConnection(connectionString()))
            return;
        // Without Bygeneric the picker is the same kind of list and its connection serves DrugList too.
        if (SiteSettings().Bygeneric) {
            if (c.DrugList->InitConnection(connectionString()))
                c.DrugList->DrugsORCSR = false;
        } else {
            c.DrugList->DrugsORCSR = false;
        }
    };
    chain();
}

void GetAffiliatedOnly(bool flag)
{
    Quietly([flag] {
        if (Switches().SearchAffiliatedOnly() && App().components.CodeSearch)
            App().components.CodeSearch->AffiliatedOnly = flag;
    });
}

void TerminateWardTasks()
{
    FamilyComponents& c = App().components;
    const auto terminate = [](auto& list) {
        Quietly([&] {
            if (list)
                list->Class_Terminate();
        });
        list.reset();
    };
    terminate(c.NurseResultList);
    terminate(c.NurseRequestList);
    terminate(c.ConfinementList);
    terminate(c.ConfinementResultList);
}

void ReleaseFamilyComponents(const std::function<void()>& releaseCurrentUser)
{
    FamilyComponents& c = App().components;
    Quietly([&] { c.PatientSearch(session::openers::FamilyComponents::Key()).reset(); });
    Quietly([&] { c.DrugItem.reset(); });
    Quietly([&] { c.DrugListPicker.reset(); });
    Quietly([&] { c.DrugList.reset(); });
    Quietly([&] { c.KeyPressFilter.reset(); });
    if (releaseCurrentUser)
        Quietly(releaseCurrentUser);
    Quietly([&] { c.CodeSearch.reset(); });
    Quietly([&] { c.LabResultViewer.reset(); });
    Quietly([&] { c.ICDSearch.reset(); });
}

void ReleaseHistopathRequestForm()
{
    Quietly([] {
        if (Switches().EnableCytologyButton())
            App().components.HistopathRequestForm.reset();
    });
}

}  // namespace session
