/*
 * Local schemes load in the report window, web and mail schemes open in the browser only when
 * followed, and everything else is blocked.
 */
#include "reports/ReportLinks.h"

#include "records/SRecord.h"

ReportLinkAction ReportLinkFor(std::string_view scheme, bool followingLink)
{
    for (std::string_view local : {"file", "data", "blob", "qrc"})
        if (srec::EqualsNoCase(scheme, local)) return ReportLinkAction::Load;
    bool web = srec::EqualsNoCase(scheme, "http") || srec::EqualsNoCase(scheme, "https") ||
               srec::EqualsNoCase(scheme, "mailto");
    return web && followingLink ? ReportLinkAction::OpenInBrowser : ReportLinkAction::Block;
}
