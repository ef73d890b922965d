#include <gtest/gtest.h>

#include <QApplication>

// Every test program runs its windows offscreen, with one QApplication for the whole run.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
