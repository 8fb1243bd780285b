#pragma once
// ReportPager: what a report window shows of the event's report page list — the current
// page, auto update, which paging commands are available, the reaction to the notice
// that a page was written, and the frame title. The window carries out the actions.

#include <string>

class SRecord;

class ReportPager {
public:
    // What the window must do with its HTML view.
    struct Action {
        enum Kind { None, Load, Reload } kind = None;
        std::string path;  // the page to load (Load)
    };

    // `pages` and `eventIndex` are the event's report page list and its current index.
    ReportPager(SRecord& pages, int& eventIndex) : m_pages(pages), m_eventIndex(eventIndex) {}

    bool AutoUpdate() const { return m_autoUpdate; }
    int CurrentPage() const { return m_current; }
    const std::string& CurrentPath() const { return m_path; }
    const std::string& FrameTitle() const { return m_title; }
    int LastIndex() const;

    // Shows the current page (the event's current page when there is none yet); None
    // when the list has no such page.
    Action Show();
    // On first display: a page is shown when the list is not empty.
    Action InitialShow();
    // An update of the event document with `hint`: the event views' own hints (EventHint)
    // are not page notices; any other hint tells that the event's current page was written.
    Action OnNotice(int hint);

    Action First();
    Action Previous();
    Action Next();
    Action Last();
    Action Refresh() const { return {Action::Reload, {}}; }
    // A file chosen by hand is shown; the frame title stays, the current page becomes -1.
    Action OpenedByHand(const std::string& path);
    void ToggleAutoUpdate();
    // Empties the event's list (the files stay); no page of it is current any more.
    void ClearList();

    bool CanFirst() const;
    bool CanPrevious() const { return CanFirst(); }
    bool CanNext() const { return m_current < LastIndex(); }
    bool CanLast() const { return CanNext(); }
    bool CanClear() const;

private:
    void BuildTitle();

    SRecord& m_pages;
    int& m_eventIndex;
    bool m_autoUpdate = true;
    int m_current = -1;
    std::string m_path;
    std::string m_title;
};
