#pragma once
// A push button with three states: raised (off), pressed (on) and a dithered
// pressed look for the mixed state. Its state is set by its owner, never by a click.

#include "event/FleetActivation.h"

#include <QAbstractButton>

class TriStateButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TriStateButton(QWidget* parent = nullptr);

    ButtonState State() const { return m_state; }
    void SetState(ButtonState state);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonState m_state = ButtonState::Off;
};
