/*
 * Connects the Publish command to a flow that asks for a folder, starting at the event's folder,
 * writes the results site there under a wait cursor, and shows PublishSummary's text for that
 * folder in the main window's status bar.
 */
#include "reports/PublishCommand.h"

#include "app/CommandIds.h"
#include "event/CWendaxDoc.h"
#include "eventwindow/CWendaxView.h"
#include "eventwindow/EventCommandTable.h"
#include "platform/FileDialog.h"
#include "platform/QtConvert.h"
#include "reports/Publish.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace PublishCommand {

void Connect()
{
    EventCommandTable::Connect(Cmd::Publish, [](CWendaxView& v) { Publish(v); });
}

void Publish(CWendaxView& view)
{
    CWendaxDoc* doc = view.GetDocument();
    if (!doc) return;
    QString folder = FileDialog::GetExistingDirectory(&view, QStringLiteral("Publish the results into the folder"),
                                                      PathToQ(doc->Folder()));
    // An empty path means the folder dialog was cancelled, so nothing is written.
    if (folder.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PublishResult result = PublishSite(*doc, PathFromQ(folder));
    QApplication::restoreOverrideCursor();
    // The summary appears only when the view's top-level window is a QMainWindow.
    if (auto* frame = qobject_cast<QMainWindow*>(view.window()))
        frame->statusBar()->showMessage(ToQ(PublishSummary(result, PathFromQ(folder))));
}

}  // namespace PublishCommand
