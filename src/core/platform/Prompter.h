#pragma once
// The message boxes and beeps of the system, as data on their way to the user.
// Core code never draws: it hands a message to the current prompter, which the
// desktop program shows as a message box, the command line prints and tests script.

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };
enum class BeepKind { Default, Warning, Error };

struct Message {
    std::string text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    // The button a plain Enter chooses; unset means the first button of the kind.
    int defaultButton = 0;  // index into the buttons of the kind: 0 first, 1 second, 2 third
    std::string caption;    // empty: the program's name
    // Where the message comes from ("file, line 3"): the command line prints it after the
    // text; a message box shows the text alone.
    std::string detail;
};

// The answer a kind's button at `index` stands for.
MsgAnswer ButtonAnswer(MsgButtons buttons, int index);
// The answer Enter gives for the message (its default button).
MsgAnswer DefaultAnswer(const Message& m);

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual MsgAnswer Show(const Message& m) = 0;
    virtual void Beep(BeepKind kind) = 0;
};

// The prompter core code talks to; never null (a default one answers with the
// default button and prints nothing).
Prompter& CurrentPrompter();
// Installs `p` (null restores the default) and returns the previous one.
Prompter* SetPrompter(Prompter* p);

// Shorthands.
MsgAnswer ShowMessage(const std::string& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                      int defaultButton = 0);
void ShowError(const std::string& text);    // OK box with the error icon
void ShowWarning(const std::string& text);  // OK box with the warning icon
void Beep(BeepKind kind = BeepKind::Default);

// Installs a prompter for the life of a scope.
class ScopedPrompter {
public:
    explicit ScopedPrompter(Prompter& p) : m_previous(SetPrompter(&p)) {}
    ~ScopedPrompter() { SetPrompter(m_previous); }
    ScopedPrompter(const ScopedPrompter&) = delete;
    ScopedPrompter& operator=(const ScopedPrompter&) = delete;

private:
    Prompter* m_previous;
};

// Records every message and beep; answers from a script, else with the default button.
class RecordingPrompter : public Prompter {
public:
    MsgAnswer Show(const Message& m) override;
    void Beep(BeepKind kind) override { beeps.push_back(kind); }

    void Answer(MsgAnswer a) { m_script.push_back(a); }  // the next message box answers a
    std::vector<std::string> Texts() const;
    bool Saw(const std::string& text) const;  // a message with exactly this text was shown

    std::vector<Message> messages;
    std::vector<BeepKind> beeps;

private:
    std::deque<MsgAnswer> m_script;
};

// Prints every message to a stream as "wendax: " + text and answers with the default button.
class StreamPrompter : public Prompter {
public:
    explicit StreamPrompter(std::FILE* out, bool quiet = false) : m_out(out), m_quiet(quiet) {}
    MsgAnswer Show(const Message& m) override;
    void Beep(BeepKind) override {}

private:
    std::FILE* m_out;
    bool m_quiet;
};
