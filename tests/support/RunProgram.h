#pragma once
// Starts a program with its arguments (no shell in between), its output and errors
// going to files, and waits for it.

#include <string>
#include <vector>

// `command[0]` is the program. `folder` empty: the current folder. Gives the exit
// code, or -1 when the program could not be started or did not exit normally.
int RunProgram(const std::vector<std::string>& command, const std::string& folder, const std::string& outPath,
               const std::string& errPath);
