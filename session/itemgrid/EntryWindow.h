#pragma once
#include <QString>
#include <functional>

#include "session/core/FormInstance.h"

class QCloseEvent;
class QKeyEvent;

// What the modeless windows built around one item entry grid (Post Charges, the cash assessment) do alike
// as windows: they load on first touch, ask before they close, and keep apostrophes out of every box.
namespace itemgrid {

// The window's one program-wide instance, loaded (its Form_Load run) when it is first touched.
template <class Form>
Form& LoadedInstance()
{
    const bool fresh = !session::FormInstance<Form>::Loaded();
    Form& form = session::FormInstance<Form>::Get();
    if (fresh)
        form.Form_Load();
    return form;
}

// The question before leaving the window (Yes and No); true for Yes.
bool AskedToLeave(const QString& question);

// The close box asks as the Close button does, unless Close has just asked (`leaving`, then cleared):
// typed lines are never lost without the question. Accepts or ignores the event; true when it closes.
bool CloseAgreed(QCloseEvent& event, bool& leaving, const std::function<bool()>& confirm);

// An apostrophe typed anywhere in the window is dropped before any box sees it.
bool DroppedKey(const QKeyEvent& event);

}  // namespace itemgrid
