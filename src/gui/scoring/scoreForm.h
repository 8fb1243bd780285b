#pragma once
// The boxes of one scoring row: the method buttons and the race counts of the Scoring
// page, of the "Series Score" and "Sub Series" pages (with the race range on "Series
// Score") and of the "Qualification" page.

#include "scoring/ScoringPage.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

class scoreForm : public QWidget {
    Q_OBJECT
public:
    scoreForm(ScoringPage::Form form, QWidget* parent);

    ScoringPage::Form RowForm() const { return m_form; }
    void Fill(const ScoringPage::Row& row);
    // The boxes read back; `shown` gives what a box without a choice keeps (the method
    // when no button is checked, the bits no box edits).
    ScoringPage::Row Collect(const ScoringPage::Row& shown) const;
    // The box of a field (ScoringPage::Field); null when the form has none.
    QWidget* Box(int field) const;

signals:
    // The user changed box `field`.
    void Edited(int field);

private:
    ScoringPage::Form m_form;
    QButtonGroup* m_methods;
    QCheckBox* m_requireRegistration = nullptr;
    QLineEdit* m_planned;
    QLineEdit* m_exclude;
    QLineEdit* m_toScore;
    QLineEdit* m_pattern;
    QLineEdit* m_first = nullptr;
    QLineEdit* m_thru = nullptr;
};
