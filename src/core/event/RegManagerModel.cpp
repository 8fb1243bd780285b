/*
 * Manages the registrations of one fleet, or of every active fleet, through a view list of the
 * document's records. Editing, adding, sorting and deleting must therefore update the view, the
 * document's table and its per-fleet counts together.
 */
#include "event/RegManagerModel.h"

#include "event/RegField.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"

RegManagerModel::RegManagerModel(CWendaxDoc& doc, int fleet) : RegBrowser(m_view), m_doc(doc)
{
    // Runs before the Next...Registration loops that fill the view.
    doc.ResetRegistrations();
    if (fleet >= 1 && fleet <= 26) {
        while (SRecord* r = doc.NextFleetRegistration(fleet)) m_view.Add(r);
        m_presetCount = 1;
        m_presetText = std::string(1, CWendaxDoc::SlotLetter(fleet));
        const evtControl& slot = doc.control[fleet];
        if ((slot.flags & kSlotOwnGroups) && slot.groups && slot.groups->HasValue(0))
            m_presetText += "," + slot.groups->GetStr(0, 1);
    } else {
        while (SRecord* r = doc.NextActiveRegistration(true)) m_view.Add(r);
        m_presetText = doc.RebuildActiveFleets();
        m_presetCount = static_cast<int>(m_presetText.size());
    }
    if (m_presetText.size() > 64) m_presetText.resize(64);
    // Position 2 puts the first registration in the top row of the five; with fewer than three
    // registrations, Clamp moves it to the last one, or to -1 when there are none.
    m_position = 2;
    Clamp();
}

std::string RegManagerModel::Title() const
{
    // For example, two active fleets "AC" give "Manage Registration - Fleets AC".
    return std::string("Manage Registration - Fleet") + (m_presetCount == 1 ? ' ' : 's') + " " + m_presetText;
}

// The record is counted out before editing and counted back in EndEdit, even on Cancel, so the
// counts follow a changed fleet field.
void RegManagerModel::BeginEdit(SRecord& reg) { m_doc.CountRegistration(RegStr(reg, kRegFleetLetters).c_str(), -1); }

void RegManagerModel::EndEdit(SRecord& reg, bool ok)
{
    m_doc.CountRegistration(RegStr(reg, kRegFleetLetters).c_str(), +1);
    if (ok) m_doc.SetModified(true);
}

SRecord* RegManagerModel::NewBoat() const
{
    auto* reg = new SRecord();
    if (m_presetCount == 1) RegSet(*reg, kRegFleet, m_presetText);
    return reg;
}

void RegManagerModel::Added(SRecord* reg)
{
    SetPosition(m_view.Add(reg));
    m_doc.registrations.Add(reg);
    m_doc.SetModified(true);
    m_doc.CountRegistration(RegStr(*reg, kRegFleetLetters).c_str(), +1);
}

bool RegManagerModel::NeedsSortOrder() const { return m_doc.regSortType == 0; }

void RegManagerModel::Sort()
{
    m_view.Sort(m_doc.regSortType);
    m_doc.registrations.Sort(m_doc.regSortType);
    m_doc.SetModified(true);
    SetPosition(2);
}

bool RegManagerModel::Delete()
{
    SRecord* reg = Row(0);
    if (!reg) return false;
    std::string text = "Sail=" + RegStr(*reg, RegField::Boat) + " Skipper=" + RegStr(*reg, RegField::People) +
                       "\nAre you sure you want to delete this boat?";
    if (ShowMessage(text, MsgButtons::OkCancel, MsgIcon::Question, 1) != MsgAnswer::Ok) return false;
    m_doc.CountRegistration(RegStr(*reg, kRegFleetLetters).c_str(), -1);
    // The view row is removed by position and the document's by lookup, and the record is deleted
    // only after both have let go of it.
    m_view.Take(m_position);
    int i = m_doc.registrations.IndexOf(reg);
    if (i >= 0) {
        m_doc.registrations.Take(i);
        m_doc.SetModified(true);
    }
    delete reg;
    Clamp();
    return true;
}
