#pragma once
// A name list page: the report groups of the event or a fleet, the event's from list
// or its start division names. Six rows of name and description with a scroll bar.

#include "event/NamesPage.h"
#include "setup/SheetPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

class controlNames : public StatePage<NamesPage::State> {
    Q_OBJECT
public:
    enum Kind { ReportGroups, FromList, Divisions };
    explicit controlNames(Kind kind, QWidget* parent = nullptr);

    QString Caption() const override;
    void Load(const CWendaxDoc& doc, int slot) override;
    void Save(CWendaxDoc& doc, int slot) const override;

    void Fill(const State& state) override;
    State Collect() const override;
    // Scrolls as the scroll bar does (the rows are read back first).
    void Scroll(NamesPage::Scroll how, int thumb = 0);

protected:
    QWidget* FieldWidget(int field) const override;

private:
    void UpdateHint();

    Kind m_kind;
    QCheckBox* m_noNames;
    QLabel* m_hint;
    QLabel* m_position;
    QLineEdit* m_names[NamesPage::kRows];
    QLineEdit* m_descriptions[NamesPage::kRows];
    QScrollBar* m_scroll;
};
