// Reading and writing the event file of a CWendaxDoc.
#include "event/CWendaxDoc.h"
#include "event/LineReader.h"
#include "event/OpenTarget.h"
#include "event/RegField.h"
#include "platform/NativePath.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// Base 0 reads hexadecimal with 0x or 0X and octal with a leading 0, so the "%#X" sort type
// written by WriteText reads back; a null text reads as 0.
long StrToL(const char* s) { return std::strtol(s ? s : "", nullptr, 0); }

// A line break ends a line of the file even inside quotes: texts written as one
// field of a line get blanks for their line breaks.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

// Reads one user field definition: "name,Kdd[,default,control]". A text without
// ',' leaves the definition unchanged.
void ReadUserField(UserFieldDef& def, const std::string& text)
{
    size_t comma = text.find(',');
    if (comma == std::string::npos) return;
    // Reset first, so any part missing from the text takes its default.
    def = UserFieldDef();
    def.name = text.substr(0, comma);
    size_t p = comma + 1;
    if (p < text.size()) def.kind = text[p++];
    long size = 0;
    // Digits stop adding once size reaches 100000, so a long run of digits stays below 1000000 and
    // fits an int.
    while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
        if (size < 100000) size = size * 10 + (text[p] - '0');
        ++p;
    }
    def.size = static_cast<int>(size);
    if (p < text.size() && text[p] == ',') {
        size_t next = text.find(',', p + 1);
        if (next == std::string::npos) {
            // "Club,T20,None,List" gives name "Club", kind 'T', size 20, default "None" and
            // control "List"; "Club,T20,None" gives no control.
            def.defaultValue = text.substr(p + 1);
        } else {
            def.defaultValue = text.substr(p + 1, next - p - 1);
            def.control = text.substr(next + 1);
        }
    }
}

// The text of a definition in use, as the UserData line holds it.
std::string UserFieldText(const UserFieldDef& def)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, ",%c%d", def.kind, def.size);
    std::string text = def.name + buf;
    // Default and control are added only when either is set, which is the form ReadUserField reads
    // back.
    if (!def.defaultValue.empty() || !def.control.empty()) text += "," + def.defaultValue + "," + def.control;
    return OneLine(text);
}

}  // namespace

bool CWendaxDoc::ReadFile(const std::string& path)
{
    std::ifstream in;
    if (FileExists(path)) in.open(NativePath(path), std::ios::binary);
    if (!in.is_open()) {
        ShowError("Unable to open the event file " + path);
        return false;
    }
    // A file of binary data (a picture, an archive) is no event: refused once, nothing read.
    if (HoldsBinaryData(path)) {
        ShowError(path + " is not a Wendax event file: it holds binary data.");
        return false;
    }
    SetPathName(path);
    Read(in, path);
    return true;
}

void CWendaxDoc::BeginControlLines()
{
    m_extendedScoringRead = false;
    m_userFieldsRead = 0;
}

void CWendaxDoc::EndControlLines()
{
    // BeginControlLines clears m_extendedScoringRead. If it was set while the control lines were
    // read, the ExtendedScoring option is turned on here.
    if (m_extendedScoringRead && !ExtendedScoring()) SetOptionFlag(EventOption::ExtendedScoring, 'T');
}

void CWendaxDoc::Read(std::istream& in, const std::string& path)
{
    m_baseName = BaseOf(path);
    BeginControlLines();
    LineReader reader(in, 512, true, path);
    std::string line;
    while (reader.Next(line)) {
        const char* text = line.c_str();
        // Empty and '#' lines are skipped. Lines starting "ConTrol;" in any case go to
        // ControlDispatch without those 8 characters; every other line is a registration.
        if (text[0] == 0 || text[0] == '#') continue;
        if (StartsWithNoCase(text, "ConTrol;")) {
            ControlDispatch(text + 8);
            continue;
        }
        auto* rec = new SRecord(text);
        registrations.Add(rec);
        CountRegistration(RegGet(*rec, kRegFleet), +1);
    }
    EndControlLines();
    // Kept so that SaveFile can warn that split lines will be written split.
    linesSplit = reader.SplitLines();
    // Every written file has the event's Options line, which gives slot 0 its own options:
    // a file read without one reads back the same.
    control[0].flags |= kSlotOwnOptions;
    CheckRaceFiles();
    RebuildActiveFleets();
}

void CWendaxDoc::ControlDispatch(const char* text)
{
    if (!text) return;
    // A control line is key;second;rest, and one without two semicolons is ignored.
    const char* semi1 = std::strchr(text, ';');
    if (!semi1) return;
    const char* semi2 = std::strchr(semi1 + 1, ';');
    if (!semi2) return;
    const std::string key(text, semi1);
    const std::string second(semi1 + 1, semi2);
    const char* rest = semi2 + 1;

    unsigned char c = second.empty() ? 0 : static_cast<unsigned char>(second[0]);
    if (c == '@' || std::isupper(c) || std::islower(c)) {
        // '@' gives slot 0, and a letter of either case gives its slot: 'A' or 'a' gives 1, 'Z'
        // gives 26. If the slot takes the key, dispatch ends; otherwise the keyed handlers below
        // try it.
        int slot = std::toupper(c) - '@';
        if (control[slot].ReadLine(key.c_str(), rest, *this)) return;
    } else if (c >= '[' && c <= '`') {
        return;  // names no slot: ignored
    }

    if (srec::EqualsNoCase(key, "Options")) {
        control[0].flags |= kSlotOwnOptions;
        SRecord r(rest);
        control[0].eventType = static_cast<int>(StrToL(r.Get(0)));
        control[0].nameOptions = std::string(r.Get(1)).substr(0, 15);
        if (r.HasValue(2)) regSortType = static_cast<int>(StrToL(r.Get(2)));
        if (const char* flags = r.Field(4)) {
            // Only the first characters are overwritten, and optionFlags keeps its length: "TT"
            // over "FFFF" gives "TTFF", and a longer text is cut.
            size_t n = std::min(optionFlags.size(), std::strlen(flags));
            optionFlags.replace(0, n, flags, n);
        }
        // Field 5 is read after field 2, so when both hold values field 5 wins.
        if (r.HasValue(5)) regSortType = static_cast<int>(StrToL(r.Get(5)));
        if (r.HasValue(6)) refFileName = r.Get(6);
    } else if (srec::EqualsNoCase(key, "CustomRpt")) {
        customReports.Add(new SRecord(rest));
    } else if (srec::EqualsNoCase(key, "PortsMouth")) {
        portsmouth.Add(new SRecord(rest));
    } else if (srec::EqualsNoCase(key, "PHRF")) {
        SRecord r(rest);
        if (r.HasValue(0)) phrfA = std::strtod(r.Get(0), nullptr);
        if (r.HasValue(1)) phrfB = std::strtod(r.Get(1), nullptr);
    } else if (srec::EqualsNoCase(key, "FleetList")) {
        fleetLists.Parse(rest, true);
    } else if (srec::EqualsNoCase(key, "FromList")) {
        fromList.Parse(rest, true);
    } else if (srec::EqualsNoCase(key, "Divisions")) {
        divisionNames.Parse(rest, true);
    } else if (srec::EqualsNoCase(key, "UserData")) {
        // The first five fields over all UserData lines of the file define the user
        // fields; the fields after them are kept as they are.
        if (m_userFieldsRead == 0) userDataRest.RemoveAll();
        SRecord fields(rest);
        int i = 0;
        // Suppose the first line has three fields and the second has four. Definitions 0..4 come
        // from all three fields of the first line and the first two of the second, and the last
        // two fields go to userDataRest.
        for (; i < fields.GetCount() && m_userFieldsRead < 5; ++i, ++m_userFieldsRead)
            ReadUserField(userFields[m_userFieldsRead], fields.GetStr(i));
        for (; i < fields.GetCount(); ++i) userDataRest.Add(fields.Get(i));
    } else if (srec::EqualsNoCase(key, "RaceStat")) {
        // The second part is the first race number, and each field belongs to the next race:
        // "RaceStat;3;" with two fields sets races 3 and 4.
        long long race = srec::AtoI(second.c_str());
        SRecord r(rest);
        for (int i = 0; i < r.GetCount() && race <= 99; ++i, ++race) {
            // A start below 1 still advances the count: starting at 0, the second field is race 1.
            if (race < 1) continue;  // the table holds races 1 to 99 only
            RaceStatus& st = raceStatus[race];
            const char* field = r.Get(i);
            char* end = nullptr;
            long bits = std::strtol(field, &end, 0);
            // The character after the number separates it from the title; without a number
            // the whole field is the title.
            if (!end) end = const_cast<char*>(field);
            else if (end != field && *end) ++end;
            st.state |= kRaceExists;
            // Only the low 8 bits are kept, so 260 becomes 4.
            st.statusBits = static_cast<uint8_t>(bits);
            st.text = RaceStatusText(end);
        }
    } else if (!control[0].ReadLine(key.c_str(), rest, *this)) {
        ShowMessage(key);
    }
}

std::string CWendaxDoc::WriteText(const std::string& path)
{
    m_baseName = BaseOf(path);
    std::string out = "ConTrol;Options;;";
    out += std::to_string(control[0].eventType) + ";";
    SRecord::AppendField(out, control[0].nameOptions.c_str());
    char hex[32];
    // "%#X" writes 31 as "0X1F" and 0 as "0", and StrToL's base 0 reads both back.
    std::snprintf(hex, sizeof hex, "%#X", static_cast<unsigned>(regSortType));
    out += ";;";
    SRecord::AppendField(out, optionFlags.c_str());
    out += std::string(hex) + ";";
    SRecord::AppendField(out, refFileName.c_str());
    out += "\r\n";

    for (int s = 0; s <= 26; ++s)
        // The event's settings are in force without a title line too.
        if (s == 0 || (control[s].flags & kSlotDefined)) control[s].WriteLines(out, s, *this);

    if (!fleetLists.IsEmpty()) AppendChunkedLines(out, "ConTrol;FleetList;;", fleetLists);
    if (!fromList.IsEmpty()) AppendChunkedLines(out, "ConTrol;FromList;;", fromList);
    if (!divisionNames.IsEmpty()) AppendChunkedLines(out, "ConTrol;Divisions;;", divisionNames);

    // Five definitions (empty when not in use), then the kept fields; long lists go on
    // further lines.
    SRecord userData;
    bool anyInUse = false;
    for (int i = 0; i < 5; ++i) {
        if (!userFields[i].InUse()) continue;
        anyInUse = true;
        userData.Set(i, UserFieldText(userFields[i]));
    }
    if (anyInUse) {
        while (userData.GetCount() < 5) userData.Add("");
        for (int i = 0; i < userDataRest.GetCount(); ++i) userData.Add(userDataRest.Get(i));
    } else {
        // With no definition in use, a UserData line is still written, but userDataRest is not.
        userData.Set(4, "");
    }
    AppendChunkedLines(out, "ConTrol;UserData;;", userData);

    for (const SRecord* r : customReports) {
        if (!r) continue;
        out += "ConTrol;CustomRpt;;";
        JoinLine(*r, out);
        out += "\r\n";
    }
    for (const SRecord* r : portsmouth) {
        if (!r) continue;
        out += "ConTrol;PortsMouth;;";
        JoinLine(*r, out);
        out += "\r\n";
    }

    if (phrfA != 650 || phrfB != 550) {
        char phrf[96];
        std::snprintf(phrf, sizeof phrf, "ConTrol;PHRF;;%g;%g;\r\n", phrfA, phrfB);
        out += phrf;
    }

    // Consecutive existing races share one line, headed by the first race's number, which the
    // reader counts up from. A line ends at a gap, after race 99, or once it reaches 100 bytes:
    // races 1, 2, 3 and 7 give one line for 1 and one for 7.
    for (int r = 1; r <= 99;) {
        if (!(raceStatus[r].state & kRaceExists)) {
            ++r;
            continue;
        }
        std::string line = "ConTrol;RaceStat;" + std::to_string(r) + ";";
        do {
            std::string entry = std::to_string(raceStatus[r].statusBits) + "," + OneLine(raceStatus[r].text);
            SRecord::AppendField(line, entry.c_str());
            ++r;
        } while (r <= 99 && (raceStatus[r].state & kRaceExists) && line.size() < 100);
        out += line + "\r\n";
    }

    for (const SRecord* r : registrations) {
        // Null entries and registrations with no fleet letters are not written; DeleteFleet can
        // leave a boat with no letters.
        if (!r || RegStr(*r, kRegFleetLetters).empty()) continue;
        JoinLine(*r, out);
        out += "\r\n";
    }
    return out;
}

bool CWendaxDoc::SaveFile(const std::string& path)
{
    // Read sets linesSplit when the LineReader split long lines; answering No saves nothing.
    if (linesSplit) {
        const std::string read = PathName().empty() ? path : PathName();
        std::string question = "Some lines of " + read +
                               " were too long and were read as several lines; saving writes them that way.\n"
                               "Save anyway?";
        if (ShowMessage(question, MsgButtons::YesNo, MsgIcon::Warning) != MsgAnswer::Yes) return false;
    }
    // Saved because WriteText sets m_baseName from the new path; it is put back if the write
    // fails.
    const std::string oldBase = m_baseName;
    const std::string text = WriteText(path);
    std::string error;
    if (!WriteFileAtomically(path, text, &error)) {
        m_baseName = oldBase;
        ShowError(error);
        return false;
    }
    SetPathName(path);
    SetModified(false);
    linesSplit = false;
    return true;
}

bool CWendaxDoc::CopyControlFrom(const std::string& path)
{
    if (!FileExists(path)) return false;
    std::FILE* f = OpenFile(path, "rb");
    if (!f) return false;
    char buf[510];
    // Only ConTrol lines are dispatched and registrations in the other file are ignored.
    // BeginControlLines and EndControlLines bracket the pass as they do in Read.
    BeginControlLines();
    while (std::fgets(buf, sizeof buf, f)) {
        size_t n = std::strlen(buf);
        if (n > 0 && buf[n - 1] == '\n') buf[--n] = 0;
        if (n > 0 && buf[n - 1] == '\r') buf[--n] = 0;
        if (n == 0 || buf[0] == '#' || !StartsWithNoCase(buf, "ConTrol;")) continue;
        ControlDispatch(buf + 8);
    }
    std::fclose(f);
    EndControlLines();
    return true;
}
