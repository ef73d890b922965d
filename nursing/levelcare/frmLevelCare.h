#pragma once
#include <QDate>
#include <QString>
#include <QWidget>
#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace nursing::levelcare {

// "Level of Care": a stay's level of care, Level 1 to Level 4, per date and nursing shift, with the history
// of its entries, where one is edited or deleted. The caller sets the stay and its room, then shows it.
class frmLevelCare : public QWidget {
    Q_OBJECT
public:
    frmLevelCare();

    static frmLevelCare& Instance();
    static bool Loaded();

    // Set before the window is shown: its load reads that stay's history.
    void SetID(const QString& idNum) { idNum_ = idNum; }
    void SetRoomID(const QString& roomId) { roomId_ = roomId; }

    void Form_Load();
    void LoadShifts();
    void SetUpLevelOfCareGrid();
    void LoadLevelOfCare();
    void ColourLevelCells();
    void ClearLevelOptions();
    bool LevelOfCareEntryExists(const QDate& date, const QString& shift);

    void optLevel_Click(int index);
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    // True when the window may close.
    bool Close_Click();

    bool EditOpen() const;

    // The level clicks of the entry under way: ";Click Level n" per click.
    QString LevelClickLog;

    QGroupBox* frmNewEntry = nullptr;
    std::array<QRadioButton*, 4> optLevel{};
    QDateEdit* dtpTransdate = nullptr;
    QComboBox* cboShift = nullptr;
    QPushButton* cmdSave = nullptr;
    QGroupBox* fraHistory = nullptr;
    QTableWidget* grdLOC = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* Close = nullptr;

    // The level's colour as its option and the history show it.
    static QColor LevelColour(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();  // frmLevelCare_Design.cpp
    void ConnectControls();
    // Back to new-entry mode, the entry's clicks forgotten.
    void StartNewEntry();
    QString LevelCode() const;
    QString Cell(int row, int column) const;

    QString idNum_;
    QString roomId_;
    bool closing_ = false;
};

}  // namespace nursing::levelcare
