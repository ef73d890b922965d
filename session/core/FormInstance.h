#pragma once
#include <QPointer>
#include <QScopeGuard>

#include "platform/ui/Modal.h"
#include "session/core/ProgramReset.h"

// A window's one program-wide instance: made on first use, destroyed when it unloads, so the next use
// starts from a freshly loaded window.
namespace session {

template <class Form>
class FormInstance {
public:
    static Form& Get()
    {
        QPointer<Form>& slot = Slot();
        if (!slot)
            slot = new Form();
        return *slot;
    }
    static bool Loaded() { return !Slot().isNull(); }
    static void Unload() { delete Slot().data(); }
    // For a window that unloads itself from inside its own handler: the next use makes a fresh one at
    // once, and this one is hidden now and deleted when control is back in the event loop.
    static void UnloadLater()
    {
        QPointer<Form>& slot = Slot();
        if (Form* form = slot.data()) {
            slot.clear();
            form->hide();
            form->deleteLater();
        }
    }

    // Runs the window modally after its load step, then unloads it; callers read its answers from the
    // program-wide dialog results, never from the window. A load step that fails unloads it too: the next
    // use starts from a fresh window, not from one half loaded.
    template <class LoadStep>
    static int ShowModal(LoadStep&& load)
    {
        Form& form = Get();
        const auto unload = qScopeGuard([] { Unload(); });
        load(form);
        return ui::RunModal(form);
    }

private:
    static QPointer<Form>& Slot()
    {
        static QPointer<Form> slot;
        // A window left open is closed with the rest of the program's state.
        static const bool resets = (OnProgramStateReset([] { Unload(); }), true);
        (void)resets;
        return slot;
    }
};

}  // namespace session
