#pragma once
// Command routing: a command id goes to the active view first, then to the
// application. The same targets say whether a command is enabled and checked.

#include <string>

// The state of one command's menu items and toolbar buttons.
struct CmdUI {
    bool enabled = false;
    bool checked = false;
    bool checkable = false;
    std::string text;  // a caption of the moment ("Compute Finishes"); empty keeps the item's own
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Runs the command; false when this target does not handle it.
    virtual bool OnCommand(int id) = 0;
    // Fills the command's state; false when this target does not handle it.
    virtual bool OnUpdateCommand(int id, CmdUI& ui) = 0;
};
