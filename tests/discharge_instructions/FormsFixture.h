#pragma once
#include <QDialog>

#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheet.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNYB.h"
#include "tests/discharge_instructions/SheetWindowFixture.h"

// The three forms of the sheet side by side: each opened as its opener would, and whether it closed.
enum class SheetKind { Grid, FreeText, SeparateSave };

inline const char* Name(SheetKind kind)
{
    return kind == SheetKind::Grid ? "grid" : kind == SheetKind::FreeText ? "free text" : "separate save";
}

class SheetFormsTest : public SheetWindowTest {
protected:
    discharge_instructions::DischargeSheet& OpenForm(SheetKind kind, bool fromChart = false, const QString& id = {},
                                                     const QString& hosp = {})
    {
        closings = 0;
        discharge_instructions::DischargeSheet* form = nullptr;
        if (kind == SheetKind::Grid)
            form = &Open<frmDCRInstructionMedicationSheetNew>(fromChart, id, hosp);
        else if (kind == SheetKind::FreeText)
            form = &Open<frmDCRInstructionMedicationSheet>(fromChart, id, hosp);
        else
            form = &Open<frmDCRInstructionMedicationSheetNYB>(fromChart, id, hosp);
        QObject::connect(form, &QDialog::finished, form, [this] { ++closings; });
        return *form;
    }
    // The form on the list, with the fixture's visit picked.
    discharge_instructions::DischargeSheet& OpenOnVisit(SheetKind kind)
    {
        discharge_instructions::DischargeSheet& form = OpenForm(kind);
        Pick(idNum);
        return form;
    }
    // The texts of the forms without the grid.
    void TypeTexts(const QString& instructions, const QString& medications, const QString& checkUp = {}, const QString& onIn = {})
    {
        W().txtDCRInstructions->setPlainText(instructions);
        W().txtDCRMedications->setPlainText(medications);
        W().txtCheckUp->setText(checkUp);
        W().txtCheckInOn->setText(onIn);
    }
    bool BackOnList() { return W().tabDcr->currentIndex() == 0 && !W().tabDcr->isTabEnabled(1); }

    int closings = 0;
};
