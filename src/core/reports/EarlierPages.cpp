/*
 * Finds report pages that an earlier run left in a folder and adds them to the event's page list
 * and the fleets' report marks. FindEarlierPages gathers the matching files and sorts them oldest
 * first. AdoptEarlierPages passes that list to the document's page list and sets a current page
 * when none is set. It also matches each defined fleet's safe page-name stem against the file
 * names. PagesWrittenText builds the status line for a report command.
 */
#include "reports/EarlierPages.h"

#include "event/CWendaxDoc.h"
#include "event/OptionFlags.h"
#include "platform/NativePath.h"
#include "reports/ReportText.h"
#include "reports/SafePageName.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::vector<std::string> FindEarlierPages(const std::string& folder)
{
    namespace fs = std::filesystem;
    struct Found {
        fs::file_time_type time;
        std::string path;
    };
    std::vector<Found> found;
    std::error_code ec;
    // An empty folder scans the current directory, but the stored paths are still joined onto the
    // original `folder` value.
    fs::directory_iterator it(NativePath(folder.empty() ? "." : folder), ec);
    // The first iteration error ends the loop, so an unreadable folder gives an empty list, not a
    // failure.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const std::string name = Utf8Path(it->path().filename());
        const std::string lower = Lower(name);
        // Lower makes the match case-blind, so "R_01.HTM" is kept and "WENDAX.HTM" is skipped. A
        // bare ".htm" (size 4) and ".html" names are skipped too.
        if (lower.size() < 5 || lower.compare(lower.size() - 4, 4, ".htm") != 0 || lower == "wendax.htm") continue;
        // When the time cannot be read, the standard overload returns file_time_type::min(), so
        // that file sorts first.
        const fs::file_time_type time = it->last_write_time(fileError);
        found.push_back({time, JoinPath(folder, name)});
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.time != b.time ? a.time < b.time : a.path < b.path; });
    std::vector<std::string> paths;
    for (const Found& f : found) paths.push_back(f.path);
    return paths;
}

int AdoptEarlierPages(CWendaxDoc& doc, const std::string& folder)
{
    const std::vector<std::string> pages = FindEarlierPages(folder);
    int added = 0;
    for (const std::string& page : pages) {
        // FindOrAdd leaves a page already listed in place, so only a rise in the count marks a new
        // entry.
        const int before = doc.reportPages.GetCount();
        doc.reportPages.FindOrAdd(page);
        if (doc.reportPages.GetCount() > before) ++added;
    }
    // A negative index means no current page. The last entry is the newest page found when the
    // list started empty.
    if (doc.reportIndex < 0 && doc.reportPages.GetCount() > 0) doc.reportIndex = doc.reportPages.GetCount() - 1;
    // Only fleet slots 1..26 are checked; slot 0, the event, is never marked here.
    for (int fleet = 1; fleet <= 26; ++fleet) {
        if (!(doc.control[fleet].flags & kSlotDefined)) continue;
        const std::string base = rpt::FleetBase(doc, fleet);
        if (base.empty()) continue;
        const std::string stem = SafePageName(base);
        for (const std::string& page : pages)
            if (FileNameOfPath(page).compare(0, stem.size(), stem) == 0) {
                doc.control[fleet].flags |= kSlotHasReports;
                break;
            }
    }
    return added;
}

std::string PagesWrittenText(int pages)
{
    if (pages <= 0) return "No page written";
    return std::to_string(pages) + (pages == 1 ? " page" : " pages") + " written \u2014 View > Report View";
}
