// An open window works for the stay it was opened with. The program-wide patient values (the last pick of a
// patient list, the chart's header load), the one shared patient component and the dialogs' program-wide
// answers are rewritten by whatever another window does next; so the program reads them only where a window
// is opened or a stay is made, each such place listed below with its reason. Writes are free: they stay
// where the program's documents put them. The rule reads every source file of the program.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <map>

#include <gtest/gtest.h>

namespace {

// The places that read them, and why.
const std::map<QString, const char*> kReaders = {
    {QStringLiteral("session/core/ProgramState.h"), "declares them"},
    {QStringLiteral("session/shared/Stay.cpp"), "makes a window's stay from the last pick of a patient list"},
    {QStringLiteral("session/shared/Pick.h"), "declares the pick that is written whole"},
    {QStringLiteral("session/shared/Pick.cpp"), "writes the pick whole, the one place that does, and reads it for the places that open a window"},
    {QStringLiteral("patients/list/PatientPick.cpp"), "the Patient List's pick: makes the pick whole, and makes a stay of it with the list's mode"},
    {QStringLiteral("session/shared/access/SignInCheck.cpp"), "the sign-in check writes the signer's name where the dialogs' results are kept"},
    {QStringLiteral("session/dialogs/frmTransaction_UserValidation.cpp"), "the access-code window writes its answer where the dialogs' results are kept"},
    {QStringLiteral("session/dialogs/frmSupervisorAccessCode.cpp"), "the supervisor window writes its answer where the dialogs' results are kept"},
    {QStringLiteral("chart/window/frmFinal.cpp"),
     "opens the chart for the stay the Patient List set (ChartPatient) in the list's In/Out mode; leaving it gives the list its place back"},
    {QStringLiteral("er_record/ERRecordCommands.cpp"), "opens the ER record and the medical certificate for the pick; after a revocation reads the pick's stay again"},
    {QStringLiteral("bedside/BedsideCommands.cpp"), "opens the fluid sheet and the personal information card for the Patient List's current row"},
    {QStringLiteral("bedside/trauma/TraumaCommands.cpp"), "opens the anatomical diagram for the Patient List's current row"},
    {QStringLiteral("menu_reports/ReportCommand.cpp"), "runs a menu command's report on the Patient List's current row as the command starts"},
    {QStringLiteral("menu_reports/InquiryCommands.cpp"), "the Inquiry menu's commands act on the Patient List's current row as they start"},
    {QStringLiteral("receivables/update/PatientListPick.cpp"),
     "Receivable Update's search takes the pick over: the window keeps the pick it found and gives it back whole"},
    {QStringLiteral("receivables/frmSearchRecievable.cpp"),
     "the receivable search's pick makes the current patient whole, for the commands its pick turns on"},
    {QStringLiteral("patients/list/frmSearch.cpp"), "the Patient List itself: writes its pick and opens the chart for its own row"},
    {QStringLiteral("patients/list/PatientListCommands.cpp"), "shows the Patient List, and opens the chart for the visit the list put in the chart's boxes"},
    {QStringLiteral("session/mainwindow/ToolbarCommands.cpp"), "the toolbar's Result Entry asks whether the list has a pick before it opens the ER record for it"},
    {QStringLiteral("assessment/walkin/frmAssessmentEntry.cpp"),
     "opens the walk-in assessment, whose slips carry the station description the window opened with"},
};

// A comment, a string or a character literal, blanked so that neither hides nor fakes a read.
QString CodeOnly(const QString& line)
{
    static const QRegularExpression literals(QStringLiteral(R"re("(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'|//.*$)re"));
    QString code = line;
    return code.replace(literals, QStringLiteral("\"\""));
}

// What reads the program-wide patient values, the shared patient records, the dialogs' answers or the
// Patient List's own controls.
const QRegularExpression& Read()
{
    static const QRegularExpression read(QStringLiteral(
        R"(\b(?:\w*App\(\)|app)\s*\.\s*(?:patient|dialogs)\b(?!\s*\.\s*ChartTabPending)|)"
        R"(\b(?:CurrentPatientValues|ChartPatientValues|PatientValues|DialogResults)\b|)"
        R"(\bcomponents\s*\.\s*(?:PatientSearch|PatientRecord)\b|)"
        R"(\bChecks\(\)\s*\.\s*IsERPhicCharge\b|)"
        R"(\bPickNow\s*\(|)"
        R"(\bfrmSearch::Instance\(\)\s*\.\s*(?:InPatientSelected|optPatientType|Row|Rows|TextMatrix|mshflexList)\b|)"
        R"(\bfrmSearch\s*&\s*\w+\s*=)"));
    return read;
}

// A statement that only writes one of them: "<value> = <text that reads none of them>;" or "<value>.clear();".
bool OnlyWrites(const QString& code)
{
    static const QRegularExpression assignment(QStringLiteral(R"(^\s*([\w:().\s]+?)\s*(?:=(?!=)(.*)|\.clear\(\)\s*;\s*)$)"));
    const QRegularExpressionMatch match = assignment.match(code);
    if (!match.hasMatch() || !Read().match(match.captured(1)).hasMatch())
        return false;
    return !Read().match(match.captured(2)).hasMatch();
}

bool IsProgramSource(const QString& relative)
{
    if (!(relative.endsWith(QLatin1String(".cpp")) || relative.endsWith(QLatin1String(".h"))))
        return false;
    for (const char* outside : {"build", "tests/", "bench/", "tools/", "platform/"})
        if (relative.startsWith(QLatin1String(outside)))
            return false;
    return true;
}

TEST(OwnStayRule, OnlyTheListedPlacesReadTheProgramWidePatientValuesAndDialogAnswers)
{
    const QString root = QStringLiteral(ER_SOURCE_DIR);
    QStringList offenders;
    QSet<QString> readers;
    int files = 0;
    QDirIterator walk(root, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString relative = path.mid(root.size() + 1);
        if (!IsProgramSource(relative))
            continue;
        ++files;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QString code = CodeOnly(lines[i]);
            if (!Read().match(code).hasMatch() || OnlyWrites(code))
                continue;
            readers.insert(relative);
            if (!kReaders.count(relative))
                offenders << QStringLiteral("%1:%2: %3").arg(relative).arg(i + 1).arg(lines[i].trimmed());
        }
    }
    EXPECT_GT(files, 500) << "the walk found the program's sources";
    EXPECT_TRUE(offenders.isEmpty()) << "read where no window is opened nor a stay made:\n" << offenders.join(u'\n').toStdString();
    for (const auto& [file, why] : kReaders)
        EXPECT_TRUE(readers.contains(file)) << file.toStdString() << " is listed (" << why << ") but reads none of them";
}

// The rule's own reading of a line, on lines of the shapes the program writes.
TEST(OwnStayRule, TellsAReadFromAWrite)
{
    struct Case {
        const char* line;
        bool read;
    };
    const Case cases[] = {
        {"session::App().patient.CurrentPatient.IdNum = list.TextMatrix(row, 2);", false},
        {"    App().dialogs.SupervisorEmployeeCode.clear();", false},
        {"HeaderApp().patient.CurrentPatient.RoomClassID = rateClass;", false},
        {"const QString id = session::App().patient.CurrentPatient.IdNum;", true},
        {"session::App().patient.ChartPatient = {session::App().patient.CurrentPatient.IdNum, x};", true},
        {"if (app.dialogs.ValidatedEmployeeCode.isEmpty())", true},
        {"auto& current = session::App().patient.CurrentPatient;", true},
        {"const session::CurrentPatientValues& patient = values;", true},
        {"PersonFinder::clsPatientSearch& search = *session::App().components.PatientSearch;", true},
        {"switches.IsERPhicCharge = session::Checks().IsERPhicCharge;", true},
        {"return {session::PickNow(), session::CurrentPickMark()};", true},
        {"session::Checks().IsERPhicCharge = GetErPhicCharge(id);", false},
        {"return frmSearch::Loaded() && frmSearch::Instance().InPatientSelected();", true},
        {"frmSearch::Instance().cmdSearch_Click();", false},
        {"bool& pending = session::App().patient.ChartTabPending.Results[subTab];", false},
        {"// reads App().patient.CurrentPatient in a comment", false},
        {"values.patient = header.txtPatient;", false},
    };
    for (const Case& c : cases) {
        const QString code = CodeOnly(QString::fromLatin1(c.line));
        EXPECT_EQ(Read().match(code).hasMatch() && !OnlyWrites(code), c.read) << c.line;
    }
}

}  // namespace
