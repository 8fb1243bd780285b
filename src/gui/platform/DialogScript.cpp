#include "platform/DialogScript.h"

#include <deque>

namespace {

std::deque<DialogScript::Step>& Steps()
{
    static std::deque<DialogScript::Step> steps;
    return steps;
}

bool g_scripted = false;

}  // namespace

void DialogScript::Queue(Step step) { Steps().push_back(std::move(step)); }

int DialogScript::Pending() { return static_cast<int>(Steps().size()); }

void DialogScript::Clear() { Steps().clear(); }

void DialogScript::SetScripted(bool scripted) { g_scripted = scripted; }

int DialogScript::Run(QDialog& dialog)
{
    if (Steps().empty()) {
        if (g_scripted) return QDialog::Rejected;
        return dialog.exec();
    }
    Step step = std::move(Steps().front());
    Steps().pop_front();
    dialog.setResult(QDialog::Rejected);
    step(dialog);
    return dialog.result();
}
