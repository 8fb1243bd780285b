#include "reports/ReportMail.h"

#include "event/CWendaxDoc.h"
#include "event/RegField.h"
#include "platform/NativePath.h"
#include "platform/MailMessage.h"
#include "records/SRecord.h"
#include "records/SRtable.h"
#include "reports/SafePageName.h"

#include <cctype>

namespace reportmail {

namespace {

std::string TitleLine(const SRecord* title, int line) { return title ? title->GetStr(line) : std::string(); }

}  // namespace

void ComposePageMail(IMapi& mail, const SRecord* eventTitle, const std::string& pagePath)
{
    mail.SetSubject(kPageSubject);
    mail.SetText(TitleLine(eventTitle, 0) + "\n" + TitleLine(eventTitle, 1) + "\nReport attached\n");
    mail.AddAttachment(pagePath);
}

std::string FleetMailText(const SRecord* eventTitle, const SRecord* fleetTitle)
{
    std::string text;
    for (const SRecord* title : {eventTitle, fleetTitle})
        for (int line = 0; line < 2; ++line) {
            std::string s = TitleLine(title, line);
            if (!s.empty()) text += s + "\n";
        }
    return text + "\nFleet Score Report(s) Attached";
}

std::vector<std::string> FleetAttachments(const SRecord& pages, const std::string& base)
{
    std::vector<std::string> out;
    if (base.empty()) return out;  // an empty base would take every page of every fleet
    // The pages are named from the base, so the file name (after the last separator)
    // must begin with it; the folders above it do not count.
    // The report writer made the page names safe for the file system; so is the base here.
    std::string stem = SafePageName(base);
    for (int i = 0; i < pages.GetCount(); ++i) {
        const char* f = pages.Field(i);
        if (!f) continue;
        std::string path = f;
        auto slash = LastPathSeparator(path);
        if (slash != std::string::npos && path.compare(slash + 1, stem.size(), stem) == 0) out.push_back(path);
    }
    return out;
}

std::vector<std::string> FleetRecipients(const SRtable& registrations, char letter)
{
    std::vector<std::string> out;
    char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (const SRecord* r : registrations) {
        if (!r) continue;
        bool inFleet = false;
        for (char c : RegStr(*r, kRegFleetLetters))
            if (std::toupper(static_cast<unsigned char>(c)) == wanted) inFleet = true;
        const char* address = RegValue(*r, RegField::EMail);
        if (inFleet && address) out.push_back(address);
    }
    return out;
}

bool ComposeFleetMail(IMapi& mail, const SRecord* eventTitle, const SRecord* fleetTitle, const SRecord& pages,
                      const SRtable& registrations, char letter)
{
    std::vector<std::string> attachments = FleetAttachments(pages, TitleLine(fleetTitle, 2));
    if (attachments.empty()) return false;
    mail.SetSubject(kFleetSubject);
    mail.SetText(FleetMailText(eventTitle, fleetTitle));
    for (const auto& a : attachments) mail.AddAttachment(a);
    // Competitors don't see each other's addresses: a fleet's boats are blind copies,
    // a fleet of one boat has it as the primary recipient.
    std::vector<std::string> recipients = FleetRecipients(registrations, letter);
    int recipClass = recipients.size() > 1 ? kMailBcc : kMailTo;
    for (const auto& r : recipients) mail.AddRecipient(r, recipClass);
    return true;
}

std::string FleetsWithReports(const CWendaxDoc& doc)
{
    std::string letters;
    for (int f = 1; f <= 26; ++f)
        if ((doc.control[f].flags & kSlotDefined) && (doc.control[f].flags & kSlotHasReports))
            letters += static_cast<char>('@' + f);
    return letters;
}

bool SendFleetReport(CWendaxDoc& doc, int fleet)
{
    if (fleet < 1 || fleet > 26) return false;
    IMapi mail;
    mail.SetDraftFolder(doc.Folder());
    if (!ComposeFleetMail(mail, doc.control[0].title.get(), doc.control[fleet].title.get(), doc.reportPages,
                          doc.registrations, static_cast<char>('@' + fleet)))
        return false;
    return mail.Send(kMapiDialog);
}

int SendAllFleetReports(CWendaxDoc& doc)
{
    int sent = 0;
    for (char letter : FleetsWithReports(doc))
        if (SendFleetReport(doc, letter - '@')) ++sent;
    return sent;
}

bool SendPageReport(CWendaxDoc& doc, const std::string& pagePath)
{
    IMapi mail;
    mail.SetDraftFolder(doc.Folder());
    ComposePageMail(mail, doc.control[0].title.get(), pagePath);
    return mail.Send(kMapiDialog);
}

}  // namespace reportmail
