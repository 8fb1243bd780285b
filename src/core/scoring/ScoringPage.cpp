/*
 * Moves a slot's scoring settings between the event document and the text boxes of State. LoadRow
 * reads a slot's ScoreEntry into one Row, using slot 0's when kSlotOwnScoring is clear. Edited
 * keeps the discard boxes exclusive and unchecks "Use Event Default". Validate range-checks only
 * the rows that Save will write. Sheet and Series Score map to score[1], Sub Series to score[2]
 * and Qualification to score[0], while a save of the plain page also rewrites entries 2, 0 and 3
 * from entry 1.
 */
#include "scoring/ScoringPage.h"

#include "event/CWendaxDoc.h"
#include "scoring/dropPattern.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace ScoringPage {

const char* const kInnerCaptions[3] = {"Series Score", "Sub Series", "Qualification"};

Form InnerForm(int inner)
{
    static const Form kForms[3] = {Form::SeriesScore, Form::SubSeries, Form::Qualification};
    // An index outside 0..2 gives the Series Score form.
    return kForms[inner < 0 || inner > 2 ? 0 : inner];
}

namespace {

int RowIndex(Form form)
{
    switch (form) {
    case Form::SubSeries: return 2;
    case Form::Qualification: return 0;
    default: return 1;
    }
}

std::string Trimmed(const std::string& s)
{
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The integer in a box; nullopt when the box holds anything else (an empty box too).
std::optional<int> IntOf(const std::string& text)
{
    const std::string t = Trimmed(text);
    // At most nine characters, so any accepted value such as 999999999 fits an int; text after the
    // number, as in "12a", fails.
    if (t.empty() || t.size() > 9) return std::nullopt;
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    if (*end != 0) return std::nullopt;
    return static_cast<int>(v);
}

// An empty box passes; a box with text must hold an integer lo..hi.
DialogCheck CheckRange(const std::string& text, int lo, int hi, int field, bool emptyAllowed)
{
    // With emptyAllowed false an empty box is refused as no integer.
    if (emptyAllowed && Trimmed(text).empty()) return std::nullopt;
    std::optional<int> v = IntOf(text);
    if (!v) return Refuse(field, "Please enter an integer.");
    if (*v < lo || *v > hi)
        return Refuse(field,
                      "Please enter an integer between " + std::to_string(lo) + " and " + std::to_string(hi) + ".");
    return std::nullopt;
}

// A number box for a PHRF value: a number 1 to 9999.
std::optional<double> NumberOf(const std::string& text)
{
    const std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // The negated test also refuses NaN; strtod forms such as "1e3" pass.
    if (*end != 0 || !(v >= 1 && v <= 9999)) return std::nullopt;
    return v;
}

std::string NumberText(double v)
{
    char buf[64];
    // %g keeps six significant digits: 650.123456 shows as "650.123".
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

Row LoadRow(const CWendaxDoc& doc, int slot, Form form)
{
    const evtControl& own = doc.control[slot];
    const evtControl& source = (own.flags & kSlotOwnScoring) ? own : doc.control[0];
    const ScoreEntry& e = source.score[RowIndex(form)];
    Row r;
    r.method = e.Method();
    // The high nibble is kept apart so that SaveRow can restore the bits no box edits.
    r.otherBits = e.method & 0xF0;
    if (form == Form::Qualification) {
        r.requireRegistration = (e.method & 0x10) != 0;
        // On the qualification form bit 0x10 is the "require registration" box; it leaves
        // otherBits so that SaveRow sets it only when the box is checked.
        r.otherBits &= ~0x10;
    }
    // A row never set plans no races; its box starts at 1, which scores the same
    // (fewer than two races planned make room for ten) and passes the range check.
    r.planned = std::to_string(e.param == 0 && form != Form::Qualification ? 1 : e.param);
    r.pattern = e.dropPattern.value_or("");
    // Negative drops means a number to score and positive a number to exclude: -5 shows 5 in "or
    // Number to Score", and 3 shows 3 in the exclude box. With 0 and a pattern only the pattern
    // shows; with 0 and no pattern the exclude box shows 0.
    if (e.drops < 0) r.toScore = std::to_string(-e.drops);
    else if (e.drops > 0) r.exclude = std::to_string(e.drops);
    else if (r.pattern.empty()) r.exclude = "0";
    // The race range shows only when either end is set.
    if (form == Form::SeriesScore && (source.firstRace != 0 || source.lastRace != 0)) {
        r.first = std::to_string(source.firstRace);
        r.thru = std::to_string(source.lastRace);
    }
    return r;
}

State Load(const CWendaxDoc& doc, int slot)
{
    State s;
    s.fleet = slot != 0;
    s.useDefault = s.fleet && !(doc.control[slot].flags & kSlotOwnScoring);
    s.extended = doc.OptionFlag(EventOption::ExtendedScoring) == 'T';
    s.main = LoadRow(doc, slot, Form::Sheet);
    for (int i = 0; i < 3; ++i) s.inner[i] = LoadRow(doc, slot, InnerForm(i));
    // Only the event's own slot edits the PHRF time-on-time values.
    s.phrf = slot == 0;
    if (s.phrf) {
        s.phrfA = NumberText(doc.phrfA);
        s.phrfB = NumberText(doc.phrfB);
    }
    return s;
}

void Edited(State& state, int field)
{
    // Plain ids are below kFieldCount and give inner -1, the main row. InnerField(2, Exclude) =
    // 3*11+4 = 37 gives box 37 % 11 = 4 and inner 37 / 11 - 1 = 2.
    const int box = field % kFieldCount;
    const int inner = field / kFieldCount - 1;
    // These boxes hold no row setting and leave "Use Event Default" as it is.
    if (box == PhrfA || box == PhrfB || box == UseDefault) return;
    Row& row = inner >= 0 && inner < 3 ? state.inner[inner] : state.main;
    if (box == Exclude || box == ToScore || box == Pattern) {
        if (box != Exclude) row.exclude.clear();
        if (box != ToScore) row.toScore.clear();
        if (box != Pattern) row.pattern.clear();
    }
    if (state.fleet) state.useDefault = false;
}

DialogCheck ValidateRow(const Row& row, Form form, int fieldBase)
{
    // A total count of 0 is fine while no qualification check uses it.
    const int lowest = form == Form::Qualification && row.method == 0 ? 0 : 1;
    if (auto p = CheckRange(row.planned, lowest, 99, fieldBase + RacesPlanned, false)) return p;
    if (auto p = CheckRange(row.exclude, 0, 99, fieldBase + Exclude, true)) return p;
    // On the qualification form this box accepts up to 100.
    if (auto p = CheckRange(row.toScore, 0, form == Form::Qualification ? 100 : 99, fieldBase + ToScore, true))
        return p;
    if (!DropPatternInRange(row.pattern.c_str()))
        return Refuse(fieldBase + Pattern,
                      "A drop pattern lists race counts from 1 to 99 in increasing order, separated by commas, "
                      "each with an optional \"=\" and a count up to 99: for example 3,6,9 or 4,8=3,12.");
    if (form == Form::SeriesScore) {
        if (auto p = CheckRange(row.first, 0, 98, fieldBase + FirstRace, true)) return p;
        // Text that is not an integer counts as 0 here; the check above has already refused it
        // unless the box is empty.
        const int first = IntOf(row.first).value_or(0);
        if (first > 0) {
            // With a first race, Thru is required and may not be below it: a first race of 5
            // allows 5..99.
            if (auto p = CheckRange(row.thru, first, 99, fieldBase + ThruRace, false)) return p;
        } else if (IntOf(row.thru).value_or(0) != 0) {
            // A last race without a first one would not survive the event file.
            return Refuse(fieldBase + FirstRace, "Please enter an integer between 1 and 98.");
        } else if (auto p = CheckRange(row.thru, 0, 99, fieldBase + ThruRace, true)) {
            return p;
        }
    }
    return std::nullopt;
}

DialogCheck Validate(const State& state)
{
    // Under "Use Event Default" no row is checked, since Save writes none.
    if (!state.useDefault) {
        if (state.extended) {
            // Inner rows report their boxes under InnerField ids.
            for (int i = 0; i < 3; ++i)
                if (auto p = ValidateRow(state.inner[i], InnerForm(i), InnerField(i, 0))) return p;
        } else if (auto p = ValidateRow(state.main, Form::Sheet)) {
            return p;
        }
    }
    if (state.phrf) {
        if (!NumberOf(state.phrfA)) return Refuse(PhrfA, "Please enter a number between 1 and 9999.");
        if (!NumberOf(state.phrfB)) return Refuse(PhrfB, "Please enter a number between 1 and 9999.");
    }
    return std::nullopt;
}

void SaveRow(CWendaxDoc& doc, int slot, const Row& row, Form form)
{
    evtControl& c = doc.control[slot];
    ScoreEntry& e = c.score[RowIndex(form)];
    int bits = row.otherBits & 0xF0;
    if (form == Form::Qualification && row.requireRegistration) bits |= 0x10;
    e.method = static_cast<uint8_t>((row.method & 0x0F) | bits);
    // After Validate the box parses; otherwise the stored value stays.
    e.param = static_cast<uint8_t>(IntOf(row.planned).value_or(e.param));
    // A number to score takes precedence over an exclude count and is stored negated: "5" gives
    // drops -5. With both boxes empty, drops is 0.
    if (!Trimmed(row.toScore).empty()) e.drops = static_cast<int16_t>(-IntOf(row.toScore).value_or(0));
    else e.drops = static_cast<int16_t>(IntOf(row.exclude).value_or(0));
    e.dropPattern = Trimmed(row.pattern);
    if (form == Form::SeriesScore) {
        const int first = IntOf(row.first).value_or(0);
        c.firstRace = static_cast<uint8_t>(first > 0 ? first : 0);
        // An empty Thru takes the first race, so first 3 and no Thru give races 3 to 3; with no
        // first race both ends are cleared.
        c.lastRace = static_cast<uint8_t>(first > 0 ? IntOf(row.thru).value_or(first) : 0);
    }
}

void Save(CWendaxDoc& doc, int slot, const State& state)
{
    // The PHRF values are saved even when the rows take the event default.
    if (state.phrf) {
        // Kept as the event file writes them, so that a reload gives the same values.
        if (auto a = NumberOf(state.phrfA)) doc.phrfA = std::strtod(NumberText(*a).c_str(), nullptr);
        if (auto b = NumberOf(state.phrfB)) doc.phrfB = std::strtod(NumberText(*b).c_str(), nullptr);
    }
    evtControl& c = doc.control[slot];
    // The slot then uses slot 0's rows; its own entries are left as they are.
    if (state.useDefault) {
        c.flags &= ~kSlotOwnScoring;
        return;
    }
    c.flags |= kSlotOwnScoring;
    if (state.extended) {
        for (int i = 0; i < 3; ++i) SaveRow(doc, slot, state.inner[i], InnerForm(i));
        return;
    }
    SaveRow(doc, slot, state.main, Form::Sheet);
    // The rows the page does not show start again from the series row. The sub-series
    // row is a copy of it, as the event file's single-row line gives it back.
    const ScoreEntry series = c.score[1];
    c.score[2] = series;
    // Entries 0 and 3 get method 0, no discards and no pattern, and keep only the series row's
    // races planned.
    for (int r : {0, 3}) {
        ScoreEntry& e = c.score[r];
        e.method = 0;
        e.param = series.param;
        e.drops = 0;
        e.dropPattern.reset();
    }
}

}  // namespace ScoringPage
