#pragma once
// A page of the event and fleet property sheet (and of the sheets embedded in its
// pages). The sheet loads every page when it opens, asks the page on show to let the
// user leave it (its check) on a tab change, Next, Back, OK or Finish, and on OK or
// Finish saves every page in its fixed order. A page that is never shown saves what it
// was loaded with.
//
// StatePage<S> is a page over a core page state, shaped like StateDialog: the core
// has Load / Validate / Save for S, the widget only fills its boxes from S and collects
// them back.

#include "platform/DialogCheck.h"
#include "platform/RefusalFocus.h"

#include <QString>
#include <QWidget>

#include <functional>

class CWendaxDoc;

// The wizard buttons a page asks for when it becomes the shown page.
enum class WizardButtons {
    Keep,  // the buttons of the page shown before
    NextOnly,
    BackNext,
    BackFinish,
};

class SheetPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The tab text.
    virtual QString Caption() const = 0;
    // Reads the page's settings of slot `slot` (0 the event, 1 to 26 a fleet) and shows them.
    virtual void Load(const CWendaxDoc& doc, int slot) = 0;
    // Reads the boxes back and checks them. A refusal is shown (beep, message), its box
    // gets the focus and false is returned: the sheet keeps the page.
    virtual bool Leave() = 0;
    // Writes what the page holds into slot `slot`.
    virtual void Save(CWendaxDoc& doc, int slot) const = 0;
    virtual WizardButtons Buttons() const { return WizardButtons::Keep; }

signals:
    // The user changed something that the sheet must know of (enables "Update Tabs").
    void Changed();
};

template <class S>
class StatePage : public SheetPage {
public:
    using State = S;
    using SheetPage::SheetPage;

    virtual void Fill(const State& state) = 0;
    virtual State Collect() const = 0;

    // The check Leave runs; unset accepts every state.
    std::function<DialogCheck(const State&)> check;

    bool Leave() override
    {
        State state = Collect();
        if (check && ShowRefusalAndFocus(check(state), [this](int field) { return FieldWidget(field); })) return false;
        m_state = state;
        return true;
    }

    // The state the page holds: what it was loaded with, or what it last let go.
    const State& Current() const { return m_state; }
    // Holds `state` and shows it (Load ends with this; tests script a page with it).
    void SetState(const State& state)
    {
        m_state = state;
        Fill(state);
    }

protected:
    // The box of a field id of the page's enum; null when it has none.
    virtual QWidget* FieldWidget(int /*field*/) const { return nullptr; }

    void FocusField(int field) { FocusBox(FieldWidget(field)); }

    State m_state{};
};
