#pragma once
// Hands a mail message to the user's mail program through `xdg-email`, which opens the
// mail program's compose window with the subject, text, attachments and recipients
// filled in. Where no mail program is set up, the message is saved as a draft .eml
// beside the event and the user is told where it is.

#include "platform/MailMessage.h"

#include <QString>

class XdgMailHandOff : public MailHandOff {
public:
    // `program`: the name looked up on the search path, or a full path.
    explicit XdgMailHandOff(QString program = QStringLiteral("xdg-email")) : m_program(std::move(program)) {}

    MailResult Deliver(const IMapi& message, unsigned flags) override;

    // How long to wait for the mail program to take the message (milliseconds). A
    // program still running then has opened its compose window and is left running.
    void SetWaitMs(int ms) { m_waitMs = ms; }

private:
    QString m_program;
    int m_waitMs = 10000;
};

// Installs the xdg-email hand-off for the whole run of the desktop program.
void InstallMailHandOff();
