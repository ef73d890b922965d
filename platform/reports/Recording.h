#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

// The tests' record of the reports the program opens: while a Recording lives, every opening is
// noted (template, the values given in order, subreport values, caption, printed or shown, zoom) and a
// direct print writes a PDF in the recording's folder instead of reaching a printer.
namespace reports {

class Report;

struct Opening {
    enum class Outcome { Opened, Printed, Shown, ShownModal };

    std::shared_ptr<Report> report;
    QString name;         // the template's file name as the caller wrote it
    QVariantList values;  // as the caller gave them, extras included
    QList<QPair<QString, QVariantList>> subreports;
    Outcome outcome = Outcome::Opened;
    QString caption;
    bool groupTree = false;
    int zoom = 0;
    QString printedPdf;  // a printed report's pages
    int layouts = 0;     // how many times its pages were laid out (once, unless its values changed)
};

class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    const QList<Opening>& Openings() const { return openings_; }
    static Recording* Current();

    // Called by the engine and by the procedures that show reports; each does nothing without a recording.
    static void NoteOpened(const std::shared_ptr<Report>& report);
    static void NoteValues(const Report& report, const QVariantList& values);
    static void NoteSubreport(const Report& report, const QString& name, const QVariantList& values);
    static void NoteShown(const Report& report, Opening::Outcome outcome, const QString& caption, bool groupTree, int zoom);
    static void NoteLaidOut(const Report& report);
    // Notes a print and answers the PDF file the pages go to.
    QString NotePrinted(const Report& report);

private:
    Opening* Find(const Report& report);

    Recording* previous_;
    QList<Opening> openings_;
    QTemporaryDir folder_;
};

}  // namespace reports
