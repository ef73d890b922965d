#pragma once
#include <QDialog>
#include <memory>

#include "bedside/doctors/DoctorSlots.h"
#include "session/core/UnreadParts.h"

namespace PersonFinder {
class clsPatientSearch;
}

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The patient's doctors: 27 slots of an admission or a visit (attending, admitting and referring
// doctors), each a code picked from the doctor catalogue, saved in one call sized to what the server's
// procedure declares. In SMS mode each row also shows the doctor's cellphone and a "Send" button that
// queues a discharge-order notice for that doctor. One program-wide instance, modal.
class frmDoctors : public QDialog {
    Q_OBJECT
public:
    frmDoctors();

    static frmDoctors& Instance();
    static bool Loaded();
    static void Unload();
    // Sets the three properties, loads and activates the window, shows it modally and unloads it. Answers
    // whether the doctors were saved.
    static bool Open(bool smsMode, const QString& idNum, const QString& patientName);

    bool SMSMode = false;
    QString PName;
    QString IdNum;

    QLabel* lblPatient[1];
    QGroupBox* fraDoctors;
    QFrame* picOtherDoctors;  // slots 5 and 6 below the frame
    QLabel* lblDoctors[bedside::kDoctorSlots];
    QLineEdit* txtDoctor[bedside::kDoctorSlots];
    QToolButton* cmdDoc[bedside::kDoctorSlots];
    QLabel* lblDoctorName[bedside::kDoctorSlots];
    QLabel* lblDateEncoded[bedside::kDoctorSlots];
    QLineEdit* txtCPNo[bedside::kDoctorSlots];
    QPushButton* cmdSend[bedside::kDoctorSlots];
    QPushButton* cmdOption[3];  // "&Save", "&Close", "SMS &Logs"

    void Form_Load();
    void Form_Activate();
    void txtDoctor_Enter(int index);
    void txtDoctor_OtherKey(int index);
    void txtDoctor_Change(int index);
    void cmdDoc_Click(int index);
    void cmdOption_Click(int index);
    void cmdSend_Click(int index);

    const bedside::DoctorsSetup& Setup() const { return setup_; }
    // Whether the load filled the slot's code (its stored doctor is known).
    bool SlotLoaded(int slot) const { return loaded_[slot]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The stay, read into the window's own record.
    PersonFinder::clsPatientSearch& Search();
    std::shared_ptr<PersonFinder::clsPatientSearch> search_;
    void CreateControls();
    void ApplySetup();
    void LoadAdmission();
    void LoadVisit();
    void SetLoadedCode(int slot, const QString& code);
    void LookUp(int index, const QString& text);
    void FillDoctorCellphones();
    void LoadDoctorUpdateLogs();
    QString GetDoctorCellphone(const QString& doctorCode);
    bool StoredProcedureMissing(const QString& database, const QString& procedure);
    void Save();
    // Every code the nurse changed names a doctor of the catalogue: one typed without its look-up is looked
    // up now; false, the nurse told which box, when one names nobody.
    bool CodesLookedUp();

    bedside::DoctorsSetup setup_;
    bool loaded_[bedside::kDoctorSlots] = {};
    session::UnreadParts unread_;  // the stored doctors could not be read at the last activation
    QString loadedCodes_[bedside::kDoctorSlots];
    bool fromDoctorList_ = true;
    bool has3rd4th_ = false;
};
