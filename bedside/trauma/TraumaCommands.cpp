#include "bedside/trauma/TraumaCommands.h"

#include <stdexcept>

#include "bedside/trauma/TraumaData.h"
#include "bedside/trauma/frmAnatomicalDiagram.h"
#include "menu_reports/ReportCommands.h"
#include "patients/list/PatientPick.h"
#include "patients/list/frmSearch.h"
#include "patients/lookups/frmRegisteredERPatient.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/MenuCommands.h"

ER_PICK_OPENER(TraumaCommands)

namespace bedside::trauma {

namespace {

const QString kCaption = QStringLiteral("Trauma Diagram - ");

// The diagram of the Patient List's current row; the patient's sex must be known to pick the outlines.
void mnuTrauma_Click()
{
    if (session::App().site.SiteCode == u"PEVLO") {
        menu_reports::RunReportCommandFor(QStringLiteral("mnuTrauma.PEVLO"));
        return;
    }
    QString hospNum, idNum, name, sex;
    const bool read = modGlobals::Trap([&] {
        const int row = frmSearch::Loaded() ? frmSearch::Instance(session::openers::TraumaCommands::Key()).Row() : 0;
        if (row < 1 || row >= frmSearch::Instance(session::openers::TraumaCommands::Key()).Rows() || frmSearch::Instance(session::openers::TraumaCommands::Key()).TextMatrix(row, 2).trimmed().isEmpty())
            throw std::runtime_error("There is no patient in the Patient List's current row.");
        hospNum = frmSearch::Instance(session::openers::TraumaCommands::Key()).TextMatrix(row, 1);
        idNum = frmSearch::Instance(session::openers::TraumaCommands::Key()).TextMatrix(row, 2);
        name = frmSearch::Instance(session::openers::TraumaCommands::Key()).TextMatrix(row, 3);
        sex = data::PatientSex(session::Db(), hospNum);
    });
    if (!read)
        return;
    if (sex.isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Warning"), QStringLiteral("Please set patient's sex."));
        return;
    }
    frmAnatomicalDiagram::Open(sex, idNum, hospNum, kCaption + name.toUpper());
}

// The diagram of a visit picked among the registered ER patients, which the diagram is handed; the pick is
// forgotten, whole, before and after.
void mnuAnatomical_Click()
{
    patients::ClearPick();
    modGlobals::Trap([] {
        const std::optional<frmRegisteredERPatient::Visit> picked = frmRegisteredERPatient::Pick();
        if (!picked || (picked->HospNum.isEmpty() && picked->IdNum.isEmpty()))
            return;
        const QString sex = data::PatientSex(session::Db(), picked->HospNum);
        const QString name = data::PatientFullName(session::Db(), picked->HospNum);
        frmAnatomicalDiagram::Open(sex, picked->IdNum, picked->HospNum, kCaption + name);
    });
    patients::ClearPick();
}

}  // namespace

void WireTraumaCommands()
{
    session::WireCommand(QStringLiteral("mnuTrauma"), mnuTrauma_Click);
    session::WireCommand(QStringLiteral("mnuAnatomical"), mnuAnatomical_Click);
}

}  // namespace bedside::trauma
