#include "reports/SafePageName.h"

#include <cstring>

std::string SafePageName(const std::string& name)
{
    std::string safe = name;
    for (char& c : safe) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr) c = '_';
    }
    if (safe.find("..") != std::string::npos) {
        for (char& c : safe)
            if (c == '.') c = '_';
    }
    // A trailing blank or dot is dropped by some file systems, which would make two names meet.
    if (!safe.empty() && (safe.back() == ' ' || safe.back() == '.')) safe.back() = '_';
    if (safe.empty() || safe == ".") safe.assign(1, '_');
    return safe;
}
