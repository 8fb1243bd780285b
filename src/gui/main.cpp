// The desktop program: `wendax [FILE]`, `wendax --print FILE`,
// `wendax --screenshot OUT.png [FILE]`.

#include "app/CMainFrame.h"
#include "app/CWendaxApp.h"
#include "app/ToolIcons.h"
#include "reports/WebEngineSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QElapsedTimer started;
    started.start();
    PrepareWebEngine();
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName("Wendaxe");
    QApplication::setApplicationName("Wendax");
    QApplication::setWindowIcon(ToolIcons::AppIcon());
    QStringList args = QApplication::arguments();
    args.removeFirst();
    const CWendaxApp::CommandLine line = CWendaxApp::ParseCommandLine(args);
    if (line.kind == CWendaxApp::CommandLine::Invalid) {
        std::fprintf(stderr, "usage: wendax [FILE] | --print FILE | --screenshot OUT.png [FILE]\n");
        return 2;
    }
    CWendaxApp app;
    if (!app.InitInstance(line))
        return 1;
    if (line.kind == CWendaxApp::CommandLine::Print)
        return 0;
    if (line.kind == CWendaxApp::CommandLine::Screenshot) {
        // Once every window has been laid out and painted, take the picture.
        QTimer::singleShot(0, [&] {
            QApplication::processEvents();
            CMainFrame* frame = app.MainFrame();
            frame->repaint();
            const QPixmap picture = frame->grab();
            std::fprintf(stderr, "wendax: windows drawn %lld ms after start\n",
                         static_cast<long long>(started.elapsed()));
            const bool saved = picture.save(line.output, "PNG");
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
