#include "reports/WebEngineSetup.h"

#include <QCoreApplication>

#include <cstdlib>
#include <unistd.h>

void PrepareWebEngine()
{
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
