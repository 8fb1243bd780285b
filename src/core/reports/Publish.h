#pragma once
// Publishing: the whole results site of an event written into one folder that can be
// uploaded as it is. The site holds every active fleet's series page, the race page of
// every active fleet in every race that has a race file, the registration list, the
// combined pages (the event's and one a fleet list), the images and style files the pages
// refer to, and the index page "index.htm" that links them all.
//
// A page whose bytes did not change is not written again (its file keeps its time), so an
// upload tool sends only what changed. Pages are dated by the newest of the event file, its
// race files and the template, so a second run with no data change rewrites nothing.

#include "reports/ReportCommand.h"

#include <ctime>
#include <string>
#include <vector>

class CWendaxDoc;

struct PublishResult {
    ReportStatus status = kReportDone;
    std::vector<std::string> written;  // full paths of the files written, in order
    int files = 0;                     // files of the site, written or found unchanged
};

// Writes the site into `folder` (created when missing). A file that cannot be written stops
// the run with kReportWriteFailed and its message shown; the files written so far are listed.
PublishResult PublishSite(CWendaxDoc& doc, const std::string& folder);

// What the status bar says after a run: "N of M files written to FOLDER", or "No page
// changed: M files in FOLDER are up to date".
std::string PublishSummary(const PublishResult& result, const std::string& folder);

// The time the pages of a publish run are dated with: the newest modification time of the
// event file, its race files and the template (the current time when none can be read).
std::time_t PublishDataTime(const CWendaxDoc& doc);

// A file an attribute of a page refers to ("logo.gif", "img/sail.png") that may be copied
// beside the pages: a relative path without a scheme, a drive, a root, a backslash or a ".."
// part, naming an image, style sheet or script. Gives the path without any "?" or "#" part,
// or "" when it is not such a file.
std::string PublishableAsset(const std::string& reference);
