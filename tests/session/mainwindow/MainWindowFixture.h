#pragma once
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <memory>
#include <vector>

#include "components/codes/CodeFinder.h"
#include "components/ComponentFactory.h"
#include "components/login/CurrentUser.h"
#include "components/codes/DiseaseCodes.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "components/visits/InformantKit.h"
#include "components/drugs/IssuedItems.h"
#include "components/KeyFilter.h"
#include "components/personfinder/PersonFinder.h"
#include "components/personfinder/PersonRecords.h"
#include "components/codes/RVSQuorix.h"
#include "components/visits/ResultBrowser.h"
#include "components/visits/SlipLister.h"
#include "components/visits/TissueOrders.h"
#include "components/visits/WardTasks.h"
#include "components/login/frmLogin.h"
#include "platform/devices/AgentCharacter.h"
#include "session/shared/MenuCommands.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"

// The main window's start-up and shutdown over recording stand-ins of the family's components: every
// component made, connected, terminated and released writes a line in one journal.
namespace startup_test {

inline QStringList& Journal()
{
    static QStringList journal;
    return journal;
}

// What a connection link answers, by ProgID; true unless a test says otherwise.
inline QHash<QString, bool>& LinkAnswers()
{
    static QHash<QString, bool> answers;
    return answers;
}

template <class Base>
struct Recorded : Base {
    ~Recorded() override { Journal() << QStringLiteral("release ") + this->ProgID(); }
    bool Link() const
    {
        Journal() << QStringLiteral("connect ") + this->ProgID();
        return LinkAnswers().value(this->ProgID(), true);
    }
};

// The patient component also connects to the connection it is given, as the real one does, since every
// window that loads a patient makes one of its own and reads the hospital through it.
struct PatientSearch : Recorded<PersonFinder::clsPatientSearch> {
    bool InitConnection(db::Connection* connection, QString& server) override
    {
        return Link() && PersonFinder::clsPatientSearch::InitConnection(connection, server);
    }
};
template <class Base>
struct ListByString : Recorded<Base> {
    bool InitConnection(const QString&) override { return this->Link(); }
};
template <class Base>
struct ConnectByString : Recorded<Base> {
    bool InitConnect(const QString& connection) override { return this->Link() && Base::InitConnect(connection); }
};
template <class Base>
struct WardTask : Recorded<Base> {
    void Class_Terminate() override { Journal() << QStringLiteral("terminate ") + this->ProgID(); }
};

class MainWindowTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        Journal().clear();
        LinkAnswers().clear();
        Stand<PatientSearch>();
        Stand<Recorded<CodeFinder::clsCodeSearch>>();
        Stand<ConnectByString<DrugCatalog::clsDrug>>();
        Stand<ListByString<DrugLister::clsListDrugs>>();
        Stand<ListByString<GenericLister::clsListGeneric>>();
        Stand<Recorded<DiseaseCodes::ICDCodeSearch>>();
        Stand<Recorded<KeyFilter::KeyPress>>();
        Stand<WardTask<WardTasks::clsRequest>>();
        Stand<WardTask<WardTasks::clsResults>>();
        Stand<WardTask<WardTasks::clsConfinementResults>>();
        Stand<WardTask<WardTasks::clsConfinement>>();
        Stand<Recorded<InformantKit::Informant>>();
        Stand<Recorded<ResultBrowser::Labresultviewer>>();
        Stand<ListByString<SlipLister::clsChargeSlip>>();
        Stand<ListByString<IssuedItems::clsIssuedMedicines>>();
        Stand<ConnectByString<PersonRecords::Patient>>();
        Stand<ListByString<RVSQuorix::RVS>>();
        Stand<Recorded<TissueOrders::clsHistopathRequest>>();
        // The login component signs in on this test's hospital.
        overrides_.push_back(std::make_unique<components::FactoryOverride>(
            QString::fromLatin1(Quorix_User::clsCurrentuser::ProgId), [this] {
                Quorix_User::LoginSettings settings;
                settings.programFolder = ProgramFolder();
                settings.accessCode = TestAccessKey();
                auto user = std::make_shared<Quorix_User::clsCurrentuser>(settings);
                user->UseConnection(Db());
                return user;
            }));
    }

    void TearDown() override
    {
        window_.reset();
        session::App().components = {};  // the stand-ins go before their journal's test ends
        overrides_.clear();
        ErTest::TearDown();
    }

    session::mdiERMenu& Window()
    {
        if (!window_)
            window_ = std::make_unique<session::mdiERMenu>();
        return *window_;
    }

    // The next Window() is a new main window, as after the program ended.
    void ResetWindow() { window_.reset(); }

    // Scripts the log-in window: the test user signs in, or the window is cancelled.
    void ScriptLogIn(bool signIn)
    {
        Ui().OnModal(QStringLiteral("frmLogin"), [signIn](QDialog& dialog) {
            auto& login = static_cast<Quorix_User::frmLogin&>(dialog);
            if (!signIn) {
                login.reject();
                return;
            }
            login.txtUserID->setText(TestUser());
            login.txtAccessCode->setText(TestAccessCode());
            login.cmdOK_Click();
        });
    }

    // A signed-in start-up; discharge notices are off unless the test put the character in place.
    bool StartUp()
    {
        ScriptLogIn(true);
        return Window().Form_Load();
    }

    void AddSwitch(const QString& key, const QString& value)
    {
        InsertRow(QStringLiteral("STATION..tbNurseSetup"),
                  {{QStringLiteral("Field"), key}, {QStringLiteral("value"), value}, {QStringLiteral("status"), QStringLiteral("1")}});
    }
    void SetHospital(const QVariantMap& values) { InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), values); }
    void SetNursing(const QVariantMap& values) { InsertRow(QStringLiteral("STATION..tbNursing_Settings"), values); }

    void WriteCharacterFile(const QString& content = QStringLiteral("Character=Merlin\nRobe=#3a3f9f\n"))
    {
        QFile file(ProgramFolder() + QStringLiteral("/merlin.acs"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }

    QStringList JournalOf(const QString& prefix) const
    {
        QStringList lines;
        for (const QString& line : Journal())
            if (line.startsWith(prefix))
                lines << line.mid(prefix.size());
        return lines;
    }

private:
    template <class T>
    void Stand()
    {
        const QString progId = QString::fromLatin1(T::ProgId);
        overrides_.push_back(std::make_unique<components::FactoryOverride>(progId, [progId] {
            Journal() << QStringLiteral("new ") + progId;
            return std::make_shared<T>();
        }));
    }

    std::vector<std::unique_ptr<components::FactoryOverride>> overrides_;
    std::unique_ptr<session::mdiERMenu> window_;
};

}  // namespace startup_test
