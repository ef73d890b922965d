#pragma once
#include <QDialog>

#include "er_record/certificate/MedicalCertificateSave.h"
#include "session/core/UnreadParts.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace er_record {

// "Medical Certificate": a visit's findings, medications and remarks, edited, saved and printed as its
// certificate. The caller sets PName and IdNum before Show.
class frmMedCert : public QDialog {
    Q_OBJECT
public:
    frmMedCert();

    static frmMedCert& Instance();
    static bool Loaded();
    static void Unload();
    // Sets the properties, loads the texts, shows the window modally and unloads it.
    static void Show(const QString& idNum, const QString& patientName);

    QString PName;
    QString IdNum;

    QGroupBox* fraFindings;
    QGroupBox* fraMedications;
    QGroupBox* fraRemarks;
    QPlainTextEdit* txtFindings;
    QPlainTextEdit* txtMedications;
    QPlainTextEdit* txtRemarks;
    QPushButton* cmdMedOption[2];  // "&Save/Print", "&Close"

    void Form_Load();
    void cmdMedOption_Click(int index);

private:
    void LoadMedCertRemarks();
    void LoadMedCertFindings();
    void SaveAndPrint();

    // The texts as loaded, which the save compares with what is stored then.
    CertificateTexts loaded_;
    // A text whose read failed is not what is stored: the save refuses rather than compare it.
    session::UnreadParts unread_;
};

}  // namespace er_record
