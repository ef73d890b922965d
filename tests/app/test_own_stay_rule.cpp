// An open window works for the stay it was opened with. The pick, the chart's visit, the shared patient
// component and the Patient List are rewritten by whatever another window does next, so they are reachable
// only with a session::PickKey, which only the openers named in session/core/PickKey.h can make; the
// dialogs' program-wide answers likewise only with a session::DialogKey, which only the dialogs named in
// session/core/DialogKey.h can make: a window that reads them without one does not build. What the
// compiler cannot see is held here: that each opener is defined in its own file and nowhere else, that no
// opener makes its key as a window closes, that the Patient List is reached through its key alone, and the
// patient values that carry no key.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <type_traits>

#include <gtest/gtest.h>

#include "requests/RequestGlobals.h"
#include "session/checks/CheckValues.h"
#include "session/core/ProgramState.h"

namespace {

// Neither key can be made outside its friends, nor the values they guard reached without one; the
// chart's PhilHealth-charge flag is its stay's alone, and the requesting doctor goes back to the window
// that asked for it from the call that opened the doctor's window: neither has a program-wide copy.
template <class State>
concept DialogAnswersReadWithoutAKey = requires(State& state) { state.dialogs.ValidatedEmployeeCode; };
template <class Values>
concept HasAProgramWidePhilHealthFlag = requires(Values& values) { values.IsERPhicCharge; };
static_assert(!std::is_default_constructible_v<session::PickKey>);
static_assert(!std::is_default_constructible_v<session::DialogKey>);
static_assert(!DialogAnswersReadWithoutAKey<session::ProgramState>);
template <class Values>
concept HasAProgramWideRequestingDoctor =
    requires(Values& values) { values.RequestingDoctorCode; } || requires(Values& values) { values.RequestingDoctorName; };
static_assert(!HasAProgramWidePhilHealthFlag<session::CheckValues>);
static_assert(!HasAProgramWideRequestingDoctor<requests::RequestValues>);

struct Opener {
    const char* name;  // its class in session::openers
    const char* why;
};

// The places that may make a key, and why.
const std::map<QString, Opener> kOpeners = {
    {QStringLiteral("session/shared/Pick.cpp"), {"Pick", "writes the pick whole, the one place that does, and the chart's visit"}},
    {QStringLiteral("session/mainwindow/FamilyComponents.cpp"),
     {"FamilyComponents", "makes and connects the shared patient component and patient record at start-up, releases them at shutdown"}},
    {QStringLiteral("patients/list/frmSearch.cpp"), {"PatientList", "the Patient List itself: writes its pick and opens the chart for its own row"}},
    {QStringLiteral("patients/list/PatientListCommands.cpp"),
     {"PatientListCommands", "shows the Patient List, and opens the chart for the visit the list put in the chart's boxes"}},
    {QStringLiteral("chart/window/frmFinal.cpp"), {"Chart", "opens the chart for the visit the Patient List set, in the list's In/Out mode"}},
    {QStringLiteral("er_record/ERRecordCommands.cpp"),
     {"ERRecordCommands", "opens the ER record and the medical certificate for the pick; after a revocation refreshes the shared component's admission"}},
    {QStringLiteral("bedside/BedsideCommands.cpp"), {"BedsideCommands", "opens the fluid sheet and the personal information card for the list's current row"}},
    {QStringLiteral("bedside/trauma/TraumaCommands.cpp"), {"TraumaCommands", "opens the anatomical diagram for the list's current row"}},
    {QStringLiteral("menu_reports/ReportCommand.cpp"), {"ReportCommand", "runs a menu command's report on the list's current row as the command starts"}},
    {QStringLiteral("menu_reports/InquiryCommands.cpp"), {"InquiryCommands", "the Inquiry menu's commands act on the list's current row as they start"}},
    {QStringLiteral("receivables/update/PatientListPick.cpp"),
     {"ReceivableUpdatePick", "Receivable Update's search takes the pick over: it keeps the pick it found, before the search, to give it back whole"}},
    {QStringLiteral("session/mainwindow/ToolbarCommands.cpp"),
     {"ToolbarCommands", "the toolbar's Result Entry asks whether there is a pick before it opens the ER record for it"}},
    {QStringLiteral("assessment/walkin/frmAssessmentEntry.cpp"),
     {"WalkInAssessment", "opens the walk-in assessment, whose slips carry the station description the window opened with"}},
    {QStringLiteral("registration/window/RegistrationCommands.cpp"), {"RegistrationCommands", "opens the registration of the pick for an edit"}},
    {QStringLiteral("operating_room/OperatingRoomCommands.cpp"), {"OperatingRoomCommands", "opens the operating room's patient index for the pick"}},
    {QStringLiteral("operating_room/scheduler/frmScheduler.cpp"), {"ORSchedule", "opens the operating room schedule for the pick"}},
    {QStringLiteral("operating_room/tagging/frmORTag.cpp"), {"ORTag", "opens the operation tag for the pick"}},
    {QStringLiteral("operating_room/forms/OperationForms.cpp"), {"OperationForms", "opens the consent form for the pick"}},
    {QStringLiteral("results/alerts/frmXray.cpp"), {"XrayInquiry", "opens the radiology inquiry for the pick's patient"}},
    {QStringLiteral("requests/forms/frmReprintLabForm.cpp"), {"LabFormReprint", "opens the laboratory form reprint for the pick"}},
    {QStringLiteral("nursing/NursingPages.cpp"), {"NursingPages", "opens the Level of Care for the pick"}},
    // Outside the program: tests check what the windows left; the benchmarks stand in for the start-up.
    {QStringLiteral("tests/support/PickKeyForTests.h"), {"Tests", "tests read what the running program wrote"}},
    {QStringLiteral("bench/BenchPickKey.h"), {"Bench", "the benchmarks make the components and open the chart as the program does"}},
};

// The places that may make a dialog key: the dialogs themselves, which leave their answers program-wide as
// they hand them back; a window that asks takes the answer the call returned.
const std::map<QString, Opener> kDialogOpeners = {
    {QStringLiteral("session/shared/access/SignInCheck.cpp"), {"SignInCheck", "the sign-in check leaves the signer's name"}},
    {QStringLiteral("session/dialogs/frmTransaction_UserValidation.cpp"), {"UserValidation", "the access-code window leaves who signed and the reason"}},
    {QStringLiteral("session/dialogs/frmSupervisorAccessCode.cpp"), {"SupervisorAccessCode", "the supervisor window leaves its approval"}},
    {QStringLiteral("session/dialogs/frmCMRemarks.cpp"), {"RemarksList", "the remarks list leaves the remark picked"}},
    {QStringLiteral("tests/support/DialogKeyForTests.h"), {"Tests", "tests check that no window takes what the dialogs left"}},
};

// A kind of key: where it is declared, the macro and namespace of its openers, and the places that may make one.
struct KeyKind {
    QString header;
    const char* macro;
    const char* space;
    const std::map<QString, Opener>& openers;
};

const KeyKind kKeys[] = {
    {QStringLiteral("session/core/PickKey.h"), "ER_PICK_OPENER", "openers", kOpeners},
    {QStringLiteral("session/core/DialogKey.h"), "ER_DIALOG_OPENER", "dialog_openers", kDialogOpeners},
};

// The places that read the patient values that carry no key, and why.
const std::map<QString, const char*> kUnkeyedReaders = {
    {QStringLiteral("patients/list/frmSearch.cpp"), "the Patient List marks the chart's tabs to load and reads the pick with its own key"},
    {QStringLiteral("session/shared/Pick.cpp"), "writes the pick whole, with its own key"},
};

// A comment, a string or a character literal, blanked so that neither hides nor fakes a read.
QString CodeOnly(const QString& line)
{
    static const QRegularExpression literals(QStringLiteral(R"re("(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'|//.*$)re"));
    QString code = line;
    return code.replace(literals, QStringLiteral("\"\""));
}

bool IsSource(const QString& relative)
{
    return relative.endsWith(QLatin1String(".cpp")) || relative.endsWith(QLatin1String(".h"));
}

bool IsProgramSource(const QString& relative)
{
    if (!IsSource(relative))
        return false;
    for (const char* outside : {"build", "tests/", "bench/", "tools/", "platform/"})
        if (relative.startsWith(QLatin1String(outside)))
            return false;
    return true;
}

struct SourceFile {
    QString relative;
    QStringList code;  // each line with its comments and literals blanked
};

// Every source of the tree (the program, its tests and benchmarks), read once.
const std::vector<SourceFile>& Sources()
{
    static const std::vector<SourceFile> sources = [] {
        std::vector<SourceFile> files;
        const QString root = QStringLiteral(ER_SOURCE_DIR);
        QDirIterator walk(root, QDir::Files, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            const QString relative = path.mid(root.size() + 1);
            if (!IsSource(relative) || relative.startsWith(QLatin1String("build")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            SourceFile source{relative, {}};
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
                source.code << CodeOnly(line);
            files.push_back(std::move(source));
        }
        return files;
    }();
    return sources;
}

// Each opener of the key is defined in its listed file alone, named nowhere else, and is a friend of the key.
void ExpectOpenersOf(const KeyKind& key)
{
    const QString space = QString::fromLatin1(key.space);
    const QRegularExpression opener(QStringLiteral(R"(\b%1\s*\(\s*(\w+)\s*\))").arg(QLatin1String(key.macro)));
    const QRegularExpression openersNamespace(QStringLiteral(R"(\bnamespace\s+(?:session\s*::\s*)?%1\b|\b%1\s*::\s*\w+\s*\{)").arg(space));
    const QRegularExpression friendOf(QStringLiteral(R"(^\s*friend\s+class\s+%1::(\w+)\s*;)").arg(space));
    const QRegularExpression named(QStringLiteral(R"(\b%1\s*::\s*(\w+))").arg(space));
    std::map<QString, QStringList> definedIn;
    std::vector<std::pair<QString, QString>> uses;  // (opener, where)
    QSet<QString> friends;
    QStringList offenders;
    for (const SourceFile& file : Sources()) {
        for (int i = 0; i < file.code.size(); ++i) {
            const QString& code = file.code[i];
            if (file.relative == key.header) {
                const QRegularExpressionMatch f = friendOf.match(code);
                if (f.hasMatch())
                    friends.insert(f.captured(1));
                continue;
            }
            if (code.trimmed().startsWith(QLatin1String("#define")))
                continue;
            const QRegularExpressionMatch m = opener.match(code);
            if (m.hasMatch())
                definedIn[m.captured(1)] << file.relative;
            else if (openersNamespace.match(code).hasMatch())
                offenders << QStringLiteral("%1:%2: %3").arg(file.relative).arg(i + 1).arg(code.trimmed());
            // A build that joins sources (a unity build) lets a file see another file's opener.
            for (auto use = named.globalMatch(code); use.hasNext();)
                uses.emplace_back(use.next().captured(1), QStringLiteral("%1:%2").arg(file.relative).arg(i + 1));
        }
    }
    for (const auto& [name, where] : uses)
        if (definedIn[name].size() != 1 || !where.startsWith(definedIn[name].front() + u':'))
            offenders << QStringLiteral("%1 uses the opener %2 of another file").arg(where, name);
    EXPECT_TRUE(offenders.isEmpty()) << "an opener defined by hand or named outside its file:\n" << offenders.join(u'\n').toStdString();
    QSet<QString> listed;
    for (const auto& [file, opener] : key.openers) {
        const QString name = QString::fromLatin1(opener.name);
        listed.insert(name);
        EXPECT_EQ(definedIn[name], QStringList{file}) << name.toStdString() << " (" << opener.why << ") is defined in its own file, once";
        EXPECT_TRUE(friends.contains(name)) << name.toStdString() << " is a friend of the key";
    }
    for (const auto& [name, files] : definedIn)
        EXPECT_TRUE(listed.contains(name)) << "opener " << name.toStdString() << " in " << files.join(u' ').toStdString() << " is not listed";
    for (const QString& name : friends)
        EXPECT_TRUE(listed.contains(name)) << "friend " << name.toStdString() << " of the key is not listed";
}

TEST(OwnStayRule, EachOpenerIsDefinedInItsListedFileAloneAndIsAFriendOfTheKey)
{
    int programFiles = 0;
    for (const SourceFile& file : Sources())
        programFiles += IsProgramSource(file.relative) ? 1 : 0;
    EXPECT_GT(programFiles, 500) << "the walk found the program's sources";
    for (const KeyKind& key : kKeys) {
        SCOPED_TRACE(key.header.toStdString());
        ExpectOpenersOf(key);
    }
}

// The function a line is in: the last definition that starts at the left margin above it.
QString EnclosingFunction(const QStringList& code, int line)
{
    static const QRegularExpression definition(QStringLiteral(R"(^[A-Za-z~][\w:<>,\s\*&~]*?([~\w]+)\s*\([^;]*$)"));
    for (int i = line; i >= 0; --i) {
        if (code[i].startsWith(QLatin1String("namespace")) || code[i].startsWith(QLatin1String("#")))
            continue;
        const QRegularExpressionMatch m = definition.match(code[i]);
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

TEST(OwnStayRule, NoOpenerMakesItsKeyAsAWindowCloses)
{
    static const QRegularExpression makesKey(QStringLiteral(R"(\bKey\s*\(\s*\))"));
    static const QRegularExpression closing(QStringLiteral(R"(close|exit|unload|destroy|hide|quit|leave|~)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList offenders;
    for (const SourceFile& file : Sources()) {
        if (!kOpeners.count(file.relative) || !IsProgramSource(file.relative))
            continue;
        for (int i = 0; i < file.code.size(); ++i) {
            if (!makesKey.match(file.code[i]).hasMatch() || file.code[i].contains(QLatin1String("ER_PICK_OPENER")))
                continue;
            const QString function = EnclosingFunction(file.code, i);
            if (function.isEmpty() || closing.match(function).hasMatch())
                offenders << QStringLiteral("%1:%2 in %3: %4").arg(file.relative).arg(i + 1).arg(function, file.code[i].trimmed());
        }
    }
    EXPECT_TRUE(offenders.isEmpty()) << "a key made as a window closes:\n" << offenders.join(u'\n').toStdString();
}

// The rule's own reading of a function's name, on definitions of the shapes the program writes.
TEST(OwnStayRule, FindsTheFunctionALineIsIn)
{
    const QStringList code = {
        QStringLiteral("namespace x {"),
        QStringLiteral("void frmFinal::cmdExit_Click()"),
        QStringLiteral("{"),
        QStringLiteral("    const auto key = Key();"),
        QStringLiteral("}"),
        QStringLiteral("session::StayValues PickedStay(session::PickKey key)"),
        QStringLiteral("{"),
        QStringLiteral("    return Stay(key, Key());"),
    };
    EXPECT_EQ(EnclosingFunction(code, 3), QStringLiteral("cmdExit_Click"));
    EXPECT_EQ(EnclosingFunction(code, 7), QStringLiteral("PickedStay"));
    EXPECT_EQ(EnclosingFunction(code, 0), QString());
}

TEST(OwnStayRule, ThePatientListIsReachedThroughItsKeyAlone)
{
    static const QRegularExpression bypass(
        QStringLiteral(R"(\bFormInstance\s*<\s*frmSearch\s*>|\b(?:qobject_cast|dynamic_cast|static_cast|reinterpret_cast|findChild|findChildren)\s*<\s*(?:const\s+)?frmSearch\b)"));
    QStringList offenders;
    for (const SourceFile& file : Sources()) {
        if (!IsProgramSource(file.relative) || file.relative == QLatin1String("patients/list/frmSearch.cpp"))
            continue;
        for (int i = 0; i < file.code.size(); ++i)
            if (bypass.match(file.code[i]).hasMatch())
                offenders << QStringLiteral("%1:%2: %3").arg(file.relative).arg(i + 1).arg(file.code[i].trimmed());
    }
    EXPECT_TRUE(offenders.isEmpty()) << "the Patient List reached without its key:\n" << offenders.join(u'\n').toStdString();
}

// What reads the patient values that carry no key (what the look-ups hand to registration, the chart's
// tags): the keyed ones and the chart's tab flags aside, which the compiler holds or which are the chart's own.
const QRegularExpression& Read()
{
    static const QRegularExpression read(QStringLiteral(
        R"(\b(?:\w*App\(\)|app)\s*\.\s*patient\b(?!\s*\.\s*(?:ChartTabPending\b|(?:CurrentPatient|ChartPatient|PatientListPosition)\s*\()))"));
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

TEST(OwnStayRule, OnlyTheListedPlacesReadTheUnkeyedPatientValues)
{
    QStringList offenders;
    QSet<QString> readers;
    for (const SourceFile& file : Sources()) {
        if (!IsProgramSource(file.relative))
            continue;
        for (int i = 0; i < file.code.size(); ++i) {
            const QString& code = file.code[i];
            if (!Read().match(code).hasMatch() || OnlyWrites(code))
                continue;
            readers.insert(file.relative);
            if (!kUnkeyedReaders.count(file.relative))
                offenders << QStringLiteral("%1:%2: %3").arg(file.relative).arg(i + 1).arg(code.trimmed());
        }
    }
    EXPECT_TRUE(offenders.isEmpty()) << "read outside the listed places:\n" << offenders.join(u'\n').toStdString();
    for (const auto& [file, why] : kUnkeyedReaders)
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
        {"    App().patient.OPDCommunicationIdNum.clear();", false},
        {"session::App().patient.TransplantCode = tags.transplantCode;", false},
        {"if (app.patient.MasterSearchHospNum.isEmpty())", true},
        {"auto& patient = app.patient;", true},
        {"switches.FromReferral = session::App().patient.FromOPDCommunication;", true},
        {"session::App().patient.DialysisCode = DialysisOf(id);", false},
        {"// reads App().patient in a comment", false},
        {"const QString hospNum = session::App().patient.MasterSearchHospNum;", true},
        {"auto& values = session::App().patient;", true},
        {"session::App().patient.MasterSearchHospNum = hospNum;", false},
        {"bool& pending = session::App().patient.ChartTabPending.Results[subTab];", false},
        {"const QString id = session::App().patient.CurrentPatient(key).IdNum;", false},
    };
    for (const Case& c : cases) {
        const QString code = CodeOnly(QString::fromLatin1(c.line));
        EXPECT_EQ(Read().match(code).hasMatch() && !OnlyWrites(code), c.read) << c.line;
    }
}

}  // namespace
