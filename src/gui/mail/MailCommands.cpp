/*
 * Connect installs the mail hand-off and registers three handlers in the event command table, each
 * of which fetches the view's document. SendFleetReport marks the fleets that have reports, runs
 * the fleet chooser through DialogScript and mails one fleet or all. SendDocument attaches the
 * document's file, first writing a temporary copy when an event is modified or has no path.
 */
#include "mail/MailCommands.h"

#include "eventwindow/CWendaxView.h"
#include "app/CommandIds.h"
#include "eventwindow/EventCommandTable.h"
#include "mail/XdgMailHandOff.h"
#include "event/CWendaxDoc.h"
#include "event/FleetChoice.h"
#include "platform/DialogScript.h"
#include "platform/MailMessage.h"
#include "platform/Prompter.h"
#include "platform/QtConvert.h"
#include "platform/SafeFile.h"
#include "reports/ReportMail.h"
#include "setup/select_fleet.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace MailCommands {

void Connect()
{
    InstallMailHandOff();
    EventCommandTable::Connect(Cmd::SendFleetReport, [](CWendaxView& v) { SendFleetReport(v); });
    EventCommandTable::Connect(Cmd::SendReports, [](CWendaxView& v) { SendReports(v); });
    EventCommandTable::Connect(Cmd::FileSendMail, [](CWendaxView& v) {
        if (CWendaxDoc* doc = v.GetDocument()) SendDocument(*doc);
    });
}

void SendFleetReport(CWendaxView& view)
{
    CWendaxDoc* doc = view.GetDocument();
    if (!doc) return;
    std::string availability = EmptyFleetAvailability();
    for (char letter : reportmail::FleetsWithReports(*doc))
        SetFleetAvailable(availability, CWendaxDoc::SlotIndex(letter), letter);
    select_fleet dialog(&view);
    dialog.SetAvailability(availability);
    dialog.SetAllAvailable(true);
    // A cancelled chooser, or a rejected one in a scripted run, sends nothing.
    if (DialogScript::Run(dialog) != QDialog::Accepted) return;
    if (dialog.AllChosen()) {
        reportmail::SendAllFleetReports(*doc);
        return;
    }
    int slot = CWendaxDoc::SlotIndex(dialog.Letter());
    // An index below 1 sends nothing.
    if (slot >= 1) reportmail::SendFleetReport(*doc, slot);
}

void SendReports(CWendaxView& view)
{
    CWendaxDoc* doc = view.GetDocument();
    int slot = view.SelectedFleet();
    // Only slots 1 to 26 are mailed; without a document or a picked fleet nothing happens.
    if (doc && slot >= 1 && slot <= 26) reportmail::SendFleetReport(*doc, slot);
}

void SendDocument(Document& doc)
{
    std::string path = doc.PathName();
    auto* event = dynamic_cast<CWendaxDoc*>(&doc);
    // Only events get a copy; another document without a path ends at the empty-path check below.
    if (event && (doc.IsModified() || path.empty())) {
        // The mail program reads the file after this call: the copy stays in the temporary folder.
        QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/wendax-mail";
        QDir().mkpath(dir);
        QString name = path.empty() ? ToQ(doc.Title()) + ".evt" : QFileInfo(PathToQ(path)).fileName();
        // A name that is only the extension is replaced.
        if (name == ".evt") name = "event.evt";
        std::string copy = PathFromQ(dir + "/" + name);
        std::string base = event->BaseName();
        std::string text = event->WriteText(path);
        event->SetBaseName(base);  // writing a copy does not move the event
        std::string error;
        // When writing fails the error is shown and nothing is mailed.
        if (!WriteFileAtomically(copy, text, &error)) {
            ShowError(error);
            return;
        }
        path = copy;
    }
    if (path.empty()) return;
    IMapi mail;
    // The draft folder is the document file's folder, or the copy's temporary folder when the
    // document has no path.
    mail.SetDraftFolder(PathFromQ(QFileInfo(PathToQ(doc.PathName().empty() ? path : doc.PathName())).absolutePath()));
    mail.AddAttachment(path, FromQ(QFileInfo(PathToQ(path)).fileName()).c_str());
    mail.Send(kMapiDialog);
}

}  // namespace MailCommands
