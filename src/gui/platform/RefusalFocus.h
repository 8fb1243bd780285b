#pragma once
// What a dialog or a sheet page does with its check's refusal: the beep and message are
// shown, and the box the refusal names gets the focus (a line edit with its text
// selected, so typing replaces it). And how a page shows a text in a box of limited
// length without cutting what was read.

#include "platform/DialogCheck.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>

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

// Shows `text` in a box that takes `limit` characters as typed. A longer text read from
// a file is shown whole (the box's limit grows to it), so reading the box back never
// cuts it; the page's check then says what is too long.
inline void ShowInBox(QLineEdit* box, const QString& text, int limit)
{
    box->setMaxLength(std::max<int>(limit, static_cast<int>(text.size())));
    box->setText(text);
}
