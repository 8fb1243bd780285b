/*
 * Keeps a tab widget of fleetList pages and guards page changes with FleetListEdit::ValidatePage.
 * m_shown is the page last let in, and m_settling marks tab changes made by the code itself so
 * that PageChanged ignores them. When the user switches tabs, the switch is undone and the page
 * left is checked. Only if it passes is the switch redone.
 */
#include "setup/fleetListSet.h"

#include "platform/DialogCheck.h"
#include "platform/QtConvert.h"
#include "setup/fleetList.h"

#include <QLineEdit>

fleetListSet::fleetListSet(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });
}

void fleetListSet::SetPages(const std::string& available, const std::vector<FleetListEdit::Page>& pages, int active)
{
    // Removing and adding tabs emits currentChanged; settling keeps those signals from running
    // page checks.
    m_settling = true;
    m_available = available;
    while (count() > 0) {
        QWidget* w = widget(0);
        removeTab(0);
        // removeTab does not delete the page widget, so it is deleted here.
        delete w;
    }
    for (const FleetListEdit::Page& p : pages) {
        auto* page = new fleetList(this);
        page->Fill(p);
        addTab(page, ToQ(p.tab));
    }
    // An out-of-range active keeps the index the rebuild left: 0 when there are pages, -1 when
    // there are none.
    if (active >= 0 && active < count()) setCurrentIndex(active);
    m_shown = currentIndex();
    m_settling = false;
}

std::vector<FleetListEdit::Page> fleetListSet::Pages() const
{
    std::vector<FleetListEdit::Page> pages;
    for (int i = 0; i < count(); ++i) pages.push_back(PageAt(i)->Collect());
    return pages;
}

bool fleetListSet::LeaveActive()
{
    const int at = currentIndex();
    // With no page in front there is nothing to check.
    if (at < 0) return true;
    const DialogCheck problem = FleetListEdit::ValidatePage(m_available, PageAt(at)->Collect(), at);
    // A false ShowRefusal lets the page go.
    if (!ShowRefusal(problem)) return true;
    // problem->field is a flat field number, and its remainder by kFieldsPerPage names the box on
    // this page.
    if (QWidget* w = ShowField(at, problem->field % FleetListEdit::kFieldsPerPage)) {
        w->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    }
    return false;
}

QWidget* fleetListSet::ShowField(int index, int box)
{
    fleetList* page = PageAt(index);
    if (!page) return nullptr;
    m_settling = true;
    setCurrentIndex(index);
    m_shown = index;
    m_settling = false;
    return page->FieldWidget(box);
}

fleetList* fleetListSet::PageAt(int index) const { return static_cast<fleetList*>(widget(index)); }

void fleetListSet::PageChanged(int index)
{
    if (m_settling) return;
    const int left = m_shown;
    if (left >= 0 && left < count() && left != index) {
        // The page left must pass its check first; otherwise it comes back.
        m_settling = true;
        // Returns to the page left so a refusal is shown there; after a refusal the tab stays on
        // that page.
        setCurrentIndex(left);
        m_settling = false;
        if (!LeaveActive()) return;
        m_settling = true;
        setCurrentIndex(index);
        m_settling = false;
    }
    m_shown = index;
}
