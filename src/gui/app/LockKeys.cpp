/*
 * Reads the Caps Lock and Num Lock lights: on Windows from each key's toggle bit, in X11 builds
 * from the core keyboard's locked modifiers, and on other platforms it reports nothing.
 */
#include "app/LockKeys.h"

#include <QGuiApplication>

#if defined(_WIN32)
#include <windows.h>
#elif defined(WENDAX_X11_LOCK_KEYS)
#include <qguiapplication_platform.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

std::optional<LockKeyState> ReadLockKeys()
{
#if defined(_WIN32)
    LockKeyState s;
    // The low bit of GetKeyState is the toggle state, which is set while the light is on.
    s.caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    s.num = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    return s;
#elif defined(WENDAX_X11_LOCK_KEYS) && QT_CONFIG(xcb)
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    // No application or no X11 display, for example under another windowing system, means the
    // state cannot be read.
    if (!display) return std::nullopt;
    // The keyboard's locked modifiers: Lock for Caps Lock, and whichever modifier the
    // keyboard map gives the Num Lock key.
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
    const unsigned numMask = XkbKeysymToModifiers(display, XK_Num_Lock);
    LockKeyState s;
    s.caps = (state.locked_mods & LockMask) != 0;
    // A keyboard map that gives Num Lock no modifier yields a zero mask, which is read as off.
    s.num = numMask != 0 && (state.locked_mods & numMask) != 0;
    return s;
#else
    return std::nullopt;
#endif
}
