#pragma once
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/ui/Script.h"

// The fixture every test stands on: a fresh, empty embedded hospital in a temporary file, the
// server clock fixed, and the scripted user answering boxes and modal windows.
class ErTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Connection& Db() { return *db_; }
    ui::Script& Ui() { return *ui_; }
    // The hospital's file, for tests that open a second workstation's connection to it.
    QString HospitalPath() const;
    std::unique_ptr<db::Connection> OpenSecondWorkstation() const;

    static QDateTime FixedNow() { return QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0)); }
    void SetClock(const QDateTime& now);

    // Inserts one row; the column names are the test's own, the values are bound.
    void InsertRow(const QString& table, const QVariantMap& values);
    // The station log, oldest first.
    db::Recordset StationLog();
    int CountRows(const QString& table);

private:
    QTemporaryDir dir_;
    std::unique_ptr<db::Connection> db_;
    std::unique_ptr<ui::Script> ui_;
};
