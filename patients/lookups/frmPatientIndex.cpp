#include "patients/lookups/frmPatientIndex.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "patients/list/PatientPick.h"
#include "patients/lookups/LinkedWindows.h"
#include "patients/lookups/PatientIndexData.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SendKeys.h"
#include "platform/ui/WindowHelpers.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/picklist/frmSearcher.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"
#include "session/settings/clsParameters.h"

namespace {

constexpr int kVisitColumn = 2;
const QList<int> kUpdateTwips = {2000, 1000, 4000, 4000};

}  // namespace

frmPatientIndex::frmPatientIndex()
{
    BuildControls();
    connect(Command1, &QPushButton::clicked, this, &frmPatientIndex::Command1_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmPatientIndex::cmdRefresh_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(mnuMedCert, &QAction::triggered, this, &frmPatientIndex::mnuMedCert_Click);
    connect(grdAdmissionList, &QTableWidget::cellClicked, this, [this] { grdAdmissionList_Click(); });
    connect(grdAdmissionList, &QTableWidget::cellDoubleClicked, this, [this] { grdAdmissionList_DblClick(); });
    grdAdmissionList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdAdmissionList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        grdAdmissionList_RightClick(grdAdmissionList->viewport()->mapToGlobal(at));
    });
    txtHospNum->installEventFilter(this);
    modGlobals::KeyPreview(*this, [this](QWidget& control, int& keyAscii) {
        if (qobject_cast<QPushButton*>(&control))
            return;
        if (keyAscii == 13) {
            modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
            keyAscii = 0;
        } else if (keyAscii == '\'') {
            // The name box takes a name's apostrophe as registration stores it.
            keyAscii = &control == txtHospNum ? modGlobals::ApostropheAsBackquote(keyAscii) : 0;
        } else if (keyAscii == 27) {
            keyAscii = 0;
            reject();
        } else if (&control == txtHospNum) {
            keyAscii = modGlobals::UpperCaseKey(keyAscii);
        }
    });
}

frmPatientIndex& frmPatientIndex::Instance()
{
    return session::FormInstance<frmPatientIndex>::Get();
}

int frmPatientIndex::Show()
{
    return session::FormInstance<frmPatientIndex>::ShowModal([](frmPatientIndex& form) { form.Form_Load(); });
}

void frmPatientIndex::Form_Load()
{
    // 90 twips from the top and the left of the main window's work area.
    if (const session::mdiERMenu* main = session::mdiERMenu::Instance())
        move(main->MdiArea()->mapToGlobal(QPoint(6, 6)));
    txtHospNum->setFocus();
}

void frmPatientIndex::txtHospNum_Validate(bool& cancel)
{
    if (txtHospNum->text().isEmpty()) {
        cancel = true;
        return;
    }
    QString lastName, firstName, middleName;
    modGlobals::SplitNameParts(txtHospNum->text(), lastName, firstName, middleName);
    std::optional<patients::PersonHeader> person;
    const bool ran = modGlobals::Trap([&] {
        const QStringList found = patients::FindPersons(lastName, firstName, middleName);
        QString hospNum = found.size() == 1 ? found.first() : QString();
        if (found.size() > 1) {
            const PickListResult pick = frmSearcher::Pick(QStringLiteral("Patients"),
                                                          patients::PersonPickCriteria(lastName, firstName, middleName),
                                                          patients::PersonPickQuery());
            hospNum = pick.Valid ? pick.Code : QString();
        }
        if (!hospNum.isEmpty())
            person = patients::LoadPerson(hospNum);
    });
    if (!ran || !person) {
        cancel = true;
        return;
    }
    ShowPerson(*person);
    // The list is this person's or nothing: emptied before it is read, it stays empty when the read fails,
    // so no earlier person's visit stays under this one's name for a certificate or a record to act on.
    certificateVisit_.clear();
    grdAdmissionList->setRowCount(0);
    grdAdmissionList->setEnabled(false);
    modGlobals::Trap([&] {
        const db::Recordset visits = patients::ERVisits(txtHospNum->text());
        modGlobals::BindGrid(*grdAdmissionList, visits);
        grdAdmissionList->setEnabled(!visits.IsEmpty());
        if (visits.IsEmpty())
            ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"),
                       QStringLiteral("This patient has no consultation record on file."));
        else
            grdAdmissionList->setFocus();
    });
    LoadRecordUpdateHistory();
}

void frmPatientIndex::LoadRecordUpdateHistory()
{
    grdUpdates->setRowCount(0);
    grdUpdates->setEnabled(false);
    modGlobals::Trap([&] {
        const db::Recordset history = patients::RecordUpdateHistory(txtHospNum->text());
        grdUpdates->setColumnCount(int(kUpdateTwips.size()));
        modGlobals::SetColumnWidthsInTwips(*grdUpdates, kUpdateTwips);
        modGlobals::BindGrid(*grdUpdates, history);
        grdUpdates->setEnabled(!history.IsEmpty());
    });
}

void frmPatientIndex::Command1_Click()
{
    if (txtHospNum->isVisible() && txtHospNum->isEnabled())
        txtHospNum->setFocus();
    modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
}

QString frmPatientIndex::CurrentVisit() const
{
    const int row = grdAdmissionList->currentRow();
    return row < 0 ? QString() : modGlobals::CellText(*grdAdmissionList, row, kVisitColumn);
}

void frmPatientIndex::grdAdmissionList_Click()
{
    certificateVisit_ = CurrentVisit();
}

void frmPatientIndex::grdAdmissionList_DblClick()
{
    if (session::App().site.SiteCode == QLatin1String("ZELT"))
        return;
    // The visit becomes the current patient whole (name, type, dates, account, no list row), so that
    // the ER record it opens, and every command after it, acts on one person.
    bool picked = false;
    modGlobals::Trap([&] { picked = patients::PickVisit(txtHospNum->text(), CurrentVisit()) == patients::PickResult::Picked; });
    if (picked)
        patients::ShowUpdateERRecord();
    bool cancel = false;
    txtHospNum_Validate(cancel);
}

void frmPatientIndex::grdAdmissionList_RightClick(const QPoint& globalPosition)
{
    if (!session::Switches().ShowMedicalCert())
        return;
    certificateVisit_ = CurrentVisit();
    mnuPop->popup(globalPosition);
}

void frmPatientIndex::mnuMedCert_Click()
{
    if (certificateVisit_.isEmpty())
        return;
    patients::ShowMedicalCertificate(certificateVisit_, txtPatientName->text());
}

void frmPatientIndex::cmdRefresh_Click()
{
    bool cancel = false;
    txtHospNum_Validate(cancel);
}

void frmPatientIndex::ValidateLater()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            bool cancel = false;
            txtHospNum_Validate(cancel);
            if (cancel)
                txtHospNum->setFocus();
        },
        Qt::QueuedConnection);
}

bool frmPatientIndex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtHospNum && event->type() == QEvent::FocusIn) {
        Label3->setText(QStringLiteral("Guideline: Enter hospital # or type in the name of the patient "
                                       "(Lastname, FirstName, MiddleName) then press enter to continue..."));
    } else if (watched == txtHospNum && event->type() == QEvent::FocusOut) {
        Label3->clear();
        if (patients::FocusMovedOnWithin(*this, *event, cmdClose))
            ValidateLater();
    }
    return QDialog::eventFilter(watched, event);
}
