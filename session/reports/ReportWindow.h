#pragma once
#include <QString>
#include <functional>
#include <memory>

class QFrame;
class QPushButton;
class QToolButton;
class QWidget;

namespace reports {
class Report;
class ReportView;
}  // namespace reports

// What the two report windows share: the viewer control filling the window, the "Export" button with
// its panel of Excel and rich-text exports, and the report the window takes over and owns until it
// closes; "Close" closes it (Esc too, each window seeing to its key). Each window passes its differences
// (the zoom it views at, whether it is a medication sheet).
class ReportWindow {
public:
    // Set by the caller before the window is shown.
    QString Caption;
    bool ShowGroupTree = false;

    reports::ReportView* CRViewer1;
    QPushButton* cmdExport;
    QPushButton* cmdClose;
    QFrame* pctMore;
    QToolButton* imgExcel;
    QToolButton* imgRTF;

    void cmdExport_Click();
    void cmdExport_LostFocus();
    void imgExcel_Click();
    void imgRTF_Click();

    const std::shared_ptr<reports::Report>& OwnReport() const { return report_; }

protected:
    explicit ReportWindow(QWidget& host);
    ~ReportWindow();

    struct Differences {
        int zoom = 125;
        bool medicationSheet = false;
    };
    // Takes the current report over and views it. Database errors of the report pass through.
    void LoadReport(const Differences& differences);
    // Releases the window's report, and the current report too while it is still that one.
    void UnloadReport();

private:
    void Export(const QString& filter, const QString& suffix,
                const std::function<void(reports::Report&, const QString&)>& write);

    QWidget& host_;
    std::shared_ptr<reports::Report> report_;
    QString fileName_;  // the save dialog's last file name, offered again at the next export
};
