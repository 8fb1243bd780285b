#pragma once
// The mail hand-off of Windows: the message is written as a draft .eml (marked
// unsent, so the mail program opens it as a message to send) and the draft is
// opened with the program the system has for .eml files. Only the draft's path
// goes to the system, never a command line built from the message.

#include "platform/MailMessage.h"

#include <functional>
#include <string>

// Opens a file with the program the system associates with its kind; false when
// none took it (and always false where the system has no such call).
bool OpenWithSystem(const std::string& path);

class ShellMailHandOff : public MailHandOff {
public:
    using Opener = std::function<bool(const std::string& path)>;
    explicit ShellMailHandOff(Opener open = OpenWithSystem) : m_open(std::move(open)) {}
    // Without a program for the draft, the user is told where it is, as by DraftMailHandOff.
    MailResult Deliver(const IMapi& message, unsigned flags) override;

private:
    Opener m_open;
};
