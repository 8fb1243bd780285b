/*
 * Sets up a web engine page that shows report pages with local content cut off from remote and
 * file URLs, scripts unable to open windows or read the clipboard, and plugins off. Two checks
 * share ReportLinkFor. The request interceptor passes false for link-following and blocks anything
 * not classed Load. acceptNavigationRequest passes whether the user clicked or typed the address,
 * then loads it, hands it to the desktop, or refuses it.
 */
#include "reports/LocalReportPage.h"

#include "platform/QtConvert.h"
#include "reports/ReportLinks.h"

#include <QDesktopServices>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

// Pictures, style sheets and scripts a page asks for: local ones only.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        // Links to follow have passed acceptNavigationRequest; everything else loads locally or not at all.
        if (ReportLinkFor(FromQ(info.requestUrl().scheme()), false) != ReportLinkAction::Load) info.block(true);
    }
};

}  // namespace

LocalReportPage::LocalReportPage(QObject* parent) : QWebEnginePage(parent)
{
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    setUrlRequestInterceptor(new LocalOnlyInterceptor(this));
}

void LocalReportPage::Install(QWebEngineView* view)
{
    // A null view is ignored; the new page is parented to the view, so it is destroyed with it.
    if (view) view->setPage(new LocalReportPage(view));
}

bool LocalReportPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // Only clicks and typed addresses count as following a link; reloads, redirects, form posts
    // and script navigation are judged like the page's own requests.
    bool followingLink = type == NavigationTypeLinkClicked || type == NavigationTypeTyped;
    switch (ReportLinkFor(FromQ(url.scheme()), followingLink)) {
    case ReportLinkAction::Load: return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    // Returning false keeps the current report shown after the address is passed to the desktop's
    // handler.
    case ReportLinkAction::OpenInBrowser: QDesktopServices::openUrl(url); return false;
    case ReportLinkAction::Block: return false;
    }
    // Reached only for a value outside the three cases, which is refused.
    return false;
}
