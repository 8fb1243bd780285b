#pragma once
// The mails that carry report pages: the report window's mail of the page shown, and
// the fleet report mail that sends a fleet's pages to the fleet's contestants.

#include <string>
#include <vector>

class CWendaxDoc;
class IMapi;
class SRecord;
class SRtable;

namespace reportmail {

constexpr const char* kPageSubject = "Wendax report";
constexpr const char* kFleetSubject = "Wendax - Race Score Report";

// "Sen&d Report...": the page shown, with the event's two title lines; no recipients.
void ComposePageMail(IMapi& mail, const SRecord* eventTitle, const std::string& pagePath);

// The fleet mail's note text: the event's and the fleet's title lines (each empty one
// left out), then the closing line.
std::string FleetMailText(const SRecord* eventTitle, const SRecord* fleetTitle);

// The pages of the list whose file name begins with `base` (so a fleet whose base is a
// prefix of another fleet's base gets that fleet's pages too); none for an empty base.
std::vector<std::string> FleetAttachments(const SRecord& pages, const std::string& base);

// The e-mail addresses (field 8) of the registrations of fleet `letter`, extra
// registrations included, in table order; registrations without one are skipped.
std::vector<std::string> FleetRecipients(const SRtable& registrations, char letter);

// Fills `mail` with the fleet report mail of fleet `letter`; false when the fleet has no
// page in the list (nothing is composed then, and nothing must be sent).
bool ComposeFleetMail(IMapi& mail, const SRecord* eventTitle, const SRecord* fleetTitle, const SRecord& pages,
                      const SRtable& registrations, char letter);

// The letters of the defined fleets that have reports written in this run.
std::string FleetsWithReports(const CWendaxDoc& doc);

// Composes and hands over the report mail of fleet 1..26; false when nothing was sent.
bool SendFleetReport(CWendaxDoc& doc, int fleet);
// The report mails of every fleet with reports, in letter order; how many were handed over.
int SendAllFleetReports(CWendaxDoc& doc);
// The report window's mail of the page at `pagePath`.
bool SendPageReport(CWendaxDoc& doc, const std::string& pagePath);

}  // namespace reportmail
