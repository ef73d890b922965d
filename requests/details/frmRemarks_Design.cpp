// The request-details window's controls and layout.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "platform/ui/Named.h"
#include "requests/details/frmRemarks.h"

using ui::Named;

void frmRemarks::CreateControls()
{
    lblExam = Named(new QLabel(QStringLiteral("Examination Type"), this), "lblExam");
    Option1[0] = Named(new QRadioButton(QStringLiteral("Routine"), this), "Option1_0");
    Option1[1] = Named(new QRadioButton(QStringLiteral("STAT"), this), "Option1_1");
    lblRemarks = Named(new QLabel(QStringLiteral("Remarks ( Excluding Additional Requests )"), this), "lblRemarks");
    txtRemarks = Named(new QPlainTextEdit(this), "txtRemarks");
    Label4 = Named(new QLabel(QStringLiteral("Reason of Procedure ( Excluding Additional Requests )"), this), "Label4");
    txtReason = Named(new QPlainTextEdit(this), "txtReason");
    for (QPlainTextEdit* box : {txtRemarks, txtReason}) {
        box->setTabChangesFocus(true);
        box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
    }
    chkAMPickUp = Named(new QCheckBox(QStringLiteral("In AM Pick UP"), this), "chkAMPickUp");
    chkToInclude = Named(new QCheckBox(QStringLiteral("To Include (Previous Sample)"), this), "chkToInclude");
    chkPortable = Named(new QCheckBox(QStringLiteral("Use Portable Machine"), this), "chkPortable");

    fraSpecimen = Named(new QGroupBox(this), "fraSpecimen");
    lblSpecimen[0] = Named(new QLabel(QStringLiteral("Specimen"), fraSpecimen), "lblSpecimen_0");
    lblSpecimen[1] = Named(new QLabel(fraSpecimen), "lblSpecimen_1");
    lblSpecimen[1]->setFrameShape(QFrame::Panel);
    lblSpecimen[1]->setFrameShadow(QFrame::Sunken);
    lblSpecimen[1]->setMinimumWidth(220);
    cmdSpecimen = Named(new QPushButton(QStringLiteral("..."), fraSpecimen), "cmdSpecimen");
    cmdSpecimen->setAutoDefault(false);
    cmdSpecimen->setFixedWidth(32);

    Picture1 = Named(new QFrame(this), "Picture1");
    Picture1->setFrameShape(QFrame::Box);
    lblHeading = Named(new QLabel(QStringLiteral("Click on the list to select a specimen"), Picture1), "lblHeading");
    mshflexSpecimen = Named(new QTableWidget(1, 2, Picture1), "mshflexSpecimen");
    mshflexSpecimen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexSpecimen->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexSpecimen->verticalHeader()->hide();
    mshflexSpecimen->horizontalHeader()->setStretchLastSection(true);
    mshflexSpecimen->setMinimumHeight(110);

    lblDept = Named(new QLabel(this), "lblDept");
    lblLBExamID = Named(new QLabel(this), "lblLBExamID");
    lblDept->hide();
    lblLBExamID->hide();

    fraPT = Named(new QGroupBox(this), "fraPT");
    txtPhysiatrist = Named(new QLineEdit(fraPT), "txtPhysiatrist");
    cmdPhysiatrist = Named(new QPushButton(QStringLiteral("..."), fraPT), "cmdPhysiatrist");
    cmdPhysiatrist->setAutoDefault(false);
    cmdPhysiatrist->setFixedWidth(32);
    optHanded[0] = Named(new QRadioButton(QStringLiteral("Left"), fraPT), "optHanded_0");
    optHanded[1] = Named(new QRadioButton(QStringLiteral("Right"), fraPT), "optHanded_1");
    dtpOrdered = Named(new QDateEdit(fraPT), "dtpOrdered");
    dtpReffered = Named(new QDateEdit(fraPT), "dtpReffered");
    for (QDateEdit* picker : {dtpOrdered, dtpReffered}) {
        picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        picker->setCalendarPopup(true);
    }

    lblTransplant = Named(new QLabel(QStringLiteral("Transplant"), this), "lblTransplant");
    cboTransplant = Named(new QComboBox(this), "cboTransplant");
    cboTransplant->addItems({QStringLiteral("Non-Transplant"), QStringLiteral("Transplant")});
    lblDialysis = Named(new QLabel(QStringLiteral("Dialysis"), this), "lblDialysis");
    cboDialysis = Named(new QComboBox(this), "cboDialysis");
    cboDialysis->addItems({QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis")});
    // The boxes show the patient's loaded label, which is none of their items.
    for (QComboBox* box : {cboTransplant, cboDialysis}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(150);
    }

    fmaTestDateandTime = Named(new QGroupBox(this), "fmaTestDateandTime");
    lblDateTimetoTest = Named(new QLabel(QStringLiteral("Date and Time to be Tested"), fmaTestDateandTime), "lblDateTimetoTest");
    dtpDateSched = Named(new QDateEdit(fmaTestDateandTime), "dtpDateSched");
    dtpDateSched->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpDateSched->setCalendarPopup(true);
    dtpTimeSched = Named(new QTimeEdit(fmaTestDateandTime), "dtpTimeSched");
    dtpTimeSched->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));

    Command1 = Named(new QPushButton(QStringLiteral("Continue"), this), "Command1");
    Command1->setAutoDefault(false);
}

void frmRemarks::LayOut()
{
    auto* options = new QHBoxLayout;
    options->addWidget(lblExam);
    options->addSpacing(12);
    options->addWidget(Option1[0]);
    options->addWidget(Option1[1]);
    options->addStretch();
    options->addWidget(chkAMPickUp);
    options->addWidget(chkToInclude);

    auto* specimen = new QHBoxLayout(fraSpecimen);
    specimen->addWidget(lblSpecimen[0]);
    specimen->addWidget(lblSpecimen[1], 1);
    specimen->addWidget(cmdSpecimen);
    auto* list = new QVBoxLayout(Picture1);
    list->addWidget(lblHeading);
    list->addWidget(mshflexSpecimen);

    auto* physiatrist = new QHBoxLayout;
    physiatrist->addWidget(txtPhysiatrist, 1);
    physiatrist->addWidget(cmdPhysiatrist);
    auto* handedness = new QHBoxLayout;
    handedness->addWidget(optHanded[0]);
    handedness->addWidget(optHanded[1]);
    handedness->addStretch();
    auto* pt = new QFormLayout(fraPT);
    pt->addRow(QStringLiteral("Physiatrist"), physiatrist);
    pt->addRow(QStringLiteral("Handedness"), handedness);
    pt->addRow(QStringLiteral("Date/Time Ordered"), dtpOrdered);
    pt->addRow(QStringLiteral("Date/Time Reffered"), dtpReffered);

    auto* status = new QHBoxLayout;
    status->addWidget(lblTransplant);
    status->addWidget(cboTransplant);
    status->addSpacing(12);
    status->addWidget(lblDialysis);
    status->addWidget(cboDialysis);
    status->addStretch();

    auto* schedule = new QHBoxLayout(fmaTestDateandTime);
    schedule->addWidget(lblDateTimetoTest);
    schedule->addWidget(dtpDateSched);
    schedule->addWidget(dtpTimeSched);
    schedule->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkPortable);
    buttons->addStretch();
    buttons->addWidget(Command1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(lblRemarks);
    layout->addWidget(txtRemarks);
    layout->addWidget(Label4);
    layout->addWidget(txtReason);
    layout->addWidget(fraSpecimen);
    layout->addWidget(Picture1);
    layout->addWidget(fraPT);
    layout->addLayout(status);
    layout->addWidget(fmaTestDateandTime);
    layout->addLayout(buttons);
    layout->addWidget(lblDept);
    layout->addWidget(lblLBExamID);
    setMinimumWidth(520);
}

void frmRemarks::ConnectHandlers()
{
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
    connect(cmdSpecimen, &QPushButton::clicked, this, [this] { cmdSpecimen_Click(); });
    connect(mshflexSpecimen, &QTableWidget::cellClicked, this, [this](int row, int) { mshflexSpecimen_Click(row); });
    connect(chkAMPickUp, &QCheckBox::clicked, this, [this] { chkAMPickUp_Click(); });
    connect(chkToInclude, &QCheckBox::clicked, this, [this] { chkToInclude_Click(); });
    connect(cmdPhysiatrist, &QPushButton::clicked, this, [this] { cmdPhysiatrist_Click(); });
    connect(txtPhysiatrist, &QLineEdit::returnPressed, this, [this] { txtPhysiatrist_Validate(); });
    txtPhysiatrist->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}
