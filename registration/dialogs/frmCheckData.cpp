#include "registration/dialogs/frmCheckData.h"
#include "session/lookups/OwnRecords.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/personfinder/PersonFinder.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "registration/data/AdmissionHistoryData.h"
#include "registration/data/CodeLookup.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/CodeFollowsName.h"
#include "session/shared/database/VisitGuard.h"

namespace {

constexpr int kEnter = 13;
constexpr int kApostrophe = 39;

QPlainTextEdit* Entry(QGroupBox* frame, int index)
{
    auto* box = new QPlainTextEdit(frame);
    box->setObjectName(QStringLiteral("txtEntry(%1)").arg(index));
    box->setTabChangesFocus(true);
    (new QVBoxLayout(frame))->addWidget(box);
    return box;
}

}  // namespace

frmCheckData::frmCheckData()
{
    setObjectName(QStringLiteral("frmCheckData"));
    setWindowTitle(QStringLiteral("Please Enter the Missing Information"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave without saving the missing information?"));

    auto* diagnosis = new QGroupBox(QStringLiteral("Admitting Diagnosis"), this);
    txtEntry[0] = Entry(diagnosis, 0);
    auto* complaints = new QGroupBox(QStringLiteral("Chief Complaints"), this);
    txtEntry[1] = Entry(complaints, 1);

    auto* diet = new QGroupBox(QStringLiteral("Diet Name"), this);
    auto* dietRow = new QHBoxLayout(diet);
    for (int i = 0; i < 2; ++i) {
        txtDiet[i] = new QLineEdit(diet);
        txtDiet[i]->setObjectName(QStringLiteral("txtDiet(%1)").arg(i));
    }
    cmdDiet = new QPushButton(QStringLiteral("..."), diet);
    cmdDiet->setObjectName(QStringLiteral("cmdDiet"));
    cmdDiet->setFixedWidth(30);
    txtDiet[1]->setReadOnly(true);
    txtDiet[1]->hide();
    // A diet name typed over a looked-up one is no longer that diet: its code goes, and the save keeps the
    // stored diet as it does for a name never looked up.
    ui::ClearCodeWhenNameEdited(txtDiet[0], txtDiet[1]);
    dietRow->addWidget(txtDiet[0], 1);
    dietRow->addWidget(cmdDiet);
    dietRow->addWidget(txtDiet[1]);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* captions[] = {"&Save", "&Close"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        cmdOption[i]->setAutoDefault(false);
        buttons->addWidget(cmdOption[i]);
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    connect(cmdDiet, &QPushButton::clicked, this, &frmCheckData::cmdDiet_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(diagnosis, 1);
    layout->addWidget(complaints, 1);
    layout->addWidget(diet);
    layout->addLayout(buttons);
    resize(480, 420);

    modGlobals::KeyPreview(*this, [this](QWidget& control, int& keyAscii) { Form_KeyPress(control, keyAscii); });
}

frmCheckData& frmCheckData::Instance()
{
    return session::FormInstance<frmCheckData>::Get();
}

bool frmCheckData::Show(CheckDataChart& chart)
{
    return session::FormInstance<frmCheckData>::ShowModal([&chart](frmCheckData& form) {
               form.chart_ = &chart;
               form.Form_Load();
           }) == QDialog::Accepted;
}

void frmCheckData::Form_Load()
{
    unread_.Clear();
    unread_.Read(QStringLiteral("Admitting Diagnosis and Chief Complaints"), [this] {
        // The chart's own admission, read for this window: another window may have loaded another
        // patient into the program's shared patient component since the chart opened.
        if (!chart_)
            return;
        const auto search = session::NewPatientSearch();
        if (!search->ValidateAdmission(chart_->txtID))
            return;
        txtEntry[0]->setPlainText(search->Admission.History.AdmittingDiagnosis);
        txtEntry[1]->setPlainText(search->Admission.History.ChiefComplaint);
    });
    loaded_ = registration::data::LoadedHistory{txtEntry[0]->toPlainText(), txtEntry[1]->toPlainText()};
    txtDiet[0]->setText(chart_ ? chart_->txtAdiet : QString());
    txtDiet[1]->clear();
}

void frmCheckData::Form_KeyPress(QWidget& control, int& keyAscii)
{
    if (keyAscii == kApostrophe) {
        keyAscii = 0;
        return;
    }
    if (&control != txtDiet[0] || keyAscii == 0)
        return;
    if (keyAscii == kEnter) {
        keyAscii = 0;
        cmdDiet_Click();
        return;
    }
    keyAscii = modGlobals::UpperCaseKey(keyAscii);
}

void frmCheckData::cmdDiet_Click()
{
    modGlobals::Trap([this] {
        const std::optional<registration::CodeRow> diet = registration::LookUpCode(registration::Lookup::Diet, txtDiet[0]->text());
        if (!diet)
            return;
        txtDiet[0]->setText(diet->value(QStringLiteral("Description")).toString());
        txtDiet[1]->setText(diet->value(QStringLiteral("Code")).toString());
    });
}

void frmCheckData::cmdOption_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    // Blanks are a diet name here; only an empty box is refused.
    if (txtDiet[0]->text().isEmpty()) {
        ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), QStringLiteral("Can't save a blank diet."));
        return;
    }
    // The save writes both boxes whole: while they were not read it would blank what is stored.
    if (unread_.Refuses())
        return;
    const QString admittingDiagnosis = txtEntry[0]->toPlainText();
    const QString chiefComplaints = txtEntry[1]->toPlainText();
    const QString idNum = chart_ ? chart_->txtID : QString();
    if (!modGlobals::SavedBoxesFit(registration::data::PatientHistoryBoxes(idNum, admittingDiagnosis, chiefComplaints)))
        return;
    bool saved = false;
    modGlobals::TrapVisitRefusal([&] {
        try {
            registration::data::UpdatePatientHistory(idNum, txtDiet[1]->text(), admittingDiagnosis, chiefComplaints, loaded_);
            saved = true;
        } catch (const registration::data::HistoryChangedElsewhere& refused) {
            ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), refused.Text());
        }
    });
    if (!saved)
        return;
    if (chart_) {
        chart_->txtAdmDiagnosis = admittingDiagnosis;
        chart_->txtDiagnosis = admittingDiagnosis;
        chart_->txtChiefComplaints = chiefComplaints;
        chart_->txtAdiet = txtDiet[0]->text();
    }
    accept();
}
