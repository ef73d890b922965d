#pragma once
#include <QString>
#include <optional>

// The template window's states and what each does to its controls, as data the handlers apply.
namespace discharge_instructions {

enum class TemplateState { Opened, Showing, Writing, Editing, Saved, Cancelled };

struct TemplateControls {
    bool textsEnabled = false;          // the title and the five texts (the code box never is)
    std::optional<bool> textsEmptied;   // set: the seven boxes are emptied
    bool activeEnabled = false;
    std::optional<bool> activeTicked;   // set: "Active" is ticked or unticked; none: left as it is
    bool newEnabled = true;
    bool editEnabled = false;
    bool saveEnabled = false;
    std::optional<QString> closeCaption;  // none: left as it is
};

TemplateControls ControlsFor(TemplateState state);

}  // namespace discharge_instructions
