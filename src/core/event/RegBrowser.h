#pragma once
// The five-row browser that the registration manager and the import dialog share: a
// list of registrations, the position of the middle row, moving, and Find / Next
// over the list.

#include "event/FindDialogState.h"
#include "records/SRtable.h"

#include <string>

// What the find dialog shows and returns: the one find dialog of every list.
using RegFindState = FindDialogState;

class RegBrowser {
public:
    static constexpr int kRows = 5;  // rows -2 .. +2 around the position
    enum Key { kUp, kDown, kPageUp, kPageDown, kHome, kEnd };

    explicit RegBrowser(SRtable& list) : m_list(list) {}
    virtual ~RegBrowser() = default;
    RegBrowser(const RegBrowser&) = delete;
    RegBrowser& operator=(const RegBrowser&) = delete;

    SRtable& List() { return m_list; }
    const SRtable& List() const { return m_list; }
    int Count() const { return m_list.GetCount(); }
    int Last() const { return Count() - 1; }

    int Position() const { return m_position; }
    // Sets the position, kept within 0 .. Last() (-1 when the list is empty).
    void SetPosition(int position);
    void Clamp() { SetPosition(m_position); }
    void Move(Key key);

    // "%d of %d " with the position and the count.
    std::string PositionText() const;
    // The registration of row k (-2 .. +2); null for none.
    SRecord* Row(int k) const { return m_list.GetRecord(m_position + k); }
    // Sail number, fleet (whole field 2) and skipper of row k; "" for none.
    std::string RowText(int k, int column) const;

    virtual bool FindEnabled() const { return Last() > 2; }
    bool NextEnabled() const { return m_list.Cursor() != -1; }
    // The find dialog's state when it opens.
    RegFindState FindStart() const;
    // Find with the dialog's values (OK): a new search unless Continue Search, then Next.
    bool Find(const RegFindState& state);
    // The next match becomes the position (true, the found-row marker shows); without
    // one "Search patern not found" is shown and false returned.
    bool Next();
    bool FoundMarker() const { return m_found; }
    void HideFoundMarker() { m_found = false; }

protected:
    SRtable& m_list;
    int m_position = 0;
    int m_findMode = 0;
    std::string m_findPattern;
    bool m_found = false;
};
