// The physical-examination panel's entry face and the members the profile fills and reads.
#include "nursing/profile/VQPhysicalExam.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace nursing::profile {

VQEntriesPhysicalExam::VQEntriesPhysicalExam(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    lblName = new QLabel(QStringLiteral("Label1"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNotes->setMinimumHeight(40);
    column->addWidget(lblName);
    column->addWidget(txtNotes, 1);
}

void VQEntriesPhysicalExam::SetCaption(const QString& caption)
{
    lblName->setText(caption);
}

void VQEntriesPhysicalExam::SetNotes(const QString& text)
{
    txtNotes->setPlainText(text);
}

QString VQEntriesPhysicalExam::GetNotes() const
{
    return txtNotes->toPlainText();
}

void VQEntriesPhysicalExam::EnableEntry(bool enabled)
{
    txtNotes->setEnabled(enabled);
}

namespace {

const char* const kEntryNames[12] = {"EntryGeneral", "EntryHEENT",     "EntryChest",    "EntryHeart",
                                     "EntryAbdomen", "EntryExtremities", "EntrySkin",    "EntryNeuroExam",
                                     "EntryRectal",  "EntryInternal",  "EntrySpeculum", "EntryOther"};
const char* const kEntryCaptions[12] = {"General:", "HEENT:",      "Chest:",       "Heart:",        "Abdomen:",       "Extremities:",
                                        "Skin:",    "Neuro Exam:", "Rectal Exam:", "Internal Exam:", "Speculum Exam:", "Other Physical Exams:"};

QLineEdit* VitalBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

}  // namespace

VQPhysicalExam::VQPhysicalExam(std::function<QString()> visitIdNum, QWidget* parent)
    : QWidget(parent), visitIdNum_(std::move(visitIdNum))
{
    setObjectName(QStringLiteral("VQPhysicalExam"));
    // The panel covers the boxes it stands over.
    setAutoFillBackground(true);
    faces_ = new QStackedLayout(this);
    faces_->addWidget(CreateEntryFace());
    faces_->addWidget(CreateCF4Face());
    faces_->setCurrentIndex(0);
}

QWidget* VQPhysicalExam::CreateEntryFace()
{
    fraVQPEEntry = new QGroupBox(this);
    fraVQPEEntry->setObjectName(QStringLiteral("fraVQPEEntry"));
    auto* row = new QHBoxLayout(fraVQPEEntry);
    auto* vitals = new QGroupBox(QStringLiteral("VITAL SIGNS"), fraVQPEEntry);
    vitals->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(vitals);
    struct Vital {
        QLineEdit** box;
        const char* name;
        const char* label;
        const char* unit;
    };
    const Vital boxes[] = {{&txtBP, "txtBP", "Blood Pressure:", ""},       {&txtHR, "txtHR", "Heart Rate:", "/min"},
                           {&txtRR, "txtRR", "Respiratory Rate:", "/min"}, {&txtTemp, "txtTemp", "Temperature:", "\u00B0C"},
                           {&txtO2, "txtO2", "Oxygen Saturation:", ""},    {&txtWeight, "txtWeight", "Weight:", "kg"},
                           {&txtHeight, "txtHeight", nullptr, ""},         {&txtGCS, "txtGCS", "GCS:", ""}};
    int r = 0;
    for (const Vital& v : boxes) {
        *v.box = VitalBox(vitals, v.name);
        QLabel* label = v.label ? new QLabel(QString::fromUtf8(v.label), vitals) : new QLabel(QStringLiteral("Height: cm"), vitals);
        if (!v.label) {
            Label9 = label;
            Label9->setObjectName(QStringLiteral("Label9"));
        }
        grid->addWidget(label, r, 0);
        grid->addWidget(*v.box, r, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(v.unit), vitals), r, 2);
        ++r;
    }
    grid->addWidget(new QLabel(QStringLiteral("Pain: "), vitals), r, 0);
    auto* pain = new QButtonGroup(vitals);
    optYes = new QRadioButton(QStringLiteral("Yes"), vitals);
    optYes->setObjectName(QStringLiteral("optYes"));
    optNo = new QRadioButton(QStringLiteral("No"), vitals);
    optNo->setObjectName(QStringLiteral("optNo"));
    pain->addButton(optYes);
    pain->addButton(optNo);
    auto* painRow = new QHBoxLayout;
    painRow->addWidget(optYes);
    painRow->addWidget(optNo);
    grid->addLayout(painRow, r++, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Pain Scale: "), vitals), r, 0);
    auto* scaleRow = new QHBoxLayout;
    const char* const scales[] = {"Acute", "Chronic"};
    for (int i = 0; i < 2; ++i) {
        chkPainScale[std::size_t(i)] = new QCheckBox(QLatin1String(scales[i]), vitals);
        chkPainScale[std::size_t(i)]->setObjectName(QStringLiteral("chkPainScale(%1)").arg(i));
        scaleRow->addWidget(chkPainScale[std::size_t(i)]);
    }
    grid->addLayout(scaleRow, r++, 1, 1, 2);
    grid->setRowStretch(r, 1);
    row->addWidget(vitals);

    auto* entryGrid = new QGridLayout;
    for (int i = 0; i < 12; ++i) {
        entries[std::size_t(i)] = new VQEntriesPhysicalExam(QLatin1String(kEntryNames[i]), fraVQPEEntry);
        entryGrid->addWidget(entries[std::size_t(i)], i / 3, i % 3);
    }
    row->addLayout(entryGrid, 1);
    return fraVQPEEntry;
}

void VQPhysicalExam::SetLabels()
{
    for (int i = 0; i < 12; ++i)
        entries[std::size_t(i)]->SetCaption(QLatin1String(kEntryCaptions[i]));
}

void VQPhysicalExam::EnableEntries(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtBP, txtHR, txtRR, txtTemp, txtO2, txtHeight, txtWeight, chkPainScale[0],
                                                      chkPainScale[1], optYes, optNo, txtGCS})
        w->setEnabled(enabled);
    for (VQEntriesPhysicalExam* entry : entries)
        entry->EnableEntry(enabled);
}

void VQPhysicalExam::SetBP(const QString& text)
{
    txtBP->setText(text);
}
void VQPhysicalExam::SetTemp(const QString& text)
{
    txtTemp->setText(text);
}
void VQPhysicalExam::SetO2(const QString& text)
{
    txtO2->setText(text);
}
void VQPhysicalExam::SetWt(const QString& text)
{
    txtWeight->setText(text);
}
void VQPhysicalExam::SetHt(const QString& text)
{
    txtHeight->setText(text);
}
void VQPhysicalExam::SetGCS(const QString& text)
{
    txtGCS->setText(text);
}

namespace {

void SetRate(QLineEdit& box, const QString& text)
{
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    if (text.trimmed().isEmpty() || (number && value == 0))
        box.clear();
    else if (number)
        box.setText(text);
}

}  // namespace

void VQPhysicalExam::SetHR(const QString& text)
{
    SetRate(*txtHR, text);
}
void VQPhysicalExam::SetRR(const QString& text)
{
    SetRate(*txtRR, text);
}
QString VQPhysicalExam::GetBP() const
{
    return txtBP->text();
}
QString VQPhysicalExam::GetHR() const
{
    return txtHR->text();
}
QString VQPhysicalExam::GetRR() const
{
    return txtRR->text();
}
QString VQPhysicalExam::GetTemp() const
{
    return txtTemp->text();
}
QString VQPhysicalExam::GetO2() const
{
    return txtO2->text();
}
QString VQPhysicalExam::GetWt() const
{
    return txtWeight->text();
}
QString VQPhysicalExam::GetHt() const
{
    return txtHeight->text();
}
QString VQPhysicalExam::GetGCS() const
{
    return txtGCS->text();
}

void VQPhysicalExam::SetPain(qint16 value)
{
    if (value == 1)
        optYes->setChecked(true);
    else if (value == 2)
        optNo->setChecked(true);
}

qint16 VQPhysicalExam::GetPain() const
{
    return optYes->isChecked() ? 1 : optNo->isChecked() ? 2 : 0;
}

void VQPhysicalExam::SetPainScale(qint16 value)
{
    if (value < 0 || value > 3)
        return;
    chkPainScale[0]->setChecked(value == 1 || value == 2);
    chkPainScale[1]->setChecked(value == 2 || value == 3);
}

qint16 VQPhysicalExam::GetPainScale() const
{
    const bool acute = chkPainScale[0]->isChecked();
    const bool chronic = chkPainScale[1]->isChecked();
    return acute && chronic ? 2 : acute ? 1 : chronic ? 3 : 0;
}

void VQPhysicalExam::HeightCaption(const QString& caption)
{
    Label9->setText(caption);
}

void VQPhysicalExam::ClearEntries()
{
    for (QLineEdit* box : {txtBP, txtHR, txtRR, txtTemp, txtO2, txtWeight, txtHeight, txtGCS})
        box->clear();
    for (VQEntriesPhysicalExam* entry : entries)
        entry->SetNotes(QString());
    for (QRadioButton* option : {optYes, optNo}) {
        QButtonGroup* group = option->group();
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(true);
    }
    SetPainScale(0);
}

void VQPhysicalExam::PECF4OutStatus(bool shown)
{
    faces_->setCurrentIndex(shown ? 1 : 0);
}

bool VQPhysicalExam::CF4Shown() const
{
    return faces_->currentIndex() == 1;
}

}  // namespace nursing::profile
