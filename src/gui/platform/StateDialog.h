#pragma once
// A dialog over a core state struct: Fill shows a state in the boxes, Collect reads
// them back. OK runs the core check; a refusal is shown (beep, message), the focus
// goes to the box it names and the dialog stays open. Result() is the state that
// was accepted.

#include "platform/DialogCheck.h"
#include "platform/DialogScript.h"
#include "platform/RefusalFocus.h"

#include <QDialog>

#include <functional>

template <class S>
class StateDialog : public QDialog {
public:
    using State = S;
    using QDialog::QDialog;

    virtual void Fill(const State& state) = 0;
    virtual State Collect() const = 0;

    // The check OK runs; unset accepts every state.
    std::function<DialogCheck(const State&)> check;

    void accept() override
    {
        State state = Collect();
        if (check && ShowRefusalAndFocus(check(state), [this](int field) { return FieldWidget(field); })) return;
        m_result = state;
        QDialog::accept();
    }

    const State& Result() const { return m_result; }

protected:
    // The box of a field id of the dialog's enum; null when it has none.
    virtual QWidget* FieldWidget(int /*field*/) const { return nullptr; }

    void FocusField(int field) { FocusBox(FieldWidget(field)); }

private:
    State m_result{};
};

// Tests and screenshots answer the next StateDialog<S> with a state: `edit` changes
// the state the dialog shows, then OK (or Cancel) is pressed. The widget's children
// are never touched directly.
template <class S>
void QueueState(std::function<void(S&)> edit, bool ok = true)
{
    DialogScript::Queue([edit = std::move(edit), ok](QDialog& d) {
        auto& dialog = dynamic_cast<StateDialog<S>&>(d);
        S state = dialog.Collect();
        if (edit) edit(state);
        dialog.Fill(state);
        if (ok) dialog.accept();
        else dialog.reject();
    });
}

// The same, with a look at the dialog as the user sees it (its title) first.
template <class S>
void QueueState(std::function<void(S&, const QDialog&)> edit, bool ok = true)
{
    DialogScript::Queue([edit = std::move(edit), ok](QDialog& d) {
        auto& dialog = dynamic_cast<StateDialog<S>&>(d);
        S state = dialog.Collect();
        if (edit) edit(state, d);
        dialog.Fill(state);
        if (ok) dialog.accept();
        else dialog.reject();
    });
}
