#include "session/mainwindow/frmSplash.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace session {

namespace {

// The program's picture: a red cross on a white disc.
QPixmap ProgramPicture()
{
    QPixmap picture(96, 96);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 20, 30), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(4, 4, 88, 88));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawRect(QRectF(38, 18, 20, 60));
    p.drawRect(QRectF(18, 38, 60, 20));
    return picture;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(ProgramPicture());
    picture->setAlignment(Qt::AlignCenter);
    auto* line = new QLabel(QStringLiteral("Emergency Room"), this);
    line->setObjectName(QStringLiteral("lblTitle"));
    line->setAlignment(Qt::AlignCenter);
    QFont font = line->font();
    font.setPointSize(14);
    font.setBold(true);
    line->setFont(font);
    layout->addWidget(picture);
    layout->addWidget(line);
    setStyleSheet(QStringLiteral("QDialog#frmSplash { background: white; border: 2px solid #a01020; }"));
}

void frmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Load();
}

void frmSplash::Form_Load()
{
    Timer1.start(1000, this);
}

void frmSplash::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == Timer1.timerId())
        Timer1_Timer();
    else
        QDialog::timerEvent(event);
}

void frmSplash::Timer1_Timer()
{
    Timer1.stop();
    close();
}

}  // namespace session
