#include "requests/hemodialysis/HemodialysisRules.h"

namespace requests {

namespace {

bool Blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

}  // namespace

QString MissingHemoEntries(const HemoEntries& e)
{
    QString message = e.transaction < 0 ? QStringLiteral("Please enter Transaction Type.") : QString();
    const std::pair<bool, const char*> checks[] = {
        {Blank(e.duration), "Please enter Duration."},
        {Blank(e.accessType), "Please enter Type of Access."},
        {Blank(e.diagnosis), "Please enter Diagnosis."},
        {Blank(e.dialyzate), "Please enter Dialyzate."},
        {Blank(e.protamineSulfate), "Please enter Protamine Sulfate."},
        {Blank(e.bfr), "Please enter Blood Flow Rate/BFR."},
        {Blank(e.dfr), "Please enter Dialysis Flow Rate/DFR."},
        {e.priority < 0, "Please enter Priority Level."},
        {e.treatment < 0, "Please enter Type of Treatment."},
        {Blank(e.dialyzerName) || Blank(e.dialyzerCode), "Please choose Dialyzer."},
        {Blank(e.heparin), "Please enter Heparin."},
    };
    bool missing = !message.isEmpty();
    for (const auto& [fails, text] : checks) {
        if (!fails)
            continue;
        message += QStringLiteral("\r\n") + QLatin1String(text);
        missing = true;
    }
    return missing ? message : QString();
}

QStringList HemoRequestValues(const HemoNotification& n)
{
    const HemoEntries& e = n.entries;
    return {n.hospNum,
            n.idNum,
            n.sent.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")),
            n.ward,
            n.room,
            n.classification.left(1),
            n.dialysis.toString(QStringLiteral("MM/dd/yyyy")) + n.dialysis.toString(QStringLiteral(" hh:mm:ss AP")),
            e.duration,
            e.accessType,
            e.dialyzerCode,
            e.consultantCode,
            e.residentCode,
            e.diagnosis,
            e.dialyzate,
            e.heparin,
            e.others,
            e.protamineSulfate,
            QString::number(e.transaction),
            n.inPatient ? QStringLiteral("I") : QStringLiteral("O"),
            QString::number(e.treatment),
            QString::number(e.priority),
            e.bfr,
            e.dfr,
            n.validatedEmployee};
}

}  // namespace requests
