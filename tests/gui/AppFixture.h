#pragma once
// A started application on a temporary settings store and a temporary folder, with
// message boxes, dialogs and file dialogs scripted.

#include "app/CMainFrame.h"
#include "app/CWendaxApp.h"
#include "eventwindow/CWendaxView.h"
#include "event/CWendaxDoc.h"
#include "platform/DialogScript.h"
#include "platform/FileDialog.h"
#include "platform/QtConvert.h"
#include "platform/QtPrompter.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// An event with fleets A, B, C (defined and active), an undefined fleet E that has a
// boat, lists "Dinghies" (A, B) and exclusive "Keel" (C), and race files 1 and 2.
inline const char* kTestEvent =
    "ConTrol;Title;@;Spring Series;Lake Club;spring;;\r\n"
    "ConTrol;Title;A;Laser Standard;One design;laser;;\r\n"
    "ConTrol;Title;B;Topper;;topper;;\r\n"
    "ConTrol;Title;C;Keelboats;Two starts;keel;;\r\n"
    "ConTrol;FleetList;;Dinghies,F0,AB;Keel,T1,C;\r\n"
    "ConTrol;RaceStat;1;0,First race;\r\n"
    "11;One;A;;\r\n"
    "12;Two;Ab;;\r\n"
    "13;Three;C;;\r\n"
    "14;Four;E;;\r\n";

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Settings::UseFile(m_dir.filePath("settings.ini"));
        AppPrompter().Clear();
        AppPrompter().SetScripted(true);
        DialogScript::Clear();
        DialogScript::SetScripted(true);
        FileDialog::Clear();
        app = std::make_unique<CWendaxApp>();
        ASSERT_TRUE(app->InitInstance(CWendaxApp::CommandLine()));
    }

    void TearDown() override
    {
        app->Docs().CloseAllDocuments();
        app.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DialogScript::Clear();
        FileDialog::Clear();
        Settings::UseFile(QString());
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    void WriteFile(const QString& name, const char* text)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Writes the test event and races 1 and 2, opens it and returns its document.
    CWendaxDoc* OpenTestEvent()
    {
        WriteFile("spring.r01", "ConTrol;;Title;First race;\r\n");
        WriteFile("spring.r02", "START;A;;\r\n");
        WriteFile("spring.evt", kTestEvent);
        return static_cast<CWendaxDoc*>(app->Docs().OpenDocumentFile(Path("spring.evt")));
    }

    CWendaxView* View(CWendaxDoc* doc) const { return app->EventView(doc); }
    CMainFrame& Frame() const { return *app->MainFrame(); }
    QtPrompter& Prompter() const { return AppPrompter(); }

    std::unique_ptr<CWendaxApp> app;

private:
    QTemporaryDir m_dir;
};

// The application with the test event open in its window.
class EventWindowFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        doc = OpenTestEvent();  // fleets A, B, C; lists "Dinghies" (AB) and "Keel" (C)
        ASSERT_TRUE(doc);
        view = View(doc);
        ASSERT_TRUE(view);
    }

    CWendaxDoc* doc = nullptr;
    CWendaxView* view = nullptr;
};
