#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "platform/db/DbError.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/ui/MsgBox.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Emergency Room"));

    std::unique_ptr<db::Connection> conn;
    try {
        conn = server::Open(QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("data/hospital.sqlite")), true);
    } catch (const db::DbError& e) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), e.Description());
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Emergency Room"));
    window.statusBar()->addWidget(new QLabel(conn->Describe()));
    window.statusBar()->addPermanentWidget(new QLabel(conn->ServerNow().toString(QStringLiteral("MM/dd/yyyy"))));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
