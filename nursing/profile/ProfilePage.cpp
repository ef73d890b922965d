// The profile tab's handlers: the chart's load-time set-up, Edit, the check lists' limits, the phrase
// boxes, the chief-complaint codes, the previous admissions and the two prints.
#include "nursing/profile/ProfilePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include "chart/window/frmFinal.h"
#include "components/codes/CodeFinder.h"
#include "nursing/profile/ProfileData.h"
#include "nursing/profile/VQHistoryControls.h"
#include "nursing/profile/VQPhysicalExam.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SendKeys.h"
#include "platform/ui/TypedSinceLoad.h"
#include "session/reports/Reports.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace nursing::profile {

using session::App;

ProfilePage* ProfilePageOf(const chart::frmFinal& chart)
{
    return qobject_cast<ProfilePage*>(chart.TabPage(chart::kTabPatientProfile));
}

ProfilePage::ProfilePage(chart::frmFinal& chart) : chart_(chart)
{
    CreateControls();
    ConnectControls();
}

void ProfilePage::ConnectControls()
{
    connect(cmdProfileRefresh, &QPushButton::clicked, this, [this] { cmdProfileRefresh_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdSaveprofile, &QPushButton::clicked, this, [this] { cmdSaveprofile_Click(); });
    connect(cmdPhysicalExam, &QPushButton::clicked, this, [this] { cmdPhysicalExam_Click(); });
    connect(cmdViewSummary, &QPushButton::clicked, this, [this] { cmdViewSummary_Click(); });
    for (int i = 0; i < int(chkAllergy.size()); ++i)
        connect(chkAllergy[std::size_t(i)], &QCheckBox::toggled, this, [this, i] { chkAllergy_Click(i); });
    for (int i = 0; i < int(chkPH.size()); ++i)
        connect(chkPH[std::size_t(i)], &QCheckBox::toggled, this, [this, i] { chkPH_Click(i); });
    for (int i = 0; i < int(chkFH.size()); ++i)
        connect(chkFH[std::size_t(i)], &QCheckBox::toggled, this, [this, i] { chkFH_Click(i); });
    auto phrases = [this](auto& boxes, QPlainTextEdit* text) {
        for (int i = 0; i < int(boxes.size()); ++i)
            connect(boxes[std::size_t(i)], &QCheckBox::toggled, this, [this, i, text, &boxes] { ComposeExamText(i, *text, boxes.data()); });
    };
    phrases(chkSkin, txtSkin);
    phrases(chkHeadNeck, txtHeadNeck);
    phrases(chkThorax, txtThorax);
    phrases(chkAbdomen, txtAbdomen);
    phrases(chkExtremities, txtExtremeties);
    for (int i = 0; i < 3; ++i) {
        connect(cmdChiefIDSearch[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdChiefIDSearch_Click(i); });
        modGlobals::OnKeyPress(*txtChiefID[std::size_t(i)], [this, i](int& keyAscii) { txtChiefID_KeyPress(i, keyAscii); });
    }
}

Layout ProfilePage::CurrentLayout() const
{
    return LayoutFor(App().site.SiteCode, session::SiteSettings().Seafarer);
}

bool ProfilePage::Admission() const
{
    return !IdNum().trimmed().endsWith(QLatin1Char('B'));
}

bool ProfilePage::CF4Format() const
{
    return CurrentLayout() == Layout::CheckList && session::Switches().EREnablePECF4Format();
}

QString ProfilePage::HospNum() const
{
    return chart_.ChartHospNum();
}

QString ProfilePage::IdNum() const
{
    return chart_.ChartIdNum();
}

void ProfilePage::ApplyChartSetUp()
{
    const bool enabled = !chart_.ViewOnly();
    cmdSaveprofile->setEnabled(enabled);
    cmdUpdate->setEnabled(enabled);
    fraChiefComplaints->setVisible(!chart_.InPatientMode());
    // The height's unit is the site's, as the chart's header shows it.
    Label12->setText(QStringLiteral("Height (%1)").arg(session::Switches().ERHeightUnit()));
    if (App().site.SiteCode == QLatin1String("NYBOR")) {
        for (int tab : {1, 2, 4})
            tabPatientProfile->setTabVisible(tab, false);
        for (QWidget* w : std::initializer_list<QWidget*>{fraPastMedical, fraAllergies, fraPersonalSocial, fraFamHistory, fraHistory,
                                                          fraChiefComplaints, txtChiefComplaints, txtMannerOfAdmission, lblAdmInfo[0],
                                                          lblAdmInfo[1]})
            w->hide();
    }
}

void ProfilePage::ShowPastHistoryField()
{
    const bool freeText = session::SiteSettings().IsAllowERPastHistoryFreeTextTyping;
    txtPastHistory->setVisible(freeText);
    for (QCheckBox* box : chkPH)
        box->setVisible(!freeText);
    fraPastMedical->setEnabled(freeText);
}

void ProfilePage::ShowPhysicalExamPanel(bool siteHistory)
{
    VQPhysicalExam_->show();
    if (siteHistory) {
        VQPersonalSocialHistory_->show();
        VQPastMedicalHistory_->show();
        VQFamilyMedicalHistory_->show();
        fraPersonalSocial->hide();
        fraPastMedical->hide();
        fraFamHistory->hide();
        VQPhysicalExam_->SetLabels();
        VQPhysicalExam_->EnableEntries(false);
    } else {
        VQPhysicalExam_->PECF4OutStatus(true);
    }
}

void ProfilePage::ShowAdmissionInfo()
{
    // A header read again (F5, another window's save) leaves what the nurse is typing here alone: the
    // impression and the complaints she typed are saved by this page, not replaced by what is stored.
    if (TypedSinceLoad())
        return;
    ui::ChangeAsLoaded(*this, [this] {
        const chart::AdmissionInfo& info = chart_.AdmissionValues();
        txtADMDiagnosis->setText(info.txtAdmDiagnosis);
        txtChiefComplaints->setText(info.txtChiefComplaints);
        txtMannerOfAdmission->setText(info.txtMannerOfAdmission);
        txtImpression->setPlainText(info.txtImpression);
        txtChief->setText(info.txtChief);
        for (std::size_t i = 0; i < 3; ++i) {
            txtChiefID[i]->setText(info.txtChiefID[i]);
            lblChiefID[i]->setText(info.lblChiefID[i]);
        }
    });
}

namespace {

void Lock(std::initializer_list<QWidget*> boxes, bool locked)
{
    for (QWidget* box : boxes) {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setReadOnly(locked);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            text->setReadOnly(locked);
    }
}

}  // namespace

void ProfilePage::cmdUpdate_Click()
{
    Lock({txtBriefHistory, txtSkin, txtHeadNeck, txtThorax, txtAbdomen, txtExtremeties, txtLympNodes, txtGenitalia, txtRectal,
          txtNeurological, txtPastHistory, txtImpression, txtCourseWard, txtGrowthDevHistory, txtImmunizationStatus, txtAllergyOthers,
          txtFeeding, txtCurrentMedications, txtOtherPE, txtFMOthers, txtPSH, txtADMDiagnosis, txtChiefComplaints},
         false);
    for (QCheckBox* box : chkAllergy)
        box->setEnabled(true);
    if (!Admission())
        fraChiefComplaints->setEnabled(true);
    cmdSaveprofile->setEnabled(true);
    fraPastMedical->setEnabled(true);
    if (CurrentLayout() == Layout::ExamControl) {
        VQPersonalSocialHistory_->EnableFrame(true);
        VQPastMedicalHistory_->EnableFrame(true);
        VQFamilyMedicalHistory_->EnableFrame(true);
        VQPhysicalExam_->EnableEntries(true);
    } else if (session::Switches().EREnablePECF4Format()) {
        VQPhysicalExam_->fraPECF4OutStatus();
    }
}

void ProfilePage::SetViewMode()
{
    Lock({txtBriefHistory, txtSkin, txtHeadNeck, txtThorax, txtAbdomen, txtExtremeties, txtLympNodes, txtGenitalia, txtRectal,
          txtNeurological, txtImpression, txtCourseWard, txtGrowthDevHistory, txtImmunizationStatus, txtAllergyOthers,
          txtMannerOfAdmission, txtFeeding, txtCurrentMedications, txtADMDiagnosis, txtChiefComplaints, txtOtherPE, txtFMOthers,
          txtPastHistory, txtPSH},
         true);
    for (QCheckBox* box : chkAllergy)
        box->setEnabled(false);
    fraPastMedical->setEnabled(session::SiteSettings().IsAllowERPastHistoryFreeTextTyping);
    fraChiefComplaints->setEnabled(false);
    if (CurrentLayout() == Layout::ExamControl) {
        VQPersonalSocialHistory_->EnableFrame(false);
        VQPastMedicalHistory_->EnableFrame(false);
        VQFamilyMedicalHistory_->EnableFrame(false);
        VQPhysicalExam_->EnableEntries(false);
    }
}

void ProfilePage::LimitCheckList(QCheckBox* const* boxes, int count, int changed, const CheckListLimit& limit)
{
    // Clearing a box never refuses, even with more ticks loaded than the list allows.
    if (!boxes[changed]->isChecked())
        return;
    int ticked = 0;
    for (int i = 0; i < count; ++i)
        ticked += boxes[i]->isChecked() ? 1 : 0;
    if (ticked <= limit.most)
        return;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QLatin1String(limit.message));
    boxes[changed]->setChecked(false);
}

void ProfilePage::chkAllergy_Click(int index)
{
    LimitCheckList(chkAllergy.data(), int(chkAllergy.size()), index, AllergyLimit());
}

void ProfilePage::chkPH_Click(int index)
{
    LimitCheckList(chkPH.data(), int(chkPH.size()), index, HistoryLimit());
}

void ProfilePage::chkFH_Click(int index)
{
    LimitCheckList(chkFH.data(), int(chkFH.size()), index, HistoryLimit());
}

void ProfilePage::ComposeExamText(int index, QPlainTextEdit& text, QCheckBox* const* phrases)
{
    QCheckBox& box = *phrases[index];
    if (text.isReadOnly()) {
        const QSignalBlocker quiet(box);
        box.setChecked(false);
        return;
    }
    text.setPlainText(profile::ComposeExamText(text.toPlainText(), box.text(), box.isChecked()));
}

void ProfilePage::txtChiefID_KeyPress(int row, int& keyAscii)
{
    QLineEdit& code = *txtChiefID[std::size_t(row)];
    try {
        if (keyAscii == '\'') {
            // Like every text the chart keeps, a code holds no apostrophe.
            keyAscii = '`';
        } else if (keyAscii == 8) {
            code.clear();
            lblChiefID[std::size_t(row)]->clear();
        } else if (keyAscii == 13) {
            // The catalogue the chart's header labels the codes from, as the registration picks them.
            CodeFinder::clsCodeSearch& search = *App().components.CodeSearch;
            if (!search.SearchListing(code.text().trimmed(), CodeFinder::kChiefComplaints)) {
                ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Chief complaint code does not exist."));
                return;
            }
            code.setText(search.ChiefComplaintRecord.ResultCode);
            lblChiefID[std::size_t(row)]->setText(QStringLiteral(" ") + search.ChiefComplaintRecord.ChiefComplaint);
            modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
            keyAscii = 0;
        }
    } catch (const std::exception& error) {
        // Errors here carry no number: the box names the handler, then the description.
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                   QStringLiteral("txtChiefID_KeyPress  ") + modGlobals::ErrorDescription(error));
    }
}

void ProfilePage::cmdChiefIDSearch_Click(int row)
{
    int enter = 13;
    txtChiefID_KeyPress(row, enter);
}

void ProfilePage::LoadPreviousAdmissions()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modGlobals::Trap([this] {
        db::Recordset rows = data::PreviousAdmissions(*App().session.connection, HospNum());
        lvwPrevAdmissionList->clear();
        for (; !rows.Eof(); rows.MoveNext()) {
            // The general date form of the workstation's regional settings: the time only when not midnight.
            const QDateTime when = rows.Date(QStringLiteral("AdmDate"));
            const QLocale regional;
            QString date = regional.toString(when.date(), QLocale::ShortFormat);
            if (when.time() != QTime(0, 0))
                date += QLatin1Char(' ') + regional.toString(when.time(), QLocale::LongFormat);
            new QTreeWidgetItem(lvwPrevAdmissionList,
                                {date, rows.Text(QStringLiteral("Others")), rows.Text(QStringLiteral("PastHistory")),
                                 rows.Text(QStringLiteral("PshOthers")), rows.Text(QStringLiteral("FinalDiagnosis"))});
        }
    });
    QApplication::restoreOverrideCursor();
}

void ProfilePage::cmdPhysicalExam_Click()
{
    modGlobals::Trap([this] {
        modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("\\Physical_Exam.RPT"),
                                      {IdNum().trimmed(), App().site.HospitalAddress});
        modGlobals::ShowReportViewer(false, QStringLiteral("Physical Examination Summary"), false, false, 125);
    });
}

void ProfilePage::cmdViewSummary_Click()
{
    modGlobals::Trap([this] {
        modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("\\Clinical_Summary.RPT"),
                                      {IdNum().trimmed(), App().site.HospitalAddress});
        modGlobals::ShowReportViewer(false, QStringLiteral("Clinical Summary"), false, false, 125);
    });
}

}  // namespace nursing::profile
