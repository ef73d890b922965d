#include "discharge_instructions/templates/TemplateStates.h"

namespace discharge_instructions {

namespace {

const QString kClose = QStringLiteral("&Close");
const QString kCancel = QStringLiteral("Cancel");

}  // namespace

TemplateControls ControlsFor(TemplateState state)
{
    switch (state) {
    case TemplateState::Opened:
        return {.textsEnabled = false, .textsEmptied = true, .activeEnabled = false, .activeTicked = std::nullopt, .newEnabled = true,
                .editEnabled = false, .saveEnabled = false, .closeCaption = kClose};
    case TemplateState::Showing:
        // The tick follows the template shown; the close button keeps its caption.
        return {.textsEnabled = false, .textsEmptied = std::nullopt, .activeEnabled = false, .activeTicked = std::nullopt,
                .newEnabled = true, .editEnabled = true, .saveEnabled = false, .closeCaption = std::nullopt};
    case TemplateState::Writing:
        return {.textsEnabled = true, .textsEmptied = true, .activeEnabled = true, .activeTicked = std::nullopt, .newEnabled = false,
                .editEnabled = false, .saveEnabled = true, .closeCaption = kCancel};
    case TemplateState::Editing:
        return {.textsEnabled = true, .textsEmptied = std::nullopt, .activeEnabled = true, .activeTicked = std::nullopt,
                .newEnabled = false, .editEnabled = false, .saveEnabled = true, .closeCaption = kCancel};
    case TemplateState::Saved:
        return {.textsEnabled = false, .textsEmptied = true, .activeEnabled = false, .activeTicked = false, .newEnabled = true,
                .editEnabled = false, .saveEnabled = false, .closeCaption = std::nullopt};
    case TemplateState::Cancelled:
        return {.textsEnabled = true, .textsEmptied = true, .activeEnabled = false, .activeTicked = std::nullopt, .newEnabled = true,
                .editEnabled = false, .saveEnabled = false, .closeCaption = kClose};
    }
    return {};
}

}  // namespace discharge_instructions
