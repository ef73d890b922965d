#pragma once
#include <QDialog>
#include <QString>

#include "platform/ui/Script.h"
#include "requests/RequestGlobals.h"

// The next requesting-doctor window: the doctor is picked and the window closed with OK, as a nurse does.
inline void ScriptRequestingDoctor(ui::Script& ui, const QString& name = QStringLiteral("GARCIA, MARIA"),
                                   const QString& code = QStringLiteral("D001"))
{
    ui.OnModal(QStringLiteral("frmRequestingDoctor"), [code, name](QDialog& dialog) {
        requests::Requests().RequestingDoctorCode = code;
        requests::Requests().RequestingDoctorName = name;
        dialog.accept();
    });
}
