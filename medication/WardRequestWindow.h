#pragma once
#include <QDialog>
#include <array>
#include <optional>

#include "medication/WardRequestKind.h"
#include "medication/WardRequestSave.h"
#include "requests/RequestingDoctor.h"
#include "session/dialogs/DialogAnswers.h"
#include "session/itemgrid/ItemGridPolicy.h"
#include "session/shared/PatientHeader.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace DrugCatalog {
class DrugRecord;
}
namespace itemgrid {
class ItemEntryGrid;
class ItemGridModel;
}

namespace medication {

// The chart's header boxes as the opener hands them: the request form and the refusals read them.
struct ChartHeaderValues {
    session::PatientHeader header;
    QString account;  // txtAccount
};

// What the pharmacy and the central-supply request windows share: one item entry grid of medicines or
// supplies for the chart's stay, its buttons (save, close, delete) and the save that sends every complete
// line as one request in one transaction. Each window gives its look-up of a typed code, its account
// test, where it takes the stay from, and its differences as a WardRequestKind.
class WardRequestWindow : public QDialog {
    Q_OBJECT
public:
    ~WardRequestWindow() override;

    const WardRequestKind& Kind() const { return kind_; }

    // Set by the opener before the window shows.
    bool VAPatient = false;
    ChartHeaderValues Chart;

    QLabel* Label1;
    itemgrid::ItemEntryGrid* Entry;  // mshflexEntry, txtEntry and lblMessage
    QTableView* mshflexEntry;
    QLineEdit* txtEntry;
    QLabel* lblMessage;
    std::array<QPushButton*, 3> cmdMedOption{};  // 0 "&Save" (or "Save/&Print"), 1 "&Close", 2 "&Delete"

    itemgrid::ItemGridModel& Grid();
    const itemgrid::ItemGridModel& Grid() const;

    // The stay the window requests for.
    virtual QString IdNum() const = 0;
    virtual QString HospNum() const = 0;

    void Form_Load();
    void cmdMedOption_Click(int index);

    // The role procedures.
    bool CompleteRow(int row) const;
    bool QualifiedRow(int row) const;
    bool Check_Code(const QString& code) const;
    void DeleteRow();  // the current line
    virtual bool LoadPatientAccount(const QString& idNum) const = 0;
    void PrintRequestForm();

    // The new line is STAT "Y" with the automatic remark, and its STAT cell is not edited.
    bool StatPreset() const { return statPreset_; }
    bool StatLocked() const { return statLocked_; }

    // What a save sends of the lines the grid holds now.
    std::vector<WardRequestLine> CompleteLines() const;

protected:
    explicit WardRequestWindow(const WardRequestKind& kind);
    // The nurse types at once: the window opens with the edit box on the first line's code.
    void showEvent(QShowEvent* event) override;

    // Enter in the Code and Dosage columns; the window's own look-ups.
    virtual itemgrid::Entry CodeEntered() = 0;
    virtual itemgrid::Entry DosageEntered() { return itemgrid::Entry::MoveOn; }
    // Runs a key's work; a window may report a failure its own way and keep its lines.
    virtual itemgrid::Entry KeyWork(const std::function<itemgrid::Entry()>& work) { return work(); }
    // The save's checks of the lines: a description without dosage (where typed) or quantity, a line
    // begun and not completed, an item requested twice; the first refusal shows its message.
    bool LinesPass();
    // The generic mark a line sends as value 18.
    virtual QString Flag18(int row) const = 0;
    // The duplicate refusal of a looked-up item.
    virtual QString DuplicateMessage() const = 0;

    void Refuse(ui::Icon icon, const QString& text);
    // The Remarks and STAT cells of a line just looked up.
    void WriteStatPresets(int row);
    // The item the drug component found last, and its price by the window's own variant.
    static DrugCatalog::DrugRecord& FoundItem();
    double PriceOfFoundItem(const QString& code) const;
    // The item of the line as the drug component finds it at the window's location now: the stock checks
    // read that item's stock, never the one looked up last on another line. False for a line that holds no
    // catalogue item (a generic-name request).
    bool LineStock(int row, QString& name, double& stock) const;
    bool StockCheckOn() const;
    bool InventorySwitch89 = false;

private:
    itemgrid::Policy EntryPolicy();
    void CreateControls();
    itemgrid::Entry QuantityEntered();
    itemgrid::Entry RemarksEntered();
    itemgrid::Entry DescriptionEntered();
    itemgrid::Entry TypedDosageEntered();
    itemgrid::Entry StatEntered();
    void ReenterQuantity();
    void Save();
    void CloseWindow();
    void DeleteRequest();
    bool ChecksPass();
    QString ClearedRefusal() const;
    QString FinalNoticeRefusal() const;
    modGlobals::VisitGuard Guard() const;
    // The requesting doctor for this save, once a user signed it too; nothing when either was not given.
    std::optional<requests::RequestingDoctor> DoctorAndUserGiven();
    session::Signer signer_;  // who signed this save: the requests go under that name
    int FirstRepeatedLine() const;

    const WardRequestKind& kind_;
    bool statPreset_ = false;
    bool statLocked_ = false;
};

}  // namespace medication
