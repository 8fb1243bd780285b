#pragma once
// What a dialog or a sheet page does with its check's refusal: the beep and message are
// shown, and the box the refusal names gets the focus (a line edit with its text
// selected, so typing replaces it).

#include "platform/DialogCheck.h"

#include <QLineEdit>
#include <QWidget>

inline void FocusBox(QWidget* box)
{
    if (!box) return;
    box->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
}

// True when `problem` refused; `boxOf` gives the box of a field id (null for none).
template <class BoxOf>
bool ShowRefusalAndFocus(const DialogCheck& problem, BoxOf&& boxOf)
{
    if (!ShowRefusal(problem)) return false;
    FocusBox(boxOf(problem->field));
    return true;
}
