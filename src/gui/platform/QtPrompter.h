#pragma once
// The desktop prompter: every message of the system as a message box with its
// buttons, icon and default button, and beeps through the application. In scripted
// mode (GUI tests) no box is shown: each message takes the next queued answer, or
// its default button when none is queued, and is recorded.

#include "platform/Prompter.h"

#include <deque>
#include <string>
#include <vector>

class QWidget;

class QtPrompter : public Prompter {
public:
    MsgAnswer Show(const Message& m) override;
    void Beep(BeepKind kind) override;

    // The parent of the message boxes (the main frame); null for none.
    void SetParent(QWidget* parent) { m_parent = parent; }

    void SetScripted(bool scripted) { m_scripted = scripted; }
    // In scripted mode, also writes each message to the error output as "wendax: TEXT".
    void SetEcho(bool echo) { m_echo = echo; }
    bool IsScripted() const { return m_scripted; }
    void QueueAnswer(MsgAnswer answer) { m_answers.push_back(answer); }
    int PendingAnswers() const { return static_cast<int>(m_answers.size()); }

    // Messages and beeps met in scripted mode.
    std::vector<Message> messages;
    int beeps = 0;
    bool Saw(const std::string& text) const;
    void Clear()
    {
        messages.clear();
        beeps = 0;
        m_answers.clear();
    }

    // The icon a message box shows: the message's own, else the platform's choice for
    // the kind (a warning sign on OK boxes, a question mark on Yes/No boxes).
    static MsgIcon EffectiveIcon(const Message& m);

private:
    QWidget* m_parent = nullptr;
    bool m_scripted = false;
    bool m_echo = false;
    std::deque<MsgAnswer> m_answers;
};

// The prompter of the desktop program (installed at start-up).
QtPrompter& AppPrompter();
