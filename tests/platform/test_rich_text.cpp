// The text of the rich-text readings the departments store.
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

namespace {

TEST(RichText, DocumentsReadAsTheirText)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"Plain text, {braces} and \\backslashes\\ stay", "Plain text, {braces} and \\backslashes\\ stay"},
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs20 Line one\\par\\cf1 Line two\\par}",
         "Line one\nLine two"},
        {"{\\rtf1 a\\tab b \\{x\\} c\\\\d e\\'e9f}", "a\tb {x} c\\d e\xc3\xa9" "f"},
        {"{\\rtf1{\\*\\generator Writer;}Kept\\line text}", "Kept\ntext"},
        {"{\\rtf1 Unclosed group", "Unclosed group"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::RtfToPlainText(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
}

}  // namespace
