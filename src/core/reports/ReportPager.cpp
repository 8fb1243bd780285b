#include "reports/ReportPager.h"

#include "event/UpdateHint.h"
#include "records/SRecord.h"

#include <algorithm>

int ReportPager::LastIndex() const { return m_pages.GetCount() - 1; }

ReportPager::Action ReportPager::Show()
{
    if (m_current == -1) m_current = m_eventIndex;
    const char* path = m_pages.Field(m_current);
    if (!path) return {};  // no such page: the view keeps what it shows
    m_path = path;
    BuildTitle();
    return {Action::Load, m_path};
}

ReportPager::Action ReportPager::InitialShow()
{
    if (m_pages.GetCount() == 0) return {};
    return Show();
}

ReportPager::Action ReportPager::OnNotice(int hint)
{
    if (hint < -1 || hint >= kHintKindScale) return {};
    // The notice carries the event's current page index; reading it from the event also
    // keeps a plain "everything changed" update from jumping to the first page.
    int announced = m_eventIndex;
    if (m_autoUpdate && announced != m_current) {
        m_current = announced;
        return Show();
    }
    if (announced == m_current) return Refresh();
    return {};
}

ReportPager::Action ReportPager::First()
{
    m_current = 0;
    return Show();
}

ReportPager::Action ReportPager::Previous()
{
    // Another window may have cleared or shortened the list meanwhile.
    m_current = std::min(m_current - 1, LastIndex());
    return Show();
}

ReportPager::Action ReportPager::Next()
{
    ++m_current;
    return Show();
}

ReportPager::Action ReportPager::Last()
{
    m_current = LastIndex();
    return Show();
}

ReportPager::Action ReportPager::OpenedByHand(const std::string& path)
{
    m_current = -1;
    m_path = path;
    return {Action::Load, m_path};
}

void ReportPager::ToggleAutoUpdate()
{
    m_autoUpdate = !m_autoUpdate;
    BuildTitle();
}

void ReportPager::ClearList()
{
    m_pages.RemoveAll();
    m_eventIndex = -1;
    m_current = -1;
}

bool ReportPager::CanFirst() const { return m_current > 0 && m_pages.GetCount() > 0; }

bool ReportPager::CanClear() const { return m_pages.GetCount() > 0; }

void ReportPager::BuildTitle() { m_title = std::string("Wendax Report ") + (m_autoUpdate ? "@" : "=>") + " " + m_path; }
