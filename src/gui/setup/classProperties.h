#pragma once
// The property sheet of the event (slot 0) or of one fleet: a row of tabs over the
// pages the option string switches on, or, as a wizard, Back / Next / Finish. The
// sheet owns all ten pages; a page that is not shown keeps its values.

#include "event/PropertySheet.h"
#include "platform/DialogScript.h"
#include "setup/SheetPage.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

class CWendaxDoc;
class QPushButton;
class QStackedWidget;
class QTabBar;

class classProperties : public QDialog {
    Q_OBJECT
public:
    classProperties(int slot, bool wizard, const std::string& options, QWidget* parent = nullptr);

    // Every page reads its settings, in the load order of the sheet.
    void LoadPages(const CWendaxDoc& doc);
    // Every page writes its settings, in the save order, then the Opti groups.
    void SavePages(CWendaxDoc& doc) const;

    int Slot() const { return m_slot; }
    bool Wizard() const { return m_wizard; }
    SheetPage* Page(SheetPageId id) const { return m_pages[static_cast<int>(id)]; }
    const std::vector<SheetPageId>& Shown() const { return m_shown; }
    SheetPageId Current() const { return m_shown[m_current]; }
    QString Captions() const;  // the tab texts joined by '|'

    // A tab click: the shown page must let the user leave it.
    bool ShowPage(SheetPageId id);
    bool Next();
    bool Back();
    // "Update Tabs": the pages are built again from the Optional Info. page's boxes.
    void UpdateTabs();
    QPushButton* ApplyButton() const { return m_apply; }
    QPushButton* BackButton() const { return m_back; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* FinishButton() const { return m_finish; }

    // OK or Finish: every shown page must let the user leave it.
    void accept() override;

    // Tests and screenshots: `edit` changes the state a StatePage<S> page holds.
    template <class S>
    void Edit(SheetPageId id, const std::function<void(S&)>& edit)
    {
        auto* page = dynamic_cast<StatePage<S>*>(Page(id));
        if (!page) return;
        S state = page->Collect();
        edit(state);
        page->SetState(state);
        emit page->Changed();
    }

private:
    void Rebuild(const std::string& options);
    void Activate(int index);
    void SetButtons(WizardButtons buttons);
    std::string WorkingOptions() const;

    int m_slot;
    bool m_wizard;
    std::array<SheetPage*, kSheetPageCount> m_pages;
    std::vector<SheetPageId> m_shown;
    int m_current = 0;
    QTabBar* m_tabs;
    QStackedWidget* m_stack;
    QPushButton* m_apply = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_finish = nullptr;
};

// Tests and screenshots answer the next property sheet with a script that edits its
// pages by state and ends it (accept(), reject(), or nothing for Cancel).
void QueueSheet(std::function<void(classProperties&)> script);
