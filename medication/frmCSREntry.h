#pragma once
#include "medication/WardRequestWindow.h"

// "Central Supply Request Entry": the supplies the ward asks central supply to hand out for the chart's
// stay, one per line, typed by code or picked from the supply list, each checked against the catalogue,
// the earlier requests and the stock, and priced. It takes the stay from the chart's header as the opener
// hands it. One program-wide instance, unloaded when it closes, so every opening starts with one empty line.
class frmCSREntry : public medication::WardRequestWindow {
    Q_OBJECT
public:
    frmCSREntry();

    static frmCSREntry& Instance();
    static bool Loaded();
    static void Unload();

    QString IdNum() const override { return Chart.header.txtID; }
    QString HospNum() const override { return Chart.header.txtPno; }
    bool LoadPatientAccount(const QString& idNum) const override;

protected:
    itemgrid::Entry CodeEntered() override;
    // A failure while a key is handled is told, and the window keeps its lines.
    itemgrid::Entry KeyWork(const std::function<itemgrid::Entry()>& work) override;
    QString Flag18(int row) const override;
    QString DuplicateMessage() const override;
};
