#pragma once
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class SearchAnimation;

// "Patient Search": before a visit is registered, the clerk looks the person up in the master patient
// file so that nobody gets a second hospital number. The window's one answer is the hospital number
// chosen, or empty for a new patient: Pick hands it back to the caller (it is also left in the program-wide
// MasterSearchHospNum, which no window reads).
//
// Registration uses it so:
//   frmMasterSearch& search = frmMasterSearch::Instance();   // loads the window (nothing chosen yet)
//   search.SearchText(lastNameTyped);                         // or LastName(...), FirstName(...), ...
//   const QString hospNum = search.Pick();                    // searches at once when a last name is given
// A person with an open ER registration is refused ("Patient is already registered.") and is never
// handed back, also when the window is then closed.
class frmMasterSearch : public QDialog {
    Q_OBJECT
public:
    // Builds and loads the window (Form_Load); Instance() makes the program-wide one.
    frmMasterSearch();

    static frmMasterSearch& Instance();
    // Activates the window (its search), shows it modally and unloads it.
    int Show();
    // The same, handing back the hospital number chosen (empty for a new patient or none).
    QString Pick();

    // Values a caller may give before Show; each goes into its box at once.
    void LastName(const QString& text);
    void FirstName(const QString& text);
    void MiddleName(const QString& text);
    void HospNumber(const QString& text);
    void BirthDate(const QString& text);  // a date: its year, month and day go into the three birth-date boxes
    void SearchText(const QString& text);  // the last-name box
    // The list column that "&Previous Records" hands back and that a pick must not find blank: the
    // hospital number's column unless a caller asks for another.
    void ReturnColumn(int column);

    // Whether the person has an open ER registration; kept as the window's "already registered" flag.
    bool CheckPatient(const QString& hospNum);
    // Whether the master file has the person with a hospital card number.
    bool CheckCardNumber(const QString& hospNum);
    // The card look-up: the card box's number is the answer when the person has a card; the window closes.
    void loadPatientInfo();

    // Controls, by their names.
    QGroupBox* fraGuide;
    QLabel* lblGuide;
    QTabWidget* tabSearch;
    QGroupBox* fraSearcher[3];
    QLineEdit* txtName[3];
    QRadioButton* Option1[2];
    QRadioButton* OptNone;
    QLineEdit* txtHospNum;
    QLineEdit* txtBirthYear;
    QComboBox* cboBirthMonth;
    QComboBox* cboBirthDay;
    QRadioButton* optAge[2];
    QLineEdit* txtAge[3];
    QTableWidget* grdPatient;
    QToolButton* vkCommand1[4];  // 0 Search, 1 "&New Search", 3 New Registration (2 is not used)
    QToolButton* vkCommand2;     // "&Previous Records"
    QToolButton* vkCommand3;     // the card look-up
    QToolButton* cmdClose;
    SearchAnimation* Animation1;

    // Handlers.
    void Form_Load();
    void Form_Activate();
    void SetMasterSearchGridLayout();
    void Search();  // the Search button
    void NewSearch();
    void NewRegistration();
    void Option1_Click(int index);
    void OptNone_Click();
    void tabSearch_Click(int previousTab);
    void optAge_Click(int index);
    void grdPatient_DblClick();  // the pick; Enter in the list too
    void vkCommand2_Click();
    void cmdClose_Click();
    // Leaving the year box: a year after this one is refused and the box keeps the focus.
    void txtBirthYear_Validate(bool& cancel);

    // Window state, readable for the checks of a caller.
    bool RowsFound() const { return rowsFound_; }
    bool AlreadyRegistered() const { return alreadyRegistered_; }
    QString SexCriterion() const { return sex_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The answer of this showing, kept with the window and left program-wide as well.
    void Choose(const QString& hospNum);
    QString chosen_;
    void BuildControls();
    void WireHandlers();
    void WindowKeyPress(QWidget& control, int& keyAscii);

    QString searchMode_ = QStringLiteral("Name");
    QString sex_;
    bool rowsFound_ = false;
    bool alreadyRegistered_ = false;
    int returnColumn_ = 3;
    int currentTab_ = 0;
};
