#pragma once
#include <QDialog>
#include <QStringList>
#include <array>

#include "discharge_instructions/templates/TemplateStates.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Home Care Plan - Template Entry": the station's home care plan templates, listed, shown, written anew
// or edited, and saved through the template procedure. Opened modally from the File menu's "HCP Templates".
class frmHCPTemplate : public QDialog {
public:
    frmHCPTemplate();

    // Loads and runs the window modally.
    static void Open();

    QTableWidget* MSHFlexBuild;
    QGroupBox* fraDetails;
    QLineEdit* txtTitle;                       // txtHCP(0)
    QLineEdit* txtCode;                        // txtHCP(6)
    std::array<QPlainTextEdit*, 7> txtHCP{};   // 1 activity, 2 diet, 3 considerations, 4 what to observe, 5 treatments
    QCheckBox* chkStatus;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnSave;
    QPushButton* btnExit;

    discharge_instructions::TemplateState State() const { return state_; }

    void Form_Load();
    void LoadHCPTemplates();
    void MSHFlexBuild_Click(int row);
    void btnAdd_Click();
    void btnEdit_Click();
    void btnSave_Click();
    void btnExit_Click();
    void txtTitle_KeyPress(int& keyAscii);

private:
    void Apply(discharge_instructions::TemplateState state);
    void EmptyBoxes();

    discharge_instructions::TemplateState state_ = discharge_instructions::TemplateState::Opened;
    QList<QVariantMap> clicked_;  // the template as it was clicked, for the save to compare
};
