/*
 * Draws a button whose pressed look follows a state set by its owner: the style's bevel, then a
 * face fill for the on and mixed states, then the label.
 */
#include "eventwindow/TriStateButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

// Focus comes only from the Tab key, not from clicks.
TriStateButton::TriStateButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::TabFocus); }

void TriStateButton::SetState(ButtonState state)
{
    // An unchanged state skips the repaint.
    if (m_state == state) return;
    m_state = state;
    update();
}

QSize TriStateButton::sizeHint() const { return QSize(110, 27); }

void TriStateButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.text = text();
    opt.features = QStyleOptionButton::None;
    // On and mixed both draw the bevel sunken, as does a button held down by the mouse.
    if (isDown() || m_state != ButtonState::Off) opt.state |= QStyle::State_Sunken | QStyle::State_On;
    else opt.state |= QStyle::State_Raised;
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    if (m_state == ButtonState::Mixed) {
        // The mixed state: a dithered face, as a half-pressed button.
        QRect face = rect().adjusted(3, 3, -3, -3);
        p.fillRect(face, QBrush(palette().color(QPalette::Light), Qt::Dense4Pattern));
    } else if (m_state == ButtonState::On) {
        QRect face = rect().adjusted(3, 3, -3, -3);
        QColor tint = palette().color(QPalette::Highlight);
        tint.setAlpha(40);
        p.fillRect(face, tint);
    }
    QStyleOptionButton label = opt;
    // Not off: the label shifts one pixel right and down, as on a pressed button.
    if (m_state != ButtonState::Off) label.rect.translate(1, 1);
    p.drawControl(QStyle::CE_PushButtonLabel, label);
}
