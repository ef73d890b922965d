#include "components/visits/ResultBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QVBoxLayout>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/reports/Recording.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "platform/ui/WindowHelpers.h"

namespace ResultBrowser {

namespace {

// Which results a call selects: the slip's results of the visit, or the one request among them.
const char* const kSelected =
    "SELECT COUNT(*) AS Results FROM LABORATORY..tbLabResult WHERE Reference = ? AND IDNum = ? AND (? = '' OR RequestNum = ?)";

// The viewer's own window: the report's pages, closed by the user.
void ShowInWindow(const std::shared_ptr<reports::Report>& report)
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("LabResultViewerWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Laboratory Result"));
    auto* view = new reports::ReportView(window);
    (new QVBoxLayout(window))->addWidget(view);
    view->SetDisplayGroupTree(false);
    view->SetReportSource(report);
    view->ViewReport();
    view->Zoom(100);
    window->resize(view->WidthShowingPage(100) + 40, 800);
    ui::ShowWindow(*window);
}

}  // namespace

bool Labresultviewer::Show_Results()
{
    // Whatever happens, this call's patient does not reach the next caller.
    struct ForgetPatient {
        Labresultviewer& v;
        ~ForgetPatient()
        {
            for (QString* value : {&v.HospitalNumber, &v.RoomNumber, &v.PatientName, &v.Age, &v.Sex, &v.Status})
                value->clear();
        }
    } forget{*this};
    if (!SQLConnection)
        throw db::DbError(QStringLiteral("The laboratory result viewer has no connection."));
    // Never a Null: an empty request number selects the whole slip.
    const auto text = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value.trimmed(); };
    const QString slip = text(CSNumber);
    const QString idNum = text(IdNumber);
    const QString request = text(RequestNum);
    const db::Recordset count = SQLConnection->Open(QString::fromLatin1(kSelected), {slip, idNum, request, request});
    if (count.Eof() || count.Value(0).toInt() == 0)
        return false;

    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports/") + QLatin1String(TemplateName));
    std::shared_ptr<reports::Report> report = reports::Report::Open(path, *SQLConnection);
    const QVariantList values{slip, request, idNum, HospitalNumber.trimmed(), PatientName, Age, Sex, RoomNumber.trimmed(), UserID};
    report->SetParameterValues(values);
    reports::Recording::NoteValues(*report, values);
    const QString caption = QStringLiteral("Laboratory Result");
    if (AutoPrint) {
        reports::Recording::NoteShown(*report, reports::Opening::Outcome::Printed, caption, false, 100);
        report->Print();
        return true;
    }
    reports::Recording::NoteShown(*report, reports::Opening::Outcome::Shown, caption, false, 100);
    ShowInWindow(report);
    return true;
}

}  // namespace ResultBrowser
