// The profile tab's controls and their layout: five sub-tabs below the admitting impression, the
// buttons along the bottom.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "chart/window/frmFinal.h"
#include "nursing/profile/ProfilePage.h"
#include "nursing/profile/VQHistoryControls.h"
#include "nursing/profile/VQPhysicalExam.h"
#include "platform/ui/Named.h"
#include "platform/ui/CodeFollowsName.h"

namespace nursing::profile {

using ui::Named;

namespace {

QPlainTextEdit* TextArea(QWidget* parent, const char* name)
{
    auto* box = Named(new QPlainTextEdit(parent), QLatin1String(name));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setReadOnly(true);
    box->setMinimumHeight(36);
    return box;
}

QLineEdit* LockedLine(QWidget* parent, const char* name)
{
    auto* box = Named(new QLineEdit(parent), QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

template <std::size_t N>
void CheckArray(std::array<QCheckBox*, N>& boxes, const char* name, const char* const (&captions)[N], QWidget* parent, QGridLayout* grid,
                int columns, int firstRow = 0)
{
    for (std::size_t i = 0; i < N; ++i) {
        boxes[i] = Named(new QCheckBox(QLatin1String(captions[i]), parent), QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        grid->addWidget(boxes[i], firstRow + int(i) / columns, int(i) % columns);
    }
}

const char* const kAllergies[12] = {"Fish (tuna)", "Eggs",       "Shrimps",        "Crabs",   "Chicken",   "Salted Fish",
                                    "Anchovy Sauce", "Penicillin", "Aspirin", "Urobison (IVP)", "Pollens", "House Dust"};
const char* const kPastHistory[18] = {"Measles",      "Whooping Cough", "Mumps",    "Chicken Pox", "Tonsilitis", "Scarlet Fever",
                                      "Diptheria",    "Rheumatic Fever", "Typhoid Fever", "Malaria", "Pleurisy", "Asthma",
                                      "Influenza",    "Arthritis",      "Amoebiasis", "HIV",       "Gonorrhea",  "Syphilis"};
const char* const kFamilyHistory[8] = {"Cancer", "Tuberculosis", "Kidney Disease", "Heart Disease", "Diabetes", "Henophilia", "Arthritis",
                                       "Nervous"};
const char* const kPersonalSocial[3] = {"Smoking", "Alcohol Intake", "Use/Abuse of Prohibited Drugs"};
const char* const kSkinPhrases[4] = {"warm", "moist", "no pallor", "no jaundice"};
const char* const kHeadNeckPhrases[5] = {"anicteric sclera", "pink palpebral conjunctive", "no TPC", "no CLAD", "no nasal discharge"};
const char* const kThoraxPhrases[6] = {"symmetrical chest expansion", "no retractions",      "normal rate regular rhythm",
                                       "a dynamic precordium",        "clear breath sounds", "(-) murmur"};
const char* const kAbdomenPhrases[4] = {"flabby", "soft", "normo active bowel sound", "(+) direct tenderness at the lumbar aread"};
const char* const kExtremityPhrases[3] = {"full and equal pulses", "no edema", "no gross deformities"};

// A sub-tab taller than the chart leaves scrolls instead of squeezing its lists.
QScrollArea* Scrolled(QWidget* tab)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(tab);
    return area;
}

}  // namespace

void ProfilePage::CreateControls()
{
    setObjectName(QStringLiteral("PatientProfile"));
    auto* page = new QVBoxLayout(this);
    auto* impression = new QHBoxLayout;
    impression->addWidget(new QLabel(QStringLiteral("Admitting Impression:"), this));
    txtImpression = TextArea(this, "txtImpression");
    txtImpression->setMaximumHeight(44);
    impression->addWidget(txtImpression, 1);
    page->addLayout(impression);

    tabPatientProfile = Named(new QTabWidget(this), QStringLiteral("tabPatientProfile"));
    tabPatientProfile->addTab(Scrolled(CreateAdmittingTab()), QStringLiteral("Admitting Information"));
    tabPatientProfile->addTab(Scrolled(CreatePhysicalExamTab()), QStringLiteral("Physical Examination"));
    CreateOtherTabs();
    page->addWidget(tabPatientProfile, 1);

    cmdProfileRefresh = Named(new QPushButton(QStringLiteral("Refresh"), this), QStringLiteral("cmdProfileRefresh"));
    cmdUpdate = Named(new QPushButton(QStringLiteral("&Edit"), this), QStringLiteral("cmdUpdate"));
    cmdSaveprofile = Named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdSaveprofile"));
    cmdPhysicalExam = Named(new QPushButton(QStringLiteral("Print Physical Examination"), this), QStringLiteral("cmdPhysicalExam"));
    cmdViewSummary =
        Named(new QPushButton(QStringLiteral("Print Clinical Summary (Current Admission)"), this), QStringLiteral("cmdViewSummary"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdProfileRefresh, cmdUpdate, cmdSaveprofile})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(cmdPhysicalExam);
    buttons->addWidget(cmdViewSummary);
    page->addLayout(buttons);
}

QWidget* ProfilePage::CreateAdmittingTab()
{
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);

    fraAdmInfo = Named(new QGroupBox(tab), QStringLiteral("fraAdmInfo"));
    auto* info = new QGridLayout(fraAdmInfo);
    txtADMDiagnosis = LockedLine(fraAdmInfo, "txtADMDiagnosis");
    txtChiefComplaints = LockedLine(fraAdmInfo, "txtChiefComplaints");
    txtMannerOfAdmission = LockedLine(fraAdmInfo, "txtMannerOfAdmission");
    info->addWidget(new QLabel(QStringLiteral("Admitting Diagnosis:"), fraAdmInfo), 0, 0);
    info->addWidget(txtADMDiagnosis, 0, 1);
    lblAdmInfo[0] = new QLabel(QStringLiteral("Chief Complaints:"), fraAdmInfo);
    lblAdmInfo[1] = new QLabel(QStringLiteral("Manner of Admission:"), fraAdmInfo);
    info->addWidget(lblAdmInfo[0], 1, 0);
    info->addWidget(txtChiefComplaints, 1, 1);
    info->addWidget(lblAdmInfo[1], 2, 0);
    info->addWidget(txtMannerOfAdmission, 2, 1);
    grid->addWidget(fraAdmInfo, 0, 0);

    fraChiefComplaints = Named(new QGroupBox(QStringLiteral("Chief Complaints"), tab), QStringLiteral("fraChiefComplaints"));
    auto* chief = new QGridLayout(fraChiefComplaints);
    txtChief = Named(new QLineEdit(fraChiefComplaints), QStringLiteral("txtChief"));
    chief->addWidget(txtChief, 0, 0, 1, 4);
    for (int i = 0; i < 3; ++i) {
        chief->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), fraChiefComplaints), i + 1, 0);
        txtChiefID[std::size_t(i)] = Named(new QLineEdit(fraChiefComplaints), QStringLiteral("txtChiefID(%1)").arg(i));
        cmdChiefIDSearch[std::size_t(i)] = Named(new QPushButton(QStringLiteral("..."), fraChiefComplaints), QStringLiteral("cmdChiefIDSearch(%1)").arg(i));
        lblChiefID[std::size_t(i)] = Named(new QLabel(fraChiefComplaints), QStringLiteral("lblChiefID(%1)").arg(i));
        chief->addWidget(txtChiefID[std::size_t(i)], i + 1, 1);
        chief->addWidget(cmdChiefIDSearch[std::size_t(i)], i + 1, 2);
        chief->addWidget(lblChiefID[std::size_t(i)], i + 1, 3);
        ui::PairCodeWithName(*this, QStringLiteral("Chief Complaints %1.").arg(i + 1), *txtChiefID[std::size_t(i)], *lblChiefID[std::size_t(i)]);
    }
    fraChiefComplaints->setEnabled(false);
    fraChiefComplaints->hide();
    grid->addWidget(fraChiefComplaints, 0, 1);

    fraHistory = Named(new QGroupBox(QStringLiteral("History of Present Illness/Obstetric History"), tab), QStringLiteral("fraHistory"));
    auto* history = new QVBoxLayout(fraHistory);
    txtBriefHistory = TextArea(fraHistory, "txtBriefHistory");
    history->addWidget(txtBriefHistory);
    grid->addWidget(fraHistory, 1, 0, 1, 2);

    fraAllergies = Named(new QGroupBox(QStringLiteral("Allergies:"), tab), QStringLiteral("fraAllergies"));
    auto* allergies = new QGridLayout(fraAllergies);
    CheckArray(chkAllergy, "chkAllergy", kAllergies, fraAllergies, allergies, 4);
    for (QCheckBox* box : chkAllergy)
        box->setEnabled(false);
    txtAllergyOthers = LockedLine(fraAllergies, "txtAllergyOthers");
    allergies->addWidget(new QLabel(QStringLiteral("Others:"), fraAllergies), 3, 0);
    allergies->addWidget(txtAllergyOthers, 3, 1, 1, 3);
    grid->addWidget(fraAllergies, 2, 0, 1, 2);

    // The family and social check lists stay hidden: their text boxes take their place, and their ticks
    // only carry stored values through a save.
    fraFamHistory = Named(new QGroupBox(QStringLiteral("Family History:"), tab), QStringLiteral("fraFamHistory"));
    auto* family = new QGridLayout(fraFamHistory);
    CheckArray(chkFH, "chkFH", kFamilyHistory, fraFamHistory, family, 4);
    txtFMOthers = TextArea(fraFamHistory, "txtFMOthers");
    family->addWidget(txtFMOthers, 2, 0, 1, 4);
    for (QCheckBox* box : chkFH)
        box->hide();
    fraPersonalSocial = Named(new QGroupBox(tab), QStringLiteral("fraPersonalSocial"));
    auto* social = new QGridLayout(fraPersonalSocial);
    social->addWidget(new QLabel(QStringLiteral("Personal & Social History"), fraPersonalSocial), 0, 0, 1, 3);
    CheckArray(chkPSH, "chkPSH", kPersonalSocial, fraPersonalSocial, social, 3, 1);
    txtPSH = TextArea(fraPersonalSocial, "txtPSH");
    social->addWidget(txtPSH, 2, 0, 1, 3);
    for (QCheckBox* box : chkPSH)
        box->hide();
    fraPastMedical = Named(new QGroupBox(QStringLiteral("Past Medical History:"), tab), QStringLiteral("fraPastMedical"));
    auto* past = new QGridLayout(fraPastMedical);
    CheckArray(chkPH, "chkPH", kPastHistory, fraPastMedical, past, 6);
    txtPastHistory = TextArea(fraPastMedical, "txtPastHistory");
    past->addWidget(txtPastHistory, 3, 0, 1, 6);
    fraPastMedical->setEnabled(false);

    // The history panels stand where the frames they replace stand, hidden until the load shows them.
    VQPersonalSocialHistory_ = new VQPersonalSocialHistory(tab);
    VQPastMedicalHistory_ = new VQPastMedicalHistory(tab);
    VQFamilyMedicalHistory_ = new VQFamilyMedicalHistory(tab);
    auto* historyRow = new QGridLayout;
    historyRow->addWidget(fraFamHistory, 0, 0);
    historyRow->addWidget(VQFamilyMedicalHistory_, 0, 0);
    historyRow->addWidget(fraPersonalSocial, 0, 1);
    historyRow->addWidget(VQPersonalSocialHistory_, 0, 1);
    historyRow->addWidget(fraPastMedical, 1, 0, 1, 2);
    historyRow->addWidget(VQPastMedicalHistory_, 1, 0, 1, 2);
    for (QWidget* panel : std::initializer_list<QWidget*>{VQPersonalSocialHistory_, VQPastMedicalHistory_, VQFamilyMedicalHistory_})
        panel->hide();
    grid->addLayout(historyRow, 3, 0, 1, 2);
    grid->setRowStretch(1, 1);
    return tab;
}

QWidget* ProfilePage::CreatePhysicalExamTab()
{
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    struct Area {
        QPlainTextEdit** box;
        const char* name;
        const char* label;
    };
    const Area areas[] = {{&txtSkin, "txtSkin", "Skin"},
                          {&txtHeadNeck, "txtHeadNeck", "Head/ Neck"},
                          {&txtThorax, "txtThorax", "Thorax"},
                          {&txtAbdomen, "txtAbdomen", "Abdomen"},
                          {&txtExtremeties, "txtExtremeties", "Extre- meties"},
                          {&txtLympNodes, "txtLympNodes", "Lymp Nodes"},
                          {&txtGenitalia, "txtGenitalia", "Genitalia"},
                          {&txtRectal, "txtRectal", "Rectal"},
                          {&txtNeurological, "txtNeurological", "Neuro Exam"},
                          {&txtOtherPE, "txtOtherPE", "Other Physical Examination Data"}};
    int row = 0;
    for (const Area& area : areas) {
        *area.box = TextArea(tab, area.name);
        grid->addWidget(new QLabel(QLatin1String(area.label), tab), row, 0);
        grid->addWidget(*area.box, row, 1);
        ++row;
    }
    auto phrases = [&](auto& boxes, const char* name, const auto& captions, int areaRow) {
        auto* holder = new QWidget(tab);
        auto* layout = new QGridLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        CheckArray(boxes, name, captions, holder, layout, 2);
        grid->addWidget(holder, areaRow, 2);
    };
    phrases(chkSkin, "chkSkin", kSkinPhrases, 0);
    phrases(chkHeadNeck, "chkHeadNeck", kHeadNeckPhrases, 1);
    phrases(chkThorax, "chkThorax", kThoraxPhrases, 2);
    phrases(chkAbdomen, "chkAbdomen", kAbdomenPhrases, 3);
    phrases(chkExtremities, "chkExtremities", kExtremityPhrases, 4);

    auto* vitals = new QGridLayout;
    struct Vital {
        QLineEdit** box;
        const char* name;
        const char* label;
    };
    const Vital boxes[] = {{&txtHeight, "txtHeight", "Height (cm.)"}, {&txtWeight, "txtWeight", "Weight (kg.)"},
                           {&txtBP, "txtBP", "BP"},                   {&txtTemp, "txtTemp", "Temp (\u00B0C)"},
                           {&txtPR, "txtPR", "PR (/min)"},            {&txtRR, "txtRR", "RR (/min)"}};
    int column = 0;
    for (const Vital& v : boxes) {
        *v.box = LockedLine(tab, v.name);
        auto* caption = new QLabel(QString::fromUtf8(v.label), tab);
        if (*v.box == txtHeight)
            Label12 = Named(caption, QStringLiteral("Label12"));
        vitals->addWidget(caption, 0, column);
        vitals->addWidget(*v.box, 1, column++);
    }
    grid->addLayout(vitals, row++, 0, 1, 3);
    VQPhysicalExam_ = new VQPhysicalExam([this] { return IdNum(); }, tab);
    VQPhysicalExam_->hide();
    // The panel covers the area boxes when the load shows it.
    grid->addWidget(VQPhysicalExam_, 0, 0, row, 3);
    grid->setColumnStretch(1, 1);
    return tab;
}

QWidget* ProfilePage::CreateOtherTabs()
{
    auto* course = new QWidget;
    auto* courseLayout = new QVBoxLayout(course);
    auto* courseFrame = new QGroupBox(QStringLiteral("Course in the Ward"), course);
    auto* courseInner = new QVBoxLayout(courseFrame);
    txtCourseWard = TextArea(courseFrame, "txtCourseWard");
    courseInner->addWidget(txtCourseWard);
    courseLayout->addWidget(courseFrame);
    tabPatientProfile->addTab(course, QStringLiteral("Course in the Ward"));

    auto* previous = new QWidget;
    auto* previousLayout = new QGridLayout(previous);
    auto* listFrame = new QGroupBox(QStringLiteral("List Of Previous Admission"), previous);
    auto* listLayout = new QVBoxLayout(listFrame);
    lvwPrevAdmissionList = Named(new QTreeWidget(listFrame), QStringLiteral("lvwPrevAdmissionList"));
    lvwPrevAdmissionList->setRootIsDecorated(false);
    lvwPrevAdmissionList->setHeaderLabels({QStringLiteral("AdmissionDate"), QStringLiteral("Family History"), QStringLiteral("Past History"),
                                           QStringLiteral("Personal & Social History"), QStringLiteral("Final Diagnosis")});
    listLayout->addWidget(lvwPrevAdmissionList);
    previousLayout->addWidget(listFrame, 0, 0, 1, 2);
    auto* diagnosisFrame = new QGroupBox(QStringLiteral("Previous Final Diagnosis"), previous);
    auto* diagnosisLayout = new QVBoxLayout(diagnosisFrame);
    txtLastFinalDiagnosis = TextArea(diagnosisFrame, "txtLastFinalDiagnosis");
    diagnosisLayout->addWidget(txtLastFinalDiagnosis);
    previousLayout->addWidget(diagnosisFrame, 1, 0, 2, 1);
    txtLastAdmission = LockedLine(previous, "txtLastAdmission");
    txtLastDischarge = LockedLine(previous, "txtLastDischarge");
    previousLayout->addWidget(new QLabel(QStringLiteral(" Last Admission Date"), previous), 1, 1);
    previousLayout->addWidget(txtLastAdmission, 2, 1);
    previousLayout->addWidget(new QLabel(QStringLiteral(" Last Discharge Date"), previous), 3, 1);
    previousLayout->addWidget(txtLastDischarge, 4, 1);
    previousLayout->setRowStretch(0, 1);
    tabPatientProfile->addTab(previous, QStringLiteral("Previous Admission Info"));

    auto* other = new QWidget;
    auto* otherLayout = new QGridLayout(other);
    auto frame = [&](QGroupBox*& box, const char* name, const char* caption, QPlainTextEdit*& text, const char* textName, int r, int c) {
        box = Named(new QGroupBox(QLatin1String(caption), other), QLatin1String(name));
        auto* inner = new QVBoxLayout(box);
        text = TextArea(box, textName);
        inner->addWidget(text);
        otherLayout->addWidget(box, r, c);
    };
    frame(fraCurrentMedications, "fraCurrentMedications", "Current Medications", txtCurrentMedications, "txtCurrentMedications", 0, 0);
    frame(fraFeedingHistory, "fraFeedingHistory", "Feeding History", txtFeeding, "txtFeeding", 0, 1);
    frame(fraImmunization, "fraImmunization", "Immunization Status", txtImmunizationStatus, "txtImmunizationStatus", 1, 0);
    frame(fraGrowthDev, "fraGrowthDev", "Growth and Development History", txtGrowthDevHistory, "txtGrowthDevHistory", 1, 1);
    fraFeedingHistory->hide();
    fraCurrentMedications->hide();
    tabPatientProfile->addTab(other, QStringLiteral("Other Info"));
    return other;
}

}  // namespace nursing::profile
