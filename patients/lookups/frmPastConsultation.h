#pragma once
#include <QDialog>

class QPushButton;
class QTableWidget;

// "List of Past Consultations": the ER consultations of the person in CurrentPatient.HospNum (the ER
// record being edited). "&Select" or a double click leaves the picked consultation in
// CurrentPatient.IdNum; "&Cancel" and the close box pick nothing.
class frmPastConsultation : public QDialog {
    Q_OBJECT
public:
    frmPastConsultation();

    static frmPastConsultation& Instance();
    // Loads the list, shows the window modally and unloads it.
    static int Show();

    QTableWidget* mshflexPast;
    QPushButton* cmdOption[2];  // "&Select", "&Cancel"

    void Form_Load();
    void cmdOption_Click(int index);
};
