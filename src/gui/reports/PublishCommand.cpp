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

QString Summary(const PublishResult& result, const QString& folder)
{
    if (result.written.empty())
        return QStringLiteral("No page changed: %1 files in %2 are up to date").arg(result.files).arg(folder);
    return QStringLiteral("%1 of %2 files written to %3").arg(result.written.size()).arg(result.files).arg(folder);
}

void Publish(CWendaxView& view)
{
    CWendaxDoc* doc = view.GetDocument();
    if (!doc) return;
    QString folder = FileDialog::GetExistingDirectory(&view, QStringLiteral("Publish the results into the folder"),
                                                      PathToQ(doc->Folder()));
    if (folder.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PublishResult result = PublishSite(*doc, PathFromQ(folder));
    QApplication::restoreOverrideCursor();
    if (auto* frame = qobject_cast<QMainWindow*>(view.window()))
        frame->statusBar()->showMessage(Summary(result, folder));
}

}  // namespace PublishCommand
