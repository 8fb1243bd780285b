/*
 * Holds one userDef page per definition, built once and never removed, and guards every tab change
 * the same way. The page left is brought back and checked through userDef::Leave, and the switch
 * is redone only if it passes. m_shown tracks the page last let in; m_settling marks changes made
 * by the code so that PageChanged ignores them.
 */
#include "setup/userDefSet.h"

#include "setup/userDef.h"

#include <QTabBar>

userDefSet::userDefSet(QWidget* parent) : QTabWidget(parent)
{
    tabBar()->setExpanding(false);
    // Adding the first tab emits currentChanged; settling, and connecting only after the loop,
    // keep page checks out of construction.
    m_settling = true;
    for (int i = 0; i < UserFieldEdit::kDefinitions; ++i) {
        auto* page = new userDef(i, this);
        // Each page starts empty, with the caption TabCaption gives for an empty name.
        page->SetState(UserFieldEdit::Page{i, "", 0, 0, "", "", UserFieldEdit::TabCaption("", i)});
        addTab(page, page->Caption());
    }
    m_settling = false;
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });
}

userDef* userDefSet::Page(int field) const { return static_cast<userDef*>(widget(field)); }

void userDefSet::Load(const CWendaxDoc& doc)
{
    for (int i = 0; i < count(); ++i) {
        // The pages ignore the slot, so 0 is passed.
        Page(i)->Load(doc, 0);
        setTabText(i, Page(i)->Caption());
    }
}

void userDefSet::Save(CWendaxDoc& doc) const
{
    for (int i = 0; i < count(); ++i) Page(i)->Save(doc, 0);
}

void userDefSet::SetPages(const std::array<UserFieldEdit::Page, UserFieldEdit::kDefinitions>& pages)
{
    for (int i = 0; i < count(); ++i) {
        Page(i)->SetState(pages[i]);
        setTabText(i, Page(i)->Caption());
    }
}

std::array<UserFieldEdit::Page, UserFieldEdit::kDefinitions> userDefSet::Pages() const
{
    std::array<UserFieldEdit::Page, UserFieldEdit::kDefinitions> pages;
    // Only the page in front can hold edits not yet read back; the others give the state they kept
    // when they were left.
    for (int i = 0; i < count(); ++i) pages[i] = i == currentIndex() ? Page(i)->Collect() : Page(i)->Current();
    return pages;
}

bool userDefSet::LeaveActive()
{
    userDef* page = Page(currentIndex());
    // Having no page in front (index -1) counts as a pass.
    return !page || page->Leave();
}

void userDefSet::Show(int field)
{
    m_settling = true;
    setCurrentIndex(field);
    // Reads back the index actually in front, so an out-of-range field leaves m_shown on the
    // current page.
    m_shown = currentIndex();
    m_settling = false;
}

void userDefSet::PageChanged(int index)
{
    if (m_settling) return;
    const int left = m_shown;
    if (left >= 0 && left < count() && left != index) {
        Show(left);
        // On a refusal the sheet stays on the page left, and m_shown is unchanged.
        if (!LeaveActive()) return;
        Show(index);
    }
    m_shown = index;
}
