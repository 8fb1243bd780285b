#pragma once
// The command table of the event window: every command of its menu (151) and its
// context menu (155) with the captions, the status-bar prompt, the enabling rule and
// the handler that does the work. Subsystems connect their handlers as they arrive;
// a command without a handler is shown disabled.

#include <functional>
#include <vector>

class CWendaxView;

// When a command is enabled (besides having a handler).
enum class EnableRule {
    Always,
    Never,                 // no action: always disabled
    Modified,              // the event is modified
    Portsmouth,            // the Portsmouth table is not empty
    SomeFleetReports,      // some defined fleet has reports (flag 0x20000)
    SelectedFleetReports,  // the selected fleet has reports
    SelectedFleetDefined,  // the selected fleet is defined
    ExtendedScoring,       // option flag 16 is not 'F'
    ReportPages,           // the report page list is not empty
};

struct EventCommand {
    int id;
    const char* menuText;     // caption in menu 151; null when only the context menu has it
    const char* contextText;  // caption in menu 155; null when only menu 151 has it
    const char* prompt;       // status-bar text; null for none
    EnableRule rule;
    bool askRace;    // a race number dialog, preset to the selected race, comes first
    bool checkMark;  // shows a check mark (the display switches)
};

class EventCommandTable {
public:
    using Handler = std::function<void(CWendaxView&)>;

    static const std::vector<EventCommand>& Commands();
    static const EventCommand* Find(int id);

    // Connects the work of a command (replacing any earlier handler).
    static void Connect(int id, Handler handler);
    static void Disconnect(int id);
    // The command's handler; null when none is connected.
    static const Handler* HandlerOf(int id);
};
