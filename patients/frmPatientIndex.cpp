#include "patients/frmPatientIndex.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "patients/LinkedWindows.h"
#include "patients/PatientIndexData.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SendKeys.h"
#include "platform/ui/WindowHelpers.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/picklist/frmSearcher.h"
#include "session/shared/Errors.h"
#include "session/shared/FormInstance.h"
#include "session/shared/GridBinding.h"
#include "session/shared/ProgramState.h"
#include "session/shared/TextHelpers.h"

namespace {

constexpr int kVisitColumn = 2;
const QList<int> kUpdateTwips = {2000, 1000, 4000, 4000};

QLineEdit* Box(QWidget* parent, const QString& name, bool readOnly = true)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    return box;
}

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
            keyAscii = 0;
        } else if (&control == txtHospNum) {
            keyAscii = modGlobals::UpperCaseKey(keyAscii);
        }
    });
}

void frmPatientIndex::BuildControls()
{
    setObjectName(QStringLiteral("frmPatientIndex"));
    setWindowTitle(QStringLiteral("ER Patient Index"));

    auto* header = new QGroupBox(this);
    txtHospNum = Box(header, QStringLiteral("txtHospNum"), false);
    Command1 = modGlobals::CommandButton(QStringLiteral("..."), QStringLiteral("Command1"), header);
    Command1->setFixedWidth(32);
    txtPatientName = Box(header, QStringLiteral("txtPatientName"));
    for (int i = 0; i < 3; ++i)
        txtAddress[i] = Box(header, QStringLiteral("txtAddress(%1)").arg(i));
    txtBirthDate = Box(header, QStringLiteral("txtBirthDate"));
    txtAge = Box(header, QStringLiteral("txtAge"));
    txtSex = Box(header, QStringLiteral("txtSex"));
    txtBloodType = Box(header, QStringLiteral("txtBloodType"));
    txtFileNumber = Box(header, QStringLiteral("txtFileNumber"));
    auto* fields = new QGridLayout(header);
    auto add = [&](int row, int column, const QString& caption, QWidget* control, int span = 1) {
        fields->addWidget(new QLabel(caption, header), row, column);
        fields->addWidget(control, row, column + 1, 1, span);
    };
    auto* number = new QHBoxLayout;
    number->addWidget(txtHospNum);
    number->addWidget(Command1);
    fields->addWidget(new QLabel(QStringLiteral("Hospital No."), header), 0, 0);
    fields->addLayout(number, 0, 1);
    add(0, 2, QStringLiteral("Patient Name"), txtPatientName, 5);
    add(1, 0, QStringLiteral("House/Stree#"), txtAddress[0]);
    add(1, 2, QStringLiteral("Barangay"), txtAddress[1]);
    add(1, 4, QStringLiteral("Town/Province"), txtAddress[2], 3);
    add(2, 0, QStringLiteral("Birth Date"), txtBirthDate);
    add(2, 2, QStringLiteral("Age"), txtAge);
    add(2, 4, QStringLiteral("Sex"), txtSex);
    add(2, 6, QStringLiteral("B.T."), txtBloodType);
    add(3, 0, QStringLiteral("File No."), txtFileNumber);
    fields->setColumnStretch(3, 1);
    fields->setColumnStretch(5, 1);

    Label3 = new QLabel(QStringLiteral("Guideline: Enter Hospital No. or type in the name of the patient "
                                       "(Lastname, FirstName, MiddleName) then press ENTER."),
                        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setMinimumHeight(34);

    tabAdmissions = new QTabWidget(this);
    tabAdmissions->setObjectName(QStringLiteral("tabAdmissions"));
    grdAdmissionList = modGlobals::NewListGrid(tabAdmissions, QStringLiteral("grdAdmissionList"));
    grdUpdates = modGlobals::NewListGrid(tabAdmissions, QStringLiteral("grdUpdates"));
    tabAdmissions->addTab(grdAdmissionList, QStringLiteral("&Admission/Discharge"));
    tabAdmissions->addTab(grdUpdates, QStringLiteral("User Updates"));

    cmdRefresh = modGlobals::CommandButton(QStringLiteral("&Refresh"), QStringLiteral("cmdRefresh"), this);
    cmdClose = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    mnuPop = new QMenu(this);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    mnuMedCert = mnuPop->addAction(QStringLiteral("Medical Certificate"));
    mnuMedCert->setObjectName(QStringLiteral("mnuMedCert"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(Label3);
    layout->addWidget(tabAdmissions, 1);
    layout->addLayout(modGlobals::ButtonRow({cmdRefresh, cmdClose}));
    resize(980, 600);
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
    ShowHeader(*person);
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

void frmPatientIndex::ShowHeader(const patients::PersonHeader& header)
{
    txtHospNum->setText(header.hospNum);
    QString name = header.lastName.trimmed() + QStringLiteral(", ") + header.firstName.trimmed();
    if (!header.middleName.isEmpty())
        name += QStringLiteral(", ") + header.middleName;
    txtPatientName->setText(name);
    txtAddress[0]->setText(header.houseStreet);
    txtAddress[1]->setText(header.barangay);
    txtAddress[2]->setText(header.town + QStringLiteral(", ") + header.province);
    txtBirthDate->setText(header.birthDate.isValid() ? header.birthDate.toString(QStringLiteral("MM/dd/yyyy")) : QString());
    txtAge->setText(QString::number(header.age));
    txtBloodType->setText(header.bloodType);
    txtSex->setText(header.sex == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("F"));
}

void frmPatientIndex::LoadRecordUpdateHistory()
{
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
    auto& current = session::App().patient.CurrentPatient;
    current.HospNum.clear();
    current.IdNum.clear();
    current.IdNum = CurrentVisit();
    current.HospNum = txtHospNum->text();
    patients::ShowUpdateERRecord();
    bool cancel = false;
    txtHospNum_Validate(cancel);
}

void frmPatientIndex::grdAdmissionList_RightClick(const QPoint& globalPosition)
{
    if (!session::App().Parameters.ShowMedicalCert())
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
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The person is looked up when the focus moves on to another control of the window; closing the
        // window, or a message box taking the focus, looks nobody up.
        const QWidget* next = QApplication::focusWidget();
        const bool movedOn = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                             reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason;
        if (movedOn && next != cmdClose && next && isAncestorOf(next))
            ValidateLater();
    }
    return QDialog::eventFilter(watched, event);
}
