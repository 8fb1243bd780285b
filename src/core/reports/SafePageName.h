#pragma once
// Report page names are made from data (group and club names, fleet list names, file name
// bases). SafePageName turns such a name into a plain file name that stays inside the event
// folder; every page name and every link to a page goes through it.

#include <string>

// Path separators, drive colons, characters a file system refuses and control characters
// become '_'; a name holding ".." has its dots replaced by '_'; an empty name becomes "_".
// A name that needs none of this is returned unchanged.
std::string SafePageName(const std::string& name);
