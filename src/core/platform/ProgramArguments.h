#pragma once
// The command line of the running program as UTF-8 text, and the streams it prints to.

#include <string>
#include <vector>

// The arguments after the program name. On Windows they are read again through the
// wide-character call, since `argv` there is in the ANSI code page and loses any
// character outside it.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// On Windows: the console shows the UTF-8 text the program prints, and the standard
// output and error streams end lines with "\n" as on other systems (a text-mode
// stream there would write "\r\n"). Nothing elsewhere.
void PrepareStandardStreams();
