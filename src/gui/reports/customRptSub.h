#pragma once
// One level tab of the custom report dialog ("level %d"): what the level groups by, the
// level text, its break and its index section and record count boxes.

#include "reports/CustomLayout.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;

class customRptSub : public QWidget {
public:
    // `level` 0..2; "Race #" is offered when `offerRace`; "File Break" only on level 0.
    customRptSub(int level, bool offerRace, QWidget* parent = nullptr);

    void Fill(const CustomLevel& level);
    // The level with the boxes' values over `level`'s other characters.
    CustomLevel Collect(const CustomLevel& level) const;

    QLineEdit* TextBox() const { return m_text; }

private:
    QListWidget* m_selection;
    QLineEdit* m_text;
    QButtonGroup* m_breaks;
    QCheckBox* m_index;
    QCheckBox* m_count;
};
