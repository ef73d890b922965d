#pragma once
#include <QDialog>
#include <array>

#include "medication/WardRequestWindow.h"

class QLabel;
class QPushButton;

// "Pharmacy Menu" or "Supplies Menu": what the chart's Pharmacy and Central Supply buttons offer for the
// chart's visit: the request entry, the returns of issued items, and the reprint of request forms sent.
// One program-wide instance, unloaded when it closes.
class frmPharmacyRequest : public QDialog {
    Q_OBJECT
public:
    frmPharmacyRequest();

    static frmPharmacyRequest& Instance();
    static bool Loaded();
    static void Unload();

    // Set by the chart before the menu shows.
    QString SetRevenue;  // "PH", or any other value for supplies
    bool VAPatient = false;
    QString IdNum;
    QString HospNum;
    medication::ChartHeaderValues Chart;

    QLabel* lblPharmacy;
    std::array<QPushButton*, 5> cmdRequest{};  // 1 request entry, 2 close, 3 returns, 4 reprint

    void Form_Load();
    void Form_Activate();
    void cmdRequest_Click(int index);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
