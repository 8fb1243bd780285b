/*
 * Registers the report window with the program. The report document template gets a view factory
 * that makes a ReportView. Menu and toolbar id 150 get a menu builder and the toolbar button list.
 * When the menu is built, BuildReportMenu first runs PrepareActions, so each report command's
 * shared frame action already has its caption, tooltip, status prompt and icon when AddCommands
 * places it. Prompt and IconOf map command ids to status texts and pictures: the style supplies
 * the open, save and reload icons, and ToolIcons::Draw paints the arrows, printers and the "@".
 */
#include "reports/ReportWindow.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/ToolIcons.h"
#include "docview/DocManager.h"
#include "docview/DocTemplate.h"
#include "event/CWendaxDoc.h"
#include "reports/ReportViewCommands.h"
#include "reports/ReportView.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>

#include <functional>

namespace {

// Any id without a case, such as PrintSetup or HelpTopics, gets an empty string, and
// PrepareActions then sets an empty status tip for it.
const char* Prompt(int id)
{
    switch (id) {
    case ReportCmd::Open: return "Open a report page";
    case ReportCmd::SaveAs: return "Save the report page shown under a new name";
    case ReportCmd::PrintPreview: return "Display full pages";
    case ReportCmd::Print: return "Print the report page shown";
    case ReportCmd::SendReport: return "Send the report page shown as a mail attachment";
    case ReportCmd::First: return "Show the first report page";
    case ReportCmd::Previous: return "Show the previous report page";
    case ReportCmd::Refresh: return "Reload the report page shown";
    case ReportCmd::Next: return "Show the next report page";
    case ReportCmd::Last: return "Show the last report page";
    case ReportCmd::ClearList: return "Forget the list of report pages written";
    case ReportCmd::AutoUpdate: return "Show each new report page as it is written";
    default: return "";
    }
}

// A triangle pointing left or right, with a bar at its tip for First and Last.
QIcon Arrow(bool right, bool bar)
{
    return ToolIcons::Draw([right, bar](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 150));
        QPolygonF t;
        // The right triangle's tip is at (11,8) and the left one's at (5,8), both 10 units tall.
        if (right) t << QPointF(4, 3) << QPointF(11, 8) << QPointF(4, 13);
        else t << QPointF(12, 3) << QPointF(5, 8) << QPointF(12, 13);
        p.drawPolygon(t);
        // The bar sits just past the tip: x 11.5 to 13.5 for Last, x 2.5 to 4.5 for First.
        if (bar) p.drawRect(right ? QRectF(11.5, 3, 2, 10) : QRectF(2.5, 3, 2, 10));
    });
}

QIcon Printer(bool preview)
{
    return ToolIcons::Draw([preview](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        // The .5 offsets put the 1-pixel outlines on whole pixels, so they stay sharp. The paper
        // is drawn first and the body second, so the body covers the paper's lower edge.
        p.drawRect(QRectF(4.5, 1.5, 7, 6));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        if (preview) {
            // The preview adds a magnifier: a half-transparent lens of radius 3.5 centred at
            // (10,10), with a handle to the corner.
            p.setBrush(QColor(255, 255, 255, 200));
            p.setPen(QPen(QColor(30, 60, 150), 1.5));
            p.drawEllipse(QPointF(10, 10), 3.5, 3.5);
            p.drawLine(QPointF(12.5, 12.5), QPointF(15, 15));
        }
    });
}

QIcon AutoUpdateIcon()
{
    return ToolIcons::Draw([](QPainter& p) {
        QFont f("Arial");
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 120, 0));
        // The bold 13-pixel "@" is centred in the full 16 by 16 box.
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, "@");
    });
}

QIcon IconOf(int id)
{
    // The style icons follow the platform theme. Every other id without a case gets a null icon.
    QStyle* style = QApplication::style();
    switch (id) {
    case ReportCmd::Open: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case ReportCmd::SaveAs: return style->standardIcon(QStyle::SP_DialogSaveButton);
    case ReportCmd::Refresh: return style->standardIcon(QStyle::SP_BrowserReload);
    case ReportCmd::First: return Arrow(false, true);
    case ReportCmd::Previous: return Arrow(false, false);
    case ReportCmd::Next: return Arrow(true, false);
    case ReportCmd::Last: return Arrow(true, true);
    case ReportCmd::PrintPreview: return Printer(true);
    case ReportCmd::Print: return Printer(false);
    case ReportCmd::AutoUpdate: return AutoUpdateIcon();
    default: return QIcon();
    }
}

// Gives the report commands their captions, prompts and pictures. The page keys belong
// to the report window itself, so that they scroll the other windows as before; the menu
// shows them after the tab.
void PrepareActions(CMainFrame& frame)
{
    for (const ReportCommand& c : ReportCommands()) {
        QAction* a = frame.Action(c.id);
        // If PrintSetup's action already has a caption, it is left entirely alone: text, tips and
        // icon.
        if (!a->text().isEmpty() && c.id == ReportCmd::PrintSetup) continue;
        a->setText(QString::fromLatin1(c.menuText));
        // The tooltip is the menu text before the tab, with '&' removed. For example,
        // "&Open...\tCtrl+O" gives "Open...".
        QString caption = a->text().section('\t', 0, 0);
        a->setToolTip(caption.remove('&'));
        a->setStatusTip(QString::fromLatin1(Prompt(c.id)));
        // An icon the action already carries is kept; IconOf only fills in a missing one.
        if (a->icon().isNull()) a->setIcon(IconOf(c.id));
        // The pictures show on the toolbar only, not beside the menu items.
        a->setIconVisibleInMenu(false);
    }
}

void BuildReportMenu(CMainFrame& f, QMenuBar& bar)
{
    // Runs before the menus are filled, so the actions carry their texts when AddCommands places
    // them.
    PrepareActions(f);
    f.AddCommands(bar.addMenu("&File"),
                  {ReportCmd::Open, ReportCmd::SaveAs, Cmd::FileClose, 0, ReportCmd::PrintSetup,
                   ReportCmd::PrintPreview, ReportCmd::Print, 0, ReportCmd::SendReport, 0, -1, 0, Cmd::AppExit});
    f.AddCommands(bar.addMenu("&Report"), {ReportCmd::First, ReportCmd::Previous, ReportCmd::Refresh, ReportCmd::Next,
                                           ReportCmd::Last, 0, ReportCmd::ClearList, 0, ReportCmd::AutoUpdate});
    f.AddCommands(bar.addMenu("&View"), {Cmd::ViewToolbar, Cmd::ViewStatusBar});
    f.AddCommands(bar.addMenu("&Window"), {Cmd::WindowCascade, Cmd::WindowTile, Cmd::WindowArrange});
    f.AddCommands(bar.addMenu("&Help"), {Cmd::HelpFinder, 0, Cmd::AppAbout});
}

}  // namespace

void RegisterReportWindow(DocTemplate& reports)
{
    // A document that is not a CWendaxDoc reaches ReportView as a null pointer, because
    // dynamic_cast returns null.
    reports.createView = [](Document& d) -> CView* { return new ReportView(dynamic_cast<CWendaxDoc*>(&d)); };
    // The menu is registered as a builder callback, so PrepareActions runs each time the menu bar
    // is built. The toolbar is given its fixed button list.
    CMainFrame::RegisterMenu(ReportCmd::Menu, BuildReportMenu);
    CMainFrame::RegisterToolbar(ReportCmd::Toolbar, ReportToolbar());
}
