#pragma once
#include <QDialog>
#include <QPointer>

#include "requests/pickers/ExamPickers.h"
#include "requests/pickers/PickerMembers.h"

class QLineEdit;
class QListView;
class QPushButton;

namespace orders {
class CatalogueListModel;
}

// A department exam picker (frmAudio, frmCTfile, frmHeart, frmNuclear, frmPTFile, frmRTfile,
// frmNeuRoExams): the department's exams as a tick-box list. Ticking one checks it, asks for the request
// details, prices it and puts it into the chart's order basket; unticking takes its row out again. The
// exit button unticks the department's line in the chart and hides the window. One instance per
// department, made on first use; its controls carry the department's names.
class frmExamPicker : public QDialog {
    Q_OBJECT
public:
    explicit frmExamPicker(const requests::PickerMember& member);

    const requests::PickerMember& Member() const { return member_; }
    orders::CatalogueListModel& List() const;

    // Set by the chart before every showing.
    requests::PickerVisit Visit;
    void SetOrders(const requests::PickerOrders& orders);

    QListView* lstList = nullptr;          // lstListCT, ...
    QLineEdit* txtDepartment = nullptr;    // txtCtdept, ...: the chart's department line
    QPushButton* cmdExit = nullptr;        // cmdCtexit, ...

    // A tick or untick of the line at index; ticked is its state after the click.
    void List_Click(int index, bool ticked);
    void cmdExit_Click();
    // Whether a basket row came from this entry (its STRING is the entry's text).
    bool IsAlreadyOrdered(const QString& entry) const;
    // Takes the first basket row of this entry out; the only row is blanked instead.
    void RemoveOrderRow(const QString& entry);

protected:
    // The window's close box leaves as the exit button does, so the chart's line never stays ticked.
    void reject() override;

private:
    void TickEntry(int index, const QString& entry);
    // True, after telling the user, when the exam is restricted for the cash-basis admission.
    bool IsRestricted(const QString& examCode);

    const requests::PickerMember& member_;
    QPointer<orders::OrderBasketModel> basket_;
    QPointer<orders::CatalogueListModel> departmentLines_;
};
