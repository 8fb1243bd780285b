#pragma once
// A time of day box that takes typed digits: "123456" is 12:34:56, "92345" 09:23:45 and
// "1234" 12:34:00 (see race/TypedTime.h); it shows the time as HH:MM:SS.

#include <QLineEdit>

class TimeBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeBox(QWidget* parent = nullptr);

    void SetSeconds(int seconds);  // seconds since midnight
    // The typed time; `fallback` when the text is no time of day.
    int Seconds(int fallback) const;
    bool IsValid() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
