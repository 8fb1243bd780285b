/*
 * A one-character line edit that upper-cases what is typed and beeps on, and swallows, printable
 * characters that are not letters.
 */
#include "setup/selectFleetBox.h"

#include "platform/Prompter.h"

#include <QKeyEvent>

selectFleetBox::selectFleetBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(1);
    // setText does not emit textEdited, so upper-casing here cannot re-enter the handler; the
    // cursor is restored afterwards.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = cursorPosition();
            setText(t.toUpper());
            setCursorPosition(pos);
        }
    });
}

void selectFleetBox::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    // Spaces, control keys and multi-character text pass on to QLineEdit. For example, "7" beeps
    // and is consumed, while "a" is typed and shown as "A".
    if (t.size() == 1 && t[0].isPrint() && t[0] != ' ' && !t[0].isLetter()) {
        Beep(BeepKind::Default);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
