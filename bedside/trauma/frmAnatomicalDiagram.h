#pragma once
#include <QDialog>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <memory>
#include <optional>

#include "bedside/trauma/DiagramDrawing.h"
#include "session/core/UnreadParts.h"

class QLabel;
class QPushButton;
class QTimer;

namespace bedside::trauma {
class DiagramCanvas;
class PenSizePanel;
}  // namespace bedside::trauma

// "Trauma Diagram": the nurse marks injuries on body outlines of an ER patient, two views (front and
// back, and the sides; the head and the front and back in head mode; one body picture at VQ), stores the
// marked views with the visit and prints them. One program-wide instance, modal.
class frmAnatomicalDiagram : public QDialog {
    Q_OBJECT
public:
    frmAnatomicalDiagram();
    ~frmAnatomicalDiagram() override;

    static frmAnatomicalDiagram& Instance();
    static bool Loaded();
    static void Unload();
    // Sets the patient, loads the views and shows the window modally under the caption given.
    static void Open(const QString& sex, const QString& idNum, const QString& hospNum, const QString& caption);

    QString SetSex;
    QString SetIDNum;
    QString SetHospNum;

    bedside::trauma::DiagramCanvas* Picture1;
    bedside::trauma::DiagramCanvas* Picture2;
    std::unique_ptr<bedside::trauma::DiagramDrawing> Drawing;
    bedside::trauma::PenSizePanel* FraOptDot;
    QWidget* shColor;
    QLabel* Label1;  // "SUCCESSFULLY SAVED!"
    QTimer* Timer1;

    QPushButton* btnPencil1;
    QPushButton* btnEraser1;
    QPushButton* btnLine;
    QPushButton* cmdRectangle;
    QPushButton* cmdOval;
    QPushButton* btnText1;
    QPushButton* btnBlack1;
    QPushButton* btnRed1;
    QPushButton* cmdColorPicker;
    QPushButton* cmdDot[8];
    QPushButton* cmdClear;
    QPushButton* cmdFrontBack;
    QPushButton* cmdSide;
    QPushButton* cmdSave;
    QPushButton* cmdSavePrintClose;
    QPushButton* cmdExit;
    QPushButton* cmdPrintFrontBack;
    QPushButton* cmdPrintSide;
    QPushButton* cmdIncident;

    void Form_Load();
    bool HeadMode() const;
    bool OneView() const;  // VQ

    bool LoadOnePictureFromDBOnly(bedside::trauma::DiagramCanvas& canvas, const QString& viewName);
    bool LoadOnePictureFromDBOnly_VQ(bedside::trauma::DiagramCanvas& canvas);

    void cmdSave_Click();
    void cmdSavePrintClose_Click();
    void cmdExit_Click();
    void cmdPrintFrontBack_Click();
    void cmdPrintSide_Click();
    void cmdIncident_Click();

private:
    void CreateControls();
    void WireControls();
    void ShowColor();
    // The cleared views' deletes and the drawn views' stores in one transaction, with one "Trauma Diagram
    // Updated." per view stored; false (the error shown) when it failed and nothing was written.
    bool WriteViews(bool deletes, bool stores);
    bool StoreView(bool front);
    void PrintView(bool front);
    void PrintDiagramViews();
    // Whether the view's picture is stored; nothing when the question failed (its error shown).
    std::optional<bool> ViewStored(bool front);
    // A view whose stored picture could not be read shows its outline, not the stored marks: its store
    // would write over them, so a save that would store it is refused, naming the view.
    QString ViewPart(const QString& viewName) const;
    // What a view started from: the picture stored when it was read (none: none was stored) and the view as
    // it showed it then. A save draws only the view's own changes since over what another workstation stored.
    struct ViewStart {
        std::optional<QByteArray> stored;
        QImage shown;
    };
    void NoteStart(const bedside::trauma::DiagramCanvas& canvas, std::optional<QByteArray> stored);
    QHash<const bedside::trauma::DiagramCanvas*, ViewStart> starts_;
    session::UnreadParts unread_;
};
