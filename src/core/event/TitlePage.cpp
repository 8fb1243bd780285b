/*
 * Backs the Name/Opt. page of one control slot. Load reads the slot's titles, and it reads the
 * event type and name options either from the slot itself or from the event's slot 0. Validate
 * checks the edited texts against what one control line can hold. Save writes the texts back, then
 * either drops the slot's own options or stores the type, the extras flag and the report line
 * count. EventTypes keeps its table in a function-local static, so TypeIndex and Save index the
 * same list.
 */
#include "event/TitlePage.h"

#include "event/CWendaxDoc.h"
#include "event/StorableText.h"
#include "records/SRecord.h"

#include <memory>

namespace TitlePage {

const std::vector<EventTypeChoice>& EventTypes()
{
    // Both PHRF types are scored, so they can be chosen; a series of short series cannot.
    static const std::vector<EventTypeChoice> types = {
        {"One Design", kTypeOneDesign, true},
        {"Portsmouth", kTypePortsmouth, true},
        {"PHRF  Time on Distance", kTypePhrfDistance, true},
        {"PHRF  Time on Time", kTypePhrfTime, true},
        {"Multiple Start Divisions", kTypeStartDivisions, true},
        {"Series of Short Series", kTypeShortSeries, false},
    };
    return types;
}

int TypeIndex(int eventType)
{
    const auto& types = EventTypes();
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i].value == eventType) return static_cast<int>(i);
    // A stored type missing from the table falls back to index 0, One Design, instead of failing
    // the load.
    return 0;
}

State Initial() { return State{}; }

namespace {

void ReadOptions(State& s, int eventType, const std::string& nameOptions)
{
    s.type = TypeIndex(eventType);
    s.nameOptions = nameOptions;
    // Character 0 of the name options holds the extras flag pair and character 1 the top-report
    // line count. Missing or non-digit characters give defaults: "F3..." gives 3 lines, and "F0"
    // also gives 3.
    s.extras = ReadFlagPair(nameOptions.empty() ? '\0' : nameOptions[0]);
    const char lines = nameOptions.size() > 1 ? nameOptions[1] : '\0';
    s.lines = lines >= '1' && lines <= '9' ? lines - '0' : 3;
}

}  // namespace

State Load(const CWendaxDoc& doc, int slot)
{
    State s = Initial();
    if (slot < 0 || slot > 26) return s;
    const evtControl& c = doc.control[slot];
    // Without a title record the four texts stay empty, but the options below are still read.
    if (c.title) {
        s.line1 = c.TitleField(kTitleLine1);
        s.line2 = c.TitleField(kTitleLine2);
        s.fileBase = c.TitleField(kTitleBase);
        s.footer = c.TitleField(kTitleFooter);
    }
    if (c.flags & kSlotOwnOptions) {
        s.useDefault = false;
        ReadOptions(s, c.eventType, c.nameOptions);
    } else if (slot != 0) {
        s.useDefault = true;
        ReadOptions(s, doc.control[0].eventType, doc.control[0].nameOptions);
    }
    return s;
}

DialogCheck Validate(const State& s)
{
    static const std::string allowed = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789-_";
    // The checks run in a fixed order and only the first failure is reported, so the file name is
    // always checked before the title lines.
    if (s.fileBase.empty()) return Refuse(FileBase, "The File Name is required", true);
    if (s.fileBase[0] >= '0' && s.fileBase[0] <= '9')
        return Refuse(FileBase, "The File Name must NOT start with a number", true);
    // Any character outside the allowed list is refused, such as a space, a dot or any non-ASCII
    // byte.
    if (s.fileBase.find_first_not_of(allowed) != std::string::npos)
        return Refuse(FileBase, "The File Name must consist of alphanumeric characters only", true);
    if (s.line1.empty() && s.line2.empty()) return Refuse(Line1, "At least one Title line is required", true);
    // The texts are fields of one line of the event file.
    const struct {
        const std::string& text;
        Field field;
    } texts[] = {{s.line1, Line1}, {s.line2, Line2}, {s.footer, Footer}};
    for (const auto& t : texts) {
        if (!StorableField(t.text))
            return Refuse(t.field, "The Title lines and the Footer must not contain ';' or a line break", true);
        // The boxes take 60 characters as typed; a longer text read from the file stays
        // as it is, up to what a field of the file holds.
        if (t.text.size() > static_cast<size_t>(SRecord::kMaxField))
            return Refuse(t.field, "The Title lines and the Footer may have at most 127 characters", true);
    }
    if (s.fileBase.size() > static_cast<size_t>(kBaseMax))
        return Refuse(FileBase, "The File Name may have at most 12 characters", true);
    if (s.lines < 1 || s.lines > 9) return Refuse(Lines, "Please enter an integer between 1 and 9.", true);
    // An out-of-range type index has no message of its own; the refusal carries an empty text.
    if (s.type < 0 || s.type >= static_cast<int>(EventTypes().size())) return Refuse(Type, "", true);
    return std::nullopt;
}

void Save(CWendaxDoc& doc, int slot, const State& s)
{
    if (slot < 0 || slot > 26) return;
    evtControl& c = doc.control[slot];
    if (!c.title) c.title = std::make_unique<SRecord>();
    c.title->Set(kTitleLine1, s.line1);
    c.title->Set(kTitleLine2, s.line2);
    c.title->Set(kTitleBase, s.fileBase);
    c.title->Set(kTitleFooter, s.footer);
    // Every saved slot is marked defined and titled here, unlike TitleEdit::Save, which marks only
    // slot 0 defined.
    c.flags |= kSlotDefined | kSlotTitled;
    // The event has no defaults to fall back on.
    if (s.useDefault && slot != 0) {
        // Using the defaults only clears the own-options flag; the slot's stored type and name
        // options stay in memory unchanged.
        c.flags &= ~static_cast<uint32_t>(kSlotOwnOptions);
        return;
    }
    c.flags |= kSlotOwnOptions;
    // An index outside the table saves as One Design.
    const int type = s.type >= 0 && s.type < static_cast<int>(EventTypes().size()) ? s.type : 0;
    c.eventType = EventTypes()[type].value;
    std::string options = s.nameOptions;
    // Short options are padded with '.' to two characters so that positions 0 and 1 can be
    // overwritten. The remaining characters are kept, and the result is capped at 15 characters,
    // as ReadLine caps them.
    if (options.size() < 2) options.resize(2, '.');
    options[0] = WriteFlagPair(s.extras);
    // Example: a count of 5 writes '5', and a count outside 1 to 9 writes '3'.
    options[1] = static_cast<char>('0' + (s.lines >= 1 && s.lines <= 9 ? s.lines : 3));
    if (options.size() > 15) options.resize(15);
    c.nameOptions = options;
}

}  // namespace TitlePage
