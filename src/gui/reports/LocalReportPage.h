#pragma once
// The page of the report window: local report pages only. Nothing is loaded from the
// network, scripts of a page cannot read other local files, and a link to the web opens
// in the desktop's browser.

#include <QWebEnginePage>

class QWebEngineView;

class LocalReportPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit LocalReportPage(QObject* parent = nullptr);

    // Gives the view a local report page.
    static void Install(QWebEngineView* view);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
