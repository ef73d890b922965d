#pragma once
#include <QString>

// The inventory's tags of an item that ask the ward for care in handling it, and the notice they give.
namespace medication {

struct HighAlertTags {
    bool highAlert = false;
    bool refrigerated = false;
};

// The notice's text; empty for an item with neither tag.
QString HighAlertNoticeText(const HighAlertTags& tags);

}  // namespace medication
