/*
 * Edits a slot's series tie settings: three groups of five exclusive rule buttons, each with
 * "Include All Races", plus "Use Event Default". Each click runs Collect over Current() and lets
 * TiePage::Edited adjust the state. Of the result, only useDefault is reflected back into its box.
 * Load, Save, the validator and the captions come from TiePage, and this class maps the state to
 * and from the widgets.
 */
#include "scoring/controlTie.h"

#include "event/CWendaxDoc.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

controlTie::controlTie(QWidget* parent) : StatePage(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    for (int g = 0; g < 3; ++g) {
        auto* box = new QGroupBox(TiePage::kGroupCaptions[g], this);
        auto* column = new QVBoxLayout(box);
        m_rules[g] = new QButtonGroup(this);
        for (int r = 0; r < 5; ++r) {
            // The third group's "Last Race" has no trailing space.
            QString caption = TiePage::kRuleCaptions[r];
            if (g == 2 && r == 3) caption = caption.trimmed();
            auto* b = new QRadioButton(caption, box);
            // The button id is the rule index r, so checkedId() reads straight back into
            // s.rule[g].
            m_rules[g]->addButton(b, r);
            column->addWidget(b);
        }
        m_allRaces[g] = new QCheckBox("Include All Races", box);
        column->addWidget(m_allRaces[g]);
        column->addStretch();
        groups->addWidget(box);
        // Each group's buttons and its check box share one handler.
        auto edited = [this] {
            State s = Collect();
            TiePage::Edited(s);
            m_useDefault->setChecked(s.useDefault);
        };
        // idClicked and clicked fire only for user clicks, not for Fill's setChecked.
        connect(m_rules[g], &QButtonGroup::idClicked, this, edited);
        connect(m_allRaces[g], &QCheckBox::clicked, this, edited);
    }
    layout->addLayout(groups);
    m_useDefault = new QCheckBox("Use Event Default", this);
    layout->addWidget(m_useDefault);
    layout->addStretch();
    check = TiePage::Validate;
    // Until it is loaded the page shows what a new event starts with.
    static const CWendaxDoc kNewEvent;
    SetState(TiePage::Load(kNewEvent, 0));
}

void controlTie::Load(const CWendaxDoc& doc, int slot) { SetState(TiePage::Load(doc, slot)); }

void controlTie::Save(CWendaxDoc& doc, int slot) const { TiePage::Save(doc, slot, Current()); }

void controlTie::Fill(const State& s)
{
    // Only a fleet's page can use the event default; on the event's page the box is disabled.
    m_useDefault->setEnabled(s.fleet);
    m_useDefault->setChecked(s.useDefault);
    for (int g = 0; g < 3; ++g) {
        if (QAbstractButton* b = m_rules[g]->button(s.rule[g])) {
            b->setChecked(true);
        } else if (QAbstractButton* checked = m_rules[g]->checkedButton()) {
            // A rule no button shows: none is checked, and the rule is kept.
            m_rules[g]->setExclusive(false);
            checked->setChecked(false);
            m_rules[g]->setExclusive(true);
        }
        m_allRaces[g]->setChecked(s.allRaces[g]);
    }
}

TiePage::State controlTie::Collect() const
{
    State s = Current();
    s.useDefault = m_useDefault->isChecked();
    for (int g = 0; g < 3; ++g) {
        // With no button checked, checkedId() is −1 and the rule from Current() stays, so a rule
        // with no button survives a save.
        if (m_rules[g]->checkedId() >= 0) s.rule[g] = m_rules[g]->checkedId();
        s.allRaces[g] = m_allRaces[g]->isChecked();
    }
    return s;
}

QWidget* controlTie::FieldWidget(int field) const
{
    switch (field) {
    case TiePage::UseDefault: return m_useDefault;
    case TiePage::First:
    case TiePage::Second:
    case TiePage::Third: {
        QButtonGroup* g = m_rules[field - TiePage::First];
        // For a rule field the widget is the checked button, or the first button when none is
        // checked.
        return g->checkedButton() ? g->checkedButton() : g->button(0);
    }
    case TiePage::AllFirst:
    case TiePage::AllSecond:
    case TiePage::AllThird: return m_allRaces[field - TiePage::AllFirst];
    default: return nullptr;
    }
}
