#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "bedside/trauma/DiagramCanvas.h"
#include "bedside/trauma/PenSizePanel.h"
#include "bedside/trauma/frmAnatomicalDiagram.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Named.h"

using bedside::trauma::DiagramCanvas;
using bedside::trauma::DiagramDrawing;
using bedside::trauma::Tool;

namespace {

constexpr QSize kViewSize(800, 600);

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry, const QString& tip = {})
{
    QPushButton* button = ui::Named(new QPushButton(caption, parent), name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setToolTip(tip);
    return button;
}

}  // namespace

void frmAnatomicalDiagram::CreateControls()
{
    setObjectName(QStringLiteral("frmAnatomicalDiagram"));
    setWindowTitle(QStringLiteral("Trauma Diagram"));
    setFixedSize(930, 752);

    // The tool bar down the left side.
    btnPencil1 = Button(this, QStringLiteral("btnPencil1"), QStringLiteral("&D"), {8, 44, 48, 32}, QStringLiteral("Pencil"));
    btnEraser1 = Button(this, QStringLiteral("btnEraser1"), QStringLiteral("&E"), {60, 44, 48, 32}, QStringLiteral("Eraser"));
    btnLine = Button(this, QStringLiteral("btnLine"), QStringLiteral("&L"), {8, 80, 48, 32}, QStringLiteral("Line"));
    cmdRectangle = Button(this, QStringLiteral("cmdRectangle"), QStringLiteral("&R"), {60, 80, 48, 32}, QStringLiteral("Rectangle"));
    cmdOval = Button(this, QStringLiteral("cmdOval"), QStringLiteral("&O"), {8, 116, 48, 32}, QStringLiteral("Oval"));
    btnText1 = Button(this, QStringLiteral("btnText1"), QStringLiteral("&T"), {60, 116, 48, 32}, QStringLiteral("Text"));
    btnBlack1 = Button(this, QStringLiteral("btnBlack1"), QStringLiteral("&B"), {8, 164, 48, 32}, QStringLiteral("Black"));
    btnRed1 = Button(this, QStringLiteral("btnRed1"), QStringLiteral("&R"), {60, 164, 48, 32}, QStringLiteral("Red"));
    shColor = ui::Named(new QWidget(this), QStringLiteral("shColor"));
    shColor->setGeometry(10, 206, 22, 22);
    shColor->setAutoFillBackground(true);
    cmdColorPicker = Button(this, QStringLiteral("cmdColorPicker"), QStringLiteral("&C"), {36, 202, 72, 30}, QStringLiteral("More colours"));

    // The two views in one place, the first shown.
    Picture1 = ui::Named(new DiagramCanvas(this, kViewSize), QStringLiteral("Picture1"));
    Picture2 = ui::Named(new DiagramCanvas(this, kViewSize), QStringLiteral("Picture2"));
    Picture1->move(120, 40);
    Picture2->setGeometry(Picture1->geometry());
    Drawing = std::make_unique<DiagramDrawing>(*Picture1, *Picture2);
    FraOptDot = ui::Named(new bedside::trauma::PenSizePanel(this, *Drawing), QStringLiteral("FraOptDot"));
    FraOptDot->move(12, 248);
    // The access keys Alt+1 to Alt+8 choose the pen sizes; their buttons sit below the window's edge.
    for (int i = 0; i < 8; ++i)
        cmdDot[i] = Button(this, QStringLiteral("cmdDot_%1").arg(i), QStringLiteral("&%1").arg(i + 1), {8 + 40 * i, 982, 36, 24});

    cmdFrontBack = Button(this, QStringLiteral("cmdFrontBack"), QStringLiteral("&Front and Back"), {120, 6, 150, 28});
    cmdSide = Button(this, QStringLiteral("cmdSide"), QStringLiteral("&Left and Right"), {276, 6, 150, 28});
    Label1 = ui::Named(new QLabel(QStringLiteral("SUCCESSFULLY SAVED!"), this), QStringLiteral("Label1"));
    Label1->setGeometry(640, 10, 280, 22);
    Label1->hide();

    cmdPrintFrontBack =
        Button(this, QStringLiteral("cmdPrintFrontBack"), QStringLiteral("Print Front and Back Views Only"), {120, 652, 236, 36});
    cmdPrintSide = Button(this, QStringLiteral("cmdPrintSide"), QStringLiteral("Print Side Views Only"), {362, 652, 236, 36});
    cmdIncident = Button(this, QStringLiteral("cmdIncident"), QStringLiteral("INCIDENT DETAILS"), {604, 652, 180, 36});
    cmdClear = Button(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"), {790, 652, 130, 36});
    cmdSave = Button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save && Close"), {120, 700, 200, 40});
    cmdSavePrintClose = Button(this, QStringLiteral("cmdSavePrintClose"), QStringLiteral("S&ave Print && Close"), {326, 700, 200, 40});
    cmdExit = Button(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), {532, 700, 120, 40});

    Timer1 = ui::Named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(500);
}

void frmAnatomicalDiagram::WireControls()
{
    const auto onClick = [this](QPushButton* button, auto handler) { connect(button, &QPushButton::clicked, this, handler); };
    DiagramDrawing& d = *Drawing;
    onClick(btnPencil1, [&d] { d.SelectTool(Tool::Pencil); });
    onClick(btnEraser1, [&d] { d.SelectTool(Tool::Eraser); });
    onClick(btnLine, [&d] { d.SelectTool(Tool::Line); });
    onClick(cmdRectangle, [&d] { d.SelectTool(Tool::Rectangle); });
    onClick(cmdOval, [&d] { d.SelectTool(Tool::Oval); });
    onClick(btnText1, [&d] { d.SelectTool(Tool::Text); });
    onClick(btnBlack1, [&d] { d.ChooseColor(Qt::black); });
    onClick(btnRed1, [&d] { d.ChooseColor(Qt::red); });
    onClick(cmdColorPicker, [&d] { d.PickDrawingColor(); });
    for (int i = 0; i < 8; ++i)
        onClick(cmdDot[i], [&d, i] { d.PressAccessKey(i); });
    onClick(cmdClear, [&d] { d.Clear(); });
    onClick(cmdFrontBack, [&d] { d.ShowView(true); });
    onClick(cmdSide, [&d] { d.ShowView(false); });
    onClick(cmdSave, &frmAnatomicalDiagram::cmdSave_Click);
    onClick(cmdSavePrintClose, &frmAnatomicalDiagram::cmdSavePrintClose_Click);
    onClick(cmdExit, &frmAnatomicalDiagram::cmdExit_Click);
    // Esc is Exit, which asks before unsaved marks are lost.
    ui::OnEscape(*this, *cmdExit);
    onClick(cmdPrintFrontBack, &frmAnatomicalDiagram::cmdPrintFrontBack_Click);
    onClick(cmdPrintSide, &frmAnatomicalDiagram::cmdPrintSide_Click);
    onClick(cmdIncident, &frmAnatomicalDiagram::cmdIncident_Click);
    connect(Timer1, &QTimer::timeout, this, [&d] { d.CaretTick(); });
    d.OnRelease = [this] { Label1->hide(); };
    d.OnPanelChanged = [this] {
        FraOptDot->update();
        ShowColor();
    };
}
