/*
 * Writes one report page. openReport loads the template (creating the default one if the file is
 * missing), fixes the page path and adds the page to the document's page list. writeHead,
 * writeFleetSection and writeTail run template passes around the body, and the table and cell
 * helpers add to the same buffer. close writes the buffer with CR LF line ends, or hands it to the
 * PageSink captured at open, and tells the views. The clock and sink are shared by all instances,
 * and their setters return the previous value so a caller can restore it.
 */
#include "reports/RptFile.h"

#include "event/CWendaxDoc.h"
#include "event/RegField.h"
#include "platform/NativePath.h"
#include "platform/TimeText.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"
#include "reports/DefaultTemplate.h"
#include "reports/ReportText.h"
#include "reports/SafePageName.h"
#include "reports/reportOptions.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

ReportClock& DefaultClock()
{
    static ReportClock clock;
    return clock;
}

PageSink*& CurrentSink()
{
    static PageSink* sink = nullptr;
    return sink;
}

std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Every LF gets a CR before it.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

bool IsExtraRegistration(const SRecord& registration)
{
    return std::islower(static_cast<unsigned char>(RegGet(registration, kRegFleet)[0])) != 0;
}

RptFile::RptFile(CWendaxDoc& doc, ReportClock clock) : m_doc(doc), m_clock(std::move(clock)) {}

RptFile::~RptFile()
{
    // A page still open when the writer goes away is written, not lost.
    if (m_open) close();
}

ReportClock RptFile::SetDefaultClock(ReportClock clock)
{
    ReportClock previous = DefaultClock();
    DefaultClock() = std::move(clock);
    return previous;
}

PageSink* RptFile::SetPageSink(PageSink* sink)
{
    PageSink* previous = CurrentSink();
    CurrentSink() = sink;
    return previous;
}

std::tm RptFile::LocalNow()
{
    std::time_t t = std::time(nullptr);
    return LocalTimeOf(t);
}

bool RptFile::openReport(const std::string& name)
{
    // Opening a new page first writes the one still open.
    if (m_open) close();
    std::string folder = m_doc.Folder();
    std::string templatePath = JoinPath(folder, "wendax.htm");
    std::string error;
    if (!FileExists(templatePath) && !WriteFileAtomically(templatePath, kDefaultTemplate, &error)) {
        ShowError(error);
        return false;
    }
    std::string text;
    if (!ReadWholeFile(templatePath, text)) {
        ShowError("Unable to read the report template " + templatePath);
        return false;
    }
    m_template.Load(text);
    // Only the file name is made safe; the page title keeps the name as given.
    m_path = JoinPath(folder, SafePageName(name) + ".htm");
    m_title = name;
    m_out.clear();
    m_mark = 0;
    m_fleet = 0;
    m_options.clear();
    m_hasOptions = false;
    m_table = -1;
    m_open = true;
    // The sink is fixed at open, so changing it later does not affect this page. With a sink the
    // page list is not touched; otherwise the page becomes the document's current page.
    m_sink = CurrentSink();
    if (!m_sink) m_doc.reportIndex = m_doc.reportPages.FindOrAdd(m_path);
    return true;
}

void RptFile::TemplatePass(int kind)
{
    setMark();
    TemplateData data;
    data.title = m_title;
    data.eventTitle = m_doc.control[0].title.get();
    data.fleet = m_fleet;
    data.fleetTitle = m_fleet > 0 && m_fleet <= 26 ? m_doc.control[m_fleet].title.get() : nullptr;
    data.logoOption = [this](int k) -> char {
        const char* o = reportOptions(m_doc, ReportKindCode(k), m_fleet);
        const size_t logo = static_cast<size_t>(ReportOption::HeaderLogo);
        // Returns 0 when the kind has no option string or the string is too short to reach the
        // logo position.
        return o && std::strlen(o) > logo ? o[logo] : 0;
    };
    // The instance's clock comes first, then the shared default clock, then the local time.
    const ReportClock& clock = m_clock ? m_clock : DefaultClock();
    data.now = clock ? clock() : LocalNow();
    m_template.Pass(m_out, kind, data);
}

void RptFile::writeHead(int fleet, int kind)
{
    if (!m_open) return;
    m_fleet = fleet;
    // The head pass starts at the top of the template and runs to its first "#MAIN#".
    m_template.Rewind();
    TemplatePass(kind);
}

void RptFile::writeFleetSection(int fleet, int kind)
{
    if (!m_open) return;
    setMark();
    m_fleet = fleet;
    // With a "#FLEET#" section, that section runs again up to its "#MAIN#"; without one, built-in
    // h3/h4 headings stand in for it.
    if (m_template.SeekFleetSection()) TemplatePass(kind);
    else writeFleetHeader(fleet > 0 && fleet <= 26 ? m_doc.control[fleet].title.get() : nullptr);
}

void RptFile::writeTail()
{
    // The tail continues after the last "#MAIN#" with kind 0, so logo lines are dropped.
    if (m_open) TemplatePass(0);
}

// The hint is the current page index, which views read as a notice that that page was written.
void RptFile::Announce() { m_doc.UpdateAllViews(m_doc.reportIndex); }

void RptFile::RemoveFromPageList()
{
    SRecord& pages = m_doc.reportPages;
    for (int i = 0; i < pages.GetCount(); ++i) {
        if (pages.Equals(m_path.c_str(), i)) {
            pages.Remove(i);
            // The page before it becomes current; the first page when the removed one was first.
            int count = pages.GetCount();
            // E.g. pages [a, b, c]: removing b makes a current, removing a makes b (now first)
            // current, and removing the only page gives -1.
            m_doc.reportIndex = count == 0 ? -1 : (i > 0 ? i - 1 : 0);
            if (m_doc.reportIndex >= count) m_doc.reportIndex = count - 1;
            return;
        }
    }
}

bool RptFile::close()
{
    // Closing twice is harmless: the second call returns true.
    if (!m_open) return true;
    m_open = false;
    if (m_sink) {
        // The sink gets only the file name and text; no file is written and the views are not
        // told.
        m_sink->Keep(FileNameOfPath(m_path), WithCrLf(m_out));
        return true;
    }
    std::string error;
    bool ok = WriteFileAtomically(m_path, WithCrLf(m_out), &error);
    // On failure the page leaves the list so it does not point at a missing file; the views are
    // told either way.
    if (!ok) {
        ShowError(error);
        RemoveFromPageList();
    }
    Announce();
    return ok;
}

void RptFile::discard()
{
    if (!m_open) return;
    m_open = false;
    if (m_sink) {
        m_sink->Drop(FileNameOfPath(m_path));
        return;
    }
    RemoveFile(m_path);
    RemoveFromPageList();
    Announce();
}

void RptFile::writeFleetHeader(const SRecord* titleRecord)
{
    setMark();
    // The mark is set even when there is no title record.
    if (!titleRecord) return;
    const char* line1 = titleRecord->Get(kTitleLine1);
    if (*line1) {
        const char* base = titleRecord->Get(kTitleBase);
        m_out += *base ? "<h3 id='" + rpt::HtmlAttr(base) + "'>" : std::string("<h3>");
        m_out += rpt::Html(line1);
        m_out += "</h3>\n";
    }
    const char* line2 = titleRecord->Get(kTitleLine2);
    if (*line2) m_out += "<h4>" + rpt::Html(line2) + "</h4>\n";
}

void RptFile::writeFooterLine(const SRecord* titleRecord)
{
    if (titleRecord && *titleRecord->Get(kTitleFooter))
        m_out += "<h4>" + rpt::Html(titleRecord->Get(kTitleFooter)) + "</h4>\n";
}

void RptFile::writeHeading(int level, const std::string& text, const char* extra, const char* id)
{
    setMark();
    std::string lv = std::to_string(level);
    // The text is escaped, but extra is appended as given and may carry markup.
    if (id) m_out += "<h" + lv + " id=\"" + rpt::HtmlAttr(id) + "\">" + rpt::Html(text) + " ";
    else m_out += "<h" + lv + ">" + rpt::Html(text) + " ";
    if (extra) m_out += extra;
    m_out += "</h" + lv + ">\n";
}

void RptFile::setOptions(const char* options)
{
    // Null options differ from empty ones: stripes are read only when options were set.
    m_hasOptions = options != nullptr;
    m_options = options ? options : "";
}

char RptFile::option(ReportOption option) const
{
    const int pos = static_cast<int>(option);
    // A position outside the string gives 0, which matches no option character.
    return pos >= 0 && pos < static_cast<int>(m_options.size()) ? m_options[pos] : 0;
}

bool RptFile::openTable(const char* tableClass)
{
    // m_table is -1 with no table, 0 while in thead, then the number of groups; a table cannot
    // open inside another.
    if (m_table >= 0) return false;
    if (tableClass) m_out += "<table class='" + std::string(tableClass) + "'>";
    else m_out += "<table>";
    m_out += "<thead>\n";
    m_table = 0;
    return true;
}

int RptFile::startGroup(const SRecord* record, const char* extraClasses)
{
    // A group started with no table opens one with the class "tStart error".
    if (m_table < 0) openTable("tStart error");
    // The first group closes the thead; each later one closes the previous tbody.
    m_out += m_table == 0 ? "</thead>" : "</tbody>";
    std::string classes;
    auto add = [&classes](const std::string& name) {
        if (name.empty()) return;
        if (!classes.empty()) classes += ' ';
        classes += name;
    };
    char stripe = m_hasOptions ? option(ReportOption::Stripes) : 0;
    if (stripe == '1') add("fixed");
    else if (stripe >= '2' && stripe <= '4') add("z" + std::to_string(m_table % (stripe - '0')));
    else if ((stripe == 'G' || stripe == 'g') && record) add(rpt::HtmlAttr(RegStr(*record, kRegRptGroup)));
    if (record && IsExtraRegistration(*record)) add("extra");
    if (extraClasses) add(extraClasses);
    m_out += classes.empty() ? std::string("<tbody>\n") : "<tbody class='" + classes + "'>\n";
    // Returns the group number, counting from 1.
    return ++m_table;
}

int RptFile::closeTable()
{
    if (m_table < 0) return 0;
    // Returns the number of groups; a table with none closes its thead.
    m_out += m_table == 0 ? "</thead></table>\n" : "</tbody></table>\n";
    int groups = m_table;
    m_table = -1;
    return groups;
}

const std::string& RptFile::entrantText(const SRecord& registration, const char* skipperText)
{
    // The text is kept in m_scratch, so the returned reference holds only until the next call to
    // this or any other scratch-based helper.
    m_scratch.clear();
    const char* boat = RegGet(registration, kRegBoatName);
    // The boat name shows unless the option is 'F', which includes when no options are set; the
    // club shows only with 'T'.
    if (option(ReportOption::BoatName) != 'F' && *boat) {
        m_scratch += "<i>";
        m_scratch += rpt::Html(boat);
        m_scratch += "</i> <span class=\"glyph\">&#171;&#187;</span> ";
    }
    m_scratch += rpt::Html(skipperText ? skipperText : RegGet(registration, RegField::People));
    if (option(ReportOption::FromClub) == 'T') {
        m_scratch += " <span class=\"glyph\">@</span> ";
        m_scratch += rpt::Html(RegGet(registration, kRegFrom));
    }
    return m_scratch;
}

const std::string& RptFile::timeText(const char* secondsText)
{
    m_scratch.clear();
    if (!secondsText || !*secondsText) return m_scratch;
    // E.g. "3725" gives 01:02:05.
    int s = srec::AtoI(secondsText);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
    m_scratch = buf;
    return m_scratch;
}

const std::string& RptFile::timeCell(const char* secondsText, int* previous)
{
    if (!secondsText || !*secondsText) {
        m_scratch = "<td></td>";
        return m_scratch;
    }
    int s = srec::AtoI(secondsText);
    const char* attribute = "";
    if (previous) {
        // A time earlier than the previous one is marked; the previous time is updated either way.
        if (s < *previous) attribute = " class=warning";
        *previous = s;
    }
    char buf[96];
    std::snprintf(buf, sizeof buf, "<td%s>%02d:%02d:%02d</td>", attribute, s / 3600, (s / 60) % 60, s % 60);
    m_scratch = buf;
    return m_scratch;
}

const std::string& RptFile::divisionCell(const char* fleetField)
{
    // The last character of subfield 1 is the division digit.
    std::string letters(srec::Subfield(fleetField ? fleetField : "", 1));
    char last = letters.empty() ? 0 : letters.back();
    if (!std::isdigit(static_cast<unsigned char>(last))) {
        m_scratch = "<td>UnDefined</td>";
    } else if (last == '0') {
        m_scratch = "<td>Invalid</td>";
    } else {
        // '1' selects name 0. With too few names the zero-based index is shown, e.g. '3' with two
        // names gives "<td>2</td>".
        int d = last - '1';
        if (m_doc.divisionNames.GetCount() > d)
            m_scratch = "<td>" + rpt::Html(m_doc.divisionNames.GetStr(d, 1)) + "</td>";
        else m_scratch = "<td>" + std::to_string(d) + "</td>";
    }
    return m_scratch;
}

const char* RptFile::extraAttribute(const SRecord& registration)
{
    return IsExtraRegistration(registration) ? " class=\"extra\"" : "";
}
