#pragma once
#include <QDialog>

#include "assessment/AssessmentLayout.h"
#include "charges/lookup/ItemLookup.h"
#include "session/pricing/ClinicalAssessmentPrice.h"
#include "chart/bar/ChartLinks.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/shared/PatientHeader.h"

namespace assessment {

struct AssessmentSaveInput;

// "Assessment Entry For Clinical Departments": the examinations, services, supplies, medicines, oxygen
// and doctors' fees the clinical departments will render to the chart's visit, with remarks and the lab
// specimen per line, beside the visit's assessments already entered. One program-wide instance, modal;
// it stays open after a save, ready for the next assessment.
class frmAssessmentClinical : public QDialog, public AssessmentControls {
    Q_OBJECT
public:
    frmAssessmentClinical();
    ~frmAssessmentClinical() override;

    static frmAssessmentClinical& Instance();
    static bool Loaded();
    static void Unload();

    itemgrid::ItemEntryGrid* entry;  // mshflexEntry, txtEntry, lblMessage

    void SetHeader(const session::PatientHeader& header);
    // Loads the window for the chart's visit: its departments, station and header, and its list.
    void Prepare(const chart::DepartmentRows& departments, const QString& station, const session::PatientHeader& header);

    // Handlers.
    void Form_Load();
    void Form_Activate();
    void lvwDepartments_DblClick();
    void Command1_Click(int index);
    void LoadAssessmentStatus();
    void mshflexList_Click();
    void mshflexList_DblClick();
    void cmdOption_Click(int index);

    // "&Save": the checks, the requesting doctor where the hospital asks for one, the signer, then the
    // assessment with its remarks and specimens in one transaction; after it the slip and the list.
    void SaveAssessment();
    void ReprintAssessment();
    void RevokeAssessment();

    // Enter's work in the grid's item, quantity and unit-price columns.
    itemgrid::Entry ItemEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry QuantityEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry UnitPriceEntered(itemgrid::ItemEntryGrid& grid);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    void DeleteLine();
    bool CheckAssessmentBeforeSave();
    bool AskRequestingDoctor();
    AssessmentSaveInput AssessmentInput() const;
    QString ListText(int row, int column) const;

    // The look-ups of the item column, by kind; each answers what the grid does next.
    charges::ItemLookup Lookup(itemgrid::ItemEntryGrid& grid) const;
    pricing::ClinicalLinePrice Price(pricing::ClinicalItem in) const;
    itemgrid::Entry StockItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
    itemgrid::Entry DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
    itemgrid::Entry CatalogueItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
    itemgrid::Entry DrugWithoutLocation(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
    itemgrid::Entry CompleteCatalogueLine(charges::ItemLookup& lookup, int row, const pricing::ChargeLinePrice& price);

    bool revoking_ = false;  // the validation window is open: activation does not refill the list
};

// Opens the window modally for the chart's visit: its departments, station and header.
void OpenClinicalAssessment(const chart::DepartmentRows& departments, const QString& station, const session::PatientHeader& header);

}  // namespace assessment
