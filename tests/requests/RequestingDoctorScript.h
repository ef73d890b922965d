#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include "platform/ui/Script.h"
#include "requests/details/frmRequestingDoctor.h"
#include "tests/support/Keys.h"

// "Enter Requesting Doctor" filled as a nurse does: the catalogue code typed over what the window proposed,
// Enter to look it up, the name the catalogue gives checked, then OK.
inline void PickRequestingDoctor(frmRequestingDoctor& window, const QString& code, const QString& name)
{
    window.txtRequestingDoctor[1]->setText(code);
    Press(*window.txtRequestingDoctor[1], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(window.txtRequestingDoctor[0]->text(), name) << "the catalogue's doctor " << code.toStdString();
    window.cmdOK->click();
}

// The next requesting-doctor window: the doctor is picked and the window closed with OK.
inline void ScriptRequestingDoctor(ui::Script& ui, const QString& name = QStringLiteral("GARCIA, MARIA"),
                                   const QString& code = QStringLiteral("D001"))
{
    ui.OnModal(QStringLiteral("frmRequestingDoctor"),
               [code, name](QDialog& dialog) { PickRequestingDoctor(static_cast<frmRequestingDoctor&>(dialog), code, name); });
}
