#pragma once
// The commands of the report window (menu 150) and its toolbar (150).

#include <vector>

namespace ReportCmd {
enum : int {
    Open = 32849,
    SaveAs = 32850,
    PrintSetup = 57606,
    PrintPreview = 57609,
    Print = 57607,
    SendReport = 32861,
    First = 32817,
    Previous = 32818,
    Refresh = 32820,
    Next = 32821,
    Last = 32823,
    ClearList = 32858,
    AutoUpdate = 32875,
    HelpTopics = 57667,
};
enum : int { Menu = 150, Toolbar = 150 };
}  // namespace ReportCmd

struct ReportCommand {
    int id;
    const char* menuText;  // with the accelerator after a tab
    const char* menu;      // the drop-down menu it stands in
};

// Every command of menu 150, in menu order.
const std::vector<ReportCommand>& ReportCommands();
// The buttons of toolbar 150 in order; 0 stands for a separator.
const std::vector<int>& ReportToolbar();
