#include "platform/reports/Report.h"
#include "platform/reports/TemplateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "platform/reports/Document.h"
#include "platform/reports/Recording.h"
#include "platform/reports/Renderer.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/RtfWriter.h"
#include "platform/reports/XlsWriter.h"

namespace reports {

namespace {

// Callers name templates as the hospital's workstations did, where letter case never mattered.
QString FindFile(const QString& path)
{
    QFileInfo info(path);
    if (info.isFile())
        return info.filePath();
    const QDir folder = info.dir();
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return {};
}

}  // namespace

Report::Report(QString path, Template definition, db::Connection& connection)
    : path_(std::move(path)), definition_(std::move(definition)), connection_(connection)
{
    for (int i = 0; i < definition_.main.parameters.size(); ++i)
        values_.append(QVariant());
}

Report::~Report() = default;

Template ReadTemplateFile(const QString& path)
{
    // Callers write the program folder's path with either separator.
    QString normalized = path;
    normalized.replace(u'\\', u'/');
    const QString file = FindFile(normalized);
    if (file.isEmpty())
        throw ReportError(QStringLiteral("Report file not found: %1").arg(path));
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ReportError(QStringLiteral("Cannot open report file %1: %2").arg(path, input.errorString()));
    QString text = QString::fromUtf8(input.readAll());
    if (text.startsWith(QChar(0xFEFF)))  // editors on Windows start UTF-8 files with a byte-order mark
        text.remove(0, 1);
    return ParseTemplate(text, QFileInfo(normalized).fileName());
}

std::shared_ptr<Report> Report::Open(const QString& path, db::Connection& connection)
{
    QString normalized = path;
    normalized.replace(u'\\', u'/');
    std::shared_ptr<Report> report(new Report(normalized, ReadTemplateFile(path), connection));
    Recording::NoteOpened(report);
    return report;
}

QString Report::Name() const
{
    return QFileInfo(path_).fileName();
}

void Report::SetReportTexts(const QString& first, const QString& second)
{
    text1_ = first;
    text2_ = second;
    Invalidate();
}

void Report::SetParameterValues(const QVariantList& values)
{
    for (int i = 0; i < values_.size(); ++i)
        values_[i] = i < values.size() ? values[i] : QVariant();
    Recording::NoteValues(*this, values);
    Invalidate();
}

void Report::SetSubreportValues(const QString& name, const QVariantList& values)
{
    const Subreport* subreport = definition_.FindSubreport(name);
    if (!subreport)
        throw ReportError(QStringLiteral("Invalid subreport name: %1").arg(name));
    QVariantList held;
    for (int i = 0; i < subreport->body.parameters.size(); ++i)
        held.append(i < values.size() ? values[i] : QVariant());
    subreportValues_[name.toLower()] = held;
    Recording::NoteSubreport(*this, name, values);
    Invalidate();
}

QVariantList Report::SubreportValues(const QString& name) const
{
    if (subreportValues_.contains(name.toLower()))
        return subreportValues_.value(name.toLower());
    QVariantList none;
    if (const Subreport* subreport = definition_.FindSubreport(name))
        for (int i = 0; i < subreport->body.parameters.size(); ++i)
            none.append(QVariant());
    return none;
}

void Report::PlacePicture(const PlacedPicture& picture)
{
    if (picture.section < 1 || picture.section > SectionCount())
        throw ReportError(QStringLiteral("The report %1 has no section %2.").arg(Name()).arg(picture.section));
    picture_ = picture;
    Invalidate();
}

void Report::Invalidate()
{
    pages_.reset();  // before the layout it reads
    layout_.reset();
    document_.reset();
}

const Layout& Report::Rendered()
{
    if (!layout_) {
        RenderInput input;
        input.reportText1 = text1_;
        input.reportText2 = text2_;
        input.values = values_;
        input.subreportValues = subreportValues_;
        input.picture = picture_;
        layout_ = Render(definition_, input, connection_);
    }
    return *layout_;
}

QTextDocument& Report::Document()
{
    if (!document_)
        document_ = BuildDocument(Rendered());
    return *document_;
}

PageLayout& Report::Pages()
{
    if (!pages_) {
        pages_ = std::make_unique<PageLayout>(Rendered());
        Recording::NoteLaidOut(*this);
    }
    return *pages_;
}

int Report::PageCount()
{
    PageLayout& pages = Pages();
    pages.LayOutAll();
    return int(pages.Pages().size());
}

void Report::WritePdf(const QString& path)
{
    reports::WritePdf(Pages(), path);
}

void Report::Print()
{
    if (Recording* recording = Recording::Current()) {
        reports::WritePdf(Pages(), recording->NotePrinted(*this));
        return;
    }
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull())
        throw ReportError(QStringLiteral("No default printer is installed."));
    QPrinter printer(target, QPrinter::HighResolution);
    SetUpPrinter(printer);
    printer.setCopyCount(1);
    Print(printer);
}

void Report::SetUpPrinter(QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPrintRange(QPrinter::AllPages);
}

void Report::Print(QPrinter& printer)
{
    printer.setDocName(Name());
    PaintPages(Pages(), printer);
    if (printer.printerState() == QPrinter::Error)
        throw ReportError(QStringLiteral("The report could not be printed."));
}

void Report::ExportSpreadsheet(const QString& path)
{
    WriteSpreadsheet(Rendered(), path, QFileInfo(path_).completeBaseName());
}

void Report::ExportRichText(const QString& path)
{
    WriteRichText(Rendered(), path);
}

}  // namespace reports
