// The x-ray, ultrasound and CT sub-tabs: one behaviour, the differences in the panels' table.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include "chart/window/frmFinal.h"
#include "platform/ui/RichText.h"
#include "results/prints/RadiologyPrint.h"
#include "results/tab/ResultTabPage.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

namespace results {

QTableWidget* ResultTabPage::GridOf(const RadiologyPanel& panel) const
{
    switch (panel.department) {
    case RadiologyDepartment::Xray:
        return mshflexXray;
    case RadiologyDepartment::Ultrasound:
        return mshflexUltra;
    case RadiologyDepartment::CT:
        break;
    }
    return mshflexCT;
}

QTextEdit* ResultTabPage::InterpretationOf(const RadiologyPanel& panel) const
{
    switch (panel.department) {
    case RadiologyDepartment::Xray:
        return txtXrayInterp;
    case RadiologyDepartment::Ultrasound:
        return txtUltraInterp;
    case RadiologyDepartment::CT:
        break;
    }
    return txtCTInterp;
}

std::array<QPushButton*, 3>& ResultTabPage::ButtonsOf(const RadiologyPanel& panel)
{
    switch (panel.department) {
    case RadiologyDepartment::Xray:
        return cmdResultX;
    case RadiologyDepartment::Ultrasound:
        return cmdResultU;
    case RadiologyDepartment::CT:
        break;
    }
    return cmdCTExit;
}

void ResultTabPage::LoadRadiology(const RadiologyPanel& panel)
{
    // The x-ray loader blanks the details of all three sub-tabs; the other two only their own reading.
    if (panel.department == RadiologyDepartment::Xray) {
        for (const RadiologyPanel& each : RadiologyPanels())
            for (int label : each.valueLabels)
                lblXrayInfo[std::size_t(label)]->clear();
    }
    InterpretationOf(panel)->clear();
    shownRadiologyRow_[std::size_t(panel.department)].clear();
    QTableWidget& grid = *GridOf(panel);
    const ListLayout layout = LayoutOf(panel.list);
    LayOutEmpty(grid, layout);
    ShowRows(grid, ReadRows(data::RadiologyList(chart_.ChartIdNum(), QLatin1String(panel.kind)), layout));
    grid.setCurrentCell(0, 1);
}

void ResultTabPage::LoadXrayResults()
{
    LoadRadiology(RadiologyPanels()[kSubXray]);
}

void ResultTabPage::LoadUltrasoundResults()
{
    LoadRadiology(RadiologyPanels()[kSubUltrasound]);
}

void ResultTabPage::LoadCtResults()
{
    LoadRadiology(RadiologyPanels()[kSubCT]);
}

void ResultTabPage::RadiologyRowClick(const RadiologyPanel& panel)
{
    for (int detail : {kTransNo, kTransDate, kResultDate, kExamName, kDoctor})
        lblXrayInfo[std::size_t(panel.valueLabels[std::size_t(detail)])]->clear();
    QTextEdit& box = *InterpretationOf(panel);
    box.clear();
    QPushButton& view = *ButtonsOf(panel)[2];
    const QTableWidget& grid = *GridOf(panel);
    const int row = std::max(0, grid.currentRow());
    QStringList& shown = shownRadiologyRow_[std::size_t(panel.department)];
    shown.clear();
    if (ShowsNoResult(grid)) {
        view.setEnabled(false);
        return;
    }
    const auto cell = [&](int column) { return Cell(grid, row, column); };
    const auto show = [&](int detail, const QString& text) { lblXrayInfo[std::size_t(panel.valueLabels[std::size_t(detail)])]->setText(text); };
    modGlobals::Trap([&] {
        show(kTransNo, cell(1));
        show(kTransDate, cell(3));
        show(kResultDate, cell(4));
        show(kExamName, cell(2));
        show(kDoctor, cell(5) + QStringLiteral(" , ") + cell(6) + QStringLiteral(" ") + cell(7));
        for (int column = 0; column <= 7; ++column)
            shown << cell(column);
        if (const std::optional<QString> reading = data::Interpretation(panel.department, cell(1).trimmed()))
            ui::SetTextRTF(box, *reading);
        view.setEnabled(true);
    });
}

void ResultTabPage::mshflexXray_Click()
{
    RadiologyRowClick(RadiologyPanels()[kSubXray]);
}

void ResultTabPage::mshflexUltra_Click()
{
    RadiologyRowClick(RadiologyPanels()[kSubUltrasound]);
}

void ResultTabPage::mshflexCT_Click()
{
    RadiologyRowClick(RadiologyPanels()[kSubCT]);
}

void ResultTabPage::ViewRadiologyResult(const RadiologyPanel& panel)
{
    const QTableWidget& grid = *GridOf(panel);
    const int row = std::max(0, grid.currentRow());
    // The row whose details and interpretation are shown, wherever the cursor has moved since; before any
    // row is shown, the current one.
    const QStringList& shown = shownRadiologyRow_[std::size_t(panel.department)];
    const auto cell = [&](int column) { return shown.isEmpty() ? Cell(grid, row, column) : shown.value(column); };
    const std::optional<session::PatientHeader> read = chart_.HeaderToPrint();
    if (!read)
        return;
    const session::PatientHeader& header = *read;
    const session::ProgramState& app = session::App();
    RadiologyPrintValues values;
    values.requestNum = cell(1);
    values.examName = cell(2);
    values.transDate = cell(3);
    values.radiologist = cell(5) + QStringLiteral(", ") + cell(6) + QStringLiteral(" ") + cell(7);
    values.patientName = header.txtPatient;
    values.hospNum = header.txtPno;
    values.doctor = header.txtDoctor2;
    values.civilStatus = header.txtStatus;
    values.age = header.txtAge;
    values.sex = header.txtSex;
    values.admissionNum = header.txtID;
    values.room = header.txtRoom;
    // The chart's visit, not the Patient List's pick, which may have moved on while the chart stayed open.
    values.address = header.stay.ChartAddress;
    values.reportHospNum = header.txtPno;
    values.sectionText = StandardSectionText(panel.department);
    values.caption = StandardCaption(panel.department);
    values.interpretation = InterpretationOf(panel)->toPlainText();
    const bool brlo = app.site.SiteCode == QLatin1String("BRLO");
    PrintRadiologyResult(panel.department, values, PrintOutput::Viewer, brlo ? PrintForm::Brlo : PrintForm::Standard);
}

void ResultTabPage::RadiologyButton(const RadiologyPanel& panel, int index)
{
    if (index == 0) {
        modGlobals::Trap([&] { LoadRadiology(panel); });
        return;
    }
    if (index != 2)
        return;
    if (!modGlobals::Trap([&] { ViewRadiologyResult(panel); }))
        return;
    // Outside BRLO the x-ray and CT views wait for the next row click, whether or not a report opened.
    if (panel.disablesViewAfterPrint && session::App().site.SiteCode != QLatin1String("BRLO"))
        ButtonsOf(panel)[2]->setEnabled(false);
}

void ResultTabPage::cmdResultX_Click(int index)
{
    RadiologyButton(RadiologyPanels()[kSubXray], index);
}

void ResultTabPage::cmdResultU_Click(int index)
{
    RadiologyButton(RadiologyPanels()[kSubUltrasound], index);
}

void ResultTabPage::cmdCTExit_Click(int index)
{
    RadiologyButton(RadiologyPanels()[kSubCT], index);
}

}  // namespace results
