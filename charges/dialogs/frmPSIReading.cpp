#include "charges/dialogs/frmPSIReading.h"

#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "charges/dialogs/ChargeDialogData.h"
#include "charges/ChargeGlobals.h"
#include "charges/rules/ChargeLineRules.h"
#include "charges/dialogs/DialogHeading.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/ValueConversions.h"
#include "session/core/FormInstance.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/itemgrid/PostChargesPolicy.h"

namespace charges {

namespace {

namespace col = itemgrid::postcharges;

double ReadingIn(const QLineEdit* box) { return modGlobals::checks::LeadingNumber(box->text()); }

void TakeInput(QLineEdit* box, bool take)
{
    box->setEnabled(true);
    box->setReadOnly(!take);
}

}  // namespace

frmPSIReading::frmPSIReading()
{
    setObjectName(QStringLiteral("frmPSIReading"));
    // Esc keeps the reject() a dialog gives it; what reject() leaves on the line is the window's own to say.
    ui::OnEscape(*this, [this] { reject(); });
    QLabel* heading = NewDialogHeading(this, QStringLiteral("PSI READING"));
    imgClose = new QLabel(this);
    imgClose->setObjectName(QStringLiteral("imgClose"));
    imgClose->setPixmap(style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(16, 16));
    imgClose->installEventFilter(this);
    lblCode = new QLabel(this);
    lblDescription = new QLabel(this);
    txtTank = new QLineEdit(this);
    txtTank->setObjectName(QStringLiteral("txtTank"));
    txtInitial = new QLineEdit(this);
    txtInitial->setObjectName(QStringLiteral("txtInitial"));
    txtLast = new QLineEdit(this);
    txtLast->setObjectName(QStringLiteral("txtLast"));
    lblConsumed = new QLabel(this);
    lblConsumed->setObjectName(QStringLiteral("lblConsumed"));
    TakeInput(txtInitial, false);
    TakeInput(txtLast, false);

    auto* top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(imgClose, 0, Qt::AlignTop);
    auto* form = new QGridLayout;
    const std::pair<const char*, QWidget*> rows[] = {{"Code", lblCode},      {"Description", lblDescription},
                                                     {"Tank #", txtTank},    {"Initial Reading", txtInitial},
                                                     {"Last Reading", txtLast}, {"Qty. Consumed", lblConsumed}};
    int line = 0;
    for (const auto& [caption, field] : rows) {
        form->addWidget(new QLabel(QLatin1String(caption), this), line, 0);
        form->addWidget(field, line++, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const char* captions[] = {"Exit", "Save"};
    for (int i = 1; i >= 0; --i) {
        lblExit[i] = new QLabel(QLatin1String(captions[i]), this);
        lblExit[i]->setObjectName(QStringLiteral("lblExit_%1").arg(i));
        lblExit[i]->setFrameShape(QFrame::Panel);
        lblExit[i]->setMargin(4);
        lblExit[i]->setCursor(Qt::PointingHandCursor);
        lblExit[i]->installEventFilter(this);
        buttons->addWidget(lblExit[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Only Backspace, ".", "/" and the digits are typed; Enter moves through the readings. Esc (27) goes on to
    // the window, where it is Exit.
    const auto filter = [](int& key) {
        if (key != 8 && key != 27 && key != '.' && key != '/' && (key < '0' || key > '9'))
            key = 0;
    };
    const std::pair<QLineEdit*, std::function<void()>> boxes[] = {{txtTank, [this] { LoadLastTankReading(); }},
                                                                  {txtInitial, [this] { ValidateInitialReading(); }},
                                                                  {txtLast, [this] { ValidateLastReading(); }}};
    for (const auto& entry : boxes)
        modGlobals::OnKeyPress(*entry.first, [filter, onEnter = entry.second](int& key) {
            if (key == 13) {
                key = 0;
                onEnter();
                return;
            }
            filter(key);
        });
}

bool frmPSIReading::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched != lblExit[i])
            continue;
        // The label shows it can be pressed while the mouse is over it.
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            lblExit[i]->setFrameShadow(event->type() == QEvent::Enter ? QFrame::Raised : QFrame::Plain);
        if (event->type() == QEvent::MouseButtonRelease) {
            lblExit_Click(i);
            return true;
        }
    }
    if (watched == imgClose && event->type() == QEvent::MouseButtonRelease) {
        imgClose_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmPSIReading::LoadLastTankReading()
{
    const std::optional<data::TankReading> reading = data::LastTankReading(Code, txtTank->text());
    if (reading && reading->LastR > 0 && reading->LastR < reading->InitialR) {
        // A tank already partly used starts where its last reading left it.
        txtInitial->setText(modGlobals::checks::PlainNumberText(reading->LastR));
        txtInitial->setReadOnly(true);
        txtInitial->setEnabled(false);
        txtTank->setText(reading->TankNum);
        TakeInput(txtLast, true);
        txtLast->setFocus();
        return;
    }
    TakeInput(txtInitial, true);
    TakeInput(txtLast, true);
    txtInitial->setFocus();
}

void frmPSIReading::Refuse(QLineEdit* box, const QString& text)
{
    ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), text);
    box->setFocus();
    box->selectAll();
}

bool frmPSIReading::ValidateInitialReading()
{
    if (const QString refusal = InitialReadingRefusal(ReadingIn(txtInitial), ReadingIn(txtLast)); !refusal.isEmpty()) {
        Refuse(txtInitial, refusal);
        return false;
    }
    txtLast->setFocus();
    return true;
}

bool frmPSIReading::ValidateLastReading()
{
    if (const QString refusal = LastReadingRefusal(ReadingIn(txtInitial), ReadingIn(txtLast)); !refusal.isEmpty()) {
        Refuse(txtLast, refusal);
        return false;
    }
    lblConsumed->setText(modGlobals::checks::PlainNumberText(PSIConsumed(ReadingIn(txtInitial), ReadingIn(txtLast))));
    lblExit[1]->setFocus();
    return true;
}

void frmPSIReading::lblExit_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    const double initial = ReadingIn(txtInitial), last = ReadingIn(txtLast);
    if (QString refusal = InitialReadingRefusal(initial, last); !refusal.isEmpty())
        return Refuse(txtInitial, refusal);
    if (QString refusal = LastReadingRefusal(initial, last); !refusal.isEmpty())
        return Refuse(txtLast, refusal);
    const double consumed = PSIConsumed(initial, last);
    lblConsumed->setText(modGlobals::checks::PlainNumberText(consumed));
    Grid->SetTextMatrix(SelectedRow, col::InitialReading, txtInitial->text());
    Grid->SetTextMatrix(SelectedRow, col::LastReading, txtLast->text());
    Grid->SetTextMatrix(SelectedRow, col::TankNumber, txtTank->text());
    Charges().PSIReadingResult = PSIQuantity(consumed);
    accept();
}

void frmPSIReading::imgClose_Click()
{
    reject();
}

void frmPSIReading::reject()
{
    if (Grid) {
        Grid->SetTextMatrix(SelectedRow, col::OxygenFlag, QStringLiteral("0"));
        Grid->BlankLine(SelectedRow, col::InitialReading, col::TankNumber);
    }
    Charges().PSIReadingResult = 0;
    QDialog::reject();
}

void frmPSIReading::Show(const QString& code, const QString& description, itemgrid::ItemGridModel& grid, int row)
{
    session::FormInstance<frmPSIReading>::ShowModal([&](frmPSIReading& form) {
        form.Code = code;
        form.Description = description;
        form.Grid = &grid;
        form.SelectedRow = row;
        form.lblCode->setText(code + QLatin1Char(' '));
        form.lblDescription->setText(description + QLatin1Char(' '));
        form.txtTank->setFocus();
    });
}

}  // namespace charges
