#pragma once
#include <QPointer>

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

private:
    static QPointer<Form>& Slot()
    {
        static QPointer<Form> slot;
        return slot;
    }
};

}  // namespace session
