#pragma once
// IMapi: one outgoing mail message (subject, note text, recipients, attached files)
// that the program assembles and hands to the user's mail program, which shows it
// for the user to complete and send. The hand-off itself is a MailHandOff: the
// desktop program runs the system's mail program; without one the message is kept
// as a draft .eml file that any mail program opens.

#include <ctime>
#include <string>
#include <vector>

// Send flags of the callers.
enum : unsigned { kMapiLogonUi = 0x1, kMapiDialog = 0x8 };

// How a hand-off ended: the first three count as success.
enum class MailResult { Success, UserAbort, LoginFailure, Failure };

// Recipient classes: a primary recipient, or a blind copy whose address the other
// recipients never see.
enum : int { kMailTo = 1, kMailBcc = 3 };

struct MailRecipient {
    std::string name;  // the address
    int recipClass = kMailTo;
};

struct MailAttachment {
    std::string path;
    std::string name;    // display name; empty: the file's own name
    long position = -1;  // place in the note text, set when the message is sent
};

class IMapi;

// Delivers a message to the user's mail program.
class MailHandOff {
public:
    virtual ~MailHandOff() = default;
    // `flags` are the caller's flags combined with kMapiLogonUi.
    virtual MailResult Deliver(const IMapi& message, unsigned flags) = 0;
};

// The hand-off IMapi::Send uses; never null (the default one writes a draft).
MailHandOff& CurrentMailHandOff();
// Installs `h` (null restores the default) and returns the previous one (null for the default).
MailHandOff* SetMailHandOff(MailHandOff* h);

// Writes the message as a draft .eml into its draft folder and tells the user where it is.
class DraftMailHandOff : public MailHandOff {
public:
    MailResult Deliver(const IMapi& message, unsigned flags) override;
};

class IMapi {
public:
    static constexpr const char* kSendFailed = "Send Mail failed to send message.";

    IMapi() = default;

    void SetSubject(const std::string& subject) { m_subject = subject; }
    void SetText(const std::string& text) { m_text = text; }
    // Appends a recipient (primary, or a blind copy) whose name is the address.
    bool AddRecipient(const std::string& address, int recipClass = kMailTo);
    // Appends an attachment; `name` null or empty: the file's own name is shown.
    bool AddAttachment(const std::string& path, const char* name = nullptr);
    // Folder for a draft when no mail program takes the message (empty: the first
    // attachment's folder, else the current folder).
    void SetDraftFolder(const std::string& folder) { m_draftFolder = folder; }

    // Places the attachments at the end of the note text and hands the message over.
    // A failed hand-off shows kSendFailed and gives false; a cancel counts as success.
    bool Send(unsigned flags);

    const std::string& Subject() const { return m_subject; }
    const std::string& Text() const { return m_text; }
    const std::vector<MailRecipient>& Recipients() const { return m_recipients; }
    const std::vector<MailAttachment>& Attachments() const { return m_attachments; }
    const std::string& DraftFolder() const { return m_draftFolder; }

    // The note text as handed over: the text followed by one blank per attachment.
    std::string NoteText() const { return m_text + std::string(m_attachments.size(), ' '); }
    // The arguments of `xdg-email` for this message (program name excluded): every
    // value is an argument of its own, so nothing passes through a shell.
    std::vector<std::string> XdgEmailArguments() const;
    // The message as an RFC 5322 draft with its attachments in base64; false (and
    // `error`) when an attachment cannot be read.
    bool DraftText(std::string& out, std::time_t now, std::string* error = nullptr) const;
    // Writes the draft into `folder` under a name that is not taken yet (the first
    // attachment's stem, or "wendax_mail", plus ".eml"); the path written goes to `path`.
    bool WriteDraft(const std::string& folder, std::string& path, std::string* error = nullptr) const;
    // The folder a draft goes to (DraftFolder with its fallbacks).
    std::string EffectiveDraftFolder() const;

private:
    std::string m_subject;
    std::string m_text;
    std::vector<MailRecipient> m_recipients;
    std::vector<MailAttachment> m_attachments;
    std::string m_draftFolder;
};

// Base64 of `data` in lines of 76 characters, each ended by CR LF.
std::string MimeBase64(const std::string& data);
