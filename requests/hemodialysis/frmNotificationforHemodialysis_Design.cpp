// The hemodialysis notification's controls and their layout: the patient above, the prescription in two
// columns, the buttons, and the list of notifications below, shown on demand.
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "platform/ui/Named.h"
#include "requests/hemodialysis/frmNotificationforHemodialysis.h"
#include "platform/ui/EscapeKey.h"

namespace requests {

using ui::Named;

namespace {

QComboBox* List(QWidget* parent, const char* name, const QStringList& items)
{
    auto* box = Named(new QComboBox(parent), QLatin1String(name));
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

template <std::size_t N>
QHBoxLayout* Options(QWidget* parent, const char* name, std::array<QRadioButton*, N>& buttons, const QStringList& captions)
{
    auto* row = new QHBoxLayout;
    auto* group = new QButtonGroup(parent);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = Named(new QRadioButton(captions[int(i)], parent), QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        group->addButton(buttons[i]);
        row->addWidget(buttons[i]);
    }
    row->addStretch(1);
    return row;
}

QHBoxLayout* CodePicker(QLineEdit* name, QLineEdit* code, QPushButton* button)
{
    auto* row = new QHBoxLayout;
    row->addWidget(name, 1);
    code->hide();
    row->addWidget(code);
    button->setMaximumWidth(32);
    row->addWidget(button);
    return row;
}

}  // namespace

void frmNotificationforHemodialysis::CreateControls()
{
    setObjectName(QStringLiteral("frmNotificationforHemodialysis"));
    setWindowTitle(QStringLiteral("Notification for Hemodialysis"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Notification for Hemodialysis?"));
    fraHemodialysis = Named(new QGroupBox(this), QStringLiteral("fraHemodialysis"));
    auto* header = new QGridLayout(fraHemodialysis);
    const char* captions[9] = {"Lastname", "Firstname", "Middlename", "Birth Date", "Age", "Born as/Sex", "Ward No.", "Room No.",
                               "Classification"};
    for (int i = 0; i < 9; ++i) {
        lblInfo[std::size_t(i)] = Named(new QLabel(QLatin1String(captions[i]), fraHemodialysis), QStringLiteral("lblInfo(%1)").arg(i));
        lblData[std::size_t(i)] = Named(new QLabel(fraHemodialysis), QStringLiteral("lblData(%1)").arg(i));
        lblData[std::size_t(i)]->setFrameShape(QFrame::StyledPanel);
        lblData[std::size_t(i)]->setMinimumWidth(120);
        header->addWidget(lblInfo[std::size_t(i)], i / 3, (i % 3) * 2);
        header->addWidget(lblData[std::size_t(i)], i / 3, (i % 3) * 2 + 1);
    }

    dtpHemoDate = Named(new QDateEdit(this), QStringLiteral("dtpHemo(0)"));
    dtpHemoDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpHemoDate->setCalendarPopup(true);
    dtpHemoTime = Named(new QTimeEdit(this), QStringLiteral("dtpHemo(1)"));
    dtpHemoTime->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    cboDuration = List(this, "cboDuration", {"2", "3", "4", "5", "6"});
    cboAccessType = List(this, "cboAccessType", {});
    for (int i = 0; i < 2; ++i) {
        txtDialyzer[std::size_t(i)] = Named(new QLineEdit(this), QStringLiteral("txtDialyzer(%1)").arg(i));
        txtConsultant[std::size_t(i)] = Named(new QLineEdit(this), QStringLiteral("txtConsultant(%1)").arg(i));
        txtResident[std::size_t(i)] = Named(new QLineEdit(this), QStringLiteral("txtResident(%1)").arg(i));
    }
    cmdDialyzer = Named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("cmdDialyzer"));
    cmdConsultant = Named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("cmdConsultant"));
    cmdResident = Named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("cmdResident"));
    txtDiagnosis = Named(new QLineEdit(this), QStringLiteral("txtDiagnosis"));
    cboDialyzate = List(this, "cboDialyzate", {"Bicarb", "Bicarb with incorporation", "Low Calcium"});
    cboHeparin = List(this, "cboHeparin", {"LMWH/dose", "Regular/dose", "NSS flushing/dose"});
    txtPS = Named(new QLineEdit(this), QStringLiteral("txtPS"));
    txtOthers = Named(new QLineEdit(this), QStringLiteral("txtOthers"));
    cboBFR = List(this, "cboBFR", {"200", "300", "400"});
    cboDFR = List(this, "cboDFR", {"0", "100", "300", "500", "700"});

    auto* entries = new QGridLayout;
    int row = 0;
    const auto add = [&](const QString& caption, auto* content, int column) {
        entries->addWidget(new QLabel(caption, this), row, column * 2);
        if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(content)>>)
            entries->addLayout(content, row, column * 2 + 1);
        else
            entries->addWidget(content, row, column * 2 + 1);
    };
    add(QStringLiteral("Hemodialysis Date"), dtpHemoDate, 0);
    add(QStringLiteral("Dialyzate"), cboDialyzate, 1);
    ++row;
    add(QStringLiteral("Hemodialysis Time"), dtpHemoTime, 0);
    add(QStringLiteral("Heparin"), cboHeparin, 1);
    ++row;
    add(QStringLiteral("Duration"), cboDuration, 0);
    add(QStringLiteral("Protamine Sulfate"), txtPS, 1);
    ++row;
    add(QStringLiteral("Type of Access"), cboAccessType, 0);
    add(QStringLiteral("Transaction Type"), Options(this, "optTransaction", optTransaction, {QStringLiteral("Cash"), QStringLiteral("Charge")}), 1);
    ++row;
    add(QStringLiteral("Dialyzer"), CodePicker(txtDialyzer[0], txtDialyzer[1], cmdDialyzer), 0);
    add(QStringLiteral("Type of Treatment"),
        Options(this, "optTreatment", optTreatment, {QStringLiteral("HD"), QStringLiteral("HDF"), QStringLiteral("SLED"), QStringLiteral("CRRT")}), 1);
    ++row;
    add(QStringLiteral("Consultant"), CodePicker(txtConsultant[0], txtConsultant[1], cmdConsultant), 0);
    add(QStringLiteral("Priority Level"), Options(this, "optLevel", optLevel, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}), 1);
    ++row;
    add(QStringLiteral("Nephro- fellow"), CodePicker(txtResident[0], txtResident[1], cmdResident), 0);
    add(QStringLiteral("Blood Flow Rate/BFR"), cboBFR, 1);
    ++row;
    add(QStringLiteral("Diagnosis"), txtDiagnosis, 0);
    add(QStringLiteral("Dialysis Flow Rate/DFR"), cboDFR, 1);
    ++row;
    auto* othersCaption = new QLabel(QStringLiteral("Others: Please include precaution to observe during HD, Medication, oxygen treatment, "
                                                    "patient on ventilator, blood transfusion, other equipment needed, etc."),
                                     this);
    othersCaption->setWordWrap(true);
    entries->addWidget(othersCaption, row++, 0, 1, 4);
    entries->addWidget(txtOthers, row++, 0, 1, 4);

    Picture6 = Named(new QFrame(this), QStringLiteral("Picture6"));
    Picture6->setFrameShape(QFrame::Box);
    mshflexDialyzer = Named(new QTableWidget(0, 3, Picture6), QStringLiteral("mshflexDialyzer"));
    mshflexDialyzer->setHorizontalHeaderLabels({QString(), QStringLiteral("Code  "), QStringLiteral("Description")});
    mshflexDialyzer->verticalHeader()->hide();
    mshflexDialyzer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexDialyzer->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexDialyzer->setColumnWidth(0, 0);
    mshflexDialyzer->setColumnHidden(0, true);
    mshflexDialyzer->setColumnWidth(1, 600 / 15);
    mshflexDialyzer->setColumnWidth(2, 2500 / 15);
    auto* panel = new QVBoxLayout(Picture6);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(mshflexDialyzer);
    Picture6->setMaximumHeight(160);
    Picture6->hide();
    entries->addWidget(Picture6, 5, 1, 3, 1);

    cmdOption[0] = Named(new QPushButton(QStringLiteral("&Send Notification to Hemo"), this), QStringLiteral("cmdOption(0)"));
    cmdOption[1] = Named(new QPushButton(QStringLiteral("&Exit"), this), QStringLiteral("cmdOption(1)"));
    cmdList = Named(new QPushButton(QStringLiteral("&List of Requests Entered"), this), QStringLiteral("cmdList"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdList);
    buttons->addStretch(1);
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);

    fraList = Named(new QGroupBox(QStringLiteral("List of Notification for Hemodialysis"), this), QStringLiteral("fraList"));
    mshflexLsitHemodialysis = Named(new QTableWidget(fraList), QStringLiteral("mshflexLsitHemodialysis"));
    mshflexLsitHemodialysis->verticalHeader()->hide();
    mshflexLsitHemodialysis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexLsitHemodialysis->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* listLayout = new QVBoxLayout(fraList);
    listLayout->addWidget(mshflexLsitHemodialysis);
    fraList->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraHemodialysis);
    layout->addLayout(entries);
    layout->addLayout(buttons);
    layout->addWidget(fraList, 1);
}

}  // namespace requests
