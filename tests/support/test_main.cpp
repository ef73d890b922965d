#include <gtest/gtest.h>

#include <QApplication>

#include "app/BackEnd.h"

// Every test program runs its windows offscreen, with one QApplication for the whole run, and opens
// the hospital server as the program does.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::InstallBackEnd();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
