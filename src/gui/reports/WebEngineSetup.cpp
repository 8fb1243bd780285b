#include "reports/WebEngineSetup.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Adds a switch to the browser engine's command line unless the user's flags name it.
void AddChromiumFlag(const std::string& name, const std::string& value)
{
    const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    std::string chromium = flags ? flags : "";
    if (chromium.find(name) != std::string::npos) return;
    chromium += (chromium.empty() ? "" : " ") + name + value;
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", chromium.c_str(), 1);
}

}  // namespace

void PrepareWebEngine()
{
    // The sandbox cannot run as root. Asked for on the engine's command line rather than
    // through QTWEBENGINE_DISABLE_SANDBOX, which prints a notice on every start.
    if (::geteuid() == 0 && !std::getenv("QTWEBENGINE_DISABLE_SANDBOX")) AddChromiumFlag("--no-sandbox", "");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QuietWebEngine();
}

void QuietWebEngine()
{
    // The browser engine logs its start-up at info level; only its errors reach the
    // terminal. A --log-level of the user's own stays.
    AddChromiumFlag("--log-level", "=2");
    // The web view's context report on start and the pages' console messages are debug
    // output; warnings and errors of those categories still show. QT_LOGGING_RULES of the
    // user's environment is applied after these rules and wins.
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.webenginecontext.debug=false\n"
                       "qt.webenginecontext.info=false\n"
                       "js.debug=false\n"
                       "js.info=false\n"));
}
