#include "session/reports/Reports.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <memory>
#include <utility>

#include "platform/reports/Recording.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "session/reports/frmReportMedicationsheet.h"
#include "session/reports/frmReportViewer.h"
#include "session/core/ProgramState.h"

namespace modGlobals {

namespace {

// The trauma diagram's picture goes at the top of the report's second section, at 400/1000 of its size
// in hundredths of a millimetre taken as twips, half an inch (500 twips) of section below it.
void PlaceTraumaPicture(reports::Report& report, const QString& file)
{
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull())
        throw reports::ReportError(QStringLiteral("Cannot load the picture %1: %2").arg(file, reader.errorString()));
    const auto hundredthsOfMm = [](int pixels, int dotsPerMeter) {
        return qRound(pixels * 100000.0 / (dotsPerMeter > 0 ? dotsPerMeter : 3780));
    };
    reports::PlacedPicture picture;
    picture.image = image;
    picture.section = 2;
    picture.height = qRound(hundredthsOfMm(image.height(), image.dotsPerMeterY()) * 400.0 / 1000.0);
    picture.width = qRound(hundredthsOfMm(image.width(), image.dotsPerMeterX()) * 400.0 / 1000.0);
    picture.left = 500;
    picture.top = 0;
    picture.sectionHeight = picture.height + 500;
    report.PlacePicture(picture);
}

std::shared_ptr<reports::Report> Current()
{
    const std::shared_ptr<reports::Report>& report = session::App().reports.CurrentReport;
    if (!report)
        throw reports::ReportError(QStringLiteral("No report is open."));
    return report;
}

}  // namespace

QString ReportsFolder()
{
    return QDir(session::ProgramFolder()).filePath(QStringLiteral("Reports"));
}

void OpenCrystalReport(const QString& path, const QVariantList& values)
{
    session::ReportValues& state = session::App().reports;
    // The flag asks for the picture in the very next report only, whether or not that report opens, so
    // a failed trauma print cannot put the picture into an unrelated report later.
    const bool placePicture = std::exchange(state.PrintTraumaPicture, false);
    std::shared_ptr<reports::Report> report = reports::Report::Open(path, session::Db());
    report->SetReportTexts(session::App().site.HospitalName, session::App().site.HospitalAddress);
    if (placePicture)
        PlaceTraumaPicture(*report, state.TraumaPictureFile);
    report->SetParameterValues(values);
    state.CurrentReport = report;
}

void OpenCrystalSubreport(const QString& name, const QVariantList& values)
{
    Current()->SetSubreportValues(name, values);
}

void ShowReportViewer(bool showGroupTree, const QString& caption, bool directPrint, bool medicationSheet, qint16 zoom)
{
    const std::shared_ptr<reports::Report> report = Current();
    using Outcome = reports::Opening::Outcome;
    if (directPrint) {
        reports::Recording::NoteShown(*report, Outcome::Printed, caption, showGroupTree, zoom);
        report->Print();
        session::App().reports.CurrentReport.reset();
        return;
    }
    if (medicationSheet) {
        reports::Recording::NoteShown(*report, Outcome::ShownModal, caption, showGroupTree, zoom);
        frmReportMedicationsheet window;
        window.ShowGroupTree = showGroupTree;
        window.Caption = caption;
        window.Show();
        return;
    }
    reports::Recording::NoteShown(*report, Outcome::Shown, caption, showGroupTree, zoom);
    auto window = std::make_unique<frmReportViewer>();
    window->Zoom = zoom;
    window->ShowGroupTree = showGroupTree;
    window->Caption = caption;
    window->Show();
    window.release();  // shown: it deletes itself when closed
}

}  // namespace modGlobals
