#pragma once
#include <QMouseEvent>

#include "bedside/trauma/DiagramCanvas.h"
#include "bedside/trauma/DiagramDrawing.h"
#include "bedside/trauma/frmAnatomicalDiagram.h"
#include "bedside/trauma/frmIncident.h"
#include "tests/bedside/BedsideFixture.h"

// A woman's ER visit whose history row holds incident details, and a man's visit without any.
class TraumaTest : public BedsideTest {
protected:
    void SetUp() override
    {
        BedsideTest::SetUp();
        const QString woman = build::AddPatient(Db(), {.LastName = QStringLiteral("REYES"), .FirstName = QStringLiteral("ANA"),
                                                       .MiddleName = QStringLiteral("CRUZ"), .Sex = QStringLiteral("F")});
        female_ = build::AddErVisit(Db(), {.visit = {.HospNum = woman,
                                                     .history = {{"NOI", "FALL"}, {"DOI", "12/14/2026"}, {"TOI", "07:30"}, {"POI", "HOME"}}}});
        male_ = build::AddErVisit(Db());
    }

    void TearDown() override
    {
        frmAnatomicalDiagram::Unload();
        frmIncident::Unload();
        BedsideTest::TearDown();
    }

    frmAnatomicalDiagram& Open(const QString& idNum, const QString& sex)
    {
        frmAnatomicalDiagram::Unload();
        frmAnatomicalDiagram& w = frmAnatomicalDiagram::Instance();
        w.SetSex = sex;
        w.SetIDNum = idNum;
        w.SetHospNum = HospNumOf(idNum);
        w.Form_Load();
        return w;
    }

    static void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    }
    // A line drawn on the view with the line tool.
    static void Mark(frmAnatomicalDiagram& w, bedside::trauma::DiagramCanvas& view, QPoint from, QPoint to)
    {
        w.btnLine->click();
        Send(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // The incident details window that Save & Close opens is closed at once.
    void ScriptIncidentClosed() { Ui().OnModal(QStringLiteral("frmIncident"), [](QDialog& window) { window.reject(); }); }

    // The visit's stored pictures, "FileName|FileType|FileSize|imgnote|DoctorID|HospNum" in row order.
    QStringList StoredRows(const QString& idNum)
    {
        QStringList rows;
        for (db::Recordset rs = Db().Open(QStringLiteral("SELECT FileName, FileType, FileSize, imgnote, DoctorID, HospNum "
                                                         "FROM PATIENT_DATA..tbPatientImage WHERE IDNum = ?"),
                                          {idNum});
             !rs.Eof(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.FieldCount(); ++i)
                values << rs.Text(i);
            rows << values.join(u'|');
        }
        return rows;
    }
    QByteArray StoredBytes(const QString& idNum, const QString& view)
    {
        const db::Recordset rs =
            Db().Open(QStringLiteral("SELECT PatImage FROM PATIENT_DATA..tbPatientImage WHERE IDNum = ? AND FileName = ?"), {idNum, view});
        return rs.Eof() ? QByteArray() : rs.Value(0).toByteArray();
    }

    QString female_;
    QString male_;
};
