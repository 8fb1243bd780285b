#include "reports/Publish.h"

#include "event/CWendaxDoc.h"
#include "platform/NativePath.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"
#include "platform/TimeText.h"
#include "reports/RegistrationReport.h"
#include "reports/ReportText.h"
#include "reports/RptFile.h"
#include "reports/SafePageName.h"
#include "reports/ScoreReportCommands.h"
#include "reports/reportIndx.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

// Collects the finished pages in memory, in the order they were first written.
class SiteSink : public PageSink {
public:
    void Keep(const std::string& fileName, const std::string& bytes) override
    {
        auto it = m_pages.find(fileName);
        if (it == m_pages.end()) m_order.push_back(fileName);
        m_pages[fileName] = bytes;
    }
    void Drop(const std::string& fileName) override
    {
        if (m_pages.erase(fileName) > 0) m_order.erase(std::find(m_order.begin(), m_order.end(), fileName));
    }
    bool Has(const std::string& fileName) const { return m_pages.count(fileName) > 0; }
    const std::vector<std::string>& Order() const { return m_order; }
    const std::string& Bytes(const std::string& fileName) const { return m_pages.at(fileName); }

private:
    std::map<std::string, std::string> m_pages;
    std::vector<std::string> m_order;
};

// Sets the page sink and the report clock for the run and puts back what was there, with
// the page list and the fleets' "has reports" marks, which a publish run leaves alone.
class PublishScope {
public:
    PublishScope(CWendaxDoc& doc, SiteSink& sink, std::time_t when) : m_doc(doc)
    {
        m_sink = RptFile::SetPageSink(&sink);
        m_clock = RptFile::SetDefaultClock([when] { return LocalTimeOf(when); });
        for (int f = 0; f <= 26; ++f) m_flags[f] = doc.control[f].flags & kSlotHasReports;
    }
    ~PublishScope()
    {
        RptFile::SetPageSink(m_sink);
        RptFile::SetDefaultClock(m_clock);
        for (int f = 0; f <= 26; ++f) m_doc.control[f].flags = (m_doc.control[f].flags & ~kSlotHasReports) | m_flags[f];
    }
    PublishScope(const PublishScope&) = delete;
    PublishScope& operator=(const PublishScope&) = delete;

private:
    CWendaxDoc& m_doc;
    PageSink* m_sink = nullptr;
    ReportClock m_clock;
    unsigned m_flags[27] = {};
};

std::string PageFile(const std::string& name) { return SafePageName(name) + ".htm"; }

std::vector<int> RacesWithFiles(const CWendaxDoc& doc)
{
    std::vector<int> races;
    for (int r = 1; r <= 99; ++r)
        if (FileExists(doc.RaceFilePath(r))) races.push_back(r);
    return races;
}

// The pages of the site, the index page aside; false when the template could not be written.
bool WriteContentPages(CWendaxDoc& doc, const std::vector<int>& races)
{
    if (ReportSeriesActive(doc, nullptr) == kReportWriteFailed) return false;
    for (int race : races)
        if (ReportRaceByFleet(doc, race, nullptr) == kReportWriteFailed) return false;
    if (ReportRegistration(doc, ReportArgs{}, nullptr) == kReportWriteFailed) return false;
    if (ReportCombined(doc, nullptr) == kReportWriteFailed) return false;
    const SRecord& lists = doc.fleetLists;
    for (int i = 0; i < lists.GetCount(); ++i) {
        if (!lists.HasValue(i) || lists.GetStr(i, 1).empty()) continue;
        if (ReportCombinedList(doc, lists.GetStr(i, 1), nullptr) == kReportWriteFailed) return false;
    }
    return true;
}

// One row of the index's page list, when the site has that page.
void PageRow(RptFile& w, const SiteSink& sink, const std::string& name, const std::string& text)
{
    if (!sink.Has(PageFile(name))) return;
    w.write("<tr><td>");
    nameLink(w, name, 0, text.c_str());
    w.write("</td></tr>\n");
}

// The index page: the series pages as the "&Index page" command lists them, then each
// race's fleet pages, then the registration list and the combined pages.
bool WriteIndexPage(CWendaxDoc& doc, const SiteSink& sink, const std::vector<int>& races, const std::string& name)
{
    RptFile w(doc);
    if (!w.openReport(name)) return false;
    w.writeHead(0, 0);  // no report kind: no logo, as on the index page
    fleetIndexTable(w, 0, 1, nullptr);
    for (int race : races) {
        std::string letters;
        for (int f : ActiveFleetSlots(doc))
            if (sink.Has(PageFile(rpt::Format("%s_%02d", rpt::FleetBase(doc, f).c_str(), race))))
                letters += static_cast<char>('@' + f);
        if (letters.empty()) continue;
        // "Race 3", followed by the race's own title when it says more than that.
        const std::string heading = rpt::Format("Race %d", race);
        const std::string& title = doc.raceStatus[race].text;
        const bool ownTitle = !title.empty() && !rpt::SameNoCase(title, heading);
        const std::string extra = ownTitle ? "- " + rpt::Html(title) : std::string();
        w.writeHeading(4, heading, ownTitle ? extra.c_str() : nullptr);
        fleetIndexTable(w, race, 0, letters.c_str());
    }
    w.write("<table class=\"index\">\n");
    PageRow(w, sink, "tmprpt", "Registration");
    PageRow(w, sink, rpt::FleetBase(doc, 0), "Combined Report");
    const SRecord& lists = doc.fleetLists;
    for (int i = 0; i < lists.GetCount(); ++i) {
        if (!lists.HasValue(i) || lists.GetStr(i, 1).empty()) continue;
        std::string title = lists.GetStr(i, 4);
        PageRow(w, sink, lists.GetStr(i, 1), title.empty() ? lists.GetStr(i, 1) : title);
    }
    w.write("</table>\n");
    w.writeTail();
    return w.close();
}

// Every value of src="...", href="..." and url(...) in a page.
std::vector<std::string> References(const std::string& page)
{
    std::vector<std::string> refs;
    auto quoted = [&](const char* key) {
        const size_t len = std::char_traits<char>::length(key);
        for (size_t p = page.find(key); p != std::string::npos; p = page.find(key, p + 1)) {
            if (p > 0 && std::isalnum(static_cast<unsigned char>(page[p - 1]))) continue;
            size_t q = p + len;
            if (q >= page.size() || (page[q] != '"' && page[q] != '\'')) continue;
            size_t end = page.find(page[q], q + 1);
            if (end != std::string::npos) refs.push_back(page.substr(q + 1, end - q - 1));
        }
    };
    quoted("src=");
    quoted("href=");
    for (size_t p = page.find("url("); p != std::string::npos; p = page.find("url(", p + 1)) {
        size_t end = page.find(')', p);
        if (end == std::string::npos) break;
        std::string ref = page.substr(p + 4, end - p - 4);
        if (ref.size() >= 2 && (ref.front() == '"' || ref.front() == '\'') && ref.back() == ref.front())
            ref = ref.substr(1, ref.size() - 2);
        refs.push_back(ref);
    }
    return refs;
}

// True when `path` is a regular file whose real location lies inside `folder`.
bool InsideFolder(const std::string& folder, const std::string& path)
{
    std::error_code ec;
    fs::path base = fs::weakly_canonical(NativePath(folder), ec);
    if (ec) return false;
    fs::path file = fs::canonical(NativePath(path), ec);
    if (ec || !fs::is_regular_file(file, ec)) return false;
    auto [b, f] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    return b == base.end();
}

// Writes `bytes` to `path` unless the file already holds them. False, with the message
// shown, when it cannot be written.
bool WriteWhenChanged(const std::string& path, const std::string& bytes, PublishResult& result)
{
    ++result.files;
    std::string old;
    if (ReadWholeFile(path, old) && old == bytes) return true;
    std::string error;
    std::error_code ec;
    fs::create_directories(NativePath(FolderOfPath(path)), ec);
    if (!WriteFileAtomically(path, bytes, &error)) {
        ShowError(error);
        return false;
    }
    result.written.push_back(path);
    return true;
}

}  // namespace

std::string PublishableAsset(const std::string& reference)
{
    std::string ref = reference.substr(0, reference.find_first_of("?#"));
    if (ref.empty() || ref.front() == '/' || ref.find_first_of(":\\") != std::string::npos) return "";
    for (char c : ref)
        if (static_cast<unsigned char>(c) < 0x20) return "";
    size_t start = 0;
    while (start <= ref.size()) {
        size_t end = ref.find('/', start);
        if (end == std::string::npos) end = ref.size();
        std::string part = ref.substr(start, end - start);
        if (part == ".." || (part.empty() && end < ref.size())) return "";
        start = end + 1;
    }
    size_t dot = ref.rfind('.');
    if (dot == std::string::npos) return "";
    std::string ext = ref.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::set<std::string> kinds = {"gif", "png", "jpg", "jpeg", "svg", "webp", "ico", "css", "js"};
    return kinds.count(ext) ? ref : "";
}

std::time_t PublishDataTime(const CWendaxDoc& doc)
{
    std::time_t newest = 0;
    auto consider = [&newest](const std::string& path) {
        FileStatus st;
        if (GetFileStatus(path, st) && st.regular) newest = std::max(newest, st.modified);
    };
    consider(doc.PathName());
    consider(JoinPath(doc.Folder(), "wendax.htm"));
    for (int r = 1; r <= 99; ++r) consider(doc.RaceFilePath(r));
    return newest != 0 ? newest : std::time(nullptr);
}

PublishResult PublishSite(CWendaxDoc& doc, const std::string& folder)
{
    PublishResult result;
    std::error_code ec;
    fs::create_directories(NativePath(folder), ec);
    if (!fs::is_directory(NativePath(folder), ec)) {
        ShowError("Unable to create the folder " + folder);
        result.status = kReportWriteFailed;
        return result;
    }
    // A template written now dates the pages too, so it is in place before the clock is read.
    SiteSink sink;
    {
        PageSink* previous = RptFile::SetPageSink(&sink);
        RptFile probe(doc);
        const bool opened = probe.openReport("index");
        probe.discard();
        RptFile::SetPageSink(previous);
        if (!opened) {
            result.status = kReportWriteFailed;
            return result;
        }
    }
    const std::vector<int> races = RacesWithFiles(doc);
    {
        PublishScope scope(doc, sink, PublishDataTime(doc));
        bool ok = WriteContentPages(doc, races);
        // The index is "index.htm" unless a page of the event already has that name.
        std::string indexName = sink.Has(PageFile("index")) ? rpt::FleetBase(doc, 0) + "_ix" : "index";
        if (!ok || !WriteIndexPage(doc, sink, races, indexName)) {
            result.status = kReportWriteFailed;
            return result;
        }
    }

    // Images, style sheets and scripts the pages refer to, taken from the event folder only.
    const std::string eventFolder = doc.Folder();
    std::set<std::string> assets;
    for (const std::string& page : sink.Order()) {
        for (const std::string& ref : References(sink.Bytes(page))) {
            std::string asset = PublishableAsset(ref);
            if (asset.empty() || !assets.insert(asset).second) continue;
            std::string source = JoinPath(eventFolder, asset);
            std::string bytes;
            if (!InsideFolder(eventFolder, source) || !ReadWholeFile(source, bytes)) continue;
            if (!WriteWhenChanged(JoinPath(folder, asset), bytes, result)) {
                result.status = kReportWriteFailed;
                return result;
            }
        }
    }
    // Pages in the order written: the index comes last, when every page it links is in place.
    for (const std::string& page : sink.Order()) {
        if (!WriteWhenChanged(JoinPath(folder, page), sink.Bytes(page), result)) {
            result.status = kReportWriteFailed;
            return result;
        }
    }
    return result;
}

std::string PublishSummary(const PublishResult& result, const std::string& folder)
{
    if (result.written.empty())
        return "No page changed: " + std::to_string(result.files) + " files in " + folder + " are up to date";
    return std::to_string(result.written.size()) + " of " + std::to_string(result.files) + " files written to " +
           folder;
}
