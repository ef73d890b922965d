#pragma once
#include <QDialog>
#include <array>

#include "session/shared/Stay.h"

class QPushButton;
class QTableWidget;

// "List of Requested Laboratory Exams": every laboratory request of the selected stay, from which a
// form is printed again by its print group after the user has signed.
class frmReprintLabForm : public QDialog {
    Q_OBJECT
public:
    frmReprintLabForm();

    static frmReprintLabForm& Instance();
    // Loads the window for the stay its opener hands, shows it modally and unloads it.
    static void Show(const session::StayValues& stay);

    QString PXName;
    QString SetIDNum;
    session::StayValues Stay;

    QTableWidget* mshflexLabList = nullptr;
    std::array<QPushButton*, 2> cmdOption{};

    void Form_Load();
    void cmdOption_Click(int index);
    void mshflexLabList_Click();

private:
    void FormatLabList();
    void ReprintLabRequestForm(const QString& user);
};

// The main menu's "Reprint Laboratory Request Form": the current patient's stay, or "Please select
// patient." when none is chosen.
void OpenLabRequestFormReprint();
