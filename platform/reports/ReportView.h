#pragma once
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace reports {

class Report;
class PageCanvas;

// The viewer control: shows a report's pages at a zoom in percent, with a group tree beside them
// and a tool bar whose parts the window switches on. A long report's first page is shown as soon as it
// is laid out; the rest follow a few pages at a time between the user's events, under a progress bar
// with a Cancel button that stops the layout where it is.
class ReportView : public QWidget {
    Q_OBJECT
public:
    enum class Option { ZoomControl, PageNavigation, PrintButton };

    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    void SetReportSource(std::shared_ptr<Report> report);
    const std::shared_ptr<Report>& ReportSource() const { return report_; }

    void SetDisplayGroupTree(bool display);
    bool DisplayGroupTree() const { return displayGroupTree_; }
    void SetEnableGroupTree(bool enable);
    bool EnableGroupTree() const;

    void SetOption(Option option, bool on);
    bool OptionOn(Option option) const;

    // Runs the report's queries the first time, lays out its first page and shows it; the other pages
    // are laid out from the event loop. Database errors pass through.
    void ViewReport();
    // Whether pages are still being laid out (not done, not cancelled).
    bool LayingOut() const;
    // Stops the layout: the pages laid out so far stay shown.
    void CancelLayout();
    QProgressBar* LayoutProgress() const { return progress_; }
    QPushButton* CancelButton() const { return cancel_; }
    void Zoom(int percent);
    int ZoomPercent() const { return zoom_; }
    // The width the viewer needs to show a whole page's width at that zoom, with the grey space around
    // it and the scroll bar beside it (the group tree hidden).
    int WidthShowingPage(int percent) const;

    // The pages laid out so far.
    int PageCount() const;
    int CurrentPage() const;  // from 1
    void ShowPage(int page);
    // Scrolls to a group of the tree, laying the pages out up to it; answers whether the report has it.
    bool ShowGroup(const QString& anchor);

    QTreeWidget* GroupTree() const { return groupTree_; }
    QPushButton* PrintButton() const { return printButton_; }

    // The Print button: the print dialog "dlgPrint" (the workstation's printers, all pages), then the
    // report on the printer chosen there. Nothing prints when the dialog is cancelled.
    void PrintWithDialog();

private:
    void UpdateToolbar();
    void FillGroupTree();
    void LayOutMore();
    void StopLayout();

    std::shared_ptr<Report> report_;
    bool viewed_ = false;
    bool displayGroupTree_ = true;
    int zoom_ = 100;
    // The viewer offers Print unless the window switches it off.
    QList<Option> options_{Option::PrintButton};

    QWidget* toolbar_;
    QComboBox* zoomBox_;
    QToolButton* previousPage_;
    QToolButton* nextPage_;
    QLabel* pageLabel_;
    QPushButton* printButton_;
    QSplitter* splitter_;
    QTreeWidget* groupTree_;
    QScrollArea* scroll_;
    PageCanvas* canvas_;
    QWidget* progressRow_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QTimer* layoutTimer_;
};

}  // namespace reports
