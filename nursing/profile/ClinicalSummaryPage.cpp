// The clinical summary: the admissions list and the personal panel from the patient component, the
// summary of the chosen admission composed run by run, and the report of the picked row.
#include "nursing/profile/ClinicalSummaryPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "chart/window/frmFinal.h"
#include "components/login/CurrentUser.h"
#include "components/personfinder/PersonFinder.h"
#include "components/visits/WardTasks.h"
#include "nursing/profile/ProfileRules.h"
#include "platform/db/Connection.h"
#include "platform/ui/WindowHelpers.h"
#include "session/reports/Reports.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"
#include "session/shared/TextHelpers.h"

namespace nursing::profile {

using session::App;

namespace {

// The Debian fonts in the summary's three roles: a plain sans face, a fixed-width face, a script title.
const QString kSans = QStringLiteral("Nimbus Sans");
const QString kFixed = QStringLiteral("Nimbus Mono PS");
const QString kScript = QStringLiteral("Z003");
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QString kLineEnd = QStringLiteral("\r\n");

QString Padded(const QString& text, int width)
{
    return modGlobals::PadRightToWidth(text, width, 1);
}

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString DateCell(const QString& cell)
{
    const QDateTime when = QDateTime::fromString(cell, Qt::ISODate);
    if (when.isValid())
        return when.toString(QStringLiteral("MM/dd/yyyy"));
    const QDate day = QDate::fromString(cell.left(10), Qt::ISODate);
    return day.isValid() ? day.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

}  // namespace

ClinicalSummaryPage* ClinicalSummaryPageOf(const chart::frmFinal& chart)
{
    return qobject_cast<ClinicalSummaryPage*>(chart.TabPage(chart::kTabClinicalSummary));
}

ClinicalSummaryPage::ClinicalSummaryPage(chart::frmFinal& chart) : chart_(chart)
{
    CreateControls();
}

void ClinicalSummaryPage::CreateControls()
{
    setObjectName(QStringLiteral("ClinicalSummary"));
    auto* page = new QGridLayout(this);
    lblClinHEad[10] = new QLabel(QStringLiteral("Clinical Summary"), this);
    page->addWidget(lblClinHEad[10], 0, 0, 1, 2);
    fraClinSummary = new QGroupBox(this);
    fraClinSummary->setObjectName(QStringLiteral("fraClinSummary"));
    auto* list = new QVBoxLayout(fraClinSummary);
    mshflexClin = new QTableWidget(fraClinSummary);
    mshflexClin->setObjectName(QStringLiteral("mshflexClin"));
    mshflexClin->verticalHeader()->hide();
    mshflexClin->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexClin->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->addWidget(mshflexClin);
    page->addWidget(fraClinSummary, 1, 0);

    fraClinSummaryPxInfo = new QGroupBox(this);
    fraClinSummaryPxInfo->setObjectName(QStringLiteral("fraClinSummaryPxInfo"));
    auto* panel = new QGridLayout(fraClinSummaryPxInfo);
    const char* const captions[] = {"PERSONAL INFORMATION", "ADDRESS :",       "BIRTH PLACE :", "NATIONALITY :", "RELIGION :",
                                    "CIVIL STATUS :",       "SPOUSE :",        "FATHER :",      "MOTHER :"};
    const int values[] = {0, 9, 12, 13, 14, 15, 16, 17, 18};
    for (int i = 0; i < 9; ++i) {
        lblClinHEad[std::size_t(i)] = new QLabel(QLatin1String(captions[i]), fraClinSummaryPxInfo);
        panel->addWidget(lblClinHEad[std::size_t(i)], i, 0);
        if (i > 0) {
            lblClinHEad[std::size_t(values[i])] = new QLabel(fraClinSummaryPxInfo);
            panel->addWidget(lblClinHEad[std::size_t(values[i])], i, 1);
        }
    }
    for (std::size_t i = 0; i < lblClinHEad.size(); ++i)
        if (lblClinHEad[i])
            lblClinHEad[i]->setObjectName(QStringLiteral("lblClinHEad(%1)").arg(i));
    page->addWidget(fraClinSummaryPxInfo, 2, 0);

    rtbClinical = new QTextEdit(this);
    rtbClinical->setObjectName(QStringLiteral("rtbClinical"));
    rtbClinical->setReadOnly(true);
    rtbClinical->setLineWrapMode(QTextEdit::NoWrap);
    page->addWidget(rtbClinical, 1, 1, 2, 1);

    cmdClinical[0] = new QPushButton(QStringLiteral("&View"), this);
    cmdClinical[0]->setObjectName(QStringLiteral("cmdClinical(0)"));
    cmdClinicalOption[0] = new QPushButton(QStringLiteral("Refresh"), this);
    cmdClinicalOption[0]->setObjectName(QStringLiteral("cmdClinicalOption(0)"));
    cmdClinicalOption[1] = new QPushButton(QStringLiteral("Print"), this);
    cmdClinicalOption[1]->setObjectName(QStringLiteral("cmdClinicalOption(1)"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdClinical[0]);
    buttons->addWidget(cmdClinicalOption[0]);
    buttons->addWidget(cmdClinicalOption[1]);
    buttons->addStretch(1);
    page->addLayout(buttons, 3, 0, 1, 2);
    // The summary is a page of about 85 fixed-width columns: it takes the width the list can spare.
    fraClinSummary->setMaximumWidth(380);
    fraClinSummaryPxInfo->setMaximumWidth(380);
    page->setColumnStretch(1, 1);
    page->setRowStretch(1, 1);

    connect(cmdClinical[0], &QPushButton::clicked, this, [this] { cmdClinical_Click(0); });
    connect(cmdClinicalOption[0], &QPushButton::clicked, this, [this] { cmdClinicalOption_Click(0); });
    connect(cmdClinicalOption[1], &QPushButton::clicked, this, [this] { cmdClinicalOption_Click(1); });
    connect(mshflexClin, &QTableWidget::cellClicked, this, [this] { mshflexClin_Click(); });
    connect(mshflexClin, &QTableWidget::cellDoubleClicked, this, [this] { cmdClinical_Click(0); });
}

void ClinicalSummaryPage::cmdClinicalOption_Click(int index)
{
    if (index == 0) {
        LoadClinicalSummaryAdmissions();
        cmdClinicalOption[1]->setEnabled(false);
        return;
    }
    const bool printed = modGlobals::Trap([this] {
        modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("\\Clinical_Summary.RPT"),
                                      {ClinSummaryIdNum.trimmed(), App().site.HospitalAddress});
        modGlobals::ShowReportViewer(false, QStringLiteral("Clinical Summary"), false, false, 125);
    });
    if (printed)
        cmdClinicalOption[1]->setEnabled(false);
}

void ClinicalSummaryPage::mshflexClin_Click()
{
    cmdClinicalOption[1]->setEnabled(false);
    ClinSummaryIdNum.clear();
    const int row = mshflexClin->currentRow();
    if (row >= 0 && mshflexClin->item(row, 1))
        ClinSummaryIdNum = mshflexClin->item(row, 1)->text();
    cmdClinicalOption[1]->setEnabled(true);
}

void ClinicalSummaryPage::LoadClinicalSummaryAdmissions()
{
    rtbClinical->clear();
    mshflexClin->clear();
    mshflexClin->setColumnCount(5);
    mshflexClin->setRowCount(1);
    mshflexClin->setHorizontalHeaderLabels({QString(), QStringLiteral("Admision No."), QStringLiteral("Admision Date/Time     "),
                                            QStringLiteral("Discharged Date/Time"), QStringLiteral("Room No.")});
    // Widths in twips at 15 to the pixel.
    const int widths[] = {1, 2500, 4000, 4000, 1000};
    for (int c = 0; c < 5; ++c)
        mshflexClin->setColumnWidth(c, widths[c] / 15);
    modGlobals::Trap([this] {
        // The patient the chart's own header load read, not whoever another window loaded since.
        PersonFinder::clsPatientSearch& search = chart_.PatientRecords();
        const bool admission = !chart_.ChartIdNum().trimmed().endsWith(QLatin1Char('B'));
        PersonFinder::PersonRecord& patient = admission ? search.Admission.Patient : search.PatientClass.clsOutPatient.Patient;
        patient.Refresh();
        lblClinHEad[9]->setText(patient.Address.CompleteAddress().trimmed());
        lblClinHEad[12]->setText(patient.BirthPlace);
        lblClinHEad[13]->setText(patient.Nationality.Description);
        lblClinHEad[14]->setText(patient.religion.Description);
        lblClinHEad[15]->setText(patient.CivilStatus.Description);
        lblClinHEad[16]->setText(patient.Spouse.SpouseName);
        lblClinHEad[17]->setText(patient.Father.FatherName);
        lblClinHEad[18]->setText(patient.Mother.MotherName);
        db::Recordset rows = App().components.ConfinementList->GetConfinementPeriod(App().session.CurrentUser->ConnectionString(),
                                                                                      chart_.ChartHospNum(), search.Admission.AdmissionDate);
        const bool any = !rows.IsEmpty();
        mshflexClin->setEnabled(any);
        cmdClinical[0]->setEnabled(any);
        for (; !rows.Eof(); rows.MoveNext()) {
            int row = 0;
            if (mshflexClin->item(0, 1) && !mshflexClin->item(0, 1)->text().isEmpty()) {
                row = mshflexClin->rowCount();
                mshflexClin->insertRow(row);
            }
            const QString cells[] = {rows.Text(QStringLiteral("Admision No.")), rows.Text(QStringLiteral("Admision Date/Time")),
                                     rows.Text(QStringLiteral("Discharged Date/Time")), rows.Text(QStringLiteral("Room"))};
            for (int c = 0; c < 4; ++c)
                mshflexClin->setItem(row, c + 1, new QTableWidgetItem(cells[c]));
        }
    });
}

void ClinicalSummaryPage::cmdClinical_Click(int index)
{
    if (index != 0)
        return;
    const int row = mshflexClin->currentRow() < 0 ? 0 : mshflexClin->currentRow();
    const auto cell = [&](int c) { return mshflexClin->item(row, c) ? mshflexClin->item(row, c)->text() : QString(); };
    modGlobals::Trap([&] { ComposeSummary(cell(1), cell(2), cell(3)); });
}

void ClinicalSummaryPage::ComposeSummary(const QString& admissionNumber, const QString& admitted, const QString& discharged)
{
    QTextEdit& box = *rtbClinical;
    box.clear();
    const auto put = [&box](const QString& text, double size, const QString& font, const QColor& colour, bool italic) {
        modGlobals::AppendClinicalRichText(box, text, size, font, colour, italic);
    };
    const session::SiteValues& site = App().site;
    put(kLineEnd, 14, kSans, kBlue, false);
    for (const QString& line : {site.HospitalName.trimmed(), site.HospitalAddress.trimmed()})
        put(Blanks(CentringBlanks(int(line.size()))) + line + kLineEnd, 10, kFixed, kBlack, false);
    put(Blanks(62) + QStringLiteral("Clinical Summary") + kLineEnd, 14, kScript, kBlue, false);
    put(kLineEnd, 14, kSans, kBlue, false);

    // The stay picked is read into records of the summary's own: the chart's stay stays loaded in the chart's.
    const std::shared_ptr<PersonFinder::clsPatientSearch> records = session::NewPatientSearch();
    PersonFinder::clsPatientSearch& search = *records;
    const bool visit = admissionNumber.trimmed().endsWith(QLatin1Char('B'));
    const bool found = visit ? search.PatientClass.clsOutPatient.OpenOutPatient(admissionNumber, chart_.ChartHospNum())
                             : search.ValidateAdmission(admissionNumber);
    if (found) {
        const PersonFinder::AdmissionRecord& adm = search.Admission;
        const PersonFinder::OutPatientVisit& opd = search.PatientClass.clsOutPatient;
        const PersonFinder::PersonRecord& p = visit ? opd.Patient : adm.Patient;
        const auto pair = [&](const QString& label, const QString& value, bool first) {
            put(first ? label : QStringLiteral(" ") + label, 10, kFixed, kBlue, false);
            put(QStringLiteral(" ") + value, 10, kFixed, kBlack, false);
        };
        const auto line = [&](const char* l1, const QString& v1, const char* l2, const QString& v2, const char* l3, const QString& v3) {
            pair(QLatin1String(l1), Padded(v1, 15), true);
            pair(QLatin1String(l2), Padded(v2, 10), false);
            pair(QLatin1String(l3), v3 + kLineEnd, false);
        };
        line("Lastname   :", p.LastName, "Age         :", visit ? p.Age : adm.Age, "Admission Number :", visit ? opd.IdNumber : adm.IdNumber);
        line("Firstname  :", p.FirstName, "Sex         :", p.Sex == QLatin1String("M") ? QStringLiteral("Male") : QStringLiteral("Female"),
             "Hospital Number  :", visit ? opd.HospitalNumber : adm.HospitalNumber);
        line("Middlename :", p.MiddleName, "Civil Status:", p.CivilStatus.Description, "Room/Ward Number :",
             visit ? QStringLiteral("ER/OPD") : adm.Room.RoomID);
        QString birth = p.BirthDate.isValid() ? p.BirthDate.toString(QStringLiteral("MM/dd/yyyy")) : QString();
        while (birth.endsWith(QLatin1Char(' ')))
            birth.chop(1);
        pair(QStringLiteral("Birthdate  :"), birth + kLineEnd, true);
        put(QString(57, QLatin1Char('_')) + kLineEnd, 14, kSans, kBlack, false);
        put(kLineEnd, 14, kSans, kBlue, false);

        const auto item = [&](const char* label, const QString& value) {
            put(QLatin1String(label), 10, kFixed, kBlue, true);
            put(Blanks(5) + value + kLineEnd, 8, kSans, kBlack, false);
        };
        item("Date Admitted        :", DateCell(admitted));
        item("Date Discharged      :", DateCell(discharged));
        item("Attending Physician  :", visit ? opd.Doctor1.CompleteName : adm.AttendingDoctor1.CompleteName);
        item("Admitting Doctor     :", visit ? QString() : adm.AdmittingDoctor.CompleteName);
        item("Admitting Diagnosis  :", visit ? QString() : adm.History.AdmittingDiagnosis);
        item("Chief Complaints     :", visit ? opd.OPDHistory.ChiefComplaint : adm.History.ChiefComplaint);
        if (visit)
            item("Findings             :", opd.OPDHistory.Findings);
        if (visit) {
            item("Final Diagnosis      :", opd.OPDHistory.Diagnosis1.Description);
            for (const auto* d : {&opd.OPDHistory.Diagnosis2, &opd.OPDHistory.Diagnosis3, &opd.OPDHistory.Diagnosis4, &opd.OPDHistory.Diagnosis5})
                put(Blanks(5) + d->Description + kLineEnd, 8, kSans, kBlack, false);
        } else {
            item("Final Diagnosis      :", adm.History.FinalDiagnosis);
        }
        put(kLineEnd, 14, kSans, kBlue, true);
    }

    const QString connection = App().session.CurrentUser->ConnectionString();
    WardTasks::clsConfinementResults& results = *App().components.ConfinementResultList;
    QProgressBar* bar = chart_.findChild<QProgressBar*>();
    const auto progress = [bar](const db::Recordset& rows) {
        if (bar && rows.RecordCount() > 0)
            bar->setValue((rows.AbsolutePosition() + 1) * 100 / rows.RecordCount());
    };
    db::Recordset medicines = results.GetConfinementResults(connection, admissionNumber, QStringLiteral("1"));
    App().session.connection->Call(QStringLiteral("STATION..Nurse_GetPostedMedicines"), {chart_.ChartIdNum()});
    if (!medicines.IsEmpty()) {
        put(QStringLiteral("Medications :") + kLineEnd, 10, kSans, kBlue, true);
        put(Blanks(7) + Padded(QStringLiteral("Rx Date"), 14) + Blanks(3) + Padded(QStringLiteral("Brand Name"), 45) + Blanks(5) +
                Padded(QStringLiteral("Dosage"), 25) + Blanks(5) + Padded(QStringLiteral("Qty"), 5),
            8, kFixed, kBlack, false);
    }
    put(kLineEnd, 10, kSans, kBlue, true);
    for (; !medicines.Eof(); medicines.MoveNext()) {
        progress(medicines);
        if (medicines.IsNull(QStringLiteral("TransDate")))
            continue;
        put(Padded(medicines.Text(QStringLiteral("TransDate")), 14) + Blanks(3) + Padded(medicines.Text(QStringLiteral("Drug Name")), 45) +
                Blanks(5) + Padded(medicines.Text(QStringLiteral("Dosage")), 25) + Blanks(5) +
                Padded(medicines.Text(QStringLiteral("Quantity")), 5) + Blanks(2) + kLineEnd,
            8, kFixed, kBlack, false);
    }
    put(kLineEnd, 14, kSans, kBlue, true);

    const struct {
        const char* heading;
        QString kind;
    } sections[] = {{"Xray Examinations :", QStringLiteral("2")},
                    {"Ultrasound Examinations :", QStringLiteral("3")},
                    {"CT-Scan Examinations :", QLatin1String(WardTasks::clsConfinementResults::kCTExaminations)}};
    for (int s = 0; s < 3; ++s) {
        db::Recordset rows = results.GetConfinementResults(connection, admissionNumber, sections[s].kind);
        if (!rows.IsEmpty())
            put(QLatin1String(sections[s].heading) + kLineEnd, 10, kSans, kBlue, true);
        for (; !rows.Eof(); rows.MoveNext()) {
            progress(rows);
            put(Blanks(10) + rows.Text(QStringLiteral("Examination")) + QStringLiteral(" ") + rows.Text(QStringLiteral("Exam. Date")) + kLineEnd,
                8, kSans, kBlue, false);
            put(rows.Text(QStringLiteral("Interpretation")) + kLineEnd, 8, kSans, kBlack, false);
            put(kLineEnd, 8, kSans, kBlack, false);
        }
        if (s < 2)
            put(kLineEnd, 14, kSans, kBlue, true);
    }
}

}  // namespace nursing::profile
