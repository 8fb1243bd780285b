#pragma once
// The sheet of the Fleet List Manager: one fleetList page per list. Leaving a page
// runs its check; a refusal keeps the page.

#include "event/FleetListEdit.h"

#include <QTabWidget>

#include <string>
#include <vector>

class fleetList;

class fleetListSet : public QTabWidget {
public:
    explicit fleetListSet(QWidget* parent = nullptr);

    // Shows `pages` (rebuilding the tabs) with page `active` in front.
    void SetPages(const std::string& available, const std::vector<FleetListEdit::Page>& pages, int active);
    std::vector<FleetListEdit::Page> Pages() const;
    // The check of the page in front; a refusal is shown and its box focused.
    bool LeaveActive();
    // Brings page `index` to the front without its check (to show a refusal there) and
    // gives its box of FleetListEdit::Field `box`.
    QWidget* ShowField(int index, int box);

private:
    fleetList* PageAt(int index) const;
    void PageChanged(int index);

    std::string m_available;
    int m_shown = -1;
    bool m_settling = false;
};
