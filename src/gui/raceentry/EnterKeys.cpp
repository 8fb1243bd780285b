#include "raceentry/EnterKeys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

EnterKeys::EnterKeys(QDialog* dialog, std::vector<QWidget*> order, std::function<bool(QWidget*)> handled)
    : QObject(dialog), m_dialog(dialog), m_order(std::move(order)), m_handled(std::move(handled))
{
    for (QWidget* w : m_order) {
        w->installEventFilter(this);
        // An editable combo box's line edit gets the keys.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
}

bool EnterKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & ~(Qt::KeypadModifier)) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // The combo box's own line edit stands for the combo box.
    for (QWidget* box : m_order)
        if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit() == w) w = combo;
    if (m_handled && m_handled(w)) return true;
    // The next enabled box after this one; OK after the last.
    bool after = false;
    for (QWidget* box : m_order) {
        if (after && box->isEnabled() && box->isVisibleTo(m_dialog)) {
            box->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();  // typing replaces it
            return true;
        }
        if (box == w) after = true;
    }
    m_dialog->accept();
    return true;
}
