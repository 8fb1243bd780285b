#pragma once
// The standard menu bars and toolbars, and the captions of the commands outside the
// event window's command table.

#include <QKeySequence>

#include <vector>

struct CommandText {
    const char* text;    // caption; a tab separates the key shown
    const char* prompt;  // status-bar text
};

const CommandText* FindAppCommandText(int id);
std::vector<QKeySequence> CommandKeys(int id);
// Registers menus 128 and 151 and their toolbars with the main frame.
void RegisterStandardMenus();
