/*
 * Keeps three pieces of process-wide state: a queue of steps, the scripted flag and one hold step.
 * Run checks them in order: a queued step first, then the hold, then scripted rejection, otherwise
 * a real modal run.
 */
#include "platform/DialogScript.h"

#include <QTimer>

#include <deque>
#include <utility>

namespace {

std::deque<DialogScript::Step>& Steps()
{
    // Function-local static, so the queue exists once its first use comes.
    static std::deque<DialogScript::Step> steps;
    return steps;
}

bool g_scripted = false;
DialogScript::Step g_hold;

}  // namespace

void DialogScript::Queue(Step step) { Steps().push_back(std::move(step)); }

int DialogScript::Pending() { return static_cast<int>(Steps().size()); }

void DialogScript::Clear() { Steps().clear(); }

void DialogScript::SetScripted(bool scripted) { g_scripted = scripted; }

void DialogScript::HoldNext(Step hold) { g_hold = std::move(hold); }

bool DialogScript::Holding() { return static_cast<bool>(g_hold); }

int DialogScript::Run(QDialog& dialog)
{
    if (Steps().empty()) {
        if (g_hold) {
            // Half a second for the window system to draw the dialog.
            QTimer::singleShot(500, &dialog, [&dialog, hold = std::exchange(g_hold, Step())] { hold(dialog); });
            return dialog.exec();
        }
        if (g_scripted) return QDialog::Rejected;
        return dialog.exec();
    }
    Step step = std::move(Steps().front());
    Steps().pop_front();
    // A step that neither accepts nor rejects leaves the result at Rejected.
    dialog.setResult(QDialog::Rejected);
    step(dialog);
    return dialog.result();
}
