#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "platform/ui/CaptionColour.h"
#include "registration/CodeLookup.h"
#include "registration/RegistrationGlobals.h"
#include "registration/frmRegister.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/ProgramState.h"
#include "tests/support/ErTest.h"

// The registration window on a fresh hospital: the site and the settings rows a test names, the window
// made and set up as an opening does, and helpers that type into it as a clerk would.
class RegistrationTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        SetSite(QStringLiteral("DEMO"));
        registration::SetPickListHook({});
        registration::SetPrcExpiredCheck({});
    }
    void TearDown() override
    {
        frmRegister::Unload();
        registration::SetPickListHook({});
        registration::SetPrcExpiredCheck({});
        ErTest::TearDown();
    }

    // The hospital settings row with that client name (the site code) and further columns.
    void SetSite(const QString& site, QVariantMap hospital = {})
    {
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        hospital.insert(QStringLiteral("ClientName"), site);
        InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), hospital);
    }
    void SetStationSettings(const QVariantMap& station)
    {
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNursing_Settings"));
        if (!station.isEmpty())
            InsertRow(QStringLiteral("STATION..tbNursing_Settings"), station);
    }

    // A fresh window, set up for the site, shown (offscreen) and active, as an opening leaves it.
    frmRegister& Open()
    {
        frmRegister::Unload();
        frmRegister& window = frmRegister::Instance();
        window.Form_Load();
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        return window;
    }
    // Opened with the entry area open, as after the patient search took a new patient.
    frmRegister& OpenForEntry()
    {
        frmRegister& window = Open();
        window.EnableEntryArea(true);
        window.SearchOnEnter = false;
        return window;
    }

    static void Type(QWidget& box, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&box, &press);
        }
    }
    static void Press(QWidget& box, int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&box, &press);
    }
    static void PressEnter(QWidget& box) { Press(box, Qt::Key_Return, QStringLiteral("\r")); }
    static void PressBackspace(QWidget& box) { Press(box, Qt::Key_Backspace, QStringLiteral("\b")); }
    // Focus in the box, then Enter there, as a clerk presses it.
    static void EnterIn(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.setText(text);
        PressEnter(box);
    }

    // What the clerk sees of a named control.
    static bool Shown(frmRegister& window, const QString& name) { return window.ControlShown(name); }
    static QString Caption(frmRegister& window, const QString& name) { return window.ControlCaption(name); }
    static ui::CaptionColour Colour(frmRegister& window, const QString& name)
    {
        return ui::CaptionColourOf(*static_cast<QWidget*>(window.Control(name)));
    }
    // The clerk answers the next n message boxes with OK.
    void AnswerOk(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            Ui().Answer(ui::Button::Ok);
    }
    static QStringList BoxTitles(const QList<ui::BoxRecord>& boxes)
    {
        QStringList texts;
        for (const ui::BoxRecord& box : boxes)
            texts << box.text;
        return texts;
    }
};
