/*
 * Decides how a path given to File > Open is opened, by its ending alone: .htm or .html is a
 * report, and a dot, 'r' and two digits from 01 to 99 make a race whose event file has the same
 * name with .evt. Any other path is an event, and HoldsBinaryData scans a file's contents for a
 * NUL byte.
 */
#include "event/OpenTarget.h"

#include <cctype>
#include <fstream>

bool HoldsBinaryData(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char buf[4096];
    // The last read fills only part of the buffer and sets failbit, so gcount() is checked too; a
    // file that cannot be opened reads nothing and counts as text.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            if (buf[i] == '\0') return true;
    }
    return false;
}

namespace {

bool EndsWithNoCase(const std::string& s, const char* ending)
{
    const std::string e(ending);
    if (s.size() <= e.size()) return false;
    for (size_t i = 0; i < e.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - e.size() + i])) != e[i]) return false;
    return true;
}

}  // namespace

OpenTarget ClassifyOpenPath(const std::string& path)
{
    OpenTarget t;
    const size_t n = path.size();
    if (EndsWithNoCase(path, ".htm") || EndsWithNoCase(path, ".html")) {
        t.kind = OpenTarget::Report;
        return t;
    }
    // "%s.r%02d": a dot, 'r' and two digits naming race 1 to 99.
    if (n >= 5 && path[n - 4] == '.' && std::tolower(static_cast<unsigned char>(path[n - 3])) == 'r' &&
        std::isdigit(static_cast<unsigned char>(path[n - 2])) &&
        std::isdigit(static_cast<unsigned char>(path[n - 1]))) {
        int race = (path[n - 2] - '0') * 10 + (path[n - 1] - '0');
        size_t slash = path.find_last_of("/\\");
        // At least one character must stand between the last separator and the dot: "dir/a.r07"
        // gives race 7 and "dir/a.evt", while "dir/.r07" stays an event.
        bool hasBase = slash == std::string::npos ? n > 4 : slash + 1 < n - 4;
        if (race >= 1 && hasBase) {
            t.kind = OpenTarget::Race;
            t.race = race;
            t.eventPath = path.substr(0, n - 4) + ".evt";
            return t;
        }
    }
    return t;
}

std::string MissingReportMessage(const std::string& path) { return "The report file " + path + " does not exist."; }

std::string RaceWithoutEventMessage(const std::string& racePath, const std::string& eventPath)
{
    return racePath + " is a race file; its event file " + eventPath + " does not exist.";
}
