// The desktop program: `wendax [FILE]`, `wendax --print FILE`,
// `wendax [--command ID]... --screenshot OUT.png [FILE]`.

#include "app/CMainFrame.h"
#include "app/CWendaxApp.h"
#include "app/ToolIcons.h"
#include "platform/DialogScript.h"
#include "platform/QtPrompter.h"
#include "reports/WebEngineSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Takes the "--command ID" pairs out of the arguments; false when an id is not a number.
bool TakeCommands(QStringList& args, std::vector<int>& commands)
{
    for (int i = 0; i < args.size();) {
        if (args[i] != "--command") {
            ++i;
            continue;
        }
        bool ok = false;
        const int id = args.value(i + 1).toInt(&ok);
        if (!ok) return false;
        commands.push_back(id);
        args.remove(i, 2);
    }
    return true;
}

// The whole screen with a modal dialog up; where the window system cannot be read (the
// offscreen platform), the main frame with the dialog drawn over it.
QPixmap ScreenWithDialog(CWendaxApp& app, QDialog& dialog)
{
    QApplication::processEvents();
    QPixmap picture;
    if (QScreen* screen = QGuiApplication::primaryScreen()) picture = screen->grabWindow(0);
    if (picture.isNull()) {
        CMainFrame* frame = app.MainFrame();
        picture = frame->grab();
        QPainter painter(&picture);
        painter.drawPixmap(frame->mapFromGlobal(dialog.mapToGlobal(QPoint(0, 0))), dialog.grab());
    }
    return picture;
}

// Saves the main frame's picture and ends the program.
void TakePicture(CWendaxApp& app, const QString& output, const QElapsedTimer& started)
{
    QApplication::processEvents();
    CMainFrame* frame = app.MainFrame();
    frame->repaint();
    const QPixmap picture = frame->grab();
    std::fprintf(stderr, "wendax: windows drawn %lld ms after start\n", static_cast<long long>(started.elapsed()));
    QApplication::exit(picture.save(output, "PNG") ? 0 : 1);
}

}  // namespace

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
    std::vector<int> commands;
    const bool commandsOk = TakeCommands(args, commands);
    const CWendaxApp::CommandLine line = CWendaxApp::ParseCommandLine(args);
    // Commands are run before the picture is taken, for pictures of the windows they open.
    if (!commandsOk || line.kind == CWendaxApp::CommandLine::Invalid ||
        (!commands.empty() && line.kind != CWendaxApp::CommandLine::Screenshot)) {
        std::fprintf(stderr, "usage: wendax [FILE] | --print FILE | [--command ID]... --screenshot OUT.png [FILE]\n");
        return 2;
    }
    CWendaxApp app;
    if (!app.InitInstance(line)) return 1;
    if (line.kind == CWendaxApp::CommandLine::Print) return 0;
    if (line.kind == CWendaxApp::CommandLine::Screenshot) {
        // Once every window has been laid out and painted (and the report pages loaded), take the picture.
        QTimer::singleShot(0, [&] {
            QApplication::processEvents();
            // Nobody is there to answer: messages take their default answer and are written to
            // the error output, dialogs are cancelled.
            // The last command's dialog stays up for the picture of the whole screen, then it
            // is cancelled; a window it opens is in the picture of the main frame.
            AppPrompter().SetScripted(!commands.empty());
            AppPrompter().SetEcho(true);
            DialogScript::SetScripted(!commands.empty());
            auto dialogPicture = std::make_shared<int>(-1);  // -1 none taken, else the exit status
            for (size_t i = 0; i < commands.size(); ++i) {
                if (i + 1 == commands.size())
                    DialogScript::HoldNext([&app, &line, &started, dialogPicture](QDialog& d) {
                        const QPixmap picture = ScreenWithDialog(app, d);
                        std::fprintf(stderr, "wendax: dialog \"%s\" drawn %lld ms after start\n",
                                     qPrintable(d.windowTitle()), static_cast<long long>(started.elapsed()));
                        *dialogPicture = picture.save(line.output, "PNG") ? 0 : 1;
                        d.reject();
                    });
                app.MainFrame()->Dispatch(commands[i]);
                QApplication::processEvents();
            }
            DialogScript::HoldNext({});
            AppPrompter().SetScripted(false);
            AppPrompter().SetEcho(false);
            DialogScript::SetScripted(false);
            if (*dialogPicture >= 0) {
                // Nothing the cancelled dialog would have changed is saved: the documents
                // are closed as they are.
                app.Docs().CloseAllDocuments();
                QApplication::exit(*dialogPicture);
                return;
            }
            const QList<QWebEngineView*> pages = app.MainFrame()->findChildren<QWebEngineView*>();
            if (pages.isEmpty()) {
                TakePicture(app, line.output, started);
                return;
            }
            auto waiting = std::make_shared<int>(static_cast<int>(pages.size()));
            auto taken = std::make_shared<bool>(false);
            auto take = [&app, &line, &started, taken] {
                if (*taken) return;
                *taken = true;
                // The page needs a moment to be drawn after it has loaded.
                QTimer::singleShot(500, [&app, &line, &started] { TakePicture(app, line.output, started); });
            };
            for (QWebEngineView* page : pages)
                QObject::connect(page, &QWebEngineView::loadFinished, page, [waiting, take] {
                    if (--*waiting == 0) take();
                });
            QTimer::singleShot(15000, take);
        });
    }
    return QApplication::exec();
}
