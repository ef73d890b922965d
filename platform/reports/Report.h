#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/reports/Layout.h"
#include "platform/reports/Pages.h"
#include "platform/reports/Template.h"

class QPrinter;
class QTextDocument;

namespace db {
class Connection;
}

namespace reports {

// One opened report: its template, the two report texts, the values of its parameter fields and of
// its subreports', and a placed picture. Its queries run on the connection when it is first viewed,
// printed or exported; later views and exports show that same data.
class Report {
public:
    // Reads the template at the path whole (the file is not held open). A path that differs from the
    // file's name only in letter case still finds it. Throws ReportError.
    static std::shared_ptr<Report> Open(const QString& path, db::Connection& connection);
    ~Report();

    const QString& Path() const { return path_; }
    // The template's file name as the caller wrote it.
    QString Name() const;
    const Template& Definition() const { return definition_; }

    // The two report texts, which every HEADER prints first (the hospital's name and address).
    void SetReportTexts(const QString& first, const QString& second);
    QString ReportText(int index) const { return index == 1 ? text1_ : index == 2 ? text2_ : QString(); }

    // Gives the parameter fields their values by position: values past the last field are ignored,
    // fields past the last value get none.
    void SetParameterValues(const QVariantList& values);
    // The same for the named subreport; throws ReportError when the template has no such subreport.
    void SetSubreportValues(const QString& name, const QVariantList& values);
    // What each parameter field holds, in the template's order; an invalid QVariant where it got none.
    const QVariantList& ParameterValues() const { return values_; }
    QVariantList SubreportValues(const QString& name) const;

    int SectionCount() const { return int(definition_.main.sections.size()); }
    // Places a picture; throws ReportError when the template has no such section.
    void PlacePicture(const PlacedPicture& picture);
    const std::optional<PlacedPicture>& Picture() const { return picture_; }

    // The report laid out, running the queries the first time. Database errors pass through.
    const Layout& Rendered();
    // Its pages, laid out as far as they are: the viewer lays them out a few at a time, a print, an export
    // or PageCount() the rest. They are laid out once for all of them, until a value changes.
    PageLayout& Pages();
    int PageCount();
    // The report as a rich-text document, for reading its text (the pages are painted from Pages()).
    QTextDocument& Document();

    void WritePdf(const QString& path);
    // All pages, one copy, on the workstation's default printer, without a dialog. While a Recording
    // runs, the pages go to a PDF of the recording instead. Throws ReportError when it cannot print.
    void Print();
    // All pages on the printer given (as the print dialog set it up). Throws ReportError when it cannot print.
    void Print(QPrinter& printer);
    // A printer set up for the pages: Letter, the whole sheet (the pages keep their own margins), all pages.
    static void SetUpPrinter(QPrinter& printer);
    void ExportSpreadsheet(const QString& path);
    void ExportRichText(const QString& path);

private:
    Report(QString path, Template definition, db::Connection& connection);
    void Invalidate();

    QString path_;
    Template definition_;
    db::Connection& connection_;
    QString text1_;
    QString text2_;
    QVariantList values_;
    QHash<QString, QVariantList> subreportValues_;
    std::optional<PlacedPicture> picture_;
    std::optional<Layout> layout_;
    std::unique_ptr<PageLayout> pages_;
    std::unique_ptr<QTextDocument> document_;
};

}  // namespace reports
