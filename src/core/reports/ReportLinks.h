#pragma once
// What the report window does with an address a page asks for: report pages are local
// files; a link to the web opens in the desktop's browser; nothing else is loaded.

#include <string_view>

enum class ReportLinkAction { Load, OpenInBrowser, Block };

// `scheme` of the address (any case); `followingLink`: the user follows a link or the page
// navigates, as opposed to a picture, style sheet or script the page loads.
ReportLinkAction ReportLinkFor(std::string_view scheme, bool followingLink);
