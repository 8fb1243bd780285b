/*
 * Runs the event or fleet property sheet. It builds all ten pages once and shows only the ones
 * PropertySheet::Pages picks from the option string, either as tabs or as wizard steps. Every move
 * between pages goes through the current page's Leave. m_shown lists the shown ids and m_current
 * indexes into it, and m_stack and m_tabs hold the same pages in that order. Rebuild redoes that
 * list when the options change. LoadPages and SavePages walk the pages in a fixed order whether
 * they are shown or not, and accept checks each shown page before the dialog closes.
 */
#include "setup/classProperties.h"

#include "event/CWendaxDoc.h"
#include "platform/QtConvert.h"
#include "scoring/controlScore.h"
#include "setup/SheetPageFactory.h"
#include "setup/controlOptions.h"
#include "setup/controlTitle.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Any core value other than the three named ones leaves the buttons as they are.
WizardButtons FromCore(SheetButtons b)
{
    switch (b) {
    case SheetButtons::NextOnly: return WizardButtons::NextOnly;
    case SheetButtons::BackNext: return WizardButtons::BackNext;
    case SheetButtons::BackFinish: return WizardButtons::BackFinish;
    default: return WizardButtons::Keep;
    }
}

}  // namespace

classProperties::classProperties(int slot, bool wizard, const std::string& options, QWidget* parent)
    : QDialog(parent), m_slot(slot), m_wizard(wizard)
{
    setWindowTitle(ToQ(PropertySheet::Title(slot, wizard)));
    m_pages = MakeSheetPages(this);
    // The title page needs the slot before it loads, because on slot 0 it disables and clears "Use
    // default options".
    if (auto* title = dynamic_cast<controlTitle*>(Page(SheetPageId::Title))) title->SetSlot(slot);
    for (SheetPage* page : m_pages) {
        page->hide();
        // An edit on any page enables Update Tabs. m_apply is null on a fleet or wizard sheet,
        // hence the test.
        connect(page, &SheetPage::Changed, this, [this] {
            if (m_apply) m_apply->setEnabled(true);
        });
    }

    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabBar(this);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setVisible(!wizard);
    layout->addWidget(m_tabs);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack, 1);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // Ignores a negative index, an index past m_shown and a click on the tab already current.
        if (index < 0 || index == m_current || index >= static_cast<int>(m_shown.size())) return;
        // On a refused Leave the tab goes back to the current page, and the blocker keeps that
        // reset from re-entering this handler.
        if (!ShowPage(m_shown[index])) {
            const QSignalBlocker block(m_tabs);
            m_tabs->setCurrentIndex(m_current);
        }
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto add = [&](const char* caption) {
        auto* b = new QPushButton(caption, this);
        // No button becomes default just by getting the focus, so Enter goes to the button marked
        // default: OK, or whatever SetButtons picks.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    if (wizard) {
        m_back = add("< &Back");
        m_next = add("&Next >");
        m_finish = add("Finish");
        QPushButton* cancel = add("Cancel");
        connect(m_back, &QPushButton::clicked, this, &classProperties::Back);
        connect(m_next, &QPushButton::clicked, this, &classProperties::Next);
        connect(m_finish, &QPushButton::clicked, this, &classProperties::accept);
        connect(cancel, &QPushButton::clicked, this, &classProperties::reject);
    } else {
        QPushButton* ok = add("OK");
        ok->setDefault(true);
        QPushButton* cancel = add("Cancel");
        connect(ok, &QPushButton::clicked, this, &classProperties::accept);
        connect(cancel, &QPushButton::clicked, this, &classProperties::reject);
        // Update Tabs exists only on the event sheet outside the wizard, since only slot 0 loads
        // the Optional Info. page.
        if (slot == 0) {
            m_apply = add("Update Tabs");
            m_apply->setEnabled(false);
            connect(m_apply, &QPushButton::clicked, this, &classProperties::UpdateTabs);
        }
    }
    layout->addLayout(buttons);
    // Rebuild needs the stack and the tab bar, so it runs after the layout. Activate(0) then sets
    // the wizard buttons for the first page.
    Rebuild(options);
    Activate(0);
}

void classProperties::LoadPages(const CWendaxDoc& doc)
{
    using P = SheetPageId;
    // A fleet sheet (for example slot 3) loads Title, Score, ScoreCode, Tie, Groups and Rpt, six
    // pages. The event sheet adds Options, Divisions, FromList and UsrField before Rpt, which
    // makes all ten.
    std::vector<P> order = {P::Title, P::Score, P::ScoreCode, P::Tie, P::Groups};
    if (m_slot == 0) order.insert(order.end(), {P::Options, P::Divisions, P::FromList, P::UsrField});
    order.push_back(P::Rpt);
    for (P id : order) Page(id)->Load(doc, m_slot);
}

void classProperties::SavePages(CWendaxDoc& doc) const
{
    using P = SheetPageId;
    std::vector<P> order = {P::Title, P::Score, P::ScoreCode, P::Tie, P::Groups};
    if (m_slot == 0) order.insert(order.end(), {P::Options, P::Divisions, P::FromList, P::UsrField});
    order.push_back(P::Rpt);
    for (P id : order) Page(id)->Save(doc, m_slot);
    // Runs after every page has written its part.
    PropertySheet::ApplyOptiGroups(doc, m_slot);
}

QString classProperties::Captions() const
{
    QStringList captions;
    for (SheetPageId id : m_shown) captions << Page(id)->Caption();
    return captions.join('|');
}

void classProperties::Rebuild(const std::string& options)
{
    // On the first build m_shown is empty, so Title is used as the page to return to.
    const SheetPageId current = m_shown.empty() ? SheetPageId::Title : Current();
    m_shown = PropertySheet::Pages(options, m_slot);
    // "Extended Scoring" puts the sheet of the three scoring rows on the Scoring page.
    if (auto* scoring = dynamic_cast<controlScore*>(Page(SheetPageId::Score))) {
        // The option string holds one character per EventOption. Only a 'T' at that index turns
        // Extended Scoring on, and a string too short to reach it counts as off.
        const size_t at = static_cast<size_t>(EventOption::ExtendedScoring);
        scoring->SetExtended(at < options.size() && options[at] == 'T');
    }
    while (m_stack->count() > 0) m_stack->removeWidget(m_stack->widget(0));
    // The blocker stops removeTab and addTab from firing currentChanged, which would otherwise run
    // Leave while the tabs are half built.
    const QSignalBlocker block(m_tabs);
    while (m_tabs->count() > 0) m_tabs->removeTab(0);
    for (SheetPageId id : m_shown) {
        m_stack->addWidget(Page(id));
        m_tabs->addTab(Page(id)->Caption());
    }
    // The first pages stay: the shown page is still there after a rebuild.
    const auto at = std::find(m_shown.begin(), m_shown.end(), current);
    // If the page shown before the rebuild is no longer in the list, the sheet falls back to the
    // first page.
    m_current = at == m_shown.end() ? 0 : static_cast<int>(at - m_shown.begin());
    m_stack->setCurrentIndex(m_current);
    m_tabs->setCurrentIndex(m_current);
}

void classProperties::Activate(int index)
{
    m_current = index;
    m_stack->setCurrentIndex(index);
    {
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    // Tabs need no button change. In the wizard a page's own choice wins, and Keep falls back to
    // PropertySheet's choice for that page id.
    if (!m_wizard) return;
    WizardButtons b = Page(Current())->Buttons();
    if (b == WizardButtons::Keep) b = FromCore(PropertySheet::Buttons(Current()));
    SetButtons(b);
}

void classProperties::SetButtons(WizardButtons b)
{
    // Keep leaves all four buttons as the last page set them.
    if (b == WizardButtons::Keep) return;
    m_back->setEnabled(b != WizardButtons::NextOnly);
    m_next->setVisible(b != WizardButtons::BackFinish);
    // Finish replaces Next when a page asks for BackFinish, and whichever of the two is visible
    // becomes the default button.
    m_finish->setVisible(b == WizardButtons::BackFinish);
    (b == WizardButtons::BackFinish ? m_finish : m_next)->setDefault(true);
}

bool classProperties::ShowPage(SheetPageId id)
{
    const auto at = std::find(m_shown.begin(), m_shown.end(), id);
    if (at == m_shown.end()) return false;
    // Showing the current page again skips Leave, and an id that is not shown fails before any
    // check.
    if (id != Current() && !Page(Current())->Leave()) return false;
    Activate(static_cast<int>(at - m_shown.begin()));
    return true;
}

std::string classProperties::WorkingOptions() const
{
    auto* options = dynamic_cast<controlOptions*>(Page(SheetPageId::Options));
    // A sheet without an Optional Info. page gives an empty option string.
    return options ? options->Collect().flags : std::string();
}

bool classProperties::Next()
{
    if (m_current + 1 >= static_cast<int>(m_shown.size())) return false;
    const SheetPageId leaving = Current();
    if (!Page(leaving)->Leave()) return false;
    if (leaving == SheetPageId::Options) {
        auto* options = dynamic_cast<controlOptions*>(Page(SheetPageId::Options));
        // Only a Control Type box the user clicked triggers a rebuild, from the flags the page
        // just let go. TypesApplied then clears the mark, so a later Next does not rebuild again.
        if (options && options->Current().typesChanged) {
            Rebuild(options->Current().flags);
            options->TypesApplied();
        }
    }
    // Rebuild has already moved m_current to the Options page's index in the new list, so +1 is
    // the step after it.
    Activate(m_current + 1);
    return true;
}

bool classProperties::Back()
{
    if (m_current == 0) return false;
    if (!Page(Current())->Leave()) return false;
    Activate(m_current - 1);
    return true;
}

void classProperties::UpdateTabs()
{
    if (m_slot != 0) return;
    // Reads the Options page's boxes as they stand, through Collect and without its check, so the
    // tabs follow options that have not been let go yet.
    Rebuild(WorkingOptions());
    if (auto* options = dynamic_cast<controlOptions*>(Page(SheetPageId::Options))) options->TypesApplied();
    if (m_apply) m_apply->setEnabled(false);
}

void classProperties::accept()
{
    if (!Page(Current())->Leave()) return;
    // The other shown pages are checked on show, so a refusal has its box to focus.
    const int current = m_current;
    // Each other page is shown before its Leave, so a refusal leaves that page on screen with its
    // box focused. The first refusal stops the loop and the dialog stays open.
    for (int i = 0; i < static_cast<int>(m_shown.size()); ++i) {
        if (i == current) continue;
        Activate(i);
        if (!Page(m_shown[i])->Leave()) return;
    }
    // When every page passes, the page the user was on is shown again before the dialog closes.
    Activate(current);
    QDialog::accept();
}

void QueueSheet(std::function<void(classProperties&)> script)
{
    // The reference dynamic_cast throws std::bad_cast if the script meets a dialog that is not a
    // property sheet.
    DialogScript::Queue([script = std::move(script)](QDialog& d) { script(dynamic_cast<classProperties&>(d)); });
}
