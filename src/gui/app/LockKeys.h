#pragma once
// The state of the Caps Lock and Num Lock keys, where the platform lets the program read it.

#include <optional>

struct LockKeyState {
    bool caps = false;
    bool num = false;
    bool operator==(const LockKeyState&) const = default;
};

// The lock keys' lights now; nullopt on a platform that cannot tell (then the status bar
// shows no panes for them).
std::optional<LockKeyState> ReadLockKeys();
