#pragma once
#include <optional>

// The state of the keyboard's Caps Lock and Num Lock, asked of the windowing system.
namespace ui {

struct LockKeyState {
    bool capsLock = false;
    bool numLock = false;
    bool operator==(const LockKeyState&) const = default;
};

// The state now; nothing on a platform that cannot tell (the offscreen one of the tests).
std::optional<LockKeyState> QueryLockKeys();

// The X server's keyboard lights, as its keyboard control reports them: light 1 is Caps Lock and
// light 2 Num Lock, bits 0 and 1 of the mask.
LockKeyState LockKeysFromLedMask(unsigned ledMask);

}  // namespace ui
