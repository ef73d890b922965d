#include "bedside/trauma/frmAnatomicalDiagram.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "bedside/trauma/DiagramCanvas.h"
#include "bedside/trauma/DiagramSave.h"
#include "bedside/trauma/PenSizePanel.h"
#include "bedside/trauma/TraumaData.h"
#include "bedside/trauma/TraumaPictures.h"
#include "bedside/trauma/frmIncident.h"
#include "platform/ui/Hourglass.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

using bedside::trauma::DiagramCanvas;
using bedside::trauma::Kept;
using bedside::trauma::Outline;

namespace {

using frmAnatomicalDiagramForm = session::FormInstance<frmAnatomicalDiagram>;

}  // namespace

frmAnatomicalDiagram::frmAnatomicalDiagram()
{
    CreateControls();
    WireControls();
}

frmAnatomicalDiagram::~frmAnatomicalDiagram() = default;

frmAnatomicalDiagram& frmAnatomicalDiagram::Instance()
{
    return ::frmAnatomicalDiagramForm::Get();
}

bool frmAnatomicalDiagram::Loaded()
{
    return ::frmAnatomicalDiagramForm::Loaded();
}

void frmAnatomicalDiagram::Unload()
{
    ::frmAnatomicalDiagramForm::Unload();
}

void frmAnatomicalDiagram::Open(const QString& sex, const QString& idNum, const QString& hospNum, const QString& caption)
{
    ::frmAnatomicalDiagramForm::ShowModal([&](frmAnatomicalDiagram& form) {
        form.SetSex = sex;
        form.SetIDNum = idNum;
        form.SetHospNum = hospNum;
        form.setWindowTitle(caption);
        form.Form_Load();
    });
}

bool frmAnatomicalDiagram::HeadMode() const
{
    return session::App().site.SiteCode == u"RUZ" || session::Switches().EREnableHeadAnatomicalDx();
}

bool frmAnatomicalDiagram::OneView() const
{
    return session::App().site.SiteCode == u"VQ";
}

void frmAnatomicalDiagram::Form_Load()
{
    using bedside::trauma::OutlineFor;
    using bedside::trauma::OutlinePicture;
    const bool head = HeadMode();
    const bool vq = OneView();
    Drawing->ShowView(true);
    Drawing->FrontOutline = OutlinePicture(OutlineFor(true, head, vq, SetSex));
    Drawing->SideOutline = OutlinePicture(OutlineFor(false, head, vq, SetSex));
    Drawing->FrontOutlineFixedArea = vq;
    if (!vq) {
        if (head) {
            cmdFrontBack->setText(QStringLiteral("Head"));
            cmdSide->setText(QStringLiteral("Front and Back"));
            cmdPrintFrontBack->setText(QStringLiteral("Print Head Only"));
            cmdPrintSide->setText(QStringLiteral("Print Front and Back Only"));
        }
        // A view without a stored picture starts from its outline, stretched over the whole view.
        for (auto [canvas, view, outline] : {std::tuple{Picture1, bedside::trauma::kFrontView, &Drawing->FrontOutline},
                                             std::tuple{Picture2, bedside::trauma::kSideView, &Drawing->SideOutline}}) {
            if (LoadOnePictureFromDBOnly(*canvas, view))
                continue;
            canvas->Blank();
            if (!outline->isNull())
                canvas->PaintPicture(*outline, canvas->rect());
            NoteStart(*canvas, std::nullopt);
        }
    } else {
        for (QPushButton* button : {cmdPrintFrontBack, cmdPrintSide, cmdSide, cmdFrontBack})
            button->hide();
        cmdIncident->setGeometry(cmdIncident->x(), cmdClear->y(), cmdIncident->width(), cmdClear->height());
        for (QPushButton* button : {cmdSave, cmdSavePrintClose})
            button->resize(button->width(), cmdClear->height());
        if (!LoadOnePictureFromDBOnly_VQ(*Picture1)) {
            Picture1->Blank();
            Picture1->PaintPicture(Drawing->FrontOutline, QRect(0, 0, 800, 550));
            NoteStart(*Picture1, std::nullopt);
        }
    }
    Drawing->OpeningValues();
    ShowColor();
    FraOptDot->update();
    Timer1->start();
}

void frmAnatomicalDiagram::ShowColor()
{
    QPalette palette = shColor->palette();
    palette.setColor(QPalette::Window, Drawing->PickedColor);
    shColor->setPalette(palette);
}

namespace {

// The stored bytes made the view's picture, at their own size.
bool LoadStored(DiagramCanvas& canvas, const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return false;
    const QImage picture = bedside::trauma::DecodeView(*bytes);
    if (picture.isNull())
        throw std::runtime_error("The stored trauma diagram is not a picture this program can read.");
    canvas.SetPicture(picture);
    return true;
}

}  // namespace

bool frmAnatomicalDiagram::LoadOnePictureFromDBOnly(DiagramCanvas& canvas, const QString& viewName)
{
    bool found = false;
    unread_.Read(ViewPart(viewName), [&] {
        const std::optional<QByteArray> stored = bedside::trauma::data::StoredPicture(session::Db(), SetIDNum, viewName);
        found = LoadStored(canvas, stored);
        if (found)
            NoteStart(canvas, stored);
    });
    return found;
}

bool frmAnatomicalDiagram::LoadOnePictureFromDBOnly_VQ(DiagramCanvas& canvas)
{
    return LoadOnePictureFromDBOnly(canvas, QString());
}

void frmAnatomicalDiagram::NoteStart(const DiagramCanvas& canvas, std::optional<QByteArray> stored)
{
    starts_[&canvas] = {std::move(stored), canvas.Surface()};
}

QString frmAnatomicalDiagram::ViewPart(const QString& viewName) const
{
    const QPushButton* button = viewName == bedside::trauma::kFrontView ? cmdFrontBack
                                : viewName == bedside::trauma::kSideView ? cmdSide
                                                                         : nullptr;
    return button ? QStringLiteral("the ") + button->text().remove(u'&') + QStringLiteral(" view") : QStringLiteral("the diagram");
}

void frmAnatomicalDiagram::cmdIncident_Click()
{
    frmIncident::Open(SetIDNum);
}
