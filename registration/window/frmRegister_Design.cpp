// The registration window's frame: toolbar, header area and the tab control. The tabs' own controls
// are made in frmRegister_Design{Personal,Consultation,Other}.cpp. Controls are made in the order the
// Tab key visits them.
#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/CodeFollowsName.h"
#include "platform/ui/EscapeKey.h"
#include "registration/window/DesignHelpers.h"
#include "registration/window/frmRegister.h"

using namespace registration::design;
using ui::CaptionColour;

namespace {

struct ToolbarButton {
    const char* key;
    const char* caption;
    QStyle::StandardPixmap icon;
    const char* shortcut;
};

// The five buttons in their order. The shortcuts let the clerk reach them without the mouse.
const ToolbarButton kToolbarButtons[] = {
    {"Registered", "Registered ER Patient", QStyle::SP_FileDialogDetailedView, "F4"},
    {"Search", "Search Patient", QStyle::SP_FileDialogContentsView, "F3"},
    {"Save", "Save", QStyle::SP_DialogSaveButton, "Ctrl+S"},
    {"Ignore", "Ignore Entries", QStyle::SP_DialogResetButton, "Ctrl+I"},
    {"ManualEntry", "Manual Hospnum Entry", QStyle::SP_FileDialogNewFolder, ""},
};

}  // namespace

void frmRegister::BuildWindow()
{
    setObjectName(QStringLiteral("frmRegister"));
    setWindowTitle(QStringLiteral("EMERGENCY ROOM - Patient Registration"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Unsaved data will be lost. Are you sure you want to leave Patient Registration?"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(22, 22));
    for (const ToolbarButton& button : kToolbarButtons) {
        const QString key = QString::fromLatin1(button.key);
        QAction* action = Toolbar1->addAction(style()->standardIcon(button.icon), QString::fromLatin1(button.caption));
        action->setObjectName(QStringLiteral("Toolbar1.") + key);
        action->setData(key);
        if (*button.shortcut) {
            action->setShortcut(QKeySequence(QString::fromLatin1(button.shortcut)));
            action->setToolTip(QStringLiteral("%1 (%2)").arg(action->text(), action->shortcut().toString(QKeySequence::NativeText)));
        }
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    QWidget* header = BuildHeader();

    tabRegistration = new QTabWidget(this);
    tabRegistration->setObjectName(QStringLiteral("tabRegistration"));
    const QWidget* pages[] = {BuildPersonalTab(), BuildConsultationTab(), BuildEmploymentTab(), BuildMemberTab(),
                              BuildAdditionalTab()};
    const char* captions[] = {"Personal Information", "Consultation Information", "Employment && Dependent",
                              "Additional Information", "Additional Information"};
    for (int i = 0; i < 5; ++i) {
        auto* page = const_cast<QWidget*>(pages[i]);
        page->setObjectName(Indexed("tabRegistration", i));
        tabRegistration->addTab(page, QString::fromLatin1(captions[i]));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setSpacing(2);
    layout->setMenuBar(Toolbar1);
    layout->addWidget(header);
    layout->addWidget(tabRegistration, 1);
    PairCodesWithNames();
}

void frmRegister::PairCodesWithNames()
{
    // Each code the clerk types stands beside what its look-up showed: typed over, its name goes, and the
    // save asks for the look-up before a code goes out under another's name.
    ui::PairCodeWithName(*this, QStringLiteral("Civil Status"), *txtCivil, *lblCivil);
    ui::PairCodeWithName(*this, QStringLiteral("Nationality"), *txtNationality, *lblNationality);
    ui::PairCodeWithName(*this, QStringLiteral("Religion"), *txtReligion, *lblReligion);
    ui::PairCodeWithName(*this, QStringLiteral("Town / Prov."), *txtTown, *lblTown);
    for (int i = 0; i < 5; ++i)
        ui::PairCodeWithName(*this, QStringLiteral("Service %1").arg(i + 1), *txtService[i], *lblServiceDesc[i]);
    for (int i = 0; i < 5; ++i)
        ui::PairCodeWithName(*this, QStringLiteral("Doctor %1").arg(i + 1), *txtDoctor[i], *txtDoctor[i + 5]);
    for (int i = 0; i < 5; ++i)
        ui::PairCodeWithName(*this, QStringLiteral("Chief Complaint %1").arg(i + 1), *txtChiefID[i], *lblChiefID[i]);
}

QWidget* frmRegister::BuildHeader()
{
    auto* header = new QWidget(this);

    fraName = Frame(header, QStringLiteral("fraName"), QStringLiteral("Patient Name"));
    {
        QGridLayout* grid = Grid(fraName);
        const char* labels[] = {"Last Name", "First Name", "Middle Name"};
        for (int i = 0; i < 3; ++i) {
            grid->addWidget(Label(fraName, QString::fromLatin1(labels[i]), Indexed("lblName", i), CaptionColour::Red), 0, i);
            txtName[i] = Box(fraName, Indexed("txtName", i));
            grid->addWidget(txtName[i], 1, i);
        }
    }

    fraBirth = Frame(header, QStringLiteral("fraBirth"), QString());
    {
        QGridLayout* grid = Grid(fraBirth);
        grid->addWidget(Label(fraBirth, QStringLiteral("Birth Date"), QStringLiteral("lblBirthDate"), CaptionColour::Red), 0, 0);
        mskBirthDate = Box(fraBirth, QStringLiteral("mskBirthDate"));
        mskBirthDate->setInputMask(QStringLiteral("99/99/9999"));
        mskBirthDate->setFixedWidth(90);
        grid->addWidget(mskBirthDate, 0, 1);
        grid->addWidget(Label(fraBirth, QStringLiteral("Age")), 0, 2);
        txtBirth = Box(fraBirth, QStringLiteral("txtBirth"), 3);
        txtBirth->setReadOnly(true);
        txtBirth->setFixedWidth(40);
        grid->addWidget(txtBirth, 0, 3);
        grid->addWidget(Label(fraBirth, QStringLiteral("Title")), 0, 4);
        txtTitle = Box(fraBirth, QStringLiteral("txtTitle"));
        txtTitle->setMinimumWidth(80);
        grid->addWidget(txtTitle, 0, 5);
        grid->addWidget(Label(fraBirth, QStringLiteral("Suffix")), 0, 6);
        txtSuffix = Box(fraBirth, QStringLiteral("txtSuffix"));
        txtSuffix->setFixedWidth(60);
        grid->addWidget(txtSuffix, 0, 7);
        grid->setColumnStretch(5, 1);
    }

    fraSex = Frame(header, QStringLiteral("fraSex"), QStringLiteral("Sex"), CaptionColour::Red);
    {
        auto* column = new QVBoxLayout(fraSex);
        column->setContentsMargins(6, 4, 6, 4);
        optSex[0] = Option(fraSex, Indexed("optSex", 0), QStringLiteral("Male"));
        optSex[1] = Option(fraSex, Indexed("optSex", 1), QStringLiteral("Female"));
        column->addWidget(optSex[0]);
        column->addWidget(optSex[1]);
    }

    fraHospital = Frame(header, QStringLiteral("fraHospital"), QStringLiteral("Hospital Information"));
    {
        QGridLayout* grid = Grid(fraHospital);
        const struct {
            int index;
            const char* caption;
        } numbers[] = {{0, "Hospital No."}, {2, "Admission No."}, {3, "ER No."}};
        for (int row = 0; row < 3; ++row) {
            grid->addWidget(Label(fraHospital, QString::fromLatin1(numbers[row].caption)), row, 0);
            QLineEdit* box = Box(fraHospital, Indexed("txtHospital", numbers[row].index));
            box->setReadOnly(true);
            box->setMinimumWidth(100);
            txtHospital[numbers[row].index] = box;
            grid->addWidget(box, row, 1);
        }
        txtHospital[0]->setToolTip(QStringLiteral("Press Enter to Check if the Hospital Number is Available."));
        grid->addWidget(Label(fraHospital, QStringLiteral("Date Registered")), 0, 2);
        auto* date = new QDateEdit(fraHospital);
        date->setObjectName(Indexed("dtpDateRegister", 0));
        date->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        date->setCalendarPopup(true);
        date->setMinimumDate(QDate(1990, 1, 1));
        date->setEnabled(false);
        dtpDateRegister[0] = date;
        grid->addWidget(date, 0, 3);
        grid->addWidget(Label(fraHospital, QStringLiteral("Time Registered")), 1, 2);
        auto* time = new QTimeEdit(fraHospital);
        time->setObjectName(Indexed("dtpDateRegister", 1));
        time->setDisplayFormat(QStringLiteral("hh:mm AP"));
        time->setEnabled(false);
        dtpDateRegister[1] = time;
        grid->addWidget(time, 1, 3);
        grid->addWidget(Label(fraHospital, QStringLiteral("Type of Patient")), 2, 2);
        auto* types = new QHBoxLayout;
        optType[0] = Option(fraHospital, Indexed("optType", 0), QStringLiteral("Old"));
        optType[1] = Option(fraHospital, Indexed("optType", 1), QStringLiteral("New"));
        types->addWidget(optType[0]);
        types->addWidget(optType[1]);
        grid->addLayout(types, 2, 3);
    }

    // Outside the tabs and hidden: the birth-date picker and the accredited doctors' panel.
    dtpBirth = new QDateEdit(header);
    dtpBirth->setObjectName(QStringLiteral("dtpBirth"));
    dtpBirth->setMinimumDate(QDate(1900, 1, 1));
    dtpBirth->hide();
    frAccredited = Frame(this, QStringLiteral("frAccredited"), QStringLiteral("Accredited Doctors"));
    {
        auto* column = new QVBoxLayout(frAccredited);
        lstAccredited = new QTreeWidget(frAccredited);
        lstAccredited->setObjectName(QStringLiteral("lstAccredited"));
        lstAccredited->setHeaderLabels({QStringLiteral("Doctor Name")});
        lstAccredited->setRootIsDecorated(false);
        column->addWidget(lstAccredited);
        cmdClose = Button(frAccredited, QStringLiteral("cmdClose"), QStringLiteral("Close"));
        column->addWidget(cmdClose, 0, Qt::AlignRight);
        frAccredited->setAutoFillBackground(true);
        frAccredited->resize(360, 260);
        frAccredited->hide();
    }

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(fraName);
    left->addWidget(fraBirth);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left, 3);
    row->addWidget(fraSex, 0);
    row->addWidget(fraHospital, 2);
    return header;
}

QAction* frmRegister::ToolButton(const QString& key) const
{
    return Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1.") + key);
}
