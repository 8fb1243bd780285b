#pragma once
// Report pages that an earlier run left in the event folder, and the line that tells the
// user what a report command wrote.

#include <string>
#include <vector>

class CWendaxDoc;

// Every ".htm" page in `folder` except the template ("wendax.htm"), oldest first (by
// modification time, then by name).
std::vector<std::string> FindEarlierPages(const std::string& folder);

// Enters the pages an earlier run left in the event's folder `folder` in its report page list (pages
// already listed keep their place), makes the newest one the current page when the list
// had none, and marks every defined fleet that has pages named from its file name base as
// having reports. Returns the number of pages entered.
int AdoptEarlierPages(CWendaxDoc& doc, const std::string& folder);

// "3 pages written — View > Report View" ("1 page written ..."); "No page written" for 0.
std::string PagesWrittenText(int pages);
