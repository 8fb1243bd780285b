#pragma once
// What a dialog's check says when it refuses the values on OK: the message to show
// (through the prompter), the box that gets the focus and whether it beeps. Each
// dialog names its boxes with an enum of its own; `field` holds one of them.
//
// A dialog is a plain state struct with three functions in core:
//   State Load(const Doc&, ...)                  what the boxes show when it opens
//   DialogCheck Validate(const Doc&, const State&)   nullopt when the values are good
//   void Save(Doc&, const State&)                what OK writes
// The widget only fills its boxes from the state and collects them back.

#include <optional>
#include <string>

struct DialogProblem {
    int field = -1;       // the box that gets the focus; -1 for none
    std::string message;  // shown in an OK box; "" shows nothing
    bool beep = false;    // a beep instead of (or before) the message
    bool operator==(const DialogProblem&) const = default;
};

using DialogCheck = std::optional<DialogProblem>;

inline DialogCheck Refuse(int field, std::string message, bool beep = false)
{
    return DialogProblem{field, std::move(message), beep};
}

// Shows a refusal through the prompter (beep first, then the message); true when
// there was one.
bool ShowRefusal(const DialogCheck& check);
