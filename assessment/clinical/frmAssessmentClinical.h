#pragma once
#include <QDialog>

#include "assessment/AssessmentWindow.h"
#include "session/pricing/ClinicalAssessmentPrice.h"
#include "session/shared/PatientHeader.h"

namespace assessment {

// "Assessment Entry For Clinical Departments": the examinations, services, supplies, medicines, oxygen
// and doctors' fees the clinical departments will render to the chart's visit, with remarks and the lab
// specimen per line, beside the visit's assessments already entered. One program-wide instance, modal;
// it stays open after a save, ready for the next assessment.
class frmAssessmentClinical : public QDialog, public AssessmentWindow {
    Q_OBJECT
public:
    frmAssessmentClinical();
    ~frmAssessmentClinical() override;

    static frmAssessmentClinical& Instance();
    static bool Loaded();
    static void Unload();

    void SetHeader(const session::PatientHeader& header);
    // Loads the window for the chart's visit: its departments, station and header, and its list.
    void Prepare(const chart::DepartmentRows& departments, const QString& station, const session::PatientHeader& header);

    // Handlers of its own.
    void Form_Activate();
    void mshflexList_Click() override;
    void ReprintAssessment() override;
    void RevokeAssessment();

    // Enter's work in the grid's quantity and unit-price columns.
    itemgrid::Entry QuantityEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry UnitPriceEntered(itemgrid::ItemEntryGrid& grid);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void AfterLoad() override;
    void CloseAsked() override;
    db::Recordset StatusRows() const override;
    QList<int> ListWidths() const override;
    void ListLoaded(bool rows) override;
    void RevokeListLine() override;
    bool SaveStepsPass() override;
    AssessmentSaveInput AssessmentInput() const override;
    void Saved(const QString& number, const AssessmentSaveInput& saved) override;

    // The look-ups of the item column, by kind.
    charges::ItemLookup Lookup(itemgrid::ItemEntryGrid& grid) const override;
    itemgrid::Entry StockFound(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line, const DrugCatalog::DrugRecord& drug,
                               const QString& location) override;
    itemgrid::Entry DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line) override;
    // Other revenue of the department's section, else its exam catalogue, else (pharmacy or central
    // supply without a stock location) the drug search.
    itemgrid::Entry ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line) override;

private:
    bool CheckAssessmentBeforeSave();
    bool AskRequestingDoctor();
    pricing::ClinicalLinePrice Price(pricing::ClinicalItem in) const;
    itemgrid::Entry DrugWithoutLocation(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
    itemgrid::Entry CompleteCatalogueLine(charges::ItemLookup& lookup, int row, const pricing::ChargeLinePrice& price);

    bool revoking_ = false;  // the validation window is open: activation does not refill the list
};

// Opens the window modally for the chart's visit: its departments, station and header.
void OpenClinicalAssessment(const chart::DepartmentRows& departments, const QString& station, const session::PatientHeader& header);

}  // namespace assessment
