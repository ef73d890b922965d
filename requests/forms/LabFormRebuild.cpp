#include "requests/forms/LabFormRebuild.h"

#include "platform/db/Connection.h"
#include "requests/forms/ReprintData.h"
#include "session/core/ProgramState.h"
#include "session/lookups/PatientLookups.h"

namespace requests {

ListingColumns PostedExamColumns()
{
    return {QStringLiteral("Code"), QStringLiteral("Specimen"), QStringLiteral("Section"), QStringLiteral("NURSE"),
            QStringLiteral("Type"), QStringLiteral("CHARGE DATE"), QStringLiteral("RequestNum")};
}

ListingColumns LaboratoryRequestColumns()
{
    return {QStringLiteral("Code"), QStringLiteral("SpecimenID"), QStringLiteral("SectionID"), QStringLiteral("ProcessBy"),
            QStringLiteral("Type"), QStringLiteral("Requestdate"), QStringLiteral("RequestNum")};
}

RebuiltForm RebuildLabForm(db::Recordset rows, const ListingColumns& columns, const QString& owner,
                           const QString& accountNumber, const QString& attendingDoctor, PriorityMode priority)
{
    RebuiltForm form;
    if (rows.Eof())
        return form;
    form.found = true;
    form.firstType = rows.Text(columns.type);
    const QString transplant = rows.Text(QStringLiteral("TRANSPLANT"));
    const QString dialysis = rows.Text(QStringLiteral("DIALYSIS"));
    modGlobals::SetTransplantDialysisLabels(transplant, dialysis);
    form.transplantLabel = modGlobals::TransplantLabelOf(transplant).value_or(QString());
    form.dialysisLabel = modGlobals::DialysisLabelOf(dialysis).value_or(QString());
    const QString linePriority = priority == PriorityMode::Text ? LabPriority(form.firstType) : form.firstType;
    db::Transaction transaction(session::Db());
    data::CleanUpRequestForm(owner);
    for (; !rows.Eof(); rows.MoveNext()) {
        form.lastSection = rows.Text(columns.section);
        data::SaveRequestFormLine({rows.Text(columns.code), rows.Text(columns.specimen), owner, form.lastSection,
                                   rows.Text(columns.nurse), linePriority, accountNumber.trimmed(), rows.Text(columns.requestNum),
                                   attendingDoctor, rows.Date(columns.date)});
    }
    transaction.Commit();
    return form;
}

LabFormValues ChartPatientFormValues(const ChartFormPatient& patient, const RebuiltForm& rebuiltLabels)
{
    LabFormValues form;
    form.hospNum = patient.header.txtPno;
    form.idNum = patient.header.txtID;
    form.patientName = patient.header.txtPatient;
    form.age = patient.header.txtAge;
    form.sex = patient.header.txtSex;
    form.room = patient.header.txtRoom;
    form.accommodation = patient.accommodation;
    form.transplantLabel = rebuiltLabels.transplantLabel;
    form.dialysisLabel = rebuiltLabels.dialysisLabel;
    return form;
}

}  // namespace requests
