#include "platform/ui/LockKeys.h"

#include <QGuiApplication>

#if defined(ER_HAVE_XCB)
#include <xcb/xcb.h>
#include <cstdlib>
#endif
#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace ui {

LockKeyState LockKeysFromLedMask(unsigned ledMask)
{
    return {(ledMask & 0x1u) != 0, (ledMask & 0x2u) != 0};
}

std::optional<LockKeyState> QueryLockKeys()
{
#if defined(Q_OS_WIN)
    return LockKeyState{(GetKeyState(VK_CAPITAL) & 1) != 0, (GetKeyState(VK_NUMLOCK) & 1) != 0};
#elif defined(ER_HAVE_XCB) && QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    xcb_get_keyboard_control_reply_t* reply =
        xcb_get_keyboard_control_reply(connection, xcb_get_keyboard_control(connection), nullptr);
    if (!reply)
        return std::nullopt;
    const LockKeyState state = LockKeysFromLedMask(reply->led_mask);
    std::free(reply);
    return state;
#else
    return std::nullopt;
#endif
}

}  // namespace ui
