// Every save's table of typed boxes names a text column the hospital's server has: a misspelt table or
// column would hold its box to no length at all, and the server's own refusal would come back.
#include "tests/app/EverySave.h"
#include "tests/support/ErTest.h"

namespace {

using SavedBoxColumnsTest = ErTest;

TEST_F(SavedBoxColumnsTest, EveryBoxNamesATextColumnOfTheServer)
{
    for (const auto& [save, boxes] : typed_boxes::EverySave()) {
        SCOPED_TRACE(save);
        EXPECT_FALSE(boxes.isEmpty());
        for (const modGlobals::SavedBox& box : boxes) {
            EXPECT_FALSE(box.caption.trimmed().isEmpty()) << box.column.toStdString();
            const QVariant length = Db().Open(QStringLiteral("SELECT COL_LENGTH(?, ?)"), {box.table, box.column}).Value(0);
            EXPECT_FALSE(length.isNull()) << box.table.toStdString() << "." << box.column.toStdString();
            EXPECT_TRUE(length.toInt() > 0 || length.toInt() == -1) << box.table.toStdString() << "." << box.column.toStdString();
        }
    }
}

}  // namespace
