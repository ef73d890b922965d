// The save of the request windows: the checks, the requesting doctor and the user, one transaction of
// request rows, then the request form.
#include <QApplication>
#include <QLineEdit>

#include "medication/WardRequestWindow.h"
#include "components/personfinder/Values.h"
#include "platform/db/Connection.h"
#include "requests/forms/PHCSRequestForm.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/checks/RequestChecks.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/HospitalSettings.h"

namespace medication {

QString WardRequestWindow::ClearedRefusal() const
{
    return QStringLiteral("Patient is already cleared by ") + kind_.clearedDepartment + QStringLiteral(". ") +
           QStringLiteral("If you have requests to make, notify the Billing staff") + QStringLiteral(" immediately for further instructions.");
}

QString WardRequestWindow::FinalNoticeRefusal() const
{
    return QStringLiteral("Final discharge order was already sent for ") + Chart.header.txtPatient + QStringLiteral(".") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("You have to revoke the discharge order to send additional requests.");
}

bool WardRequestWindow::ChecksPass()
{
    const QString idNum = IdNum();
    if (modGlobals::IsAccountClosed(true, idNum.trimmed()))
        return false;
    if (modGlobals::IsDepartmentCleared(idNum, kind_.revenueId)) {
        Refuse(ui::Icon::Information, ClearedRefusal());
        return false;
    }
    if (session::SiteSettings().NoRequestingAfterFinalNotice && modGlobals::HasPendingDischargeNotice(idNum)) {
        Refuse(ui::Icon::Critical, FinalNoticeRefusal());
        return false;
    }
    if (Grid().TextMatrix(1, kDescription).trimmed().isEmpty()) {
        Refuse(ui::Icon::Information, kind_.nothingToRequest);
        return false;
    }
    return LinesPass();
}

// What the chart checked before it opened the window and what Save checks, read again inside the save's
// transaction and told as those checks tell it: the registration, the closed account, the department's
// clearance, a final discharge order (where the hospital refuses requests after one) and, for an admission,
// billing's cash basis for the department.
modGlobals::VisitGuard WardRequestWindow::Guard() const
{
    using modGlobals::VisitState;
    const QString notification = QStringLiteral("Notification");
    modGlobals::VisitGuard guard{IdNum().trimmed(), {}};
    guard.Check(VisitState::Revoked, modGlobals::RevokedWords())
        .Check(VisitState::AccountClosed, modGlobals::AccountClosedWords())
        .Check(VisitState::Cleared, {ui::Icon::Information, notification, ClearedRefusal()}, kind_.revenueId);
    if (session::SiteSettings().NoRequestingAfterFinalNotice)
        guard.Check(VisitState::FinalNotice, {ui::Icon::Critical, notification, FinalNoticeRefusal()});
    if (!guard.idNum.endsWith(u'B', Qt::CaseInsensitive))
        guard.Check(VisitState::CashBasis, modGlobals::CashBasisWords(kind_.revenueId), kind_.revenueId);
    return guard;
}

bool WardRequestWindow::LinesPass()
{
    const auto& grid = Grid();
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString description = grid.TextMatrix(row, kDescription);
        if (kind_.dosageEntered && grid.TextMatrix(row, kDosage).trimmed().isEmpty() && !description.isEmpty()) {
            Refuse(ui::Icon::Information, QStringLiteral("Please provide dosage for ") + description + QStringLiteral("."));
            return false;
        }
        if (!description.isEmpty() && grid.TextMatrix(row, kind_.quantityColumn).isEmpty()) {
            Refuse(ui::Icon::Information, QStringLiteral("Please enter quantity to request for ") + description + QStringLiteral("."));
            txtEntry->hide();
            txtEntry->clear();
            return false;
        }
        if (kind_.detail == ItemDetail::Dosage && !description.isEmpty() && grid.TextMatrix(row, kDosage + 1).isEmpty()) {
            Refuse(ui::Icon::Critical, QStringLiteral("Dosage cannot be empty!"));
            if (!txtEntry->isHidden())
                txtEntry->setFocus();
            return false;
        }
    }
    // A line begun and left incomplete would otherwise be dropped without a word.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (QualifiedRow(row) && !CompleteRow(row)) {
            Refuse(ui::Icon::Information, QStringLiteral("Line %1 is not complete. Please complete or delete it before saving.").arg(row));
            return false;
        }
    }
    if (FirstRepeatedLine() > 0) {
        Refuse(ui::Icon::Information, DuplicateMessage());
        return false;
    }
    return true;
}

// The first complete line whose item an earlier complete line already requests; generic-name requests
// are not compared, as at entry. 0 when none is.
int WardRequestWindow::FirstRepeatedLine() const
{
    const auto& grid = Grid();
    QStringList seen;
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!CompleteRow(row) || (kind_.genericColumn >= 0 && grid.TextMatrix(row, kind_.genericColumn).trimmed() == QLatin1String("1")))
            continue;
        const QString code = grid.TextMatrix(row, kCode).trimmed();
        if (seen.contains(code))
            return row;
        seen << code;
    }
    return 0;
}

std::optional<requests::RequestingDoctor> WardRequestWindow::DoctorAndUserGiven()
{
    // Only the doctor named for this save goes with it.
    std::optional<requests::RequestingDoctor> doctor = frmRequestingDoctor::Show(Chart.header.stay.AttendingDoctorCode);
    if (!doctor)
        return std::nullopt;
    signer_ = SignedInOrGivenUp(kind_.notValidatedIcon, QStringLiteral("Confirmation"), kind_.notValidatedQuestion);
    if (!signer_.Signed())
        return std::nullopt;
    return doctor;
}

void WardRequestWindow::Save()
{
    bool go = false;
    modGlobals::Trap([&] { go = ChecksPass(); });
    // A remark the server cannot keep is named before a doctor is picked or anyone signs.
    if (!go || !modGlobals::SavedBoxesFit(WardRequestBoxes(CompleteLines())))
        return;
    const std::optional<requests::RequestingDoctor> doctor = DoctorAndUserGiven();
    if (!doctor)
        return;

    session::ProgramState& app = session::App();
    WardRequestInput in;
    in.hospNum = HospNum();
    in.idNum = IdNum();
    in.patientType = PersonFinder::PatientTypeOf(in.idNum);
    in.revenueId = kind_.revenueId;
    in.doctorCode = doctor->code;
    in.doctorName = doctor->name;
    in.user = signer_.EmployeeCode;
    in.stationCode = app.session.StationCode;
    in.adjustmentNeedsRemarks = kind_.adjustmentNeedsRemarks;
    in.typedDosageAsFrequency = kind_.detail == ItemDetail::Dosage;
    in.guard = Guard();
    in.lines = CompleteLines();
    try {
        app.session.ServerNow = SaveWardRequests(session::Db(), in).now;
    } catch (const modGlobals::VisitRefused& refused) {
        // The visit changed at another workstation since the checks: nothing was sent, the lines stay.
        refused.Show();
        return;
    } catch (const std::exception& error) {
        // Rolled back before the box shows; the lines stay for another try.
        const QString title = kind_.saveErrorTitle.isEmpty() ? QApplication::applicationName() : kind_.saveErrorTitle;
        ui::Notify(kind_.saveErrorIcon, title, kind_.saveErrorPrefix + modGlobals::ErrorDescription(error));
        return;
    }
    if (session::SiteSettings().PrintPHCSRequest)
        PrintRequestForm();
    close();
}

void WardRequestWindow::PrintRequestForm()
{
    requests::PHCSRequestForm form;
    form.revenueId = kind_.revenueId;
    form.header = Chart.header;
    form.header.txtID = IdNum();
    form.header.txtPno = HospNum();
    form.account = Chart.account;
    form.signer = signer_;
    requests::PrintPHCSRequest(form, kind_.printCaption);
}

}  // namespace medication
