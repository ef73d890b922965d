#pragma once
#include <QString>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace chart {
class frmFinal;
}

namespace nursing::profile {

// The chart's Clinical Summary tab: the patient's admissions and visits, the personal information, and
// the summary of a chosen admission composed as formatted text; the report of the picked row prints.
class ClinicalSummaryPage : public QWidget {
    Q_OBJECT
public:
    explicit ClinicalSummaryPage(chart::frmFinal& chart);

    // 0 Refresh, 1 Print.
    void cmdClinicalOption_Click(int index);
    void cmdClinical_Click(int index);
    void mshflexClin_Click();
    void LoadClinicalSummaryAdmissions();

    QString ClinSummaryIdNum;

    QGroupBox* fraClinSummary = nullptr;
    QTableWidget* mshflexClin = nullptr;
    QGroupBox* fraClinSummaryPxInfo = nullptr;
    std::array<QLabel*, 19> lblClinHEad{};
    QTextEdit* rtbClinical = nullptr;
    std::array<QPushButton*, 1> cmdClinical{};
    std::array<QPushButton*, 2> cmdClinicalOption{};

private:
    void CreateControls();
    void ComposeSummary(const QString& admissionNumber, const QString& admitted, const QString& discharged);
    chart::frmFinal& chart_;
};

ClinicalSummaryPage* ClinicalSummaryPageOf(const chart::frmFinal& chart);

}  // namespace nursing::profile
