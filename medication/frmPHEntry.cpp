#include "medication/frmPHEntry.h"

#include <QLineEdit>

#include "components/codes/CodeFinder.h"
#include "medication/WardRequestData.h"
#include "session/checks/ValueConversions.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

using namespace medication;

namespace {

using frmPHEntryForm = session::FormInstance<frmPHEntry>;

}  // namespace

frmPHEntry::frmPHEntry() : frmPHEntry(PharmacyRequests())
{
    setObjectName(QStringLiteral("frmPHEntry"));
}

frmPHEntry::frmPHEntry(const WardRequestKind& kind) : WardRequestWindow(kind) {}

QString frmPHEntry::ResolvedDetail(const QString&) const
{
    return QString();
}

frmPHEntry& frmPHEntry::Instance()
{
    return ::frmPHEntryForm::Get();
}

bool frmPHEntry::Loaded()
{
    return ::frmPHEntryForm::Loaded();
}

void frmPHEntry::Unload()
{
    ::frmPHEntryForm::Unload();
}

void frmPHEntry::Form_Load()
{
    WardRequestWindow::Form_Load();
    ZPackageLastTransaction.clear();
    ZPackagePatient =
        session::Switches().CheckZPDFirstPackage() && modGlobals::GetLastZPackageTransaction(HospNumber, &ZPackageLastTransaction);
}

bool frmPHEntry::LoadPatientAccount(const QString& idNum) const
{
    // Only admissions have a row there: an ER visit never gets a company price.
    return data::IsCompanyAccount(idNum, false);
}

void frmPHEntry::ShowZPackageNotice()
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("This patient is under PD First Package Z-Package and receives 3x bags per day from Philhealth.") +
                   QStringLiteral("\r\n") + QStringLiteral("Note: Patient Last Transaction: ") +
                   ZPackageLastTransaction);
}

QString frmPHEntry::Flag18(int row) const
{
    return Grid().TextMatrix(row, Kind().genericColumn).trimmed();
}

QString frmPHEntry::DuplicateMessage() const
{
    return session::SiteSettings().Bygeneric ? QStringLiteral("Can't request the same medicine! Please check previous requests.")
                                             : QStringLiteral("Can't request the same medicine. Please check previous requests.");
}

itemgrid::Entry frmPHEntry::DosageEntered()
{
    auto& grid = Grid();
    const int row = Entry->Row();
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    if (!search.SearchListing(txtEntry->text(), CodeFinder::kDosages)) {
        Refuse(ui::Icon::Information, QStringLiteral("Dosage code does not exist."));
        return itemgrid::Entry::Stop;
    }
    grid.SetTextMatrix(row, kDosage, search.DosageRecord.ResultCode);
    grid.SetTextMatrix(row, Kind().quantityColumn, modGlobals::checks::PlainNumberText(search.DosageRecord.Frequency));
    QString name;
    double stock = 0;
    if (StockCheckOn() && LineStock(row, name, stock) && search.DosageRecord.Frequency > stock) {
        Refuse(ui::Icon::Critical, QStringLiteral("There is no enough stock left for ") + name + QStringLiteral(". Remaining stock is ") +
                                       modGlobals::checks::PlainNumberText(stock) +
                                       QStringLiteral(". The system can't process the specified item."));
        grid.SetTextMatrix(row, kDosage, QString());
        grid.SetTextMatrix(row, Kind().quantityColumn, QString());
        txtEntry->clear();
        txtEntry->hide();
        Entry->SetCurrentCell(row, kDosage);
        Entry->mshflexEntry_EnterCell();
        return itemgrid::Entry::Stop;
    }
    return itemgrid::Entry::MoveOn;
}
