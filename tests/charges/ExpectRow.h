#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <utility>

#include "platform/db/Connection.h"

// Every column of the one row the query finds, against what it must hold: a text, a number (never NULL)
// or a date. A save's test reads back each column it writes this way, so a value sent in the wrong place
// or not at all is seen.
inline void ExpectRow(db::Connection& conn, const QString& sql, const QVariantList& params,
                      const QList<std::pair<const char*, QVariant>>& columns)
{
    db::Recordset row = conn.Open(sql, params);
    ASSERT_EQ(row.RecordCount(), 1) << qPrintable(sql);
    for (const auto& [name, expected] : columns) {
        SCOPED_TRACE(name);
        const QString column = QLatin1String(name);
        switch (expected.typeId()) {
        case QMetaType::Double:
        case QMetaType::Int:
            EXPECT_DOUBLE_EQ(row.Number(column), expected.toDouble());
            EXPECT_FALSE(row.IsNull(column));
            break;
        case QMetaType::QDateTime:
            EXPECT_EQ(row.Date(column), expected.toDateTime());
            break;
        default:
            EXPECT_EQ(row.Text(column), expected.toString());
        }
    }
}
