// The window's controls and their layout: the header strip, the list tab, the sheet tab with its inner tabs
// and the home care plan tab.
#include <QBoxLayout>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include "discharge_instructions/sheet/MedicationGrid.h"
#include "discharge_instructions/sheet/DischargeSheet.h"
#include "platform/ui/HoverPictures.h"
#include "platform/ui/Named.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"

using ui::Named;

namespace discharge_instructions {

namespace {

QLineEdit* ReadOnlyBox(const QString& name, QWidget* parent)
{
    auto* box = Named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    return box;
}

QPlainTextEdit* TextArea(const QString& name, QWidget* parent)
{
    auto* box = Named(new QPlainTextEdit(parent), name);
    box->setTabChangesFocus(true);
    return box;
}

QToolButton* DoctorButton(const QString& name, QWidget* parent)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setToolTip(QStringLiteral("Show All Doctors"));
    return button;
}

QDateEdit* DatePicker(const QString& name, QWidget* parent)
{
    auto* picker = Named(new QDateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return picker;
}

// A label used as a button, flat as the window draws them, with its picture beside it.
QPushButton* LabelButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setFlat(true);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void DischargeSheet::Design()
{
    setObjectName(QString::fromLatin1(form_.windowName));
    setWindowTitle(QStringLiteral("Discharge Instructions & Medications Sheet / Home Care Plan"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setMinimumSize(1000, 680);
    ImageList1 = new ui::HoverPictures(this);

    lblCaption = Named(new QLabel(QStringLiteral("Discharge Instructions & Medications Sheet / Home Care Plan"), this),
                       QStringLiteral("lblCaption"));
    lblCaption->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px; color: white;"));
    imgPatient = Named(new QLabel(this), QStringLiteral("imgPatient"));
    imgPatient->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(20, 20));
    lblPatient = Named(new QLabel(this), QStringLiteral("lblPatient"));
    lblPatient->setStyleSheet(QStringLiteral("font-weight: bold; color: white;"));
    for (int i = 0; i < 2; ++i) {
        imgLegend[i] = Named(new QToolButton(this), QStringLiteral("imgLegend_%1").arg(i));
        imgLegend[i]->setAutoRaise(true);
    }
    imgLegend[0]->hide();
    imgLegend[1]->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("HeaderStrip"));
    strip->setStyleSheet(QStringLiteral("#HeaderStrip { background: rgb(0, 64, 128); }"));
    auto* header = new QHBoxLayout(strip);
    header->addWidget(lblCaption, 1);
    header->addWidget(imgPatient);
    header->addWidget(lblPatient);
    header->addSpacing(12);
    header->addWidget(imgLegend[1]);

    tabDcr = Named(new QTabWidget(this), QStringLiteral("tabDcr"));
    tabDcr->addTab(DesignListTab(), QStringLiteral("List of Patients for Discharge or Discharged Today"));
    tabDcr->addTab(DesignSheetTab(), form_.layout == EntryLayout::MedicationTab ? QStringLiteral("Discharge Instructions")
                                                                                 : QStringLiteral("Discharge Instructions && Medications Sheet Entry"));
    tabDcr->addTab(DesignPlanTab(), QStringLiteral("Home Care Plan"));
    QWidget* medicationTab = DesignMedicationTab();
    if (form_.layout == EntryLayout::MedicationTab)
        tabDcr->addTab(medicationTab, QStringLiteral("Medications Sheet Entry"));
    else
        medicationTab->hide();
    if (form_.spelled != Spelled::None)
        DesignSpellingMenu();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 6);
    root->addWidget(strip);
    root->addWidget(tabDcr, 1);
}

QWidget* DischargeSheet::DesignListTab()
{
    auto* page = new QWidget(this);
    mshFlexDcrList = Named(new QTableWidget(page), QStringLiteral("mshFlexDcrList"));
    mshFlexDcrList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshFlexDcrList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshFlexDcrList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshFlexDcrList->verticalHeader()->hide();
    mshFlexDcrList->setWordWrap(false);
    cmdRefreshList = Named(new QPushButton(QStringLiteral("Refresh List"), page), QStringLiteral("cmdRefreshList"));
    cmdRefreshList->setAutoDefault(false);
    const auto legendBox = [page](const QColor& colour) {
        auto* box = new QLabel(page);
        box->setFixedSize(14, 14);
        box->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
        return box;
    };
    lblForDischarge = Named(new QLabel(QStringLiteral("For Discharge"), page), QStringLiteral("lblForDischarge"));
    lblForDischarge->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    lblDischarged = Named(new QLabel(QStringLiteral("Discharged Patient(s)"), page), QStringLiteral("lblDischarged"));
    lblDischarged->setStyleSheet(QStringLiteral("color: rgb(192, 64, 0);"));
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("LEGEND:"), page));
    legend->addWidget(legendBox(QColor(0, 128, 0)));
    legend->addWidget(lblForDischarge);
    legend->addSpacing(16);
    legend->addWidget(legendBox(QColor(192, 64, 0)));
    legend->addWidget(lblDischarged);
    legend->addStretch(1);
    legend->addWidget(cmdRefreshList);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(mshFlexDcrList, 1);
    layout->addLayout(legend);
    return page;
}

QWidget* DischargeSheet::DesignSheetTab()
{
    auto* page = new QWidget(this);
    fraPatientInfo = Named(new QGroupBox(QStringLiteral("Patient Information"), page), QStringLiteral("fraPatientInfo"));
    txtIDnum = ReadOnlyBox(QStringLiteral("txtIDnum"), page);
    txtADMDate = ReadOnlyBox(QStringLiteral("txtADMDate"), page);
    txtADMTime = ReadOnlyBox(QStringLiteral("txtADMTime"), page);
    txtDcrDate = ReadOnlyBox(QStringLiteral("txtDcrDate"), page);
    txtDcrTime = ReadOnlyBox(QStringLiteral("txtDcrTime"), page);
    txtSex = ReadOnlyBox(QStringLiteral("txtSex"), page);
    txtCS = ReadOnlyBox(QStringLiteral("txtCS"), page);
    txtAge = ReadOnlyBox(QStringLiteral("txtAge"), page);
    txtDoctors = ReadOnlyBox(QStringLiteral("txtDoctors"), page);
    txtFinalDiagnosis = TextArea(QStringLiteral("txtFinalDiagnosis"), page);
    txtFinalDiagnosis->setReadOnly(true);
    txtFinalDiagnosis->setMaximumHeight(48);
    auto* info = new QGridLayout(fraPatientInfo);
    const std::pair<const char*, QLineEdit*> boxes[] = {{"Admission No.", txtIDnum},   {"Admission Date", txtADMDate},
                                                        {"Admission Time", txtADMTime}, {"Discharge Date", txtDcrDate},
                                                        {"Discharge Time", txtDcrTime}, {"Sex", txtSex},
                                                        {"Civil Status", txtCS},        {"Age", txtAge}};
    int at = 0;
    for (const auto& [caption, box] : boxes) {
        info->addWidget(new QLabel(QLatin1String(caption), fraPatientInfo), at / 4 * 2, at % 4);
        info->addWidget(box, at / 4 * 2 + 1, at % 4);
        ++at;
    }
    info->addWidget(new QLabel(QStringLiteral("Attending Physician(s)"), fraPatientInfo), 4, 0);
    info->addWidget(txtDoctors, 4, 1, 1, 3);
    info->addWidget(new QLabel(QStringLiteral("Final Diagnosis"), fraPatientInfo), 5, 0);
    info->addWidget(txtFinalDiagnosis, 5, 1, 1, 3);

    SSTab2 = Named(new QTabWidget(page), QStringLiteral("SSTab2"));
    auto* instructionsPage = new QWidget(SSTab2);
    auto* fraInstructions = Named(new QGroupBox(QStringLiteral("Discharge Instructions"), instructionsPage), QStringLiteral("fraDCRInstructions"));
    txtDCRInstructions = Named(new QTextEdit(fraInstructions), QStringLiteral("txtDCRInstructions"));
    txtDCRInstructions->setAcceptRichText(false);
    txtDCRInstructions->setTabChangesFocus(true);
    (new QVBoxLayout(fraInstructions))->addWidget(txtDCRInstructions);
    auto* fraMedications = Named(new QGroupBox(QStringLiteral("Discharge Medications"), page), QStringLiteral("fraDCRMedications"));
    txtDCRMedications = Named(new QTextEdit(fraMedications), QStringLiteral("txtDCRMedications"));
    txtDCRMedications->setAcceptRichText(false);
    txtDCRMedications->setTabChangesFocus(true);
    auto* medicationsLayout = new QVBoxLayout(fraMedications);
    if (form_.layout == EntryLayout::SideBySide)
        medicationsLayout->addWidget(txtDCRMedications);
    if (form_.layout == EntryLayout::GridTabs) {
        (new QVBoxLayout(instructionsPage))->addWidget(fraInstructions);
        SSTab2->addTab(instructionsPage, QStringLiteral("SPECIAL INSTRUCTIONS"));
    }

    auto* medicinesPage = new QWidget(SSTab2);
    drugGrid = new itemgrid::ItemEntryGrid(
        discharge_instructions::DrugGridPolicy(discharge_instructions::CurrentDrugGridOptions(),
                                               [this](const QString& typed) { return LookUpDosage(typed); }),
        *medicinesPage);
    grdDrugs = drugGrid->mshflexEntry;
    grdDrugs->setObjectName(QStringLiteral("grdDrugs"));
    grdDrugs->setWordWrap(false);
    txtEntry = drugGrid->txtEntry;
    drugGrid->lblMessage->hide();
    cmdFind = Named(new QPushButton(QStringLiteral("..."), grdDrugs->viewport()), QStringLiteral("cmdFind"));
    cmdFind->setAutoDefault(false);
    cmdFind->setFixedWidth(24);
    cmdFind->hide();
    (new QVBoxLayout(medicinesPage))->addWidget(grdDrugs);
    SSTab2->addTab(medicinesPage, QStringLiteral("DISCHARGE MEDICATIONS"));

    txtCheckUp = Named(new QLineEdit(page), QStringLiteral("txtCheckUp"));
    txtCheckInOn = Named(new QLineEdit(page), QStringLiteral("txtCheckInOn"));
    cmdSearchDoctor = DoctorButton(QStringLiteral("cmdSearchDoctor"), page);
    dtpFollowUp = Named(new QDateTimeEdit(page), QStringLiteral("dtpFollowUp"));
    dtpFollowUp->setCalendarPopup(true);
    dtpFollowUp->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm AP"));
    txtDiet = Named(new QLineEdit(page), QStringLiteral("txtDiet"));
    const bool grid = form_.layout == EntryLayout::GridTabs;
    auto* followUp = new QGridLayout;
    followUp->addWidget(new QLabel(QString::fromLatin1(form_.checkUpCaption), page), 0, 0);
    followUp->addWidget(txtCheckUp, 0, 1);
    followUp->addWidget(new QLabel(QStringLiteral("On/In"), page), 0, 3);
    if (grid) {
        followUp->addWidget(cmdSearchDoctor, 0, 2);
        followUp->addWidget(dtpFollowUp, 0, 4);
        followUp->addWidget(new QLabel(QStringLiteral("Diet:"), page), 1, 0);
        followUp->addWidget(txtDiet, 1, 1, 1, 4);
    } else {
        followUp->addWidget(txtCheckInOn, 0, 4);
        followUp->setColumnStretch(1, 1);
        followUp->setColumnStretch(4, 1);
    }
    // The boxes the form has no place for exist for the shared code and stay hidden.
    QList<QWidget*> unused{SSTab2, cmdSearchDoctor, dtpFollowUp, txtDiet};
    if (grid)
        unused = {txtCheckInOn, fraMedications};
    else if (form_.layout == EntryLayout::MedicationTab)
        unused << fraMedications;
    for (QWidget* box : unused)
        box->hide();

    const char* captions[] = {form_.exitCaption, "Save && Print", "Save as Draft"};
    const int pictures[] = {0, 1, 4};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int i : {1, 2, 0}) {
        lblExit[i] = LabelButton(QString::fromLatin1(captions[i]), QStringLiteral("lblExit_%1").arg(i), page);
        imgOption[pictures[i]] = Named(new QLabel(page), QStringLiteral("imgOption_%1").arg(pictures[i]));
        ImageList1->Add(lblExit[i], imgOption[pictures[i]]);
        buttons->addWidget(imgOption[pictures[i]]);
        buttons->addWidget(lblExit[i]);
    }

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fraPatientInfo);
    if (grid) {
        layout->addWidget(SSTab2, 1);
    } else if (form_.layout == EntryLayout::SideBySide) {
        auto* texts = new QHBoxLayout;
        texts->addWidget(fraMedications, 1);
        texts->addWidget(fraInstructions, 1);
        layout->addLayout(texts, 1);
    } else {
        layout->addWidget(fraInstructions, 1);
    }
    layout->addLayout(followUp);
    layout->addLayout(buttons);
    return page;
}

QWidget* DischargeSheet::DesignPlanTab()
{
    auto* page = new QWidget(this);
    fraPatientInfo2 = Named(new QGroupBox(QStringLiteral("Patient Information"), page), QStringLiteral("fraPatientInfo2"));
    txtName = ReadOnlyBox(QStringLiteral("txtName"), page);
    txtPhysician = ReadOnlyBox(QStringLiteral("txtPhysician"), page);
    txtAge2 = ReadOnlyBox(QStringLiteral("txtAge2"), page);
    txtAdmNum = ReadOnlyBox(QStringLiteral("txtAdmNum"), page);
    dtpOrder = DatePicker(QStringLiteral("dtpOrder"), page);
    auto* info = new QGridLayout(fraPatientInfo2);
    info->addWidget(new QLabel(QStringLiteral("Patient Name"), page), 0, 0);
    info->addWidget(txtName, 0, 1, 1, 3);
    info->addWidget(new QLabel(QStringLiteral("Admission No."), page), 0, 4);
    info->addWidget(txtAdmNum, 0, 5);
    info->addWidget(new QLabel(QStringLiteral("Attending Physician(s)"), page), 1, 0);
    info->addWidget(txtPhysician, 1, 1, 1, 3);
    info->addWidget(new QLabel(QStringLiteral("Age"), page), 1, 4);
    info->addWidget(txtAge2, 1, 5);
    info->addWidget(new QLabel(QStringLiteral("Date"), page), 2, 4);
    info->addWidget(dtpOrder, 2, 5);
    info->setColumnStretch(1, 3);
    info->setColumnStretch(5, 1);

    auto* fraPlan = Named(new QGroupBox(QStringLiteral("Home Care Plan"), page), QStringLiteral("fraHomeCarePlan"));
    txtSearch = Named(new QLineEdit(fraPlan), QStringLiteral("txtSearch"));
    txtDescID = ReadOnlyBox(QStringLiteral("txtDescID"), fraPlan);
    txtDescID->setMaximumWidth(90);
    SSTab1 = Named(new QTabWidget(fraPlan), QStringLiteral("SSTab1"));
    auto* instructions = new QWidget(SSTab1);
    txtObserve = TextArea(QStringLiteral("txtObserve"), instructions);
    txtConsideration = TextArea(QStringLiteral("txtConsideration"), instructions);
    txtActivityLevel = TextArea(QStringLiteral("txtActivityLevel"), instructions);
    txtDietInstructions = TextArea(QStringLiteral("txtDietInstructions"), instructions);
    auto* texts = new QGridLayout(instructions);
    const std::pair<const char*, QPlainTextEdit*> areas[] = {{"What To Observe", txtObserve}, {"Other Considerations", txtConsideration},
                                                             {"Activity Level", txtActivityLevel}, {"Diet Instructions", txtDietInstructions}};
    for (int i = 0; i < 4; ++i) {
        texts->addWidget(new QLabel(QLatin1String(areas[i].first), instructions), i / 2 * 2, i % 2);
        texts->addWidget(areas[i].second, i / 2 * 2 + 1, i % 2);
    }
    SSTab1->addTab(instructions, QStringLiteral("Instructions"));

    auto* others = new QWidget(SSTab1);
    auto* fraFollowUp = Named(new QGroupBox(QStringLiteral("Follow-Up Information"), others), QStringLiteral("fraFollowUp"));
    txtDoc = Named(new QLineEdit(fraFollowUp), QStringLiteral("txtDoc"));
    cmdShowdoctor = DoctorButton(QStringLiteral("cmdShowdoctor"), fraFollowUp);
    dtDocDate = DatePicker(QStringLiteral("dtDocDate"), fraFollowUp);
    txtReceivedBy = Named(new QLineEdit(fraFollowUp), QStringLiteral("txtReceivedBy"));
    dtReceivedDate = DatePicker(QStringLiteral("dtReceivedDate"), fraFollowUp);
    txtGuardian = Named(new QLineEdit(fraFollowUp), QStringLiteral("txtGuardian"));
    txtDiscNurse = Named(new QLineEdit(fraFollowUp), QStringLiteral("txtDiscNurse"));
    auto* follow = new QGridLayout(fraFollowUp);
    follow->addWidget(new QLabel(QStringLiteral("Follow-up/Check-up With"), fraFollowUp), 0, 0);
    follow->addWidget(txtDoc, 0, 1);
    follow->addWidget(cmdShowdoctor, 0, 2);
    follow->addWidget(new QLabel(QStringLiteral("On/In"), fraFollowUp), 0, 3);
    follow->addWidget(dtDocDate, 0, 4);
    follow->addWidget(new QLabel(QStringLiteral("Received By:"), fraFollowUp), 1, 0);
    follow->addWidget(txtReceivedBy, 1, 1, 1, 2);
    follow->addWidget(new QLabel(QStringLiteral("Date"), fraFollowUp), 1, 3);
    follow->addWidget(dtReceivedDate, 1, 4);
    follow->addWidget(new QLabel(QStringLiteral("Parent/Guardian:"), fraFollowUp), 2, 0);
    follow->addWidget(txtGuardian, 2, 1, 1, 2);
    follow->addWidget(new QLabel(QStringLiteral("Discharge Nurse"), fraFollowUp), 3, 0);
    follow->addWidget(txtDiscNurse, 3, 1, 1, 2);
    auto* fraTreatments = Named(new QGroupBox(QStringLiteral("Treatments"), others), QStringLiteral("fraTreatments"));
    txtTreatments = TextArea(QStringLiteral("txtTreatments"), fraTreatments);
    (new QVBoxLayout(fraTreatments))->addWidget(txtTreatments);
    auto* othersLayout = new QVBoxLayout(others);
    othersLayout->addWidget(fraFollowUp);
    othersLayout->addWidget(fraTreatments, 1);
    SSTab1->addTab(others, QStringLiteral("Others"));

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search Home Care Plan"), fraPlan));
    search->addWidget(txtSearch, 1);
    search->addWidget(txtDescID);
    auto* planLayout = new QVBoxLayout(fraPlan);
    planLayout->addLayout(search);
    planLayout->addWidget(SSTab1, 1);

    const char* captions[] = {"Close", "Save && Print", "Save As Draft"};
    const int pictures[] = {3, 2, 5};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int i : {1, 2, 0}) {
        lblHomeCare[i] = LabelButton(QString::fromLatin1(captions[i]), QStringLiteral("lblHomeCare_%1").arg(i), page);
        imgOption[pictures[i]] = Named(new QLabel(page), QStringLiteral("imgOption_%1").arg(pictures[i]));
        ImageList1->Add(lblHomeCare[i], imgOption[pictures[i]]);
        buttons->addWidget(imgOption[pictures[i]]);
        buttons->addWidget(lblHomeCare[i]);
    }

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fraPatientInfo2);
    layout->addWidget(fraPlan, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* DischargeSheet::DesignMedicationTab()
{
    auto* page = new QWidget(this);
    auto* Frame9 = Named(new QGroupBox(QStringLiteral("Discharge Medications"), page), QStringLiteral("Frame9"));
    if (form_.layout == EntryLayout::MedicationTab) {
        txtDCRMedications->setParent(Frame9);
        (new QVBoxLayout(Frame9))->addWidget(txtDCRMedications);
    }
    Frame10 = Named(new QGroupBox(QStringLiteral("Patient Information"), page), QStringLiteral("Frame10"));
    const char* captions[] = {"Final Diagnosis", "Attending Physician(s)", "Civil Status", "Age", "Sex", "Admission No.",
                              "Discharge Time", "Admission Date", "Admission Time", "Discharge Date"};
    auto* facts = new QGridLayout(Frame10);
    for (int i = 0; i < int(Text.size()); ++i) {
        Text[i] = ReadOnlyBox(QStringLiteral("Text%1").arg(i + 2), Frame10);
        facts->addWidget(new QLabel(QLatin1String(captions[i]), Frame10), i / 2 * 2, i % 2);
        facts->addWidget(Text[i], i / 2 * 2 + 1, i % 2);
    }
    facts->setRowStretch(10, 1);
    cmdSaveMedication = Named(new QPushButton(QStringLiteral("Save"), page), QStringLiteral("cmdSaveMedication"));
    cmdClose = Named(new QPushButton(QStringLiteral("Close"), page), QStringLiteral("cmdClose"));
    for (QPushButton* button : {cmdSaveMedication, cmdClose})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSaveMedication);
    buttons->addWidget(cmdClose);
    auto* texts = new QHBoxLayout;
    texts->addWidget(Frame9, 3);
    texts->addWidget(Frame10, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(texts, 1);
    layout->addLayout(buttons);
    return page;
}

void DischargeSheet::DesignSpellingMenu()
{
    // The spelling help shows its suggestions in this menu, under its heading.
    mnuPop = Named(new QMenu(QStringLiteral("PopMenu"), this), QStringLiteral("mnuPop"));
    mnuPop->addAction(QStringLiteral("Suggestions"))->setObjectName(QStringLiteral("mnuSuggestions_0"));
    // The medicines' right button is the suggestions' alone: the box's own edit menu would show over them.
    if (form_.spelled == Spelled::Both)
        txtDCRMedications->setContextMenuPolicy(Qt::NoContextMenu);
}

}  // namespace discharge_instructions
