#pragma once
// The Score Code page: three rows of "Code", "Name", "Formula", "Hold Place",
// "Excludable" and "Entry" over the slot's score codes, a scroll bar with the position
// "%d of %d", and "No Score Code Overrides Defined".

#include "scoring/ScoreCodePage.h"
#include "setup/SheetPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

class controlScoreCode : public StatePage<ScoreCodePage::State> {
    Q_OBJECT
public:
    explicit controlScoreCode(QWidget* parent);

    QString Caption() const override { return "Score Code"; }
    void Load(const CWendaxDoc& doc, int slot) override;
    void Save(CWendaxDoc& doc, int slot) const override;

    void Fill(const State& state) override;
    State Collect() const override;

    // Reads the rows back, moves the window over the codes and shows it (the scroll bar's
    // actions; `thumb` is the thumb's position).
    void Scroll(ScoreCodePage::Scroll how, int thumb = 0);

protected:
    QWidget* FieldWidget(int field) const override;

private:
    void OnEdited();

    struct RowBoxes {
        QLineEdit* code;
        QLineEdit* name;
        QLineEdit* formula;
        QCheckBox* holdPlace;
        QCheckBox* excludable;
        QCheckBox* entry;
    };
    RowBoxes m_rows[ScoreCodePage::kRows];
    QScrollBar* m_scroll;
    QLabel* m_position;
    QCheckBox* m_noOverrides;
};
