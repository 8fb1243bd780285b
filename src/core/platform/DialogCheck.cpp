/*
 * Shows a dialog check's refusal, if there is one, through the current prompter.
 */
#include "platform/DialogCheck.h"

#include "platform/Prompter.h"

bool ShowRefusal(const DialogCheck& check)
{
    if (!check) return false;
    if (check->beep) Beep();
    if (!check->message.empty()) ShowMessage(check->message);
    return true;
}
