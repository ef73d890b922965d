#pragma once
// The program as a nurse starts it, for the benchmarks of the whole program: a program folder of its own
// holding the login settings (naming the hospital file, or none for the demo hospital) and the
// assistant's character, the back-end and the windows wired in (every subsystem, as app/main.cpp wires
// them, or those the benchmark names), and the main window loaded through its log-in, where ERNURSE signs in
// with the demo access code.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/BackEnd.h"
#include "components/ComponentFactory.h"
#include "components/login/CurrentUser.h"
#include "components/login/frmLogin.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/ui/Script.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/mdiERMenu.h"

namespace bench {

class SignedInProgram {
public:
    // hospitalFile empty: the demo hospital in the folder's data/hospital.sqlite, made now when missing.
    SignedInProgram(const QString& programFolder, std::function<void()> wire, const QString& hospitalFile = {})
        : folder_(programFolder), wire_(std::move(wire))
    {
        QDir().mkpath(folder_ + QStringLiteral("/data"));
        QFile settings(QStringLiteral(ER_SOURCE_DIR "/app/LoginSettings.ini"));
        if (!settings.open(QIODevice::ReadOnly))
            qFatal("no login settings beside the program's sources");
        QByteArray text = settings.readAll();
        if (!hospitalFile.isEmpty())
            // Whole: the settings name the file from the program's folder, not from where the benchmark runs.
            text.replace("[Server]\n", "[Server]\nEmbeddedFile=" + QFileInfo(hospitalFile).absoluteFilePath().toUtf8() + '\n');
        QFile written(folder_ + QStringLiteral("/LoginSettings.ini"));
        if (!written.open(QIODevice::WriteOnly) || written.write(text) != text.size())
            qFatal("cannot write the login settings");
        written.close();
        QFile::remove(folder_ + QStringLiteral("/merlin.acs"));
        QFile::copy(QStringLiteral(ER_SOURCE_DIR "/app/merlin.acs"), folder_ + QStringLiteral("/merlin.acs"));
        const Quorix_User::LoginSettings loaded = Quorix_User::LoginSettings::Load(written.fileName());
        if (loaded.UsesDemoHospital() && !QFile::exists(loaded.EmbeddedPath()))
            server::Open(loaded.EmbeddedPath(), true);
        // The login component reads the settings of this folder, not of the benchmark's own.
        login_ = std::make_unique<components::FactoryOverride>(
            QString::fromLatin1(Quorix_User::clsCurrentuser::ProgId), [file = written.fileName()] {
                return std::make_shared<Quorix_User::clsCurrentuser>(Quorix_User::LoginSettings::Load(file));
            });
    }

    ~SignedInProgram() { SignOut(); }

    // Loads a new main window through its log-in and shows it as the program does; the clock starts at the
    // click on OK. Message boxes and windows the start-up shows on its way are counted and answered as
    // a user who only wants to get on would answer them.
    bool SignIn()
    {
        SignOut();
        // What a sign-out reset is put in place again, as the program's start puts it.
        session::App().frame.ProgramFolder = folder_;
        app::InstallBackEnd();
        wire_();
        window_ = std::make_unique<session::mdiERMenu>();
        {
            ui::Script user([this](const QString&) { ++unscripted_; });
            user.OnModal(QStringLiteral("frmLogin"), [this](QDialog& dialog) {
                auto& login = static_cast<Quorix_User::frmLogin&>(dialog);
                login.txtUserID->setText(QStringLiteral("ERNURSE"));
                login.txtAccessCode->setText(QStringLiteral("demo2026"));
                signedIn.start();
                login.cmdOK_Click();
            });
            if (!window_->Form_Load())
                return false;
        }
        window_->showMaximized();
        return true;
    }

    // Runs the event loop until the condition holds or the time runs out; answers whether it held.
    static bool RunUntil(const std::function<bool()>& done, int timeoutMs = 30000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > timeoutMs)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    // Lets the event loop run as between two clicks, deferred deletions too.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void SignOut()
    {
        if (!window_)
            return;
        window_->close();
        window_.reset();
        Settle();
        session::ResetProgramState();
    }

    session::mdiERMenu& Window() { return *window_; }
    int Unscripted() const { return unscripted_; }

    QElapsedTimer signedIn;  // started at the click on OK of the log-in

private:
    QString folder_;
    std::function<void()> wire_;
    std::unique_ptr<components::FactoryOverride> login_;
    std::unique_ptr<session::mdiERMenu> window_;
    int unscripted_ = 0;
};

}  // namespace bench
