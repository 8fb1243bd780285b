#pragma once
// What a file given to File > Open or on the command line is: a race file (opened in its
// race window on the event of the same base name), a report page (.htm or .html, shown in
// a report window) or an event file. Any other text file is read as an event file; a
// binary file is refused when it is read.

#include <string>

struct OpenTarget {
    enum Kind { Event, Race, Report };
    Kind kind = Event;
    std::string eventPath;  // Race: the event file of the same base name
    int race = 0;           // Race: 1 to 99
};

OpenTarget ClassifyOpenPath(const std::string& path);

// True when the file can be read and holds a NUL byte.
bool HoldsBinaryData(const std::string& path);

// The message of a report page that does not exist.
std::string MissingReportMessage(const std::string& path);

// The message of a race file whose event file does not exist.
std::string RaceWithoutEventMessage(const std::string& racePath, const std::string& eventPath);
