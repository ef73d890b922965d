#include "components/login/CurrentUser.h"

#include <QFileInfo>

#include "components/login/SharedConnection.h"
#include "components/login/frmLogin.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PlaceCentred.h"

namespace Quorix_User {

namespace {

ConnectionOpener& ConnectionOpenerSlot()
{
    static ConnectionOpener opener;
    return opener;
}

}  // namespace

void SetConnectionOpener(ConnectionOpener opener)
{
    ConnectionOpenerSlot() = std::move(opener);
}

struct clsCurrentuser::Names {
    QString lastName, firstName, middleName;
};

clsCurrentuser::clsCurrentuser() : clsCurrentuser(LoginSettings::Load(LoginSettings::FileIn())) {}

clsCurrentuser::clsCurrentuser(LoginSettings settings)
    : Component(QString::fromLatin1(ProgId)), QUORIXClasses(*this), settings_(std::move(settings))
{
}

clsCurrentuser::~clsCurrentuser()
{
    components::WithdrawConnection(this);
}

void clsCurrentuser::ShowMain()
{
    connected_ = false;
    if (!connection_) {
        try {
            OpenConnection();
        } catch (const db::DbError& error) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), error.Description());
            return;
        }
    }
    frmLogin window(*this, frmLogin::Purpose::LogIn, hwndParentForm);
    // Before sign-in the main window is not shown yet: centred on it, the window stood where the main
    // window's unshown size put it, not in the middle of the screen.
    if (!hwndParentForm || !hwndParentForm->isVisible()) {
        window.adjustSize();
        ui::PlaceCentred(window);
    }
    if (ui::RunModal(window) != QDialog::Accepted || !connected_) {
        connected_ = false;
        DropConnection();
    }
}

db::Connection& clsCurrentuser::SQLConnection() const
{
    if (!connection_)
        throw db::DbError(QStringLiteral("Not connected to the hospital server."));
    return *connection_;
}

QString clsCurrentuser::ConnectionString() const
{
    if (!connection_)
        return {};
    if (!settings_.connectionString.isEmpty())
        return settings_.connectionString;
    return QStringLiteral("Embedded=") + database_;
}

void clsCurrentuser::OpenConnection()
{
    DropConnection();
    // Settings that could not be read name no server: opening the demo hospital in their place would let
    // the workstation register patients into a file of its own.
    if (const QString refusal = settings_.Refusal(); !refusal.isEmpty())
        throw db::DbError(refusal);
    if (!ConnectionOpenerSlot())
        throw db::DbError(QStringLiteral("No hospital server is set up for this program."));
    ownedConnection_ = ConnectionOpenerSlot()(settings_);
    // The report log-on: what the settings name.
    if (!settings_.connectionString.isEmpty()) {
        serverName_ = db::connection_string::Value(settings_.connectionString, {"SERVER", "Data Source", "Address"});
        database_ = db::connection_string::Value(settings_.connectionString, {"DATABASE", "Initial Catalog"});
        userId_ = db::connection_string::Value(settings_.connectionString, {"UID", "User ID"});
        serverPassword_ = db::connection_string::Value(settings_.connectionString, {"PWD", "Password"});
    } else {
        serverName_ = QStringLiteral("EMBEDDED");
        database_ = QFileInfo(settings_.EmbeddedPath()).absoluteFilePath();
    }
    connection_ = ownedConnection_.get();
    components::OfferConnection(this, ConnectionString(), connection_);
}

void clsCurrentuser::UseConnection(db::Connection& connection)
{
    DropConnection();
    connection_ = &connection;
    serverName_ = QStringLiteral("EMBEDDED");
    database_ = connection.CurrentDatabase();
    components::OfferConnection(this, ConnectionString(), connection_);
}

void clsCurrentuser::DropConnection()
{
    components::WithdrawConnection(this);
    connected_ = false;
    connection_ = nullptr;
    ownedConnection_.reset();
    serverName_.clear();
    database_.clear();
    userId_.clear();
    serverPassword_.clear();
}

bool clsCurrentuser::Check(const QString& userId, const QString& accessCode, Names* names) const
{
    const QString enciphered = components::EncipheredAccessCode(settings_.accessCode, accessCode);
    if (userId.trimmed().isEmpty() || enciphered.isEmpty())
        return false;
    db::Recordset rs = SQLConnection()
                           .Call(QStringLiteral("STATION..sp_Check_User_Department_Access"),
                                 {userId.trimmed(), enciphered, PasswordDeptCode})
                           .rows;
    if (rs.Eof())
        return false;
    if (names)
        *names = {rs.Text(QStringLiteral("LastName")), rs.Text(QStringLiteral("FirstName")),
                  rs.Text(QStringLiteral("MiddleName"))};
    return true;
}

bool clsCurrentuser::CheckAccessCode(const QString& userId, const QString& accessCode) const
{
    return Check(userId, accessCode, nullptr);
}

bool clsCurrentuser::SignIn(const QString& userId, const QString& accessCode)
{
    Names names;
    if (!Check(userId, accessCode, &names))
        return false;
    db::Recordset user = Account(userId);
    employeeCode_ = user.Eof() ? userId.trimmed() : user.Text(QStringLiteral("EmployeeID")).trimmed();
    employeeName_ = (names.lastName + QStringLiteral(", ") + names.firstName + QLatin1Char(' ') + names.middleName).trimmed();
    initial_ = user.Eof() ? QString() : user.Text(QStringLiteral("Initial")).trimmed();
    station_ = user.Eof() ? QString() : user.Text(QStringLiteral("Station")).trimmed();
    connected_ = true;
    return true;
}

db::Recordset clsCurrentuser::Account(const QString& userId) const
{
    // The initials and the station are this program's own columns of the account table: a server without
    // one is told in the one message that names it, before the statement that would fail on it.
    const QString accounts = QStringLiteral("PASSWORD..tbPasswordMain");
    for (const QString& column : {QStringLiteral("Initial"), QStringLiteral("Station")})
        if (!db::ServerHasColumn(SQLConnection(), accounts, column))
            throw db::DbError(db::LacksColumnText(accounts, column));
    return SQLConnection().Open(
        QStringLiteral("SELECT EmployeeID, Initial, Station FROM PASSWORD..tbPasswordMain WHERE EmployeeID = ?"),
        {userId.trimmed()});
}

QString clsCurrentuser::StoredUserId(const QString& userId) const
{
    db::Recordset user = Account(userId);
    return user.Eof() ? userId.trimmed() : user.Text(QStringLiteral("EmployeeID")).trimmed();
}

bool clsCurrentuser::CheckUserSettings()
{
    if (!connected_)
        return false;
    frmLogin window(*this, frmLogin::Purpose::ConfirmUser, hwndParentForm);
    return ui::RunModal(window) == QDialog::Accepted;
}

}  // namespace Quorix_User
