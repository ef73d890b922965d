// The Heart Station sub-tab: the visit's examinations, the clicked row's details and its result reports,
// by the form letter, through a package's examinations, or at BRLO by the heart station's log book.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "chart/window/frmFinal.h"
#include "results/prints/HeartRoutes.h"
#include "results/tab/ResultTabPage.h"
#include "results/ResultsData.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

namespace results {

namespace {

constexpr int kRequestColumn = 1;
constexpr int kFormColumn = 5;

void OpenRoutes(const QList<ReportRoute>& routes)
{
    for (const ReportRoute& route : routes)
        OpenRoute(route);
}

}  // namespace

void ResultTabPage::ClearHeartDetails()
{
    for (int i = 6; i <= 11; ++i)
        lblHeart[std::size_t(i)]->clear();
    shownHeartRow_.clear();
}

void ResultTabPage::Get_HeartResults()
{
    const ListLayout layout = LayoutOf(ResultList::HeartStation);
    const ResultRows rows = ReadRows(data::HeartResults(chart_.ChartIdNum()), layout);
    LayOutEmpty(*mshflexHeart, layout);
    ClearHeartDetails();
    ShowRows(*mshflexHeart, rows);
    mshflexHeart->setEnabled(!rows.isEmpty());
    mshflexHeart->setCurrentCell(0, 1);
}

void ResultTabPage::mshflexHeart_Click()
{
    if (!mshflexHeart->isEnabled())
        return;
    ClearHeartDetails();
    const int row = std::max(0, mshflexHeart->currentRow());
    // Label 6 + i shows column sourceOf[i]: number, exam date, result date, exam name, doctor, cardiologist.
    const int sourceOf[] = {1, 3, 4, 2, 6, 7};
    for (int i = 0; i < 6; ++i)
        lblHeart[std::size_t(6 + i)]->setText(Cell(*mshflexHeart, row, sourceOf[i]));
    for (int column = 0; column < mshflexHeart->columnCount(); ++column)
        shownHeartRow_ << Cell(*mshflexHeart, row, column);
    cmdExitResultE[2]->setEnabled(true);
}

void ResultTabPage::cmdExitResultE_Click(int index)
{
    if (index == 1) {
        if (modGlobals::Trap([this] { Get_HeartResults(); }))
            cmdExitResultE[2]->setEnabled(false);
        return;
    }
    if (index != 2)
        return;
    bool refused = false;
    const bool done = modGlobals::Trap([&] {
        const session::ProgramState& app = session::App();
        // The exam whose details are shown, wherever the cursor has moved since; before any is shown, the
        // current row's.
        const int row = std::max(0, mshflexHeart->currentRow());
        const auto cell = [&](int column) { return shownHeartRow_.isEmpty() ? Cell(*mshflexHeart, row, column) : shownHeartRow_.value(column); };
        const QString requestNum = cell(kRequestColumn).trimmed();
        if (app.site.SiteCode == QLatin1String("BRLO")) {
            const db::Recordset logBook = data::HeartLogBook(requestNum);
            if (!logBook.Eof()) {
                const ReportRoute route =
                    LogBookRoute(logBook.Text(QStringLiteral("FormType")), logBook.Value(QStringLiteral("TreadmillType")).toInt(), requestNum);
                if (route.Opens())
                    OpenRoute(route);
            }
            return;
        }
        const QString letter = cell(kFormColumn);
        if (letter.isEmpty()) {
            PrintHeartResultByForm(chart_.ChartIdNum(), requestNum);
            return;
        }
        const std::optional<HeartPrintValues> values = HeartValues();
        refused = !values;
        if (values)
            OpenRoutes(FormLetterRoutes(letter, requestNum, HeartCaller::ViewButton, *values));
    });
    if (done && !refused)
        cmdExitResultE[2]->setEnabled(false);
}

std::optional<HeartPrintValues> ResultTabPage::HeartValues() const
{
    const std::optional<session::PatientHeader> read = chart_.HeaderToPrint();
    if (!read)
        return std::nullopt;
    const session::PatientHeader& header = *read;
    const session::ProgramState& app = session::App();
    HeartPrintValues values;
    values.patient = header.txtPatient;
    values.age = header.txtAge;
    values.sex = header.txtSex;
    values.room = header.txtRoom;
    values.address = header.stay.ChartAddress;
    values.attendingDoctor = lblHeart[10]->text();
    values.cardiologist = lblHeart[11]->text();
    values.hospitalAddress = app.site.HospitalAddress;
    values.siteCode = app.site.SiteCode;
    return values;
}

void ResultTabPage::PrintHeartResultByForm(const QString& idNum, const QString& requestNum)
{
    // Its own trap: a failing examination stops the rest, the windows already shown stay open, and the
    // View button goes on as after any other View.
    modGlobals::Trap([&] {
        db::Recordset exams = data::HeartPackageExams(idNum, requestNum);
        const std::optional<HeartPrintValues> values = HeartValues();
        if (!values)
            return;
        for (exams.MoveFirst(); !exams.Eof(); exams.MoveNext())
            OpenRoutes(FormLetterRoutes(exams.Text(QStringLiteral("FormType")).trimmed(), exams.Text(QStringLiteral("RequestNum")).trimmed(),
                                        HeartCaller::Package, *values));
    });
}

}  // namespace results
