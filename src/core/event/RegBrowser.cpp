#include "event/RegBrowser.h"

#include "event/RegField.h"
#include "platform/Prompter.h"

#include <algorithm>

RegFindState CollectFind(RegFindState state)
{
    size_t b = state.pattern.find_first_not_of(" \t");
    size_t e = state.pattern.find_last_not_of(" \t");
    state.pattern = b == std::string::npos ? std::string() : state.pattern.substr(b, e - b + 1);
    return state;
}

void RegBrowser::SetPosition(int position)
{
    m_position = position;
    if (m_position > Last()) m_position = Last();
    if (m_position < 0) m_position = Count() == 0 ? -1 : 0;
}

void RegBrowser::Move(Key key)
{
    int p = m_position;
    switch (key) {
    case kUp: p -= 1; break;
    case kDown: p += 1; break;
    case kPageUp: p -= 4; break;
    case kPageDown: p += 4; break;
    case kHome: p = 0; break;
    case kEnd: p = Last(); break;
    }
    SetPosition(p);
}

std::string RegBrowser::PositionText() const
{
    return std::to_string(m_position + 1) + " of " + std::to_string(Last() + 1) + " ";
}

std::string RegBrowser::RowText(int k, int column) const
{
    const SRecord* r = Row(k);
    if (!r) return {};
    switch (column) {
    case 0: return RegStr(*r, RegField::Boat);
    case 1: return RegStr(*r, kRegFleet);
    case 2: return RegStr(*r, RegField::People);
    default: return {};
    }
}

RegFindState RegBrowser::FindStart() const
{
    RegFindState s;
    s.pattern = m_findPattern;
    s.mode = m_findMode;
    s.continueSearch = NextEnabled();
    return s;
}

bool RegBrowser::Find(const RegFindState& dialog)
{
    RegFindState state = CollectFind(dialog);
    m_findMode = state.mode;
    m_findPattern = state.pattern;
    if (!state.continueSearch) m_list.SetSearch(m_findPattern.c_str(), m_findMode);
    return Next();
}

bool RegBrowser::Next()
{
    m_found = false;
    int i = m_list.FindNext();
    if (i < 0) {
        ShowMessage("Search patern not found");
        return false;
    }
    SetPosition(i);
    m_found = true;
    return true;
}
