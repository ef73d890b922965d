#pragma once

// The three forms of the discharge instruction sheet share one window; what sets them apart is this record:
// the switch each reads, how its entry tab is laid out, how it finds and reads the visit, the texts of its
// saves and what each save does after its message.
namespace discharge_instructions {

// Which switch turns "Save && Print" on in place of the drafts when the window is opened from the chart.
enum class DraftSwitch { SheetER, Sheet, None };

// The entry tab: the medicine grid beside the instructions on inner tabs, with the diet, the follow-up date
// and its doctor look-up; the two free texts side by side; or the instructions alone, the medicines on a
// tab of their own with their own save. The last two have a plain "On/In" text.
enum class EntryLayout { GridTabs, SideBySide, MedicationTab };

// What a save does after its success message.
enum class AfterSave {
    Close,            // the window closes
    CloseThenPrint,   // the window closes, then the report shows
    PrintThenClose,   // the report shows, then the window closes
    PrintThenReload,  // the report shows, then the window starts over as at opening
    StayOpen,         // the window stays as it is
};

// Which texts a save needs before it asks for the user.
enum class Needs { Instructions, Medications, Both };

// Which boxes take part in the spelling help.
enum class Spelled { None, Instructions, Both };

struct SaveTexts {
    Needs needs;
    const char* empty;     // the message when a needed text is blank
    const char* question;  // the validation loop's question, after its fixed first line
    const char* saved;     // the success message
    AfterSave onPrint;     // "Save && Print" (for the medication save: opened from the list)
    AfterSave onDraft;     // "Save as Draft" (for the medication save: opened from the chart)
};

struct SheetForm {
    const char* windowName;
    DraftSwitch draftSwitch;
    EntryLayout layout;
    const char* exitCaption;      // lblExit(0)
    const char* checkUpCaption;   // beside txtCheckUp
    bool chartAlwaysAdmission;    // from the chart the visit is looked up as an admission, whatever its number
    bool pickRenewsServerDate;    // a pick in the list reads the server's date before it fills the dates
    const char* readProcedure;    // the stored sheet with the patient's facts
    bool planDoctorFromDocName;   // the plan's follow-up doctor from the plan's DocName; else the sheet's CheckUpTo
    bool showDoctorSearchesAll;   // "Show All Doctors" lists every doctor; else those matching txtDoc
    Spelled spelled;
    SaveTexts instructionSave;
    SaveTexts medicationSave;     // the medication tab's "Save" (MedicationTab only)
    AfterSave planOnPrint;
    AfterSave planOnDraft;
    const char* sheetReport;      // "Save && Print"'s report
    bool reportWithName;          // the report's fourth value is the patient's name
    bool prescription;            // the prescription follows where the station prints it
};

const SheetForm& GridSheetForm();       // frmDCRInstructionMedicationSheetNew
const SheetForm& RichTextSheetForm();   // frmDCRInstructionMedicationSheet
const SheetForm& SeparateSaveSheetForm();  // frmDCRInstructionMedicationSheetNYB

// The tabs after the list: the entry tab and the plan, and the medication tab where the form has one.
int EntryTabCount(const SheetForm& form);
// Whether the form's "Save && Print" switch is on; a form without one reads none.
bool AllowPrintDraft(const SheetForm& form);

}  // namespace discharge_instructions
