#include "reports/WebEngineSetup.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdlib>
#include <string>
#include <unistd.h>

void PrepareWebEngine()
{
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QuietWebEngine();
}

void QuietWebEngine()
{
    // The browser engine logs its start-up (graphics set-up, sandbox, features) at info
    // level; only its errors reach the terminal. A --log-level of the user's own stays.
    const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    std::string chromium = flags ? flags : "";
    if (chromium.find("--log-level") == std::string::npos) {
        chromium += chromium.empty() ? "--log-level=2" : " --log-level=2";
        ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", chromium.c_str(), 1);
    }
    // The web view's context report on start and the pages' console messages are debug
    // output; warnings and errors of those categories still show. QT_LOGGING_RULES of the
    // user's environment is applied after these rules and wins.
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.webenginecontext.debug=false\n"
                       "qt.webenginecontext.info=false\n"
                       "js.debug=false\n"
                       "js.info=false\n"));
}
