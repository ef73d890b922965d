#include "medication/WardRequestOpeners.h"

#include "medication/frmCSREntry.h"
#include "medication/frmPHEntry.h"
#include "platform/ui/Modal.h"

namespace medication {

void OpenPharmacyRequestEntry(bool vaPatient, const QString& idNum, const QString& hospNum, const ChartHeaderValues& chart)
{
    frmPHEntry& form = frmPHEntry::Instance();
    form.VAPatient = vaPatient;
    form.IdNumber = idNum;
    form.HospNumber = hospNum;
    form.Chart = chart;
    form.Form_Load();
    ui::RunModal(form);
    frmPHEntry::Unload();
}

void OpenSupplyRequestEntry(bool vaPatient, const ChartHeaderValues& chart)
{
    frmCSREntry& form = frmCSREntry::Instance();
    form.VAPatient = vaPatient;
    form.Chart = chart;
    form.Form_Load();
    ui::RunModal(form);
    frmCSREntry::Unload();
}

}  // namespace medication
