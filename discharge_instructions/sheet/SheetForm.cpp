#include "discharge_instructions/sheet/SheetForm.h"

#include "session/settings/clsParameters.h"

namespace discharge_instructions {

namespace {

constexpr const char* kSheetRead = "STATION..sp_ER_Get_DischargeInstructions_MedicationsSheet";
constexpr const char* kPlainReport = "DischargeInstructions_MedicationSheet.rpt";

}  // namespace

const SheetForm& GridSheetForm()
{
    static const SheetForm form{
        .windowName = "frmDCRInstructionMedicationSheetNew",
        .draftSwitch = DraftSwitch::SheetER,
        .layout = EntryLayout::GridTabs,
        .exitCaption = "Close",
        .checkUpCaption = "Follow-up/Check-up with",
        .chartAlwaysAdmission = false,
        .pickRenewsServerDate = false,
        .readProcedure = kSheetRead,
        .planDoctorFromDocName = false,
        .showDoctorSearchesAll = false,
        .spelled = Spelled::Instructions,
        .instructionSave = {Needs::Instructions, "Please enter discharge instructions.",
                            "Are you sure you want to save Discharge Instructions and Medications?",
                            "Discharge Instructions and Medications successfully saved.", AfterSave::CloseThenPrint, AfterSave::Close},
        .medicationSave = {},
        .planOnPrint = AfterSave::CloseThenPrint,
        .planOnDraft = AfterSave::StayOpen,
        .sheetReport = "DischargeInstructions_MedicationSheetNew.rpt",
        .reportWithName = false,
        .prescription = true,
    };
    return form;
}

const SheetForm& RichTextSheetForm()
{
    static const SheetForm form{
        .windowName = "frmDCRInstructionMedicationSheet",
        .draftSwitch = DraftSwitch::Sheet,
        .layout = EntryLayout::SideBySide,
        .exitCaption = "Close",
        .checkUpCaption = "Follow-up/Check-up With",
        .chartAlwaysAdmission = true,
        .pickRenewsServerDate = true,
        .readProcedure = kSheetRead,
        .planDoctorFromDocName = true,
        .showDoctorSearchesAll = true,
        .spelled = Spelled::Both,
        .instructionSave = {Needs::Both, "Please enter discharge instructions and discharge medications.",
                            "Are you sure you want to save Discharge Instructions and Medications?",
                            "Discharge Instructions and Medications successfully saved.", AfterSave::PrintThenReload, AfterSave::Close},
        .medicationSave = {},
        .planOnPrint = AfterSave::PrintThenClose,
        .planOnDraft = AfterSave::Close,
        .sheetReport = kPlainReport,
        .reportWithName = true,
        .prescription = false,
    };
    return form;
}

const SheetForm& SeparateSaveSheetForm()
{
    static const SheetForm form{
        .windowName = "frmDCRInstructionMedicationSheetNYB",
        .draftSwitch = DraftSwitch::None,
        .layout = EntryLayout::MedicationTab,
        .exitCaption = "Exit",
        .checkUpCaption = "Follow-up/Check-up With",
        .chartAlwaysAdmission = true,
        .pickRenewsServerDate = false,
        .readProcedure = "STATION..sp_Nurse_Get_DischargeInstructions_MedicationsSheet",
        .planDoctorFromDocName = false,
        .showDoctorSearchesAll = false,
        .spelled = Spelled::None,
        .instructionSave = {Needs::Instructions, "Please enter discharge instructions.",
                            "Are you sure you want to save Discharge Instructions?", "Discharge Instructions successfully saved.",
                            AfterSave::PrintThenReload, AfterSave::Close},
        .medicationSave = {Needs::Medications, "Please enter medications.", "Are you sure you want to save medication sheet?",
                           "Medication sheet successfully saved.", AfterSave::PrintThenReload, AfterSave::Close},
        .planOnPrint = AfterSave::PrintThenClose,
        .planOnDraft = AfterSave::Close,
        .sheetReport = kPlainReport,
        .reportWithName = true,
        .prescription = false,
    };
    return form;
}

int EntryTabCount(const SheetForm& form)
{
    return form.layout == EntryLayout::MedicationTab ? 3 : 2;
}

bool AllowPrintDraft(const SheetForm& form)
{
    switch (form.draftSwitch) {
    case DraftSwitch::SheetER:
        return session::Switches().AllowPrintHCPDraftER();
    case DraftSwitch::Sheet:
        return session::Switches().AllowPrintHCPDraft();
    case DraftSwitch::None:
        break;
    }
    return false;
}

}  // namespace discharge_instructions
