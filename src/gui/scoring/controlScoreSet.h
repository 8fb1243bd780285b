#pragma once
// The scoring sheet of extended scoring, held by the Scoring page: the pages "Series
// Score", "Sub Series" and "Qualification", each editing one scoring row.

#include "scoring/ScoringPage.h"

#include <QTabWidget>

class scoreForm;

class controlScoreSet : public QTabWidget {
    Q_OBJECT
public:
    explicit controlScoreSet(QWidget* parent);

    void Fill(const ScoringPage::State& state);
    // Reads the three pages back into `state`.
    void Collect(ScoringPage::State& state) const;
    // The box of an inner field (ScoringPage::InnerField); shows its page.
    QWidget* Box(int field);

signals:
    // The user changed an inner field (ScoringPage::InnerField).
    void Edited(int field);

private:
    scoreForm* m_pages[3];
};
