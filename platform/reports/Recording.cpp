#include "platform/reports/Recording.h"

#include "platform/reports/Report.h"

namespace reports {

namespace {
Recording* current = nullptr;
}

Recording::Recording() : previous_(current)
{
    current = this;
}

Recording::~Recording()
{
    current = previous_;
}

Recording* Recording::Current()
{
    return current;
}

Opening* Recording::Find(const Report& report)
{
    // The latest opening of that report: a report is opened once, but look from the end all the same.
    for (auto it = openings_.rbegin(); it != openings_.rend(); ++it)
        if (it->report.get() == &report)
            return &*it;
    return nullptr;
}

void Recording::NoteOpened(const std::shared_ptr<Report>& report)
{
    if (!current)
        return;
    Opening opening;
    opening.report = report;
    opening.name = report->Name();
    current->openings_.append(opening);
}

void Recording::NoteValues(const Report& report, const QVariantList& values)
{
    if (Opening* opening = current ? current->Find(report) : nullptr)
        opening->values = values;
}

void Recording::NoteSubreport(const Report& report, const QString& name, const QVariantList& values)
{
    if (Opening* opening = current ? current->Find(report) : nullptr)
        opening->subreports.append({name, values});
}

void Recording::NoteShown(const Report& report, Opening::Outcome outcome, const QString& caption, bool groupTree, int zoom)
{
    if (Opening* opening = current ? current->Find(report) : nullptr) {
        opening->outcome = outcome;
        opening->caption = caption;
        opening->groupTree = groupTree;
        opening->zoom = zoom;
    }
}

void Recording::NoteLaidOut(const Report& report)
{
    if (Opening* opening = current ? current->Find(report) : nullptr)
        ++opening->layouts;
}

QString Recording::NotePrinted(const Report& report)
{
    const QString path = folder_.filePath(QStringLiteral("%1-%2.pdf").arg(openings_.size()).arg(report.Name()));
    if (Opening* opening = Find(report)) {
        opening->outcome = Opening::Outcome::Printed;
        opening->printedPdf = path;
    }
    return path;
}

}  // namespace reports
