#pragma once
// The headless command line: runs the event window's commands on an event file.

#include <cstdio>
#include <string>
#include <vector>

int RunCli(int argc, char** argv);
// The same with the arguments after the program name and the output streams given.
int RunCli(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
