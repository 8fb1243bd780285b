/*
 * Builds an outgoing mail message and hands it to the installed MailHandOff, which by default
 * writes it as a draft .eml file. IMapi collects the subject, text, recipients and attachment
 * paths. Send fixes each attachment's place in the note text and calls
 * CurrentMailHandOff().Deliver. The draft hand-off calls WriteDraft, which picks a free file name
 * and writes what DraftText builds: the headers, a text part and one base64 part per attachment,
 * separated by a fixed MIME boundary. XdgEmailArguments gives the same message as separate command
 * arguments instead.
 */
#include "platform/MailMessage.h"

#include "platform/NativePath.h"
#include "platform/TimeText.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"

#include <cstdio>

namespace {

// The default hand-off; g_handOff points at it whenever no other one is installed, so it is never
// null.
DraftMailHandOff g_draftHandOff;
MailHandOff* g_handOff = &g_draftHandOff;

// The fixed boundary between the MIME parts. DraftText sends the body as base64 whenever this text
// occurs in it, so the body cannot end its own part.
constexpr const char* kBoundary = "=_wendax_part_boundary";

std::string FileNameOf(const std::string& path) { return FileNameOfPath(path); }

std::string FolderOf(const std::string& path) { return FolderOfPath(path); }

bool IsAscii(const std::string& s)
{
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// A header value on one line: line breaks and other control characters become blanks,
// so a value cannot start a header of its own.
std::string HeaderSafe(const std::string& s)
{
    std::string out;
    for (unsigned char c : s) out += (c < 0x20 || c == 0x7F) ? ' ' : static_cast<char>(c);
    return out;
}

// An unstructured header value, RFC 2047 encoded when it is not plain ASCII.
std::string EncodedWord(const std::string& s)
{
    std::string safe = HeaderSafe(s);
    if (IsAscii(safe)) return safe;
    std::string b = MimeBase64(safe);
    // MimeBase64 returns lines ended by CR LF. The breaks are removed so the whole value stays one
    // encoded word on one header line.
    std::string joined;
    for (char c : b)
        if (c != '\r' && c != '\n') joined += c;
    return "=?utf-8?B?" + joined + "?=";
}

// Every line ending becomes CR LF.
std::string CrLf(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone CR, a lone LF and a CR LF pair each become one CR LF: "a\rb\r\nc\n" gives
        // "a\r\nb\r\nc\r\n".
        if (s[i] == '\r') {
            out += "\r\n";
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if (s[i] == '\n') {
            out += "\r\n";
        } else {
            out += s[i];
        }
    }
    return out;
}

// True when every CR LF-separated line, the last one included, has at most 998 characters, the
// line length limit of RFC 5322. The body is sent as 7bit only in that case.
bool LinesFit(const std::string& crlfText)
{
    size_t start = 0;
    while (start <= crlfText.size()) {
        size_t end = crlfText.find("\r\n", start);
        if (end == std::string::npos) end = crlfText.size();
        if (end - start > 998) return false;
        start = end + 2;
    }
    return true;
}

// Picks the content type from the text after the last dot, lowercased in ASCII: "Results.HTM"
// gives text/html. No dot, or an unknown extension, gives application/octet-stream.
std::string ContentTypeOf(const std::string& name)
{
    auto dot = name.find_last_of('.');
    std::string ext;
    if (dot != std::string::npos)
        for (char c : name.substr(dot + 1)) ext += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (ext == "htm" || ext == "html") return "text/html";
    if (ext == "gif") return "image/gif";
    if (ext == "csv" || ext == "txt" || ext == "evt" || ext == "ref") return "text/plain";
    return "application/octet-stream";
}

// The file name parameters of an attachment: quoted when plain ASCII, else RFC 2231.
std::string FileNameParameter(const std::string& param, const std::string& name)
{
    std::string safe = HeaderSafe(name);
    bool plain = IsAscii(safe);
    // Quotes and backslashes would need escaping inside the quoted form, so they also force the
    // encoded form.
    for (char c : safe)
        if (c == '"' || c == '\\') plain = false;
    if (plain) return param + "=\"" + safe + "\"";
    static const char* hex = "0123456789ABCDEF";
    std::string out = param + "*=utf-8''";
    // Each byte other than a letter, a digit or one of ".-_" becomes %XX in upper-case hex: the
    // name `a b".txt` gives `filename*=utf-8''a%20b%22.txt`.
    for (unsigned char c : safe) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-' || c == '_';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The Date header value in the RFC 5322 form, always in UTC with a +0000 zone. As std::tm defines
// them, tm_wday 0 is Sunday and tm_year counts from 1900.
std::string DateHeader(std::time_t now)
{
    std::tm tm = UtcTimeOf(now);
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[tm.tm_wday], tm.tm_mday,
                  months[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

}  // namespace

MailHandOff& CurrentMailHandOff() { return *g_handOff; }

MailHandOff* SetMailHandOff(MailHandOff* h)
{
    MailHandOff* old = g_handOff;
    g_handOff = h ? h : &g_draftHandOff;
    // The default is reported as null, so passing the returned value back to SetMailHandOff
    // restores exactly what was installed before.
    return old == &g_draftHandOff ? nullptr : old;
}

// The flags are ignored. When the write fails, the error is shown, and the Failure result makes
// Send show kSendFailed as well. When it succeeds, the user is told the draft's path.
MailResult DraftMailHandOff::Deliver(const IMapi& message, unsigned)
{
    std::string path;
    std::string error;
    if (!message.WriteDraft(message.EffectiveDraftFolder(), path, &error)) {
        ShowError(error);
        return MailResult::Failure;
    }
    ShowMessage("No mail program is set up. The message was saved as a draft:\n" + path +
                    "\nOpen it with your mail program to complete and send it.",
                MsgButtons::Ok, MsgIcon::Information);
    return MailResult::Success;
}

bool IMapi::AddRecipient(const std::string& address, int recipClass)
{
    // Any class other than kMailBcc is stored as kMailTo. An empty address is kept, but
    // XdgEmailArguments and DraftText skip it.
    m_recipients.push_back(MailRecipient{address, recipClass == kMailBcc ? kMailBcc : kMailTo});
    return true;
}

bool IMapi::AddAttachment(const std::string& path, const char* name)
{
    // A null name is stored as empty; the position stays -1 until Send sets it.
    m_attachments.push_back(MailAttachment{path, name ? name : "", -1});
    return true;
}

bool IMapi::Send(unsigned flags)
{
    // The attachments sit on the blanks added at the end of the note text.
    long length = static_cast<long>(m_text.size());
    // Attachment i sits on the i-th of the blanks that NoteText appends: a 10-character text with
    // two attachments gives positions 10 and 11.
    for (size_t i = 0; i < m_attachments.size(); ++i) m_attachments[i].position = length + static_cast<long>(i);
    MailResult result = CurrentMailHandOff().Deliver(*this, flags | kMapiLogonUi);
    // A cancel or a failed login is not reported to the user and still counts as sent; only
    // Failure shows kSendFailed.
    if (result == MailResult::Success || result == MailResult::UserAbort || result == MailResult::LoginFailure)
        return true;
    ShowMessage(kSendFailed);
    return false;
}

std::vector<std::string> IMapi::XdgEmailArguments() const
{
    std::vector<std::string> args{"--utf8"};
    // xdg-email refuses an empty value, so empty texts are left out.
    if (!m_subject.empty()) args.insert(args.end(), {"--subject", m_subject});
    std::string note = NoteText();
    // The body passed is NoteText, so it carries the trailing attachment blanks. It is left out
    // whenever the text itself is empty, even when there are attachments.
    if (!m_text.empty()) args.insert(args.end(), {"--body", note});
    for (const auto& a : m_attachments) args.insert(args.end(), {"--attach", a.path});
    // "--to" and "--bcc" take the next argument as the address whatever it looks like,
    // so an address cannot be read as an option or as a whole mailto address.
    for (const auto& r : m_recipients)
        if (!r.name.empty()) args.insert(args.end(), {r.recipClass == kMailBcc ? "--bcc" : "--to", r.name});
    return args;
}

bool IMapi::DraftText(std::string& out, std::time_t now, std::string* error) const
{
    // A draft is opened by the sender's own mail program, so its Bcc header (which a
    // mail program never sends on) shows the blind copies in the compose window.
    std::string to, bcc;
    // Recipients with an empty address are skipped. Several addresses in one header are separated
    // by a comma and a folded continuation line.
    for (const auto& r : m_recipients) {
        if (r.name.empty()) continue;
        std::string& list = r.recipClass == kMailBcc ? bcc : to;
        if (!list.empty()) list += ",\r\n ";
        list += HeaderSafe(r.name);
    }
    out.clear();
    if (!to.empty()) out += "To: " + to + "\r\n";
    if (!bcc.empty()) out += "Bcc: " + bcc + "\r\n";
    // The Subject header is always written, and it is empty when there is no subject.
    out += "Subject: " + EncodedWord(m_subject) + "\r\n";
    out += "Date: " + DateHeader(now) + "\r\n";
    out += "X-Unsent: 1\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += std::string("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"\r\n\r\n";
    out += "This is a multi-part message in MIME format.\r\n";

    std::string body = CrLf(NoteText());
    out += std::string("--") + kBoundary + "\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n";
    // The body goes as 7bit only when it is plain ASCII, no line exceeds 998 characters and it
    // does not contain the boundary; otherwise it goes as base64.
    if (IsAscii(body) && LinesFit(body) && body.find(kBoundary) == std::string::npos) {
        out += "Content-Transfer-Encoding: 7bit\r\n\r\n" + body;
        // The next boundary line must start on a line of its own, so a body that does not end with
        // CR LF gets one.
        if (body.size() < 2 || body.compare(body.size() - 2, 2, "\r\n") != 0) out += "\r\n";
    } else {
        out += "Content-Transfer-Encoding: base64\r\n\r\n" + MimeBase64(body);
    }

    for (const auto& a : m_attachments) {
        std::string data;
        // Each attachment file is read whole. The first one that cannot be read stops the draft
        // with false and leaves `out` partly built, so callers use `out` only when the result is
        // true.
        if (!ReadWholeFile(a.path, data)) {
            if (error) *error = "Unable to read the attachment " + a.path;
            return false;
        }
        // The name shown, which also chooses the content type, is the given display name, else the
        // file name of the path.
        std::string name = a.name.empty() ? FileNameOf(a.path) : a.name;
        out += std::string("--") + kBoundary + "\r\n";
        out += "Content-Type: " + ContentTypeOf(name) + "; " + FileNameParameter("name", name) + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; " + FileNameParameter("filename", name) + "\r\n\r\n";
        out += MimeBase64(data);
    }
    // The boundary followed by "--" closes the multipart body.
    out += std::string("--") + kBoundary + "--\r\n";
    return true;
}

// Uses the explicit draft folder, else the folder of the first attachment, else the current folder
// ".".
std::string IMapi::EffectiveDraftFolder() const
{
    if (!m_draftFolder.empty()) return m_draftFolder;
    if (!m_attachments.empty()) return FolderOf(m_attachments.front().path);
    return ".";
}

bool IMapi::WriteDraft(const std::string& folder, std::string& path, std::string* error) const
{
    std::string text;
    // The draft is dated with the current time at the moment it is written.
    if (!DraftText(text, std::time(nullptr), error)) return false;
    std::string stem = "wendax_mail";
    if (!m_attachments.empty()) {
        // The stem is the first attachment's file name without its last extension. A name whose
        // only dot is its first character, such as ".evt", stays whole.
        stem = FileNameOf(m_attachments.front().path);
        auto dot = stem.find_last_of('.');
        if (dot != std::string::npos && dot > 0) stem.resize(dot);
    }
    std::string dir = folder.empty() ? "." : folder;
    // A draft the user has not sent yet is never overwritten.
    path = JoinPath(dir, stem + ".eml");
    // Tries "results.eml", then "results_2.eml", "results_3.eml" and so on, until a name is free.
    for (int n = 2; FileExists(path); ++n) path = JoinPath(dir, stem + "_" + std::to_string(n) + ".eml");
    return WriteFileAtomically(path, text, error);
}

std::string MimeBase64(const std::string& data)
{
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int column = 0;
    // Each group of three bytes gives four characters. A short last group is padded with '=', so
    // "ab" gives three characters and one '='.
    for (size_t i = 0; i < data.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(data[i]) << 16;
        size_t n = data.size() - i;
        if (n > 1) v |= static_cast<unsigned char>(data[i + 1]) << 8;
        if (n > 2) v |= static_cast<unsigned char>(data[i + 2]);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += n > 1 ? table[(v >> 6) & 63] : '=';
        out += n > 2 ? table[v & 63] : '=';
        column += 4;
        // 19 groups fill a 76-character line, which is then ended with CR LF.
        if (column == 76) {
            out += "\r\n";
            column = 0;
        }
    }
    // A partial last line is ended too; empty data gives an empty string.
    if (column > 0) out += "\r\n";
    return out;
}
