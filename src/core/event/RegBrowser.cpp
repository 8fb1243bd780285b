/*
 * Keeps a position in a shared registration list and moves it by key. Find runs over that list
 * through the list's own search cursor, and each match becomes the position.
 */
#include "event/RegBrowser.h"

#include "event/RegField.h"
#include "platform/Prompter.h"

#include <algorithm>

void RegBrowser::SetPosition(int position)
{
    m_position = position;
    if (m_position > Last()) m_position = Last();
    // The upper clamp runs first, so on an empty list Last() is -1 and the lower clamp gives -1
    // rather than 0.
    if (m_position < 0) m_position = Count() == 0 ? -1 : 0;
}

void RegBrowser::Move(Key key)
{
    int p = m_position;
    switch (key) {
    case kUp: p -= 1; break;
    case kDown: p += 1; break;
    // A page is four rows; for example, with ten rows at position 8, PageDown gives 12, which is
    // clamped to 9.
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
    RegFindState last;
    last.pattern = m_findPattern;
    last.mode = m_findMode;
    return FindDialogState::Opening(last, NextEnabled());
}

bool RegBrowser::Find(const RegFindState& dialog)
{
    RegFindState state = FindDialogState::Accepted(dialog);
    m_findMode = state.mode;
    m_findPattern = state.pattern;
    if (FindDialogState::StartsNewSearch(state, NextEnabled())) m_list.SetSearch(m_findPattern.c_str(), m_findMode);
    return Next();
}

bool RegBrowser::Next()
{
    // Cleared first so that a failed search hides the found-row marker.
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
