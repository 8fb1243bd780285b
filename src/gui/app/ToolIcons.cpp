/*
 * Draws the program icon and toolbar pictures in code. Draw hands each painter a transparent 32 x
 * 32 pixmap scaled by two, so pictures are laid out on a 16 x 16 grid. The helpers paint a
 * bordered sheet, ruled lines or a bold centred letter on that grid. ForCommand picks a picture by
 * command id, borrows the style's standard icons for open, save, help and about, and returns a
 * null icon for any other id.
 */
#include "app/ToolIcons.h"

#include "app/CommandIds.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <functional>

QIcon ToolIcons::Draw(const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are in 16-unit space. Half-unit offsets keep thin lines sharp: a
    // 1-unit pen at x = 1.5 becomes a 2-pixel line centred on pixel edge 3, covering pixels 2 and
    // 3 exactly.
    p.scale(2, 2);
    paint(p);
    // Painting must end before the pixmap is handed to QIcon.
    p.end();
    return QIcon(pm);
}

namespace {

using ToolIcons::Draw;

void Sheet(QPainter& p, QRectF r, QColor fill = Qt::white)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(fill);
    p.drawRect(r);
}

// Draws count rows 2.5 units apart, starting 3 below the top and inset 2 on each side. For count 3
// in a rect whose top is 1.5, the rows fall at 4.5, 7 and 9.5. The rows are not clipped, so a
// large count runs past the rect.
void Lines(QPainter& p, QRectF r, int count)
{
    p.setPen(QPen(QColor(90, 90, 160), 1));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(r.left() + 2, r.top() + 3 + 2.5 * i), QPointF(r.right() - 2, r.top() + 3 + 2.5 * i));
}

// The pixel size is in the painter's scaled units, so the 9-unit letter renders 18 device pixels
// high, centred in r.
void Letter(QPainter& p, QRectF r, const QString& text, QColor colour)
{
    QFont f("Arial");
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// Takes the icon from the running application's style, so these pictures follow the platform's
// look, unlike the drawn ones.
QIcon Std(QStyle::StandardPixmap sp) { return QApplication::style()->standardIcon(sp); }

}  // namespace

namespace ToolIcons {

// A blue disc with a white mainsail and jib above a yellow hull.
QIcon AppIcon()
{
    return Draw([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x60, 0x60, 0xC0));
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        QPainterPath sail;
        sail.moveTo(8, 2.5);
        sail.lineTo(8, 11);
        sail.lineTo(3, 11);
        sail.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(sail);
        QPainterPath jib;
        jib.moveTo(9, 4);
        jib.lineTo(12.5, 11);
        jib.lineTo(9, 11);
        jib.closeSubpath();
        p.drawPath(jib);
        p.setBrush(QColor(240, 200, 60));
        p.drawRect(QRectF(3, 11.5, 10, 1.5));
    });
}

QIcon ForCommand(int id)
{
    switch (id) {
    // Each case paints a new pixmap on every call. A caller that needs the picture again should
    // keep the returned QIcon.
    case Cmd::FileNew: return Draw([](QPainter& p) { Sheet(p, QRectF(3.5, 1.5, 9, 13)); });
    case Cmd::CopyToNew:
        return Draw([](QPainter& p) {
            Sheet(p, QRectF(1.5, 1.5, 8, 10), QColor(220, 225, 245));
            Lines(p, QRectF(1.5, 1.5, 8, 10), 3);
            Sheet(p, QRectF(6.5, 4.5, 8, 10));
        });
    case Cmd::FileOpen: return Std(QStyle::SP_DialogOpenButton);
    case Cmd::FileSave: return Std(QStyle::SP_DialogSaveButton);
    case Cmd::HelpFinder: return Std(QStyle::SP_DialogHelpButton);
    case Cmd::ContextHelp:
        return Draw([](QPainter& p) {
            QPainterPath arrow;
            arrow.moveTo(2, 2);
            arrow.lineTo(2, 12);
            arrow.lineTo(5, 9);
            arrow.lineTo(7, 13);
            arrow.lineTo(8.5, 12.3);
            arrow.lineTo(6.5, 8.5);
            arrow.lineTo(10, 8.5);
            arrow.closeSubpath();
            p.setPen(QPen(Qt::black, 0.8));
            p.setBrush(Qt::white);
            p.drawPath(arrow);
            Letter(p, QRectF(8, 1, 8, 10), "?", QColor(0, 0, 160));
        });
    case Cmd::AppAbout: return Std(QStyle::SP_MessageBoxInformation);
    case Cmd::EditRegistration:
        return Draw([](QPainter& p) {
            Sheet(p, QRectF(1.5, 1.5, 10, 13));
            Lines(p, QRectF(1.5, 1.5, 10, 13), 4);
            p.setPen(QPen(QColor(200, 120, 0), 2.2));
            p.drawLine(QPointF(7, 13), QPointF(14.5, 5.5));
        });
    case Cmd::ImportRegistration:
        return Draw([](QPainter& p) {
            Sheet(p, QRectF(5.5, 4.5, 9, 10));
            Lines(p, QRectF(5.5, 4.5, 9, 10), 3);
            p.setPen(QPen(QColor(0, 140, 0), 2));
            p.drawLine(QPointF(1, 3), QPointF(8, 10));
            p.drawLine(QPointF(8, 10), QPointF(8, 6));
            p.drawLine(QPointF(8, 10), QPointF(4, 10));
        });
    case Cmd::SortRegistration:
        return Draw([](QPainter& p) {
            Letter(p, QRectF(0, 0, 9, 8), "A", QColor(0, 0, 140));
            Letter(p, QRectF(0, 8, 9, 8), "Z", QColor(0, 0, 140));
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(12, 2), QPointF(12, 14));
            p.drawLine(QPointF(12, 14), QPointF(9.5, 11));
            p.drawLine(QPointF(12, 14), QPointF(14.5, 11));
        });
    case Cmd::RegistrationByFleet:
        return Draw([](QPainter& p) {
            Sheet(p, QRectF(2.5, 1.5, 11, 13), QColor(255, 250, 220));
            Letter(p, QRectF(2.5, 1.5, 11, 13), "R", QColor(160, 0, 0));
        });
    case Cmd::CheckInByFleet:
        return Draw([](QPainter& p) {
            Sheet(p, QRectF(2.5, 1.5, 11, 13));
            p.setPen(QPen(QColor(0, 150, 0), 2));
            p.drawLine(QPointF(4.5, 8), QPointF(7, 11));
            p.drawLine(QPointF(7, 11), QPointF(12, 4));
        });
    case Cmd::ScoreActiveFleets:
        return Draw([](QPainter& p) {
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(QColor(200, 200, 210));
            p.drawRect(QRectF(1.5, 8.5, 4, 6));
            p.setBrush(QColor(240, 200, 40));
            p.drawRect(QRectF(6, 4.5, 4, 10));
            p.setBrush(QColor(210, 140, 80));
            p.drawRect(QRectF(10.5, 10.5, 4, 4));
        });
    case Cmd::ReportView:
        return Draw([](QPainter& p) {
            Sheet(p, QRectF(1.5, 1.5, 13, 13));
            p.fillRect(QRectF(2, 2, 12, 3), QColor(0x60, 0x60, 0xC0));
            Lines(p, QRectF(1.5, 5, 13, 9), 3);
        });
    default: break;
    }
    // Unknown ids get a null icon, which the caller can test with isNull.
    return QIcon();
}

}  // namespace ToolIcons
