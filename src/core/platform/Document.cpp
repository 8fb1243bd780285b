/*
 * Keeps the list of observers and tells them of each change and of the document's destruction.
 */
#include "platform/Document.h"

#include <algorithm>

Document::~Document()
{
    // The list is copied because an observer may remove itself in OnDocumentClosing while the loop
    // runs.
    auto observers = m_observers;
    for (auto* o : observers) o->OnDocumentClosing(this);
}

void Document::AddObserver(DocumentObserver* o)
{
    // Null and an observer that is already listed are ignored.
    if (o && std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end()) m_observers.push_back(o);
}

void Document::RemoveObserver(DocumentObserver* o)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

void Document::UpdateAllViews(int hint, DocumentObserver* sender)
{
    // Observers may remove themselves while being told.
    auto observers = m_observers;
    for (auto* o : observers)
        if (o != sender && std::find(m_observers.begin(), m_observers.end(), o) != m_observers.end())
            o->OnDocumentUpdate(this, hint);
}
