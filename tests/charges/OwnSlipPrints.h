#pragma once
#include <QStringList>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/reports/Report.h"
#include "session/reports/Reports.h"

// Two programs on one host (a terminal server, two sign-ins of one machine) go by one workstation name.
// Their saves and prints take turns, and each print, the slip's own report, reads back its own last slip:
// not the other program's, though that one drew a number since, nor its own earlier one.
namespace slip_prints {

// save(connection, item, amount) saves a one-line slip of the item at that amount, its lines filled in for
// the print as the window fills them, and answers the slip's number; numbers are the three it draws in turn.
inline void ExpectEachProgramPrintsItsOwnSlip(db::Connection& first, db::Connection& second, const QString& reportFile,
                                              const std::function<QString(db::Connection&, const char*, const char*)>& save,
                                              const QStringList& numbers)
{
    const auto expectPrint = [&](db::Connection& conn, const char* own, const QStringList& notOurs) {
        const std::shared_ptr<reports::Report> slip = reports::Report::Open(modGlobals::ReportsFolder() + u'/' + reportFile, conn);
        const QString text = slip->Document().toPlainText();
        EXPECT_TRUE(text.contains(QLatin1String(own))) << qPrintable(text);
        for (const QString& other : notOurs)
            EXPECT_FALSE(text.contains(other)) << qPrintable(text);
    };
    ASSERT_EQ(numbers.size(), 3);
    EXPECT_EQ(save(first, "E002", "300"), numbers[0]);
    EXPECT_EQ(save(second, "E003", "250"), numbers[1]);
    expectPrint(first, "300.00", {"E003", "250.00"});
    expectPrint(second, "250.00", {"E002", "300.00"});
    EXPECT_EQ(save(first, "E004", "175"), numbers[2]);
    expectPrint(second, "250.00", {"E002", "E004"});
    expectPrint(first, "175.00", {"E002", "E003"});
}

}  // namespace slip_prints
