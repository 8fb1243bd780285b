/*
 * Delivers a message by writing it as a draft file in the message's draft folder and opening that
 * file through the injected opener, OpenWithSystem by default; a write failure shows the error,
 * and when no program takes the draft it is removed and DraftMailHandOff delivers instead.
 */
#include "platform/ShellMailHandOff.h"

#include "platform/NativePath.h"
#include "platform/Prompter.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

bool OpenWithSystem(const std::string& path)
{
#ifdef _WIN32
    std::wstring file = NativePath(path).wstring();
    auto result =
        reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW reports success with a value above 32.
    return result > 32;
#else
    (void)path;
    return false;
#endif
}

MailResult ShellMailHandOff::Deliver(const IMapi& message, unsigned flags)
{
    std::string path;
    std::string error;
    if (!message.WriteDraft(message.EffectiveDraftFolder(), path, &error)) {
        ShowError(error);
        return MailResult::Failure;
    }
    if (m_open && m_open(path)) return MailResult::Success;
    // No program for .eml files: the draft stays for the user to open.
    RemoveFile(path);
    return DraftMailHandOff().Deliver(message, flags);
}
