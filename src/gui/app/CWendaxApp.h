#pragma once
// The application: start-up, the four document types, the main frame, the commands
// that work with or without an open event, and the race windows.

#include "docview/CommandTarget.h"
#include "docview/DocManager.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class CMainFrame;
class CRaceDoc;
class CWendaxDoc;
class CWendaxView;
class QPrinter;

class CWendaxApp : public QObject, public CommandTarget {
    Q_OBJECT
public:
    // The document types.
    enum : int { kReportType = 150, kEventType = 151, kRaceEntryType = 152, kRaceStatusType = 153 };

    // What the command line asks for.
    struct CommandLine {
        enum Kind { Nothing, Open, Print, Screenshot, Invalid } kind = Nothing;
        QString file;
        QString output;  // the picture of --screenshot
    };
    static CommandLine ParseCommandLine(const QStringList& args);

    CWendaxApp();
    ~CWendaxApp() override;

    // Start-up; false when the main frame cannot be created or the command line's request fails.
    bool InitInstance(const CommandLine& line);
    // Saves what must be saved and closes every document; false when the user cancels.
    bool ExitInstance();

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    DocManager& Docs() { return *m_docs; }

    // The event opened last that is still open (the event of the report window); null when none.
    CWendaxDoc* LatestEvent() const;
    // The open event whose race file `path` is; null when none.
    CWendaxDoc* EventOfRaceFile(const std::string& path) const;

    // --- race windows -------------------------------------------------------------
    // The open race document of race `race`: entry windows first, then status windows.
    CRaceDoc* FindRaceDoc(int race) const;
    // Opens race `race` of `event` in a race entry / race status window (sharing an open document).
    CRaceDoc* OpenRaceEntry(CWendaxDoc& event, int race);
    CRaceDoc* OpenRaceStatus(CWendaxDoc& event, int race);
    // Tells every open event of a change: the hint EventHint(kind, value).
    void UpdateEventViews(int kind, int value);

    // --- application commands ------------------------------------------------------
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CmdUI& ui) override;
    CWendaxDoc* OnFileNew();
    CWendaxDoc* OnCopyToNew();
    void OnFileOpen();
    // Opens a file given by the user: an event file, or a race file in its race window on
    // the event of the same base name. Null when nothing was opened (said to the user).
    Document* OpenFile(const QString& path);
    void OnReportView();
    void OnAppAbout();
    // Prints a document's first window; false when nothing could be printed.
    bool PrintDocument(Document& doc);

    // The event window of an event document (its first window); null when none.
    CWendaxView* EventView(const Document* doc) const;

private:
    void RegisterTemplates();
    CWendaxView* CreateEventView(CWendaxDoc& doc);
    CRaceDoc* OpenRace(CWendaxDoc& event, int race, int type);

    std::unique_ptr<DocManager> m_docs;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<QPrinter> m_printer;
};
