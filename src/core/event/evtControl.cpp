/*
 * Holds and serializes one control slot: the event itself or one fleet. ReadLine parses one
 * "ConTrol" line by its key, sets the flag naming what the slot defines and fills the matching
 * member. WriteLines writes those members back as lines that carry the slot letter. Score lines
 * come in a single-row form and a multi-row form with comma-separated columns. Reading either form
 * can tell the document that extended scoring is present, and writing picks the form from
 * doc.ExtendedScoring(). ScoreCode and Group lines may repeat, each adding to what earlier lines
 * gave.
 */
#include "event/evtControl.h"

#include "event/CWendaxDoc.h"
#include "event/LineReader.h"
#include "scoring/scoreTab.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Base 0 lets strtol also read hex and octal prefixes; a null text reads as 0.
int ToInt(const char* s) { return static_cast<int>(std::strtol(s ? s : "", nullptr, 0)); }

// Qualification method of the letter after an old single-row method number:
// its position in " cr              CR   " ('c' 1, 'r' 2, 'C' 17, 'R' 18), else 0.
uint8_t QualificationOfLetter(char c)
{
    static const char kLetters[] = " cr              CR   ";
    if (c == ' ') return 0;
    const char* p = std::strchr(kLetters, c);
    // The check on c keeps strchr from matching the string's terminator at position 22; letters
    // not in the list give 0.
    return p && c ? static_cast<uint8_t>(p - kLetters) : 0;
}

}  // namespace

evtControl::evtControl() = default;
evtControl::~evtControl() = default;

void evtControl::Clear()
{
    flags = 0;
    title.reset();
    eventType = 0;
    nameOptions.clear();
    for (ScoreEntry& e : score) e = ScoreEntry();
    firstRace = lastRace = 0;
    scoreCodes.reset();
    tieBreak[0] = tieBreak[1] = tieBreak[2] = 0;
    groups.reset();
    reportControl.reset();
    regCount = extraCount = 0;
}

bool evtControl::ReadLine(const char* key, const char* fields, CWendaxDoc& doc)
{
    // A null key or field text is read as empty, so an empty key matches no branch and returns
    // false.
    std::string_view k = key ? key : "";
    if (!fields) fields = "";
    if (srec::EqualsNoCase(k, "Title")) {
        flags |= kSlotDefined | kSlotActive | kSlotTitled;
        // A Title line also marks the slot active and defined, and it replaces any earlier title
        // record.
        title = std::make_unique<SRecord>(fields);
        return true;
    }
    if (srec::EqualsNoCase(k, "Options")) {
        flags |= kSlotOwnOptions;
        SRecord r(fields);
        eventType = ToInt(r.Get(0));
        nameOptions = std::string(r.Get(1)).substr(0, 15);
        return true;
    }
    if (srec::EqualsNoCase(k, "Score")) {
        flags |= kSlotOwnScoring;
        SRecord r(fields);
        // A comma in field 0 marks the multi-row form. Otherwise field 0 holds one method number,
        // possibly followed by a qualification letter.
        bool multiRow = std::strchr(r.Get(0), ',') != nullptr;
        bool rangeAllowed = true;
        if (multiRow) {
            for (int s = 0; s < 4; ++s) {
                // Column s + 1 of fields 0, 1 and 2 holds row s's method, parameter and drops, and
                // field s + 6 holds its drop pattern. Reading stops at the first empty method,
                // leaving later rows as they were.
                std::string method = r.GetStr(0, s + 1);
                if (method.empty()) break;
                ScoreEntry& e = score[s];
                e.method = static_cast<uint8_t>(srec::AtoI(method.c_str()));
                e.param = static_cast<uint8_t>(srec::AtoI(r.GetStr(1, s + 1).c_str()));
                e.drops = static_cast<int16_t>(srec::AtoI(r.GetStr(2, s + 1).c_str()));
                e.dropPattern = std::string(r.Get(s + 6));
            }
            doc.ExtendedScoringRead();
        } else {
            const char* text = r.Get(0);
            char* end = nullptr;
            long method = std::strtol(text, &end, 0);
            // The single-row number applies to rows 1 and 2. A letter right after it, as in "5r",
            // sets row 0's qualification method (2 for 'r') and reports extended scoring to the
            // document.
            score[1].method = score[2].method = static_cast<uint8_t>(method);
            if (end && std::isalpha(static_cast<unsigned char>(*end))) {
                score[0].method = QualificationOfLetter(*end);
                doc.ExtendedScoringRead();
            }
            for (int s = 1; s <= 2; ++s) {
                score[s].param = static_cast<uint8_t>(srec::AtoI(r.Get(1)));
                score[s].drops = static_cast<int16_t>(srec::AtoI(r.Get(2)));
                // Rows 1 and 2 take their pattern from field 7, where WriteLines puts row 1's
                // pattern; when Field(7) gives null, both patterns are cleared.
                if (const char* p = r.Field(7)) score[s].dropPattern = std::string(p);
                else score[s].dropPattern.reset();
            }
            // The oldest form kept the drop patterns of rows 1 and 0 in fields 3 and 4.
            if (const char* p = r.Field(3)) {
                // When Field(3) gives a text, the line is the oldest form. Its field 4 is row 0's
                // pattern, not a race range, so the range is not read.
                score[1].dropPattern = std::string(p);
                score[0].dropPattern = std::string(r.Get(4));
                rangeAllowed = false;
            }
        }
        // The race range (field 4) is read in both forms, so that a range written
        // with a single-row line survives a reload.
        if (rangeAllowed && r.HasValue(4)) {
            int first = srec::AtoI(r.GetStr(4, 1).c_str());
            int last = srec::AtoI(r.GetStr(4, 2).c_str());
            // A range is kept only when 1 <= first <= last <= 99. For example, "3,7" sets races 3
            // to 7, while "7,3" or "0,5" leaves the stored range as it was.
            if (1 <= first && first <= last && last <= 99) {
                firstRace = static_cast<uint8_t>(first);
                lastRace = static_cast<uint8_t>(last);
            }
        }
        return true;
    }
    if (srec::EqualsNoCase(k, "ScoreCode")) {
        flags |= kSlotOwnCodes;
        // A long list is written on several lines: each adds its entries.
        if (scoreCodes) scoreCodes->AddText(fields);
        else scoreCodes = std::make_unique<scoreTab>(fields);
        return true;
    }
    if (srec::EqualsNoCase(k, "Group")) {
        flags |= kSlotOwnGroups;
        // The first Group line creates the record; later lines are parsed into the existing
        // record.
        if (groups) groups->Parse(fields, true);
        else groups = std::make_unique<SRecord>(fields);
        return true;
    }
    if (srec::EqualsNoCase(k, "TieBreak")) {
        flags |= kSlotOwnTieBreak;
        const char* p = fields;
        for (int i = 0; i < 3; ++i) {
            char* end = nullptr;
            tieBreak[i] = static_cast<int>(std::strtol(p, &end, 0));
            // Parsing stops at the first value that is not followed by ';', so a short line leaves
            // the later tie-break entries unchanged.
            if (!end || *end != ';') break;
            p = end + 1;
        }
        return true;
    }
    if (srec::EqualsNoCase(k, "Report")) {
        flags |= kSlotOwnReport;
        reportControl = std::make_unique<SRecord>(fields);
        return true;
    }
    // Returns false for a key that none of the branches handles.
    return false;
}

void evtControl::WriteLines(std::string& out, int slot, const CWendaxDoc& doc) const
{
    const char letter = CWendaxDoc::SlotLetter(slot);
    const std::string prefixEnd = std::string(1, letter) + ";";
    char buf[128];
    if (title) {
        std::string line = "ConTrol;Title;" + prefixEnd;
        JoinLine(*title, line);
        out += line + "\r\n";
    }
    // The event's options are in its own Options line; an event without a title line
    // does not repeat them.
    if ((flags & kSlotOwnOptions) && (slot != 0 || (flags & kSlotDefined))) {
        std::string line = "ConTrol;Options;" + prefixEnd;
        line += std::to_string(eventType) + ";";
        SRecord::AppendField(line, nameOptions.c_str());
        // The registration and extra counts follow the options as "reg,extra" in the next field.
        std::snprintf(buf, sizeof buf, ";%d,%d;\r\n", regCount, extraCount);
        out += line + buf;
    }
    if (flags & kSlotOwnScoring) {
        std::string line = "ConTrol;Score;" + prefixEnd;
        SRecord work;
        // In the multi-row form each of fields 0 to 2 lists rows 0 to 3 joined by commas, as in
        // "0,5,5,0;". The patterns go into work fields 0 to 3, which land in line fields 6 to 9.
        if (doc.ExtendedScoring()) {
            std::snprintf(buf, sizeof buf, "%d,%d,%d,%d;", score[0].method, score[1].method, score[2].method,
                          score[3].method);
            line += buf;
            std::snprintf(buf, sizeof buf, "%d,%d,%d,%d;", score[0].param, score[1].param, score[2].param,
                          score[3].param);
            line += buf;
            std::snprintf(buf, sizeof buf, "%d,%d,%d,%d;", score[0].drops, score[1].drops, score[2].drops,
                          score[3].drops);
            line += buf;
            // An empty pattern means no pattern; it does not lengthen the line.
            for (int s = 0; s < 4; ++s)
                if (score[s].dropPattern && !score[s].dropPattern->empty()) work.Set(s, *score[s].dropPattern);
        } else {
            // The single-row form writes only row 1. Its pattern goes into work field 1, so it
            // lands in line field 7, where ReadLine looks for it.
            std::snprintf(buf, sizeof buf, "%d;%d;%d;", score[1].method, score[1].param, score[1].drops);
            line += buf;
            if (score[1].dropPattern) work.Set(1, *score[1].dropPattern);
        }
        // Field 3 stays empty in both forms; a text in field 3 would read back as the oldest form.
        line += ';';
        if (firstRace != 0 || lastRace != 0) {
            std::snprintf(buf, sizeof buf, "%d,%d;;", firstRace, lastRace);
            line += buf;
        } else {
            // With no race range, fields 4 and 5 are written empty, which keeps the pattern fields
            // at 6 and up.
            line += ";;";
        }
        if (!work.IsEmpty()) work.Join(line);
        out += line + "\r\n";
    }
    if (scoreCodes && scoreCodes->GetCount() > 0) {
        // Entries are added while the line is short; a long list goes on further lines.
        const std::string prefix = "ConTrol;ScoreCode;" + prefixEnd;
        std::string line = prefix;
        for (int i = 0; i < scoreCodes->GetCount(); ++i) {
            // A new line starts once the current one exceeds kChunkLimit characters past the
            // prefix, so one line can run somewhat past the limit. ReadLine adds each ScoreCode
            // line's entries to the table.
            if (line.size() > prefix.size() + kChunkLimit) {
                out += line + "\r\n";
                line = prefix;
            }
            scoreCodes->Entry(i).Write(line);
            line += ';';
        }
        out += line + "\r\n";
    }
    // Groups are split over lines by the shared helper; ReadLine parses each further Group line
    // into the same record.
    if ((flags & kSlotOwnGroups) && groups) AppendChunkedLines(out, "ConTrol;Group;" + prefixEnd, *groups);
    if (flags & kSlotOwnTieBreak) {
        std::snprintf(buf, sizeof buf, "ConTrol;TieBreak;%c;%d;%d;%d;\r\n", letter, tieBreak[0], tieBreak[1],
                      tieBreak[2]);
        out += buf;
    }
    if ((flags & kSlotOwnReport) && reportControl) {
        std::string line = "ConTrol;Report;" + prefixEnd;
        JoinLine(*reportControl, line);
        out += line + "\r\n";
    }
}
