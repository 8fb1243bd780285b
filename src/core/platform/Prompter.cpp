/*
 * Routes every message box and beep to the installed Prompter; the default one shows nothing.
 * ShowMessage and its shorthands build a Message and pass it to CurrentPrompter. DefaultAnswer
 * turns the message's default button index into an answer, which the default, recording and stream
 * prompters all fall back on.
 */
#include "platform/Prompter.h"

#include <algorithm>

namespace {

class DefaultPrompter : public Prompter {
public:
    MsgAnswer Show(const Message& m) override { return DefaultAnswer(m); }
    void Beep(BeepKind) override {}
};

DefaultPrompter g_default;
Prompter* g_current = &g_default;

}  // namespace

MsgAnswer ButtonAnswer(MsgButtons buttons, int index)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    // Index 1 picks the second button. Any other index, out-of-range ones included, gives the
    // first button's answer, and Ok ignores the index.
    case MsgButtons::OkCancel: return index == 1 ? MsgAnswer::Cancel : MsgAnswer::Ok;
    case MsgButtons::YesNo: return index == 1 ? MsgAnswer::No : MsgAnswer::Yes;
    case MsgButtons::YesNoCancel: return index == 1 ? MsgAnswer::No : index == 2 ? MsgAnswer::Cancel : MsgAnswer::Yes;
    case MsgButtons::AbortRetryIgnore:
        return index == 1 ? MsgAnswer::Retry : index == 2 ? MsgAnswer::Ignore : MsgAnswer::Abort;
    }
    return MsgAnswer::Ok;
}

MsgAnswer DefaultAnswer(const Message& m) { return ButtonAnswer(m.buttons, m.defaultButton); }

Prompter& CurrentPrompter() { return *g_current; }

Prompter* SetPrompter(Prompter* p)
{
    Prompter* old = g_current;
    g_current = p ? p : &g_default;
    // The default is returned as null, so ScopedPrompter restores it by passing the value back.
    return old == &g_default ? nullptr : old;
}

MsgAnswer ShowMessage(const std::string& text, MsgButtons buttons, MsgIcon icon, int defaultButton)
{
    Message m;
    m.text = text;
    m.buttons = buttons;
    m.icon = icon;
    m.defaultButton = defaultButton;
    return CurrentPrompter().Show(m);
}

void ShowError(const std::string& text) { ShowMessage(text, MsgButtons::Ok, MsgIcon::Error); }
void ShowWarning(const std::string& text) { ShowMessage(text, MsgButtons::Ok, MsgIcon::Warning); }
void Beep(BeepKind kind) { CurrentPrompter().Beep(kind); }

MsgAnswer RecordingPrompter::Show(const Message& m)
{
    messages.push_back(m);
    if (!m_script.empty()) {
        // Scripted answers are used in order and are not checked against the message's buttons.
        MsgAnswer a = m_script.front();
        m_script.pop_front();
        return a;
    }
    return DefaultAnswer(m);
}

std::vector<std::string> RecordingPrompter::Texts() const
{
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

bool RecordingPrompter::Saw(const std::string& text) const
{
    return std::any_of(messages.begin(), messages.end(), [&](const Message& m) { return m.text == text; });
}

MsgAnswer StreamPrompter::Show(const Message& m)
{
    // Quiet hides the messages, never an error (a file that cannot be read or written).
    if (m_quiet && m.icon != MsgIcon::Error) return DefaultAnswer(m);
    if (m.detail.empty()) std::fprintf(m_out, "wendax: %s\n", m.text.c_str());
    else std::fprintf(m_out, "wendax: %s (%s)\n", m.text.c_str(), m.detail.c_str());
    return DefaultAnswer(m);
}
