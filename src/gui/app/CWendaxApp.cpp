/*
 * Ties the application together. It registers document templates for events, report pages and the
 * two kinds of race window, builds the main frame, and acts as the CommandTarget for whatever
 * commands the active view leaves. InitInstance must run first: it sets the numeric locale,
 * templates, menus and frame, then carries out the parsed command line. A race document is linked
 * to the open event whose race-file path matches, and that link is cleared when the event closes,
 * so race windows can outlive it. The destructor closes documents, then the frame, then clears the
 * process-wide prompter and race-close hook that point into this object.
 */
#include "app/CWendaxApp.h"

#include "app/AboutBox.h"
#include "app/CMainFrame.h"
#include "eventwindow/CWendaxView.h"
#include "eventwindow/ReportPlacement.h"
#include "app/CommandIds.h"
#include "app/MainMenus.h"
#include "app/UserGuide.h"
#include "mail/MailCommands.h"
#include "raceentry/CRaceView.h"
#include "raceentry/OpenRaceDocs.h"
#include "raceentry/RaceRecordsView.h"
#include "status/CStatFrame.h"
#include "reports/EarlierPages.h"
#include "reports/ReportCommands.h"
#include "registration/RegistrationCommands.h"
#include "docview/CChildFrame.h"
#include "docview/DocTemplate.h"
#include "event/CWendaxDoc.h"
#include "event/UpdateHint.h"
#include "platform/DialogScript.h"
#include "event/OpenTarget.h"
#include "platform/FileDialog.h"
#include "platform/NativePath.h"
#include "platform/Prompter.h"
#include "platform/QtConvert.h"
#include "platform/QtPrompter.h"
#include "platform/SafeFile.h"
#include "race/CRaceDoc.h"
#include "records/SRecord.h"
#include "reports/ReportWindow.h"
#include "setup/PropertyCommands.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QGuiApplication>

#include <clocale>

// Takes the arguments after the program name. {"--print", "a.evt"} gives Print and
// {"--screenshot", "out.png"} gives Screenshot with no file. A single {"a.evt"} gives Open, while
// {"--x"} or two plain names give Invalid. An empty list returns a default-constructed
// CommandLine.
CWendaxApp::CommandLine CWendaxApp::ParseCommandLine(const QStringList& args)
{
    CommandLine line;
    if (args.isEmpty()) return line;
    if (args[0] == "--print" || args[0] == "/p") {
        line.kind = args.size() == 2 ? CommandLine::Print : CommandLine::Invalid;
        // value(1) yields an empty string instead of failing when the argument is missing; the
        // kind is already Invalid in that case.
        line.file = args.value(1);
    } else if (args[0] == "--screenshot") {
        line.kind = args.size() == 2 || args.size() == 3 ? CommandLine::Screenshot : CommandLine::Invalid;
        line.output = args.value(1);
        line.file = args.value(2);
    } else if (args.size() == 1 && !args[0].startsWith("--")) {
        line.kind = CommandLine::Open;
        line.file = args[0];
    } else {
        line.kind = CommandLine::Invalid;
    }
    return line;
}

// The prompter is installed before any frame exists; InitInstance gives it the frame as parent
// once the frame is created.
CWendaxApp::CWendaxApp() : m_docs(std::make_unique<DocManager>()) { SetPrompter(&AppPrompter()); }

CWendaxApp::~CWendaxApp()
{
    // Documents are closed while the frame, and with it the MDI area holding their windows, still
    // exists.
    m_docs->CloseAllDocuments();
    m_mainFrame.reset();
    AppPrompter().SetParent(nullptr);
    SetPrompter(nullptr);
    CRaceView::closeDocument = nullptr;
}

void CWendaxApp::RegisterTemplates()
{
    DocTemplate& event = m_docs->AddTemplate(std::make_unique<DocTemplate>(
        kEventType,
        "Wendax Event Control\nEvent File\nWendax\nWendax Events (*.evt)\n.evt\nWendax.Document\nWendax Document"));
    event.createDocument = [] { return std::make_unique<CWendaxDoc>(); };
    event.openDocument = [](Document& d, const std::string& path) {
        auto& doc = static_cast<CWendaxDoc&>(d);
        if (!doc.ReadFile(path)) return false;
        AdoptEarlierPages(doc, FolderOfPath(path));  // pages of an earlier run can be viewed and sent
        return true;
    };
    event.saveDocument = [](Document& d, const std::string& path) {
        return static_cast<CWendaxDoc&>(d).SaveFile(path);
    };
    // Race windows may outlive their event's window: they then belong to no event.
    event.closeDocument = [this](Document& d) {
        // Scans both race types and detaches only the races whose event is the closing document.
        for (int type : {kRaceEntryType, kRaceStatusType})
            for (Document* r : m_docs->Documents(type))
                if (static_cast<CRaceDoc*>(r)->Event() == &d) static_cast<CRaceDoc*>(r)->SetEvent(nullptr);
    };
    event.createView = [this](Document& d) -> CView* { return CreateEventView(static_cast<CWendaxDoc&>(d)); };

    // The report window is a further view on the current event; its view is connected by the
    // report viewer. A report page opened as a file gets a window of its own: an empty event
    // whose page list holds that page, so the window pages, refreshes and prints as usual.
    DocTemplate& reports = m_docs->AddTemplate(
        std::make_unique<DocTemplate>(kReportType, "Wendax  Report\n\n\nWendax Reports (*.htm)\n.htm\n\n"));
    reports.createDocument = [] { return std::make_unique<CWendaxDoc>(); };
    // The page path becomes the sole entry of the page list and index 0 selects it. This always
    // succeeds, which is why OpenFile checks that the file exists before using this template.
    reports.openDocument = [](Document& d, const std::string& path) {
        auto& page = static_cast<CWendaxDoc&>(d);
        page.reportPages.Add(path.c_str());
        page.reportIndex = 0;
        return true;
    };

    // Registers one race template; the same lambda serves both race types, with the type id
    // captured for createView.
    auto raceType = [this](int id, const char* typeString) {
        DocTemplate& t = m_docs->AddTemplate(std::make_unique<DocTemplate>(id, typeString));
        // Scoring and the race reports use a race document open in a window, not its file.
        t.createDocument = [] {
            auto doc = std::make_unique<CRaceDoc>();
            OpenRaceDocs::Track(*doc);
            return doc;
        };
        // A race file belongs to the open event it is named after: its title and saving
        // update that event's race status.
        t.openDocument = [this](Document& d, const std::string& path) {
            auto& race = static_cast<CRaceDoc&>(d);
            // The event is set before the file is read; a race with no matching open event gets
            // nullptr.
            race.SetEvent(EventOfRaceFile(path));
            return race.OpenFile(path);
        };
        // The path argument is not used.
        t.saveDocument = [](Document& d, const std::string&) { return static_cast<CRaceDoc&>(d).Save(); };
        // A race file opened and closed without a record is not left behind.
        t.closeDocument = [](Document& d) { static_cast<CRaceDoc&>(d).RemoveIfEmpty(); };
        // The race entry window and the race status display on the race of its event; a
        // race without its event gets a read-only list of its records.
        t.createView = [id](Document& d) -> CView* {
            auto* race = static_cast<CRaceDoc*>(&d);
            if (id == kRaceEntryType && race->Event()) return new CRaceView(race, *race->Event());
            if (id == kRaceStatusType) return new CStatFrame(race);
            return new RaceRecordsView(race, id);
        };
    };
    raceType(kRaceEntryType, "Race Result Editor\nRace File\n");
    raceType(kRaceStatusType, "Race Status Display + Edit\nRace File\n");
}

bool CWendaxApp::InitInstance(const CommandLine& line)
{
    // Qt takes the user's locale for everything on start-up; the files we write need a
    // decimal point whatever the language ("91.1", never "91,1" inside a comma list).
    std::setlocale(LC_NUMERIC, "C");
    m_docs->Recent().Load();
    RegisterTemplates();
    // Race views close their document through this object's document manager; the destructor
    // clears this hook again.
    CRaceView::closeDocument = [this](Document& d) { m_docs->CloseDocument(d, false); };
    RegisterStandardMenus();
    // The frame gets this object as its CommandTarget, so commands that no view handles reach
    // OnCommand and OnUpdateCommand.
    m_mainFrame = std::make_unique<CMainFrame>(*m_docs, *this);
    // Closing the main window runs ExitInstance, and a false result keeps the frame open.
    m_mainFrame->SetCanClose([this] { return ExitInstance(); });
    // On failure the half-built frame is destroyed and startup stops with false.
    if (!m_mainFrame->Create()) {
        m_mainFrame.reset();
        return false;
    }
    // The steps from here on need the frame: the manager places child frames in its MDI area, and
    // the prompter uses it as parent window.
    m_docs->SetMdiArea(m_mainFrame->MdiArea());
    AppPrompter().SetParent(m_mainFrame.get());
    CWendaxView::ConnectBuiltinCommands();
    RegisterReportWindow(*m_docs->Template(kReportType));
    MailCommands::Connect();
    ConnectReportCommands();
    ConnectRegistrationCommands();
    ConnectPropertyCommands();
    // Without a window manager (a bare X server) "maximised" is only a wish: give the
    // frame the screen's working area as well, so it opens full size everywhere.
    if (QScreen* screen = QGuiApplication::primaryScreen()) m_mainFrame->setGeometry(screen->availableGeometry());
    m_mainFrame->showMaximized();

    switch (line.kind) {
    case CommandLine::Nothing: break;
    // Invalid arguments end startup with false, after the frame has already been shown.
    case CommandLine::Invalid: return false;
    // A file that cannot be opened has shown its message; the empty frame stays open.
    case CommandLine::Open: OpenFile(line.file); return true;
    // A screenshot with no file succeeds with the empty frame; with a file, it succeeds only if
    // the file opened.
    case CommandLine::Screenshot: return line.file.isEmpty() || OpenFile(line.file) != nullptr;
    case CommandLine::Print: {
        Document* doc = OpenFile(line.file);
        // Printing fails when the file does not open or when PrintDocument fails.
        return doc && PrintDocument(*doc);
    }
    }
    return true;
}

bool CWendaxApp::ExitInstance()
{
    // When SaveAllModified returns false, the exit is refused and every document stays open.
    if (!m_docs->SaveAllModified()) return false;
    m_docs->CloseAllDocuments();
    return true;
}

CWendaxView* CWendaxApp::CreateEventView(CWendaxDoc& doc)
{
    auto* view = new CWendaxView(&doc);
    // A change of fleets or registrations in one event view is broadcast to every open event
    // document as a hint with value 0.
    connect(view, &CWendaxView::ActiveFleetsChanged, this, [this] { UpdateEventViews(kHintKindActiveFleets, 0); });
    connect(view, &CWendaxView::RegistrationsChanged, this, [this] { UpdateEventViews(kHintKindRegistrations, 0); });
    connect(view, &CWendaxView::SaveRequested, this, [this, &doc] { m_docs->SaveDocument(doc); });
    connect(view, &CWendaxView::RaceEntryRequested, this, [this, &doc](int race) { OpenRaceEntry(doc, race); });
    connect(view, &CWendaxView::RaceStatusRequested, this, [this, &doc](int race) { OpenRaceStatus(doc, race); });
    connect(view, &CWendaxView::RaceChanged, this, [this](int race) {
        // Only a race document that is already open gets refreshed; a race with no open document
        // has nothing to update.
        if (CRaceDoc* open = FindRaceDoc(race)) open->UpdateAllViews(0);
    });
    return view;
}

CWendaxDoc* CWendaxApp::LatestEvent() const
{
    // The latest event is the last one in the manager's list of event documents.
    const std::vector<Document*> events = m_docs->Documents(kEventType);
    return events.empty() ? nullptr : static_cast<CWendaxDoc*>(events.back());
}

CWendaxDoc* CWendaxApp::EventOfRaceFile(const std::string& path) const
{
    // The race number comes from the last two characters of the path and must fall in 1..99. An
    // open event must then produce exactly this path from RaceFilePath.
    if (path.size() < 2) return nullptr;
    const int race = srec::AtoI(path.substr(path.size() - 2).c_str());
    if (race < 1 || race > 99) return nullptr;
    for (Document* d : m_docs->Documents(kEventType)) {
        auto* event = static_cast<CWendaxDoc*>(d);
        // Events without a base name have no race files and are skipped.
        if (!event->BaseName().empty() && event->RaceFilePath(race) == path) return event;
    }
    return nullptr;
}

CRaceDoc* CWendaxApp::FindRaceDoc(int race) const
{
    for (int type : {kRaceEntryType, kRaceStatusType})
        for (Document* d : m_docs->Documents(type))
            if (static_cast<CRaceDoc*>(d)->raceNumber == race) return static_cast<CRaceDoc*>(d);
    return nullptr;
}

CRaceDoc* CWendaxApp::OpenRaceEntry(CWendaxDoc& event, int race) { return OpenRace(event, race, kRaceEntryType); }

CRaceDoc* CWendaxApp::OpenRaceStatus(CWendaxDoc& event, int race) { return OpenRace(event, race, kRaceStatusType); }

CRaceDoc* CWendaxApp::OpenRace(CWendaxDoc& event, int race, int type)
{
    DocTemplate* tmpl = m_docs->Template(type);
    // Race numbers are limited to 1..99, the range EventOfRaceFile accepts from its two
    // characters.
    if (!tmpl || race < 1 || race > 99) return nullptr;
    // An already open race gets another window of the requested type instead of a second document.
    if (CRaceDoc* open = FindRaceDoc(race)) {
        m_docs->CreateFrame(*open, *tmpl);
        return open;
    }
    if (event.BaseName().empty()) return nullptr;
    const std::string path = event.RaceFilePath(race);
    // A missing race file is first created empty so that the template can open it; if the write
    // fails, the error is shown and nothing opens.
    if (!FileExists(path)) {
        std::string error;
        if (!WriteFileAtomically(path, "", &error)) {
            ShowError(error);
            return nullptr;
        }
    }
    // The event and number are set explicitly after opening, replacing whatever event openDocument
    // derived from the path.
    auto* doc = static_cast<CRaceDoc*>(m_docs->OpenDocumentFile(PathToQ(path), tmpl, false));
    if (!doc) return nullptr;
    doc->SetEvent(&event);
    doc->raceNumber = race;
    // Race files never appear in the recent file list.
    m_docs->Recent().Remove(PathToQ(path));
    return doc;
}

void CWendaxApp::UpdateEventViews(int kind, int value)
{
    for (Document* d : m_docs->Documents(kEventType)) d->UpdateAllViews(EventHint(kind, value));
}

// Returns the first child frame of the document whose view is an event view, or null if there is
// none.
CWendaxView* CWendaxApp::EventView(const Document* doc) const
{
    for (CChildFrame* f : m_docs->Frames(doc))
        if (auto* v = qobject_cast<CWendaxView*>(f->View())) return v;
    return nullptr;
}

CWendaxDoc* CWendaxApp::OnFileNew()
{
    auto* doc = static_cast<CWendaxDoc*>(m_docs->NewDocument(*m_docs->Template(kEventType)));
    if (!doc) return nullptr;
    CWendaxView* view = EventView(doc);
    // If there is no event view or the new-event setup returns false, the blank document is closed
    // again, so no empty event stays open.
    if (!view || !view->NewEventSetup()) {
        m_docs->CloseDocument(*doc, false);
        return nullptr;
    }
    return doc;
}

CWendaxDoc* CWendaxApp::OnCopyToNew()
{
    auto* doc = static_cast<CWendaxDoc*>(m_docs->NewDocument(*m_docs->Template(kEventType)));
    if (!doc) return nullptr;
    // The file dialog appears after the new document exists. A cancelled dialog, a failed copy or
    // a failed setup closes that document again.
    const QString path = FileDialog::GetOpenFileName(m_mainFrame.get(), "Copy Event Control", "Event Files (*.evt)");
    CWendaxView* view = EventView(doc);
    if (path.isEmpty() || !doc->CopyControlFrom(PathFromQ(path)) || !view || !view->CopiedEventSetup()) {
        m_docs->CloseDocument(*doc, false);
        return nullptr;
    }
    return doc;
}

void CWendaxApp::OnFileOpen()
{
    QStringList filters;
    // Templates with an empty filter name add no entry; "All Files (*)" is always appended last.
    for (auto& t : m_docs->Templates())
        if (!t->GetDocString(DocTemplate::FilterName).isEmpty()) filters << t->GetDocString(DocTemplate::FilterName);
    filters << "All Files (*)";
    const QString path = FileDialog::GetOpenFileName(m_mainFrame.get(), "Open", filters.join(";;"));
    if (!path.isEmpty()) OpenFile(path);
}

Document* CWendaxApp::OpenFile(const QString& path)
{
    // The route depends on how ClassifyOpenPath classifies the path. Report pages and race files
    // have their own routes; anything else is left to the manager's default template choice.
    const OpenTarget target = ClassifyOpenPath(PathFromQ(path));
    if (target.kind == OpenTarget::Report) {
        // Checked here because the report template's openDocument accepts any path.
        if (!QFileInfo(path).isFile()) {
            ShowMessage(MissingReportMessage(PathFromQ(path)));
            return nullptr;
        }
        return m_docs->OpenDocumentFile(path, m_docs->Template(kReportType), false);
    }
    if (target.kind != OpenTarget::Race) return m_docs->OpenDocumentFile(path);
    // A race file opens in its race window on the event of the same base name.
    if (!FileExists(target.eventPath)) {
        ShowMessage(RaceWithoutEventMessage(PathFromQ(path), target.eventPath));
        return nullptr;
    }
    auto* event = static_cast<CWendaxDoc*>(m_docs->OpenDocumentFile(PathToQ(target.eventPath)));
    if (!event) return nullptr;
    return OpenRaceEntry(*event, target.race);
}

void CWendaxApp::OnReportView()
{
    // The report window is tied to the latest event, not to the event of the active window.
    CWendaxDoc* event = LatestEvent();
    DocTemplate* tmpl = m_docs->Template(kReportType);
    if (!event || !tmpl || !tmpl->createView) return;
    CChildFrame* report = m_docs->CreateFrame(*event, *tmpl);
    if (!report) return;
    // The report window goes beside the event window, so that both stay in sight.
    for (CChildFrame* frame : m_docs->Frames(event))
        if (auto* view = qobject_cast<CWendaxView*>(frame->View()); view && !frame->isMinimized()) {
            PlaceBeside(*frame, *report);
            break;
        }
}

void CWendaxApp::OnAppAbout()
{
    AboutBox box(m_mainFrame.get());
    DialogScript::Run(box);
}

bool CWendaxApp::PrintDocument(Document& doc)
{
    std::vector<CChildFrame*> frames = m_docs->Frames(&doc);
    if (frames.empty()) return false;
    // One printer object is kept, so choices made in Print Setup carry over to later prints.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *m_printer;
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        // No printer on this system: the page goes to a PDF file beside the document.
        const QFileInfo info(PathToQ(doc.PathName()));
        printer.setOutputFileName(info.absolutePath() + "/" + info.completeBaseName() + ".pdf");
    }
    QWidget* page = frames.front()->View();
    // An event view is printed through its canvas widget rather than the whole view.
    if (auto* ev = qobject_cast<CWendaxView*>(page)) page = ev->Canvas();
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowError("The document could not be printed");
        return false;
    }
    const QRect target = painter.viewport();
    // One scale for both axes fits the widget into the printable area without distortion. An
    // 800×600 widget on a 4800×6000 viewport scales by min(6, 10) = 6.
    const double scale = std::min(1.0 * target.width() / page->width(), 1.0 * target.height() / page->height());
    painter.scale(scale, scale);
    page->render(&painter);
    painter.end();
    return true;
}

bool CWendaxApp::OnCommand(int id)
{
    // The active document comes from the active view. Without one, Close and Save do nothing but
    // still count as handled.
    CView* view = m_mainFrame ? m_mainFrame->ActiveView() : nullptr;
    Document* active = view ? view->GetDocument() : nullptr;
    switch (id) {
    case Cmd::FileNew: OnFileNew(); return true;
    case Cmd::CopyToNew: OnCopyToNew(); return true;
    case Cmd::FileOpen: OnFileOpen(); return true;
    case Cmd::FileClose:
        if (active) m_docs->CloseDocument(*active);
        return true;
    case Cmd::FileSave:
        if (active) m_docs->SaveDocument(*active);
        return true;
    case Cmd::FileSaveAs:
        if (active) m_docs->SaveDocumentAs(*active);
        return true;
    case Cmd::FilePrintSetup: {
        if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPageSetupDialog dlg(m_printer.get(), m_mainFrame.get());
        DialogScript::Run(dlg);
        return true;
    }
    case Cmd::ReportView: OnReportView(); return true;
    case Cmd::AppAbout: OnAppAbout(); return true;
    case Cmd::HelpFinder: OpenUserGuide(); return true;
    case Cmd::AppExit:
        if (m_mainFrame) m_mainFrame->close();
        return true;
    default: break;
    }
    // Recent-file ids form a range: FileMru1 + i opens entry i. An entry that fails to open is
    // dropped from the list, and the change is signalled so the menu slots are refreshed.
    if (id >= Cmd::FileMru1 && id < Cmd::FileMru1 + DocManager::kRecentFiles) {
        const QStringList& files = m_docs->Recent().Files();
        const int i = id - Cmd::FileMru1;
        if (i < files.size()) {
            const QString path = files[i];
            if (!OpenFile(path)) {
                m_docs->Recent().Remove(path);
                emit m_docs->RecentFilesChanged();
            }
        }
        return true;
    }
    return false;
}

// Mirrors the ids of OnCommand; for any other id it returns false and leaves ui unchanged.
bool CWendaxApp::OnUpdateCommand(int id, CmdUI& ui)
{
    CView* view = m_mainFrame ? m_mainFrame->ActiveView() : nullptr;
    Document* active = view ? view->GetDocument() : nullptr;
    switch (id) {
    case Cmd::FileNew:
    case Cmd::CopyToNew:
    case Cmd::FileOpen:
    case Cmd::FilePrintSetup:
    case Cmd::AppAbout:
    case Cmd::AppExit: ui.enabled = true; return true;
    case Cmd::FileClose:
    case Cmd::FileSaveAs: ui.enabled = active != nullptr; return true;
    // Save needs a modified active document, while Close and Save As only need an active one.
    case Cmd::FileSave: ui.enabled = active && active->IsModified(); return true;
    // Help is enabled only when UserGuidePage returns a non-empty page.
    case Cmd::HelpFinder: ui.enabled = !UserGuidePage().isEmpty(); return true;
    case Cmd::ReportView: {
        CWendaxDoc* event = LatestEvent();
        DocTemplate* tmpl = m_docs->Template(kReportType);
        // Uses the same conditions as OnReportView, plus at least one report page in the latest
        // event.
        ui.enabled = event && !event->reportPages.IsEmpty() && tmpl && tmpl->createView;
        return true;
    }
    default: break;
    }
    if (id >= Cmd::FileMru1 && id < Cmd::FileMru1 + DocManager::kRecentFiles) {
        // A slot is enabled only while its index lies within the current recent-file list.
        ui.enabled = id - Cmd::FileMru1 < m_docs->Recent().Files().size();
        return true;
    }
    return false;
}
