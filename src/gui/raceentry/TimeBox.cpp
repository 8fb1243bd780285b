/*
 * A line edit for times of day that reformats parsed digits as HH:MM:SS on editingFinished and on
 * focus loss, leaving unparsable text as typed. Seconds and IsValid parse the current text on each
 * call.
 */
#include "raceentry/TimeBox.h"

#include "platform/QtConvert.h"
#include "race/TypedTime.h"

TimeBox::TimeBox(QWidget* parent) : QLineEdit(parent)
{
    // Eight characters fit HH:MM:SS.
    setMaxLength(8);
    setToolTip(
        "Type the time as digits: 123456 is 12:34:56, 92345 is 09:23:45;\n"
        "four digits are hours and minutes: 1234 is 12:34:00");
    SetSeconds(0);
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (std::optional<int> t = ParseTypedTime(FromQ(text()))) SetSeconds(*t);
    });
}

void TimeBox::SetSeconds(int seconds) { setText(ToQ(FormatTimeOfDay(seconds))); }

int TimeBox::Seconds(int fallback) const { return ParseTypedTime(FromQ(text())).value_or(fallback); }

bool TimeBox::IsValid() const { return ParseTypedTime(FromQ(text())).has_value(); }

void TimeBox::focusOutEvent(QFocusEvent* event)
{
    if (std::optional<int> t = ParseTypedTime(FromQ(text()))) SetSeconds(*t);
    QLineEdit::focusOutEvent(event);
}
