#include "bedside/BedsideLinks.h"

#include "bedside/doctors/frmDoctors.h"
#include "bedside/dialogs/frmHtWt.h"
#include "bedside/dialogs/frmPostDiet.h"
#include "bedside/dialogs/frmPrecautions.h"
#include "chart/bar/ChartLinks.h"
#include "chart/window/frmFinal.h"

namespace bedside {

namespace {

ChartBoxes ChartHeader()
{
    chart::frmFinal& chart = chart::frmFinal::Instance();
    return {chart.txtID, chart.txtPno, chart.txtHt, chart.txtWt, chart.txtAdiet};
}

}  // namespace

void WireBedsideLinks()
{
    chart::ChartLinks& links = chart::Links();
    links.Doctors = [](bool smsMode, const QString& idNum, const QString& patientName) {
        return frmDoctors::Open(smsMode, idNum, patientName);
    };
    links.HeightAndWeight = [] { frmHtWt::Open(ChartHeader()); };
    links.PostDiet = [] { frmPostDiet::Open(ChartHeader()); };
    links.Precautions = [] { frmPrecautions::Open(ChartHeader()); };
}

}  // namespace bedside
