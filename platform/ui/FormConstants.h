#pragma once

#include <QString>

// What many windows share: the title of their plain notices, and the twips one pixel stands for in the
// widths and heights they keep in the older screens' units. Defined once, so that windows compiled
// together in one batch see one name.
namespace ui {

inline const QString kNotification = QStringLiteral("Notification");
inline constexpr int kTwipsPerPixel = 15;

}  // namespace ui
