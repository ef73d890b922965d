#include "patients/lookups/frmRegisteredERPatient.h"

#include <QScopeGuard>
#include "platform/ui/Modal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "patients/lookups/RegisteredPatientsData.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WindowHelpers.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/ProgramState.h"

namespace {

const QStringList kRegisteredHeadings = {QString(), QStringLiteral("Hospital #"), QStringLiteral("ADM. Num."),
                               QStringLiteral("Patient Name"), QStringLiteral("Admission Date"),
                               QStringLiteral("Discharge Date"), QStringLiteral("Billing Date")};
const QList<int> kTwipsAtLoad = {1, 960, 960, 3840, 2160, 2160, 2160};
const QList<int> kTwipsAfterSearch = {1, 960, 960, 3840, 1750, 1750, 1750};

}  // namespace

frmRegisteredERPatient::frmRegisteredERPatient()
{
    BuildControls();
    connect(Command1, &QPushButton::clicked, this, &frmRegisteredERPatient::LoadRegisteredPatients);
    // A list: Esc leaves it as its close box does.
    ui::OnEscape(*this, [this] { close(); });
    for (QRadioButton* option : optView)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                LoadRegisteredPatients();
        });
    connect(mshflexList, &QTableWidget::cellDoubleClicked, this, [this] { mshflexList_DblClick(); });
    connect(mshflexList, &QTableWidget::currentCellChanged, this, [this] { mshflexList_EnterCell(); });
    for (QLineEdit* box : txtSearch) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { Command1->setEnabled(!text.isEmpty()); });
    }
    mshflexList->installEventFilter(this);
    modGlobals::KeyPreview(*this, [this](QWidget& control, int& keyAscii) {
        if (keyAscii == '\'') {
            // The last name takes its apostrophe as registration stores it; the numbers take none.
            keyAscii = &control == txtSearch[0] ? modGlobals::ApostropheAsBackquote(keyAscii) : 0;
        } else if (&control == txtSearch[0] && keyAscii >= 32) {
            keyAscii = QChar(char16_t(keyAscii)).isDigit() ? 0 : modGlobals::UpperCaseKey(keyAscii);
        }
    });
}

void frmRegisteredERPatient::BuildControls()
{
    setObjectName(QStringLiteral("frmRegisteredERPatient"));
    setWindowTitle(QStringLiteral("List of Registered ER Patients"));

    auto* title = new QGroupBox(QStringLiteral("Patient Searching"), this);
    auto* category = new QGroupBox(QStringLiteral("Search Category"), title);
    const QString captions[3] = {QStringLiteral("Enter Lastname "), QStringLiteral("Enter Hospital Number "),
                                 QStringLiteral("Enter Admission Number")};
    auto* boxes = new QGridLayout(category);
    for (int i = 0; i < 3; ++i) {
        txtSearch[i] = new QLineEdit(category);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch(%1)").arg(i));
        boxes->addWidget(new QLabel(captions[i], category), 0, i);
        boxes->addWidget(txtSearch[i], 1, i);
    }
    Command1 = modGlobals::CommandButton(QStringLiteral("&Search"), QStringLiteral("Command1"), category);
    boxes->addWidget(Command1, 1, 3);

    auto* view = new QGroupBox(QStringLiteral("View By"), title);
    optView[0] = new QRadioButton(QStringLiteral("Current Registration"), view);
    optView[0]->setObjectName(QStringLiteral("optView(0)"));
    optView[1] = new QRadioButton(QStringLiteral("Previous Registration"), view);
    optView[1]->setObjectName(QStringLiteral("optView(1)"));
    optView[0]->setChecked(true);
    auto* viewLayout = new QVBoxLayout(view);
    viewLayout->addWidget(optView[0]);
    viewLayout->addWidget(optView[1]);

    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->addWidget(category, 1);
    titleLayout->addWidget(view);

    mshflexList = modGlobals::NewListGrid(this, QStringLiteral("mshflexList"));

    lblRecNum = new QLabel(this);
    lblRecNum->setObjectName(QStringLiteral("lblRecNum"));
    auto* counter = new QHBoxLayout;
    counter->addStretch();
    counter->addWidget(new QLabel(QStringLiteral("Rec. No."), this));
    counter->addWidget(lblRecNum);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(mshflexList, 1);
    layout->addLayout(counter);
    resize(900, 520);
}

frmRegisteredERPatient& frmRegisteredERPatient::Instance()
{
    return session::FormInstance<frmRegisteredERPatient>::Get();
}

std::optional<frmRegisteredERPatient::Visit> frmRegisteredERPatient::Pick()
{
    frmRegisteredERPatient& form = Instance();
    const auto unload = qScopeGuard([] { session::FormInstance<frmRegisteredERPatient>::Unload(); });
    form.Form_Load();
    ui::RunModal(form);
    return form.picked_;
}

void frmRegisteredERPatient::Form_Load()
{
    modGlobals::ClearGrid(*mshflexList, 1, kRegisteredHeadings);
    modGlobals::SetColumnWidthsInTwips(*mshflexList, kTwipsAtLoad);
    mshflexList->setEnabled(false);
    LoadRegisteredPatients();
}

void frmRegisteredERPatient::LoadRegisteredPatients()
{
    picked_.reset();
    lblRecNum->clear();
    mshflexList->setEnabled(true);
    mshflexList->setUpdatesEnabled(false);
    modGlobals::ClearGrid(*mshflexList, 1, kRegisteredHeadings);
    modGlobals::SetColumnWidthsInTwips(*mshflexList, kTwipsAfterSearch);
    modGlobals::Trap([&] {
        const db::Recordset found = patients::RegisteredERPatients(optView[1]->isChecked(), txtSearch[0]->text(),
                                                                   txtSearch[1]->text(), txtSearch[2]->text());
        if (found.IsEmpty()) {
            mshflexList->setEnabled(false);
            return;
        }
        modGlobals::BindGrid(*mshflexList, found, 1, 1);
        mshflexList->setHorizontalHeaderLabels(kRegisteredHeadings);
        if (mshflexList->isVisible())
            mshflexList->setFocus();
        mshflexList->setCurrentCell(0, 1);
        mshflexList_EnterCell();
    });
    if (modGlobals::IsEmptyGrid(*mshflexList))
        mshflexList->setEnabled(false);
    mshflexList->setUpdatesEnabled(true);
}

void frmRegisteredERPatient::mshflexList_EnterCell()
{
    const int row = mshflexList->currentRow();
    if (row >= 0)
        lblRecNum->setText(QStringLiteral("%1  out of  %2").arg(row + 1).arg(mshflexList->rowCount()));
}

void frmRegisteredERPatient::mshflexList_DblClick()
{
    const int row = mshflexList->currentRow();
    if (!mshflexList->isEnabled() || row < 0)
        return;
    picked_ = Visit{modGlobals::CellText(*mshflexList, row, 1), modGlobals::CellText(*mshflexList, row, 2)};
    accept();
}

bool frmRegisteredERPatient::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 3; ++i) {
        if (watched != txtSearch[i])
            continue;
        if (event->type() == QEvent::FocusIn) {
            // One criterion at a time: entering a box empties the other two.
            for (int other = 0; other < 3; ++other)
                if (other != i)
                    txtSearch[other]->clear();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                LoadRegisteredPatients();
                return true;
            }
        }
    }
    if (watched == mshflexList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            mshflexList_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
