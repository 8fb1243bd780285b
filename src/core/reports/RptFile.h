#pragma once
// RptFile: the writer of one HTML report page. It fills the event folder's template
// ("wendax.htm", written from the built-in default when missing) with the event's and the
// current fleet's titles, keeps the one table that may be open, and offers the table and
// cell operations the report bodies build their pages from. Opening a page enters it in
// the event's report page list; closing it writes the file and tells the event's views
// (hint: the current page index) that the current page has changed.

#include "event/OptionFlags.h"
#include "reports/ReportTemplate.h"

#include <ctime>
#include <functional>
#include <string>

class CWendaxDoc;
class SRecord;

// The clock of the date placeholders: returns the local time.
using ReportClock = std::function<std::tm()>;

// Takes the finished pages instead of the event folder while a whole results site is
// collected: pages then leave no file behind and stay out of the report page list.
class PageSink {
public:
    virtual ~PageSink() = default;
    // A finished page: its file name ("laser_03.htm") and its bytes (CR LF line ends).
    virtual void Keep(const std::string& fileName, const std::string& bytes) = 0;
    // A page that was dropped after it had been opened.
    virtual void Drop(const std::string& fileName) = 0;
};

class RptFile {
public:
    // An empty clock uses the process-wide report clock (the local time unless a test fixed it).
    explicit RptFile(CWendaxDoc& doc, ReportClock clock = {});
    ~RptFile();  // closes a page that is still open
    RptFile(const RptFile&) = delete;
    RptFile& operator=(const RptFile&) = delete;

    // Sets the process-wide report clock (empty: the local time); returns the previous one.
    static ReportClock SetDefaultClock(ReportClock clock);
    static std::tm LocalNow();
    // Sets the process-wide page sink (null: pages are files of the event folder); returns
    // the previous one. A page opened while a sink is set goes to that sink.
    static PageSink* SetPageSink(PageSink* sink);

    // --- page lifecycle ------------------------------------------------------------
    // Opens the page `name` + ".htm" in the event folder (the name made safe first) and the
    // template. False, with the file error shown, when the template can neither be read nor
    // written; nothing is then entered in the page list.
    bool openReport(const std::string& name);
    void writeHead(int fleet, int kind);
    void writeFleetSection(int fleet, int kind);
    void writeTail();
    // Writes the page file and announces the current page. False (message shown, page taken
    // out of the page list) when the file cannot be written; true when nothing was open.
    bool close();
    // Drops the page: no file is left, it leaves the page list, the page before it becomes
    // current, and the current page is announced.
    void discard();

    bool IsOpen() const { return m_open; }
    const std::string& path() const { return m_path; }
    const std::string& title() const { return m_title; }
    // The page text written so far (line ends as "\n"; the file gets CR LF).
    const std::string& text() const { return m_out; }
    CWendaxDoc& doc() { return m_doc; }

    // --- page text -----------------------------------------------------------------
    void write(const std::string& text) { m_out += text; }
    void write(const char* text) { m_out += text ? text : ""; }
    void writeFleetHeader(const SRecord* titleRecord);
    void writeFooterLine(const SRecord* titleRecord);
    void writeHeading(int level, const std::string& text, const char* extra = nullptr, const char* id = nullptr);
    void pageBreak() { m_out += "<hr class=\"page\">\n"; }
    void setMark() { m_mark = m_out.size(); }
    void rewindToMark() { m_out.resize(m_mark); }

    // --- state of the body ---------------------------------------------------------
    int fleet() const { return m_fleet; }
    void setFleet(int fleet) { m_fleet = fleet; }
    // The option string of the body being written; null for none.
    void setOptions(const char* options);
    bool hasOptions() const { return m_hasOptions; }
    // The character of an option in the option string; 0 without one or beyond its end.
    char option(ReportOption pos) const;

    // --- tables --------------------------------------------------------------------
    bool openTable(const char* tableClass = nullptr);
    int startGroup(const SRecord* record = nullptr, const char* extraClasses = nullptr);
    int closeTable();
    int tableState() const { return m_table; }

    // --- cells (results valid until the next cell operation) -----------------------
    const std::string& entrantText(const SRecord& registration, const char* skipperText = nullptr);
    const std::string& timeCell(const char* secondsText, int* previous = nullptr);
    const std::string& timeText(const char* secondsText);
    // The start division cell of a registration's fleet field (field 2).
    const std::string& divisionCell(const char* fleetField);
    static const char* extraAttribute(const SRecord& registration);

private:
    void TemplatePass(int kind);
    void Announce();
    void RemoveFromPageList();

    CWendaxDoc& m_doc;
    ReportClock m_clock;
    PageSink* m_sink = nullptr;
    ReportTemplate m_template;
    std::string m_out;
    std::string m_path;
    std::string m_title;
    std::string m_options;
    std::string m_scratch;
    size_t m_mark = 0;
    int m_fleet = 0;
    int m_table = -1;  // -1 none open, 0 head open, n > 0 body groups opened
    bool m_hasOptions = false;
    bool m_open = false;
};

// True when the registration is an extra one (its fleet field begins with a lower-case letter).
bool IsExtraRegistration(const SRecord& registration);
