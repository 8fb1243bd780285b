#pragma once
// The commands that mail: the event window's "Send &Fleet Report ..." and "Send &Reports"
// (a fleet's report pages to its contestants) and "Send &Event ..." (the event file).

class CWendaxView;
class Document;

namespace MailCommands {
// Installs the mail hand-off and connects the commands to the event window.
void Connect();

// "Send &Fleet Report ...": asks for a fleet with reports (or all of them) and mails.
void SendFleetReport(CWendaxView& view);
// "Send &Reports": mails the reports of the fleet picked in the window.
void SendReports(CWendaxView& view);
// "Send &Event ...": attaches the document's file (a copy of what is in memory when the
// document is modified or has no file yet) to a new message.
void SendDocument(Document& doc);
}  // namespace MailCommands
