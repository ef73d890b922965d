#include "operating_room/record/OperationRecordFields.h"

#include <QHash>

namespace operating_room {

namespace {
const QString kDate = QStringLiteral("MM/dd/yyyy");
const QString kTime = QStringLiteral("hh:mm:ss AP");
}  // namespace

const QList<ProcedureValue>& ProcedureValues()
{
    using F = ValueForm;
    static const QList<ProcedureValue> values = {
        {1, sources::HospNum, F::Text, {}, {}, QStringLiteral("HospNum")},
        {2, sources::IdNum, F::Text, {}, {}, QStringLiteral("IDNUM")},
        {3, sources::SaveTime, F::Formatted, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"), {}, QStringLiteral("TransDate")},
        {4, sources::User, F::Text, {}, {}, QStringLiteral("USERID")},
        {5, QStringLiteral("txtSurgeon(0)"), F::Text, {}, QStringLiteral("SurgeonID1"), QStringLiteral("SurgeonID1")},
        {6, QStringLiteral("txtSurgeon(1)"), F::Text, {}, QStringLiteral("SurgeonID2"), QStringLiteral("SurgeonID2")},
        {7, QStringLiteral("txtSurgeon(2)"), F::Text, {}, QStringLiteral("SurgeonID3"), QStringLiteral("SurgeonID3")},
        {8, QStringLiteral("txtSNurse(0)"), F::Text, {}, QStringLiteral("SnurseID1"), QStringLiteral("SnurseID1")},
        {9, QStringLiteral("txtSNurse(1)"), F::Text, {}, QStringLiteral("SnurseID2"), QStringLiteral("SnurseID2")},
        {10, QStringLiteral("txtCNurse(0)"), F::Text, {}, QStringLiteral("CnurseID1"), QStringLiteral("CnurseID1")},
        {11, QStringLiteral("txtCNurse(1)"), F::Text, {}, QStringLiteral("CnurseID2"), QStringLiteral("CnurseID2")},
        {12, QStringLiteral("txtAnesthesiologist"), F::Text, {}, QStringLiteral("AnestheID"), QStringLiteral("AnestheID")},
        {13, QStringLiteral("txtAnesthesia"), F::Text, {}, QStringLiteral("Anesthesia"), QStringLiteral("Anesthesia")},
        {14, QStringLiteral("dtpOp"), F::PickerText, {}, QStringLiteral("OperationDate"), QStringLiteral("OperationDate")},
        {15, QStringLiteral("dtpCuttingTime"), F::PickerText, {}, QStringLiteral("OperationTime1"), QStringLiteral("OperationTime1")},
        {16, QStringLiteral("dtpClosingTime"), F::PickerText, {}, QStringLiteral("OperationTime2"), QStringLiteral("OperationTime2")},
        {17, QStringLiteral("txtOPerformed"), F::Text, {}, {}, QStringLiteral("ProcedureID")},
        {18, QStringLiteral("cboCategory"), F::CategoryCode, {}, QStringLiteral("Category"), QStringLiteral("Category")},
        {19, sources::SpongeCount, F::CountCode, {}, QStringLiteral("SC"), QStringLiteral("SC")},
        {20, QStringLiteral("txtEntry(0)"), F::FreeText, {}, QStringLiteral("prod"), QStringLiteral("prod")},
        {21, QStringLiteral("txtEntry(1)"), F::FreeText, {}, QStringLiteral("psod"), QStringLiteral("psod")},
        {22, QStringLiteral("txtEntry(2)"), F::FreeText, {}, QStringLiteral("procnd"), QStringLiteral("procnd")},
        {23, QStringLiteral("txtEntry(3)"), F::FreeText, {}, QStringLiteral("psoc"), QStringLiteral("psoc")},
        {24, QStringLiteral("txtEntry(4)"), F::FreeText, {}, QStringLiteral("meds"), QStringLiteral("meds")},
        {25, QStringLiteral("txtEntry(5)"), F::FreeText, {}, QStringLiteral("drains"), QStringLiteral("drains")},
        {26, QStringLiteral("txtEntry(6)"), F::FreeText, {}, QStringLiteral("PF"), QStringLiteral("PF")},
        {27, QStringLiteral("txtEntry(7)"), F::FreeText, {}, QStringLiteral("ot"), QStringLiteral("ot")},
        {28, sources::PatientType, F::Text, {}, {}, QStringLiteral("PatientType")},
        {29, sources::Station, F::Text, {}, {}, QStringLiteral("StationID")},
        {30, sources::RefNum, F::Text, {}, {}, QStringLiteral("REFNUM")},
        {31, sources::OperatingNum, F::Number, {}, {}, QStringLiteral("OperatingNum")},
        {32, QStringLiteral("dtpOperation(3)"), F::PickerText, {}, {}, QStringLiteral("OperationTime")},
        {33, QStringLiteral("dtpAnesTime"), F::PickerText, {}, QStringLiteral("AnesthesiaTime"), QStringLiteral("AnesthesiaTime")},
        {34, QStringLiteral("txtAROD"), F::Text, {}, QStringLiteral("AROD"), QStringLiteral("AROD")},
        {35, QStringLiteral("txtRemarks"), F::FreeText, {}, QStringLiteral("Remarks"), QStringLiteral("Remarks")},
        {36, QStringLiteral("txtPhicCode"), F::Text, {}, QStringLiteral("PHICCode"), QStringLiteral("PHICCODE")},
        // The time in keeps one blank after it, as the hospital's procedure has always received it.
        {37, QStringLiteral("dtpTimeIn"), F::PickerText, {}, QStringLiteral("PatientIn"), QStringLiteral("PatientIn"), QStringLiteral(" ")},
        {38, QStringLiteral("dtpTimeOut"), F::PickerText, {}, QStringLiteral("PatientOut"), QStringLiteral("PatientOut")},
        {39, QStringLiteral("cboORRoom"), F::Text, {}, QStringLiteral("ORNumber"), QStringLiteral("ORNumber")},
        {40, QStringLiteral("txtEntry(8)"), F::FreeText, {}, QStringLiteral("Opfindings"), QStringLiteral("Opfindings")},
        {41, QStringLiteral("txtAnesth(0)"), F::Text, {}, QStringLiteral("Anesth1"), QStringLiteral("Anesth1")},
        {42, QStringLiteral("txtAnesth(1)"), F::Text, {}, QStringLiteral("Anesth2"), QStringLiteral("Anesth2")},
        {43, QStringLiteral("txtSNurse(2)"), F::Text, {}, QStringLiteral("Nurse3"), QStringLiteral("Nurse3")},
        {44, QStringLiteral("txtCOthers"), F::Text, {}, QStringLiteral("CNOthers"), QStringLiteral("CNOthers")},
        {45, QStringLiteral("txtSOthers"), F::Text, {}, QStringLiteral("SNOthers"), QStringLiteral("SNOthers")},
        {46, QStringLiteral("lblInfo(15)"), F::Text, {}, QStringLiteral("Unit"), QStringLiteral("Unit")},
        {47, QStringLiteral("txtOtherSurgeons"), F::Text, {}, QStringLiteral("OtherSurgeons"), QStringLiteral("OtherSurgeons")},
    };
    return values;
}

const QList<UpdateColumn>& UpdateColumns()
{
    using F = ValueForm;
    using W = UpdateWhen;
    const auto record = [](const char* column, const char* source) {
        return UpdateColumn{QLatin1String(column), QLatin1String(source), F::FreeText, {}, W::AnesthesiaRecord,
                            PlainColumn(QLatin1String(column))};
    };
    static const QList<UpdateColumn> columns = {
        {QStringLiteral("ProphyLaxis"), QStringLiteral("txtProphylaxis"), F::FreeText, {}, W::Always, QStringLiteral("Prophylaxis")},
        {QStringLiteral("OperationDateEnd"), QStringLiteral("dtpOut"), F::Formatted, kDate, W::Always, QStringLiteral("OperationDateEnd")},
        {QStringLiteral("SpecificDesc"), QStringLiteral("txtEntry(9)"), F::FreeText, {}, W::Always, QStringLiteral("SpecificDesc")},
        {QStringLiteral("Instrument"), QStringLiteral("optInstruments"), F::CountCode, {}, W::ShowCompleteInc, QStringLiteral("Instrument")},
        {QStringLiteral("Sutures"), QStringLiteral("optSutures"), F::CountCode, {}, W::ShowCompleteInc, QStringLiteral("Sutures")},
        {QStringLiteral("AnesthesiaEndTime"), QStringLiteral("dtpAnesDone"), F::Formatted, kTime, W::ShowAnesthesiaDone,
         QStringLiteral("AnesthesiaEndTime")},
        record("OperationProposed", "txtProposed"),
        record("FoodIntake", "txtFoodIntake"),
        record("ManualORNo", "txtORNo"),
        record("TotalFluids", "txtFluids"),
        record("BloodLoss", "txtBloodLoss"),
        record("BloodProducts", "txtBloodProd"),
        record("PreOPBP", "txtPreop(0)"),
        record("PreOPTemp", "txtPreop(1)"),
        record("PreOPPR", "txtPreop(2)"),
        record("PreOPRR", "txtPreop(3)"),
        record("PostOPBP", "txtPreop(7)"),
        record("PostOPO2Sat", "txtPreop(6)"),
        record("PostOPPR", "txtPreop(5)"),
        record("PostOPRR", "txtPreop(4)"),
        record("PostOPStatus", "txtStatus"),
        {QStringLiteral("PostOPTO"), QStringLiteral("optTO"), F::TransferCode, {}, W::AnesthesiaRecord, QStringLiteral("PostOPTO")},
        record("SystemReview", "txtSystemReview"),
        record("Premedication", "txtPremedication"),
        record("Inductions", "txtInductions"),
        record("[Maintenance]", "txtMaintenance"),
        {QStringLiteral("AnesthesiaDate"), QStringLiteral("dtpAnesDate"), F::Formatted, kDate, W::Always, QStringLiteral("AnesthesiaDate")},
        {QStringLiteral("CuttingDate"), QStringLiteral("dtpCutDate"), F::Formatted, kDate, W::Always, QStringLiteral("CuttingDate")},
        {QStringLiteral("ClosingDate"), QStringLiteral("dtpCloseDate"), F::Formatted, kDate, W::Always, QStringLiteral("ClosingDate")},
        // Only while the anesthesia's end is shown: a hidden picker's date would be a date nobody entered.
        {QStringLiteral("AnesDoneDate"), QStringLiteral("dtpAnesDoneDate"), F::Formatted, kDate, W::ShowAnesthesiaDone,
         QStringLiteral("AnesDoneDate")},
    };
    return columns;
}

bool IsUpdateColumn(const QString& column)
{
    for (const UpdateColumn& update : UpdateColumns()) {
        if (update.column == column)
            return true;
    }
    return false;
}

QString TypedBoxCaption(const QString& source)
{
    static const QHash<QString, QString> captions = {
        {QStringLiteral("txtEntry(0)"), QStringLiteral("Prep-Operative Diagnosis")},
        {QStringLiteral("txtEntry(1)"), QStringLiteral("Post-Operative Diagnosis")},
        {QStringLiteral("txtEntry(2)"), QStringLiteral("Prep-Operative Condition")},
        {QStringLiteral("txtEntry(3)"), QStringLiteral("Post-Operative Condition")},
        {QStringLiteral("txtEntry(4)"), QStringLiteral("Meds./ I. V.")},
        {QStringLiteral("txtEntry(5)"), QStringLiteral("Drains")},
        {QStringLiteral("txtEntry(6)"), QStringLiteral("Pathological Findings")},
        {QStringLiteral("txtEntry(7)"), QStringLiteral("Operation Techniques")},
        {QStringLiteral("txtEntry(8)"), QStringLiteral("Operative Findings")},
        {QStringLiteral("txtEntry(9)"), QStringLiteral("Operation Done (Specific Description)")},
        {QStringLiteral("txtRemarks"), QStringLiteral("Remarks")},
        {QStringLiteral("txtOtherSurgeons"), QStringLiteral("Surgeons - Others")},
        {QStringLiteral("txtSOthers"), QStringLiteral("Scrub Nurses - Others")},
        {QStringLiteral("txtCOthers"), QStringLiteral("Circulating Nurses - Others")},
        {QStringLiteral("txtProphylaxis"), QStringLiteral("Antiobiotic Prophylaxis Given")},
        {QStringLiteral("txtProposed"), QStringLiteral("Operation Proposed")},
        {QStringLiteral("txtFoodIntake"), QStringLiteral("Food Intake")},
        {QStringLiteral("txtORNo"), QStringLiteral("OR #")},
        {QStringLiteral("txtFluids"), QStringLiteral("Total Fluids")},
        {QStringLiteral("txtBloodLoss"), QStringLiteral("Est. Blood Loss")},
        {QStringLiteral("txtBloodProd"), QStringLiteral("Blood/Products")},
        {QStringLiteral("txtPreop(0)"), QStringLiteral("Pre Operative Blood Pressure")},
        {QStringLiteral("txtPreop(1)"), QStringLiteral("Pre Operative Temperature")},
        {QStringLiteral("txtPreop(2)"), QStringLiteral("Pre Operative Pulse Rate")},
        {QStringLiteral("txtPreop(3)"), QStringLiteral("Pre Operative Respiratory Rate")},
        {QStringLiteral("txtPreop(4)"), QStringLiteral("Post Operative Respiratory Rate")},
        {QStringLiteral("txtPreop(5)"), QStringLiteral("Post Operative Pulse Rate")},
        {QStringLiteral("txtPreop(6)"), QStringLiteral("Post Operative O2 Saturation")},
        {QStringLiteral("txtPreop(7)"), QStringLiteral("Post Operative Blood Pressure")},
        {QStringLiteral("txtStatus"), QStringLiteral("Post Operative Status")},
        {QStringLiteral("txtSystemReview"), QStringLiteral("System Review,PERT, PE")},
        {QStringLiteral("txtPremedication"), QStringLiteral("Premedication - Dose, Route, Time & Effects")},
        {QStringLiteral("txtInductions"), QStringLiteral("Inductions")},
        {QStringLiteral("txtMaintenance"), QStringLiteral("Maintenance")},
    };
    return captions.value(source);
}

QString PlainColumn(const QString& column)
{
    QString plain = column;
    if (plain.startsWith(QLatin1Char('[')) && plain.endsWith(QLatin1Char(']')))
        plain = plain.mid(1, plain.size() - 2);
    return plain;
}

QString CategoryCode(const QString& categoryText)
{
    if (categoryText == QLatin1String("Medium"))
        return QStringLiteral("1");
    if (categoryText == QLatin1String("Minor"))
        return QStringLiteral("2");
    if (categoryText == QLatin1String("Major"))
        return QStringLiteral("3");
    if (categoryText == QLatin1String("Open Heart"))
        return QStringLiteral("4");
    return QString();
}

QString CountCode(bool completeChosen, bool incompleteChosen)
{
    if (completeChosen)
        return QStringLiteral("Y");
    if (incompleteChosen)
        return QStringLiteral("N");
    return QString();
}

QString YesNoSpongeCode(bool yesChosen) { return yesChosen ? QStringLiteral("Y") : QStringLiteral("N"); }

QString TransferCode(int chosen) { return chosen >= 0 && chosen <= 2 ? QString::number(chosen) : QStringLiteral("5"); }

}  // namespace operating_room
