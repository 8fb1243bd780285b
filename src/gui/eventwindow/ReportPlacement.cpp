/*
 * Copies the event frame's geometry and its parent's size into plain values, lets
 * EventLayout::PlaceReportBeside decide, and sets both frames' geometry from the result.
 */
#include "eventwindow/ReportPlacement.h"

#include "eventwindow/EventLayout.h"

#include <QWidget>

namespace {

constexpr int kReportMinWidth = 560;  // a report page stays readable at this width

}  // namespace

void PlaceBeside(QWidget& eventFrame, QWidget& reportFrame)
{
    const QWidget* area = eventFrame.parentWidget();
    // A frame without a parent has no area to share; nothing moves.
    if (!area) return;
    const QRect e = eventFrame.geometry();
    const EventLayout::Placement p = EventLayout::PlaceReportBeside(
        area->width(), area->height(), {e.x(), e.y(), e.width(), e.height()}, kReportMinWidth);
    eventFrame.setGeometry(p.event.x, p.event.y, p.event.w, p.event.h);
    reportFrame.setGeometry(p.report.x, p.report.y, p.report.w, p.report.h);
}
