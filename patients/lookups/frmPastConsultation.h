#pragma once
#include <QDialog>
#include <QString>
#include <optional>

class QPushButton;
class QTableWidget;

// "List of Past Consultations": the ER consultations of one person (the one whose ER record the caller
// has open). "&Select" or a double click picks the consultation, handed back to the caller; "&Cancel"
// and the close box pick nothing.
class frmPastConsultation : public QDialog {
    Q_OBJECT
public:
    frmPastConsultation();

    static frmPastConsultation& Instance();
    // Loads the person's list, shows the window modally and unloads it: the admission number of the
    // consultation picked, none when nothing was.
    static std::optional<QString> Pick(const QString& hospNum);

    QTableWidget* mshflexPast;
    QPushButton* cmdOption[2];  // "&Select", "&Cancel"

    void Form_Load();
    void cmdOption_Click(int index);

private:
    QString hospNum_;
    std::optional<QString> picked_;
};
