#include "nursing/notes/NotesData.h"

#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/StationLog.h"
#include "session/shared/database/VisitGuard.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "session/core/ProgramState.h"

namespace nursing::notes {

namespace {

db::Recordset NoteByNumber(db::Connection& conn, const QString& transNum)
{
    return conn.Open(QStringLiteral("Select Transdate,Dayshift,Notes, isnull(Problem, '') as Problem, UserID from station..tbNurseNotes "
                                    "where transnum = ?"),
                     {transNum.trimmed()});
}

// The note as its edit showed it, in the columns the edit rewrites.
modGlobals::LoadedRows AsShown(const ShownNote& shown)
{
    return modGlobals::LoadedRows::Shown(QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("TransNum = ?"), {shown.transNum.trimmed()},
                                         {{QStringLiteral("Transdate"), db::dates::Parse(shown.taken)},
                                          {QStringLiteral("Dayshift"), shown.shift},
                                          {QStringLiteral("Notes"), shown.notes}});
}

}  // namespace

db::Recordset ReadNotes(const QString& idNum)
{
    return session::Db().Call(QStringLiteral("STATION..Nurse_GetNotes"), {idNum}).rows;
}

db::Recordset ReadNote(const QString& transNum)
{
    return NoteByNumber(session::Db(), transNum);
}

void SaveNote(db::Connection& conn, const NewNote& note)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(note.idNum));
    db::Params args{note.idNum, note.taken, note.notes, note.shift, note.author, note.station};
    if (note.withProblem) {
        args.append(note.problem);
        conn.Call(QStringLiteral("STATION..Nurse_SaveNursingNotes_with_Focus"), args);
    } else {
        conn.Call(QStringLiteral("STATION..Nurse_SaveNursingNotes"), args);
    }
    transaction.Commit();
}

WriteOutcome UpdateNote(db::Connection& conn, const ShownNote& shown, const NoteChange& change, const QString& user)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(shown.idNum));
    if (!modGlobals::StillAsLoaded(conn, {{AsShown(shown)}}))
        return WriteOutcome::ChangedElsewhere;
    if (!IsOwnNote(conn, shown.transNum, user))
        return WriteOutcome::NotAuthor;
    conn.Call(QStringLiteral("STATION..sp_Nurse_Update_NurseNotes_New"), {change.shift, change.taken, change.notes, shown.transNum.trimmed()});
    transaction.Commit();
    return WriteOutcome::Done;
}

WriteOutcome DeleteNote(db::Connection& conn, const QString& transNum, const QString& idNum, const QString& user,
                        const QString& station, const QString& notesText)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(idNum));
    if (!IsOwnNote(conn, transNum, user))
        return conn.Open(QStringLiteral("SELECT TransNum FROM Station..tbNurseNotes WHERE TransNum = ?"), {transNum.trimmed()}).Eof()
                   ? WriteOutcome::ChangedElsewhere
                   : WriteOutcome::NotAuthor;
    // Where the note keeps its visit, a note of another visit under the same number is never the one deleted.
    const int deleted = db::ServerHasColumn(conn, QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("IDNum"))
                            ? conn.Execute(QStringLiteral("DELETE Station..tbNurseNotes WHERE TransNum = ? AND IDNum = ?"),
                                           {transNum.trimmed(), idNum})
                            : conn.Execute(QStringLiteral("DELETE Station..tbNurseNotes WHERE TransNum = ?"), {transNum.trimmed()});
    if (deleted == 0)
        return WriteOutcome::ChangedElsewhere;
    modGlobals::WriteStationLogRow(conn, idNum, QStringLiteral("DELETED NURSE NOTES: ") + notesText, user, station);
    transaction.Commit();
    return WriteOutcome::Done;
}

bool IsOwnNote(db::Connection& conn, const QString& transNum, const QString& user)
{
    // Inside a save's transaction the note stays locked for the write that follows.
    return !conn.Open(QStringLiteral("SELECT TOP 1 1 FROM Station..tbNurseNotes WITH (UPDLOCK, HOLDLOCK) WHERE TransNum = ? AND UserID = ?"),
                      {transNum.trimmed(), user.trimmed()})
                .Eof();
}

QList<modGlobals::SavedBox> NoteBoxes(const QString& notes, const QString& problem)
{
    const QString table = QStringLiteral("STATION..tbNurseNotes");
    return {{QStringLiteral("Notes"), table, QStringLiteral("Notes"), notes}, {QStringLiteral("Problem"), table, QStringLiteral("Problem"), problem}};
}

}  // namespace nursing::notes
