/*
 * Finds the user guide's first page and opens it through a replaceable opener. That opener is a
 * static function object which, while empty, leaves the opening to the desktop's browser.
 */
#include "app/UserGuide.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

GuideOpener& Opener()
{
    static GuideOpener opener;
    return opener;
}

}  // namespace

GuideOpener SetGuideOpener(GuideOpener opener)
{
    // Moves the current opener out before replacing it, so a caller can later restore it with the
    // returned value.
    GuideOpener old = std::move(Opener());
    Opener() = std::move(opener);
    return old;
}

QString UserGuidePage()
{
    QStringList candidates;
    const QString exeDir = QCoreApplication::applicationDirPath();
    candidates << exeDir + "/../share/doc/wendax/guide/index.html";
#ifdef WENDAX_SOURCE_GUIDE
    candidates << QStringLiteral(WENDAX_SOURCE_GUIDE "/index.html");
#endif
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile()) return QDir::cleanPath(QFileInfo(c).absoluteFilePath());
    return {};
}

bool OpenUserGuide()
{
    const QString page = UserGuidePage();
    if (page.isEmpty()) return false;
    const QUrl url = QUrl::fromLocalFile(page);
    return Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
}
