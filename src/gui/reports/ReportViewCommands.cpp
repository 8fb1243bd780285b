/*
 * Lists the report window's menu commands, each with its caption and the menu it belongs to, and
 * the order of the toolbar's buttons, as static tables built on first call. Text after a tab in a
 * caption names the shortcut, matching the keys the report view binds itself for paging and
 * printing.
 */
#include "reports/ReportViewCommands.h"

const std::vector<ReportCommand>& ReportCommands()
{
    static const std::vector<ReportCommand> commands{
        {ReportCmd::Open, "&Open...\tCtrl+O", "&File"},
        {ReportCmd::SaveAs, "&Save as...", "&File"},
        {ReportCmd::PrintSetup, "P&rint Setup...", "&File"},
        {ReportCmd::PrintPreview, "Print Pre&view", "&File"},
        {ReportCmd::Print, "&Print Report...\tCtrl+P", "&File"},
        {ReportCmd::SendReport, "Sen&d Report...", "&File"},
        {ReportCmd::First, "&First\tHome", "&Report"},
        {ReportCmd::Previous, "&Previous\tPgUp", "&Report"},
        {ReportCmd::Refresh, "&Refresh", "&Report"},
        {ReportCmd::Next, "&Next\tPgDn", "&Report"},
        {ReportCmd::Last, "&Last\tEnd", "&Report"},
        {ReportCmd::ClearList, "&Clear list", "&Report"},
        {ReportCmd::AutoUpdate, "Auto &Update", "&Report"},
    };
    return commands;
}

const std::vector<int>& ReportToolbar()
{
    // HelpTopics is on the toolbar but is not among the report window's own menu commands above.
    static const std::vector<int> buttons{
        ReportCmd::Open,
        ReportCmd::SaveAs,
        0,
        ReportCmd::AutoUpdate,
        0,
        ReportCmd::First,
        ReportCmd::Previous,
        ReportCmd::Refresh,
        ReportCmd::Next,
        ReportCmd::Last,
        0,
        ReportCmd::PrintPreview,
        ReportCmd::Print,
        0,
        ReportCmd::HelpTopics,
    };
    return buttons;
}
