#pragma once
// The user field sheet inside the User Defined Data page: five userDef pages, tabs in
// one row. Leaving a page runs its check; a refusal keeps the page.

#include "event/UserFieldEdit.h"

#include <QTabWidget>

class CWendaxDoc;
class userDef;

class userDefSet : public QTabWidget {
public:
    explicit userDefSet(QWidget* parent = nullptr);

    userDef* Page(int field) const;
    void Load(const CWendaxDoc& doc);
    void Save(CWendaxDoc& doc) const;
    // Shows each page's state and renames the tabs.
    void SetPages(const std::array<UserFieldEdit::Page, UserFieldEdit::kDefinitions>& pages);
    // The page in front as its boxes hold it, the others as they were let go.
    std::array<UserFieldEdit::Page, UserFieldEdit::kDefinitions> Pages() const;
    // Reads back and checks the page in front (refusals shown, focus on the box).
    bool LeaveActive();
    // Brings page `field` to the front without a check.
    void Show(int field);

private:
    void PageChanged(int index);

    int m_shown = 0;
    bool m_settling = false;
};
