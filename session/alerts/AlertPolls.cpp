#include "session/alerts/AlertPolls.h"

#include "platform/db/Connection.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

namespace session {

const std::vector<PollDesign>& Polls()
{
    static const std::vector<PollDesign> polls = {
        {Poll::DischargeReminder, "PATIENT_DATA..sp_Get_ER_PatientList_For_Dcr", false, nullptr, "TotalCount"},
        {Poll::DischargeInstructions, "STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet", true,
         nullptr, nullptr},
        {Poll::PanicValues, "STATION..GetLBAbnormalResult", false, nullptr, nullptr},
        {Poll::VerifiedResults, "STATION..sp_Nurse_Get_ResultsAutoPrint", true, nullptr, nullptr},
        {Poll::CensusCount, "PATIENT_DATA..GetTotalERCount", false, nullptr, "TotalCount"},
        {Poll::DischargeNotices, "PATIENT_DATA..spER_LoadDischargeNoticeCount", false, nullptr, "recCount"},
        {Poll::LabRelease, "STATION..Nurse_Get_LabResult", true, "1", nullptr},
        {Poll::OPDReferrals, "STATION..sp_Nurse_Get_Patient_ForERAdmissionFromOPD", false, nullptr, nullptr},
    };
    return polls;
}

const PollDesign& DesignOf(Poll poll)
{
    for (const PollDesign& design : Polls())
        if (design.poll == poll)
            return design;
    return Polls().front();  // every Poll has its row; the table test holds it so
}

bool PollReading::Found() const
{
    return counted ? rows && value.toDouble() > 0 : rows;
}

PollReading ReadPoll(Poll poll)
{
    const PollDesign& design = DesignOf(poll);
    db::Params args;
    if (design.stationArgument)
        args << App().session.StationCode;
    if (design.state)
        args << QString::fromLatin1(design.state);
    db::Recordset rows = Db().Call(QString::fromLatin1(design.procedure), args).rows;
    PollReading reading;
    reading.rows = !rows.Eof();
    reading.counted = design.column != nullptr;
    if (reading.rows && design.column)
        reading.value = rows.Value(QString::fromLatin1(design.column));
    return reading;
}

PollOutcome PollRunner::Run(Poll poll, const std::function<void(const PollReading&)>& apply)
{
    db::Connection* conn = App().session.connection;
    if (!conn || conn->TransactionLevel() > 0)
        return PollOutcome::Skipped;
    try {
        const PollReading reading = ReadPoll(poll);
        failing_.remove(int(poll));
        apply(reading);
        return PollOutcome::Done;
    } catch (...) {
        if (!failing_.contains(int(poll))) {
            failing_.insert(int(poll));
            modGlobals::ShowErrorMessage();
        }
        return PollOutcome::Failed;
    }
}

}  // namespace session
