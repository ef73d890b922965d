#include "bedside/BedsideCommands.h"

#include <stdexcept>

#include "bedside/inquiry/frmFluid.h"
#include "bedside/inquiry/frmInfo.h"
#include "bedside/trauma/TraumaCommands.h"
#include "patients/list/frmSearch.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/MenuCommands.h"

ER_PICK_OPENER(BedsideCommands)

namespace bedside {

namespace {

// The fluid sheet of the visit in the Patient List's current row: its number and name from the row.
void ShowFluidSheet()
{
    QString idNum;
    QString name;
    const bool read = modGlobals::Trap([&] {
        const int row = frmSearch::Loaded() ? frmSearch::Instance(session::openers::BedsideCommands::Key()).Row() : 0;
        if (row < 1 || row >= frmSearch::Instance(session::openers::BedsideCommands::Key()).Rows() || frmSearch::Instance(session::openers::BedsideCommands::Key()).TextMatrix(row, 2).trimmed().isEmpty())
            throw std::runtime_error("There is no patient in the Patient List's current row.");
        idNum = frmSearch::Instance(session::openers::BedsideCommands::Key()).TextMatrix(row, 2);
        name = frmSearch::Instance(session::openers::BedsideCommands::Key()).TextMatrix(row, 3);
    });
    if (read)
        frmFluid::Open(idNum, name);
}

// The personal information card of the Patient List's row the current patient was picked from.
void ShowInfoCard()
{
    ListRowValues row;
    bool inPatients = false;
    const bool read = modGlobals::Trap([&] {
        if (!frmSearch::Loaded())
            throw std::runtime_error("The Patient List is not open.");
        const frmSearch& list = frmSearch::Instance(session::openers::BedsideCommands::Key());
        const int position = session::App().patient.PatientListPosition(session::openers::BedsideCommands::Key());
        if (position < 1 || position >= list.Rows() || list.TextMatrix(position, 2).trimmed().isEmpty())
            throw std::runtime_error("There is no patient in the Patient List's current row.");
        row = {list.TextMatrix(position, 1), list.TextMatrix(position, 2), list.TextMatrix(position, 3), list.TextMatrix(position, 4)};
        inPatients = list.optPatientType[0]->isChecked();
    });
    if (read)
        frmInfo::Open(row, inPatients);
}

}  // namespace

void WireBedsideCommands()
{
    session::WireCommand(QStringLiteral("mnuFluidIO"), ShowFluidSheet);
    session::WireCommand(QStringLiteral("mnuInfo"), ShowInfoCard);
    trauma::WireTraumaCommands();
}

}  // namespace bedside
