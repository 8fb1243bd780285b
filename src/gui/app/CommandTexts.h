#pragma once
// The captions, prompts and keys of the commands outside the event window's command table.

#include <QKeySequence>

#include <vector>

struct CommandText {
    const char* text;    // caption; a tab separates the key shown
    const char* prompt;  // status-bar text
};

const CommandText* FindAppCommandText(int id);
std::vector<QKeySequence> CommandKeys(int id);
