/*
 * Turns each Message into a modal QMessageBox, or, in scripted mode, records it and answers from a
 * queue without showing anything. ButtonsOf maps the button kind to Qt buttons in display order,
 * each paired with the answer it yields, and QtIcon maps the icon chosen by EffectiveIcon. Show
 * uses the same spec list both to build the box and to translate the clicked button back into an
 * answer. AppPrompter holds the single process-wide instance that Show and Beep are called on.
 */
#include "platform/QtPrompter.h"

#include "platform/QtConvert.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace {

struct ButtonSpec {
    QMessageBox::StandardButton button;
    MsgAnswer answer;
};

// The order of each list matters: Message::defaultButton is an index into it, so on a YesNoCancel
// box index 2 is Cancel. The final return covers a value outside the switch.
std::vector<ButtonSpec> ButtonsOf(MsgButtons kind)
{
    switch (kind) {
    case MsgButtons::Ok: return {{QMessageBox::Ok, MsgAnswer::Ok}};
    case MsgButtons::OkCancel: return {{QMessageBox::Ok, MsgAnswer::Ok}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::YesNo: return {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgAnswer::Yes},
                {QMessageBox::No, MsgAnswer::No},
                {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MsgAnswer::Abort},
                {QMessageBox::Retry, MsgAnswer::Retry},
                {QMessageBox::Ignore, MsgAnswer::Ignore}};
    }
    return {{QMessageBox::Ok, MsgAnswer::Ok}};
}

QMessageBox::Icon QtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

// Only a message without its own icon falls through to the button-based choice; AbortRetryIgnore
// boxes get no icon.
MsgIcon QtPrompter::EffectiveIcon(const Message& m)
{
    if (m.icon != MsgIcon::None) return m.icon;
    switch (m.buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgIcon::Warning;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgIcon::Question;
    case MsgButtons::AbortRetryIgnore: break;
    }
    return MsgIcon::None;
}

MsgAnswer QtPrompter::Show(const Message& m)
{
    if (m_scripted) {
        messages.push_back(m);
        if (m_echo) std::fprintf(stderr, "wendax: %s\n", m.text.c_str());
        // An empty queue does not stop a scripted run: the message, already recorded above, gets
        // DefaultAnswer's answer.
        if (m_answers.empty()) return DefaultAnswer(m);
        MsgAnswer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    // An empty caption falls back to the program's name; with no parent set, the box is parented
    // to whichever window is active.
    QMessageBox box(QtIcon(EffectiveIcon(m)), m.caption.empty() ? QString("Wendax") : ToQ(m.caption), ToQ(m.text),
                    QMessageBox::NoButton, m_parent ? m_parent : QApplication::activeWindow());
    const std::vector<ButtonSpec> specs = ButtonsOf(m.buttons);
    for (const ButtonSpec& s : specs) box.addButton(s.button);
    // The index is clamped into the spec range, so 5 on an OkCancel box (two specs) picks index 1,
    // Cancel, and -1 picks index 0, OK.
    const int def = std::clamp(m.defaultButton, 0, static_cast<int>(specs.size()) - 1);
    box.setDefaultButton(specs[def].button);
    // Only the kinds that have a Cancel button get it as the escape button.
    if (m.buttons == MsgButtons::YesNoCancel || m.buttons == MsgButtons::OkCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const ButtonSpec& s : specs)
        if (clicked == box.button(s.button)) return s.answer;
    // Closed without a button: Cancel when the box has one, else its default.
    for (const ButtonSpec& s : specs)
        if (s.answer == MsgAnswer::Cancel) return s.answer;
    return specs[def].answer;
}

void QtPrompter::Beep(BeepKind)
{
    // Scripted beeps are only counted, so tests can check how many occurred.
    if (m_scripted) {
        ++beeps;
        return;
    }
    QApplication::beep();
}

bool QtPrompter::Saw(const std::string& text) const
{
    // Matches the whole text exactly; a message that merely contains `text` does not count.
    return std::any_of(messages.begin(), messages.end(), [&](const Message& m) { return m.text == text; });
}

QtPrompter& AppPrompter()
{
    // Created on the first call and shared by every caller after that.
    static QtPrompter prompter;
    return prompter;
}
