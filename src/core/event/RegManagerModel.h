#pragma once
// The registration manager's data: the registrations of one fleet or of all active
// fleets (a view of the event's table, not owning them), the position, and what
// Edit, Add Boats, Sort and Delete do to the list, the event and its counts. The
// editor itself is run by the caller between BeginEdit and EndEdit.

#include "event/RegBrowser.h"

#include <string>

class CWendaxDoc;

class RegManagerModel : public RegBrowser {
public:
    // fleet 1..26: that fleet's registrations (extra registrations included); 0: every
    // registration of an active fleet.
    RegManagerModel(CWendaxDoc& doc, int fleet);
    ~RegManagerModel() override { m_view.Clear(); }

    CWendaxDoc& Doc() { return m_doc; }
    // "Manage Registration - Fleet%c %s".
    std::string Title() const;
    int PresetCount() const { return m_presetCount; }
    const std::string& PresetText() const { return m_presetText; }

    bool DeleteEnabled() const { return Row(0) != nullptr; }

    // Editing: the boat leaves its fleets' counts while the editor runs and comes back
    // with the letters it has afterwards; OK marks the event modified.
    void BeginEdit(SRecord& reg);
    void EndEdit(SRecord& reg, bool ok);
    // After the editor ended with OK on row k: the position follows.
    void EditedRow(int k) { SetPosition(m_position + k); }

    // Add Boats: a new registration (field 2 preset when the manager is for one fleet),
    // then, on OK, Added puts it into the list and the event (taking ownership).
    SRecord* NewBoat() const;
    void Added(SRecord* reg);

    // Sort: true when no order is stored yet and the sort order dialog must ask.
    bool NeedsSortOrder() const;
    // Sorts the list and the event's table by the stored order (position 2).
    void Sort();

    // <=Delete: asks "Sail=... Skipper=..." with OK / Cancel (Cancel the default);
    // OK removes the boat from the list, the event and its counts and deletes it.
    bool Delete();

private:
    CWendaxDoc& m_doc;
    SRtable m_view;
    int m_presetCount = 0;
    std::string m_presetText;
};
