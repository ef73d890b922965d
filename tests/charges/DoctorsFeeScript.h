#pragma once
#include <QDialog>
#include <QTableWidget>

#include "charges/dialogs/frmDoctorsFee.h"
#include "platform/ui/Script.h"

// The next doctor's fee list: the fee of that row (by description) double-clicked, or the list closed
// without a pick (-1).
inline void ScriptFeePick(ui::Script& ui, int feeRow)
{
    ui.OnModal(QStringLiteral("frmDoctorsFee"), [feeRow](QDialog& dialog) {
        auto& list = static_cast<charges::frmDoctorsFee&>(dialog);
        if (feeRow < 0)
            return list.reject();
        list.mshFlexDoctorsFee->selectRow(feeRow);
        list.mshFlexDoctorsFee_DblClick();
    });
}
