#pragma once
// Keyboard-fast entry in the race record dialogs: Enter in a box moves to the next box
// of the dialog's order and, from the last one, presses OK. A dialog may take Enter in a
// box itself first (the finish dialog's boat id).

#include <QDialog>
#include <QObject>

#include <functional>
#include <vector>

class EnterKeys : public QObject {
public:
    // `order`: the boxes in entry order; `handled(box)` true when the dialog dealt with it.
    EnterKeys(QDialog* dialog, std::vector<QWidget*> order, std::function<bool(QWidget*)> handled = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* m_dialog;
    std::vector<QWidget*> m_order;
    std::function<bool(QWidget*)> m_handled;
};
