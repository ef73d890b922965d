#include <QApplication>

#include "app/BackEnd.h"
#include "chart/ChartCommands.h"
#include "nursing/NursingPages.h"
#include "nursing/profile/ProfileWiring.h"
#include "patients/LookupCommands.h"
#include "patients/PatientListCommands.h"
#include "registration/RegistrationCommands.h"
#include "results/ResultCommands.h"
#include "session/mainwindow/StartUp.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Emergency Room"));

    // One copy per workstation: a second one says so and ends before the log-in.
    session::SingleInstance instance;
    if (session::RefuseSecondInstance(instance))
        return 0;

    app::InstallBackEnd();
    // Each subsystem's windows, wired into the main window by control name.
    patients::WirePatientListCommands();
    patients::WireLookupCommands();
    registration::WireRegistrationCommands();
    chart::WireChartCommands();
    results::WireResultPages();
    nursing::WireNursingPages();
    nursing::WireProfilePages();
    return session::RunProgram();
}
