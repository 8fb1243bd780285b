#include "app/LockKeys.h"

#include <QGuiApplication>

#if defined(_WIN32)
#include <windows.h>
#elif defined(WENDAX_X11_LOCK_KEYS)
#include <qguiapplication_platform.h>
#include <X11/XKBlib.h>
#endif

std::optional<LockKeyState> ReadLockKeys()
{
#if defined(_WIN32)
    LockKeyState s;
    s.caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    s.num = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    return s;
#elif defined(WENDAX_X11_LOCK_KEYS) && QT_CONFIG(xcb)
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    auto lit = [display](const char* name, bool& on) {
        Bool state = False;
        const Atom atom = XInternAtom(display, name, True);
        if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr)) return false;
        on = state == True;
        return true;
    };
    LockKeyState s;
    if (!lit("Caps Lock", s.caps) || !lit("Num Lock", s.num)) return std::nullopt;
    return s;
#else
    return std::nullopt;
#endif
}
