#pragma once
// The headless command line: runs the event window's commands on an event file.

int RunCli(int argc, char** argv);
