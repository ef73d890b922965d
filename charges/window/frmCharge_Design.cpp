// The controls of Post Charges and their layout; the behaviour is in frmCharge.cpp and its siblings.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "charges/window/EntryLines.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/window/TickMarkDelegate.h"
#include "charges/window/frmCharge.h"

namespace charges {

namespace {

QLineEdit* HeaderBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

}  // namespace

void frmCharge::BuildLayout()
{
    setObjectName(QStringLiteral("frmCharge"));
    setWindowTitle(QStringLiteral("Post Charges"));

    fradept = DepartmentCodesFrame(this, lvwDepartments);

    frame3 = new QGroupBox(this);
    txtPatient = HeaderBox(frame3, "txtPatient");
    txtDoctor1 = HeaderBox(frame3, "txtDoctor1");
    txtDoctor2 = HeaderBox(frame3, "txtDoctor2");
    txtDoctor3 = HeaderBox(frame3, "txtDoctor3");
    txtId = HeaderBox(frame3, "txtId");
    txtPno = HeaderBox(frame3, "txtPno");
    txtDateAdmitted = HeaderBox(frame3, "txtDateAdmitted");
    txtDateDischarged = HeaderBox(frame3, "txtDateDischarged");
    txtDob = HeaderBox(frame3, "txtDob");
    txtRoom = HeaderBox(frame3, "txtRoom");
    txtAge = HeaderBox(frame3, "txtAge");
    txtSex = HeaderBox(frame3, "txtSex");
    txtBloodType = HeaderBox(frame3, "txtBloodType");
    txtStatus = HeaderBox(frame3, "txtStatus");
    txtAdiet = HeaderBox(frame3, "txtAdiet");
    txtDiagnosis = HeaderBox(frame3, "txtDiagnosis");
    const char* captions[] = {"Patient Name", "Admitting Dr.:", "Attending Dr.:", "Attending Dr2:", "Admission #",
                              "Hospital #",   "ADM. Date",      "Birthdate",      "Room #",         "B.T.",
                              "Sex",          "Age",            "Status",         "Diet",           "Diag."};
    for (int i = 0; i < 15; ++i) {
        lblCharge[i] = new QLabel(QLatin1String(captions[i]), frame3);
        lblCharge[i]->setObjectName(QStringLiteral("lblCharge_%1").arg(i));
    }
    lblBp[0] = new QLabel(QStringLiteral("DCR. Date"), frame3);
    // Label and box pairs in three columns, as the chart's header reads.
    auto* header = new QGridLayout(frame3);
    const std::pair<QLabel*, QLineEdit*> pairs[] = {
        {lblCharge[0], txtPatient},     {lblCharge[4], txtId},          {lblCharge[5], txtPno},
        {lblCharge[1], txtDoctor1},     {lblCharge[6], txtDateAdmitted}, {lblBp[0], txtDateDischarged},
        {lblCharge[2], txtDoctor2},     {lblCharge[7], txtDob},         {lblCharge[8], txtRoom},
        {lblCharge[3], txtDoctor3},     {lblCharge[11], txtAge},        {lblCharge[10], txtSex},
        {lblCharge[14], txtDiagnosis},  {lblCharge[9], txtBloodType},   {lblCharge[12], txtStatus},
        {lblCharge[13], txtAdiet},
    };
    int index = 0;
    for (const auto& [label, box] : pairs) {
        header->addWidget(label, index / 3, (index % 3) * 2);
        header->addWidget(box, index / 3, (index % 3) * 2 + 1);
        ++index;
    }

    fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    (new QVBoxLayout(fraMessage))->addWidget(entry->lblMessage);

    fraCharges = new QGroupBox(this);
    mshflexPackageItems = new QTableWidget(fraCharges);
    mshflexPackageItems->setObjectName(QStringLiteral("mshflexPackageItems"));
    (new QVBoxLayout(fraCharges))->addWidget(mshflexPackageItems);
    fraCharges->hide();

    fraList = new QGroupBox(QStringLiteral("List of Charges Entered"), this);
    mshflexList = new QTableView(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexList->verticalHeader()->hide();
    postedCharges = new PostedChargesModel(this);
    mshflexList->setModel(postedCharges);
    mshflexList->setItemDelegateForColumn(0, new TickMarkDelegate(mshflexList));
    txtMessage = new QLineEdit(QStringLiteral("No Charges Entered"), fraList);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setAlignment(Qt::AlignCenter);
    lblNote = new QLabel(QStringLiteral("Note: To cancel charges, click on the list of charges entered. Use the Arrow Keys to "
                                        "choose and then press the Enter Key or Double Click the Charges."),
                         fraList);
    lblNote->setWordWrap(true);
    auto* listLayout = new QVBoxLayout(fraList);
    listLayout->addWidget(txtMessage);
    listLayout->addWidget(mshflexList, 1);
    auto* options = new QHBoxLayout;
    const char* optionCaptions[] = {"Reprint", "Revoke"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QLatin1String(optionCaptions[i]), fraList);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        cmdOption[i]->setEnabled(false);  // the posted list's clicks enable them
        options->addWidget(cmdOption[i]);
    }
    options->addWidget(lblNote, 1);
    listLayout->addLayout(options);

    cmdCDF = new QPushButton(QStringLiteral("CDF"), this);
    cmdCDF->setObjectName(QStringLiteral("cmdCDF"));
    lblDeptCode = new QLabel(this);
    lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();

    auto* buttons = new QHBoxLayout;
    const char* buttonCaptions[] = {"&Save", "&View ER Package", "Close", "Refresh", "&Delete", "&Ignore All"};
    for (int i = 0; i < 6; ++i) {
        Command1[i] = new QPushButton(QLatin1String(buttonCaptions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        buttons->addWidget(Command1[i]);
    }
    buttons->addStretch(1);
    buttons->addWidget(cmdCDF);

    auto* top = new QHBoxLayout;
    top->addWidget(frame3, 3);
    top->addWidget(fradept, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(fraMessage);
    root->addWidget(entry->mshflexEntry, 3);
    root->addWidget(fraList, 2);
    root->addWidget(fraCharges);
    root->addLayout(buttons);
    resize(1100, 760);
}

// BRLO shows the blood type beside the sex, and the sex as "Born as/Sex" under the admission date.
void frmCharge::LayOutBRLOHeader()
{
    auto* header = static_cast<QGridLayout*>(frame3->layout());
    lblCharge[10]->setText(QStringLiteral("Born as/Sex"));
    header->removeWidget(lblCharge[9]);
    header->removeWidget(txtBloodType);
    header->removeWidget(lblCharge[10]);
    header->removeWidget(txtSex);
    header->addWidget(lblCharge[10], 3, 2);  // under "ADM. Date", on the row of "Attending Dr2:"
    header->addWidget(txtSex, 3, 3);
    header->addWidget(lblCharge[9], 3, 4);
    header->addWidget(txtBloodType, 3, 5);
    header->removeWidget(lblCharge[11]);
    header->removeWidget(txtAge);
    header->addWidget(lblCharge[11], 4, 2);  // where the blood type stood
    header->addWidget(txtAge, 4, 3);
}

}  // namespace charges
