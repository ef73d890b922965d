#pragma once
#include "medication/WardRequestWindow.h"

// "Pharmacy Request Entry": the medicines the ward asks the pharmacy to dispense for the chart's stay, one
// per line, typed by code, picked from the drug list or asked for by generic name, each checked against
// the catalogue, the earlier requests, the formulary and the stock, and priced. One program-wide
// instance, unloaded when it closes, so every opening starts with one empty line.
class frmPHEntry : public medication::WardRequestWindow {
    Q_OBJECT
public:
    frmPHEntry();

    static frmPHEntry& Instance();
    static bool Loaded();
    static void Unload();

    // Set by the opener before the window shows.
    QString IdNumber;
    QString HospNumber;

    QString IdNum() const override { return IdNumber; }
    QString HospNum() const override { return HospNumber; }
    bool LoadPatientAccount(const QString& idNum) const override;

    // The patient is on a Z-benefit package (read at load while the switch CheckZPDFirstPackage is on).
    bool ZPackagePatient = false;
    QString ZPackageLastTransaction;  // the patient's last PD transaction, as the same look-up found it
    void Form_Load();
    void ShowZPackageNotice();

protected:
    // The windows with a frequency code and a typed dosage or the item's route run this window's look-ups
    // with their own kind.
    explicit frmPHEntry(const medication::WardRequestKind& kind);
    // What the window writes into the line's detail column as an item or a generic is resolved; asked
    // before any cell of the line is written.
    virtual QString ResolvedDetail(const QString& code) const;

    itemgrid::Entry CodeEntered() override;
    itemgrid::Entry DosageEntered() override;
    QString Flag18(int row) const override;
    QString DuplicateMessage() const override;

private:
    // frmPHEntry_Code.cpp
    itemgrid::Entry GenericRequest(int row, const QString& code);
    itemgrid::Entry ItemRequest(int row, const QString& code);
    // The pending, posted-today, Z-package and formulary checks of a generic or an item; false stops.
    bool RequestChecksPass(const QString& code);
    bool StockRefused();
    bool OffTheFormulary(const QString& code) const;
    void WriteDetail(int row, const QString& detail);
    void ForgetOtherMedicine(int row, const QString& code);
    void ShowHighAlertNotice(const QString& code);
};
