// The registration editor's pages, load, save and checks.
#include "event/BoatRegState.h"

#include "event/CWendaxDoc.h"
#include "event/RegField.h"
#include "event/RegistrationIndex.h"
#include "platform/Prompter.h"
#include "records/SRecord.h"
#include "records/SRtable.h"

#include <cctype>

namespace {

// Strips spaces, tabs, CR and LF from both ends; text made only of these gives an empty string.
std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string Upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to)
{
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // The search goes on after the inserted text so the replacement is never matched again;
        // turning a comma into backslash-comma would otherwise never end.
        pos += to.size();
    }
    return s;
}

// These are the same five kinds that UserFieldDef::InUse accepts; any other kind marks the field
// as unused.
bool UsedKind(char kind) { return kind == 'S' || kind == 'B' || kind == 'R' || kind == 'I' || kind == 'N'; }

// The registrations that match a token of the duplicate check, in table order.
std::vector<const SRecord*> MatchesOf(const CWendaxDoc& doc, const RegistrationIndex* index, const std::string& token)
{
    // Without an index, every registration in the table is tested in order and null entries are
    // skipped.
    if (index) return index->Matches(token);
    std::vector<const SRecord*> out;
    for (const SRecord* r : doc.registrations)
        if (r && r->MatchesBoat(token.c_str())) out.push_back(r);
    return out;
}

}  // namespace

// The title is left out, so two sheets compare equal when everything the user can edit is the
// same.
bool BoatRegState::operator==(const BoatRegState& o) const
{
    auto sameHandicap = [](const HandicapData& a, const HandicapData& b) {
        for (int i = 0; i < HandicapData::kNumbers; ++i)
            if (a.numbers[i] != b.numbers[i]) return false;
        return a.className == b.className && a.phrf == b.phrf && a.napyCode == b.napyCode &&
               a.fromReference == b.fromReference;
    };
    for (int i = 0; i < 5; ++i)
        if (user[i] != o.user[i]) return false;
    return title == o.title && sailNum == o.sailNum && fleets == o.fleets && extra == o.extra &&
           boatName == o.boatName && group == o.group && skipper == o.skipper && from == o.from &&
           division == o.division && address == o.address && eMail == o.eMail && phone == o.phone &&
           comment == o.comment && sameHandicap(handicap, o.handicap);
}

BoatRegPages ChooseBoatRegPages(const CWendaxDoc& doc)
{
    BoatRegPages p;
    // Any of the three contact options that is not 'F' shows the page; an option beyond the flag
    // string reads '.', which counts as on.
    p.contact = doc.OptionFlag(EventOption::RegContactTab) != 'F' || doc.OptionFlag(EventOption::RegContact9) != 'F' ||
                doc.OptionFlag(EventOption::RegContact10) != 'F';
    p.typeFlags = doc.control[0].eventType;
    // Only fleets that are both active and have their own options add their type bits to the
    // event's.
    for (int f = 1; f <= 26; ++f) {
        const evtControl& slot = doc.control[f];
        if ((slot.flags & kSlotActive) && (slot.flags & kSlotOwnOptions)) p.typeFlags |= slot.eventType;
    }
    p.handicap = (p.typeFlags & (kTypePortsmouth | kTypePhrfDistance)) != 0;
    bool anyUsed = false;
    for (const UserFieldDef& def : doc.userFields) anyUsed = anyUsed || UsedKind(def.kind);
    // The page needs at least one used field and the option set to exactly 'T'.
    p.userDefined = anyUsed && doc.OptionFlag(EventOption::UserDefinedData) == 'T';
    std::string tab = doc.userDataRest.GetStr(0);
    p.userTabName = tab.empty() ? "User Defined" : tab;
    return p;
}

std::string ContactTextToLines(const std::string& stored)
{
    return ReplaceAll(ReplaceAll(stored, std::string("\x06\x06"), "\r\n"), "<br>", "\r\n");
}

std::string ContactLinesToText(const std::string& lines)
{
    // A bare line feed (or carriage return) is a line break as well: neither may reach the file.
    std::string s = ReplaceAll(lines, "\r\n", "<br>");
    // CR LF pairs are replaced first, so one line break gives one "<br>": "a\r\nb" becomes
    // "a<br>b", whereas taking "\n" first would end as "a<br><br>b".
    s = ReplaceAll(s, "\n", "<br>");
    return ReplaceAll(s, "\r", "<br>");
}

std::string BoatRegTitle(const SRecord& reg)
{
    if (reg.GetCount() == 0) return "Add Boat Registration";
    return "Edit " + RegStr(reg, RegField::Boat) + " in Fleet " + RegStr(reg, kRegFleetLetters) + " Skipper " +
           RegStr(reg, RegField::People);
}

BoatRegState NewBoatReg(const CWendaxDoc& doc)
{
    BoatRegState s;
    // Only used fields get their default value; the others stay empty.
    for (int i = 0; i < 5; ++i)
        if (UsedKind(doc.userFields[i].kind)) s.user[i] = doc.userFields[i].defaultValue;
    s.handicap = HandicapData();
    return s;
}

void LoadBoatRegInto(BoatRegState& s, CWendaxDoc& doc, const BoatRegPages& pages, const SRecord& reg)
{
    s.title = BoatRegTitle(reg);
    // An empty stored value keeps what the sheet already holds, which is how a pasted record
    // leaves user values it lacks alone.
    for (int i = 0; i < 5; ++i) {
        std::string v = RegStr(reg, RegUser(i + 1));
        if (!v.empty()) s.user[i] = ReplaceAll(v, "\\,", ",");
    }
    s.sailNum = RegStr(reg, RegField::Boat);
    s.boatName = RegStr(reg, kRegBoatName);
    s.fleets = RegStr(reg, kRegFleetLetters);
    s.group = RegStr(reg, kRegRptGroup);
    s.skipper = RegStr(reg, RegField::People);
    s.from = RegStr(reg, kRegFrom);
    // Only the first letter's case decides: a lower-case first letter marks an Extra Registration,
    // and the whole list is then shown in upper case.
    s.extra = !s.fleets.empty() && std::islower(static_cast<unsigned char>(s.fleets[0]));
    if (s.extra) s.fleets = Upper(s.fleets);
    s.division.clear();
    // A trailing digit is the division and every repeat of it is cut off, so "AB22" gives fleets
    // "AB" and division "2".
    if (!s.fleets.empty() && std::isdigit(static_cast<unsigned char>(s.fleets.back()))) {
        char digit = s.fleets.back();
        s.division = std::string(1, digit);
        while (!s.fleets.empty() && s.fleets.back() == digit) s.fleets.pop_back();
    }
    if (pages.contact) {
        s.address = ContactTextToLines(RegStr(reg, kRegAddress));
        s.comment = ContactTextToLines(RegStr(reg, kRegComment));
        s.phone = RegStr(reg, kRegPhone);
        s.eMail = RegStr(reg, kRegEMail);
    }
    // The handicap boxes are read from the boat type field, using the event's Portsmouth table.
    if (pages.handicap) s.handicap.Read(RegStr(reg, RegField::BoatType), &doc.portsmouth);
}

BoatRegState LoadBoatReg(CWendaxDoc& doc, const BoatRegPages& pages, const SRecord& reg)
{
    BoatRegState s = NewBoatReg(doc);
    LoadBoatRegInto(s, doc, pages, reg);
    return s;
}

DialogCheck ValidateBoatReg(const CWendaxDoc& doc, const BoatRegPages& pages, const BoatRegState& s,
                            const SRecord* loadedFrom, const RegistrationIndex* index,
                            std::vector<std::string>* warnings)
{
    using F = BoatRegState;
    // Both required-field checks give the same message; the returned field tells which box gets
    // the focus.
    if (Trim(s.sailNum).empty()) return Refuse(F::kSailNum, "The Sail Number and Class are required", true);
    if (s.fleets.empty()) return Refuse(F::kFleets, "The Sail Number and Class are required", true);

    const std::string pageFleets = Upper(s.fleets);
    // Only the first 30 characters are checked, split at commas into alternate sail numbers.
    const std::string head = s.sailNum.substr(0, 30);
    size_t start = 0;
    // The loop ends once start passes the end. "12,34" gives "12" (start 3), then "34" (start 6,
    // past length 5). An empty head still yields one empty token, which is skipped.
    while (start <= head.size()) {
        size_t comma = head.find(',', start);
        std::string token = head.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? head.size() + 1 : comma + 1;
        // An empty token would match every boat without an alternate number.
        if (Trim(token).empty()) continue;
        std::string others;
        for (const SRecord* match : MatchesOf(doc, index, token)) {
            // Once the sheet's own registration is among the matches, the token gives neither a
            // warning nor a refusal, even for matches found before it.
            if (match == loadedFrom) {
                others.clear();
                break;
            }
            std::string letters = Upper(RegStr(*match, kRegFleetLetters));
            // Sharing any fleet letter refuses the sail number, ignoring case so Extra
            // registrations count. For example, page fleets "AB" and a match in "bC" share B.
            if (letters.find_first_of(pageFleets) != std::string::npos)
                return Refuse(F::kSailNum, token + " is Already registered in class " + letters, true);
            others += letters + " ";
        }
        if (others.empty()) continue;
        std::string text = "Warning Sail " + token + " is registered in class " + others;
        if (warnings) {
            warnings->push_back(text);
        } else {
            Beep(BeepKind::Warning);
            ShowMessage(text, MsgButtons::Ok, MsgIcon::Warning);
        }
    }

    if (Trim(s.skipper).empty()) return Refuse(F::kSkipper, "The Skipper Name is required", true);
    if (doc.OptionFlag(EventOption::RegBoatName) == 'B' && s.boatName.empty())
        return Refuse(F::kBoatName, "The Boat Name/Number is required", true);
    if (doc.OptionFlag(EventOption::RegReportGroup) == 'B' && s.group.empty())
        return Refuse(F::kGroup, "The Group Name is required", true);
    if (doc.OptionFlag(EventOption::RegFromClub) == 'B' && s.from.empty())
        return Refuse(F::kFrom, "The From Name is required", true);

    // This check runs only when the Handicap page is shown and the event or some fleet with its
    // own options uses PHRF distance.
    if (pages.handicap && (pages.typeFlags & kTypePhrfDistance)) {
        // The box takes -30 to 400 only; a value from elsewhere gets the box's own message.
        if (s.handicap.phrf < -30 || s.handicap.phrf > 400)
            return Refuse(F::kPhrf, "Please enter an integer between -30 and 400.");
        // The range check runs first, so 171 is accepted and 170 is refused; -30 itself is a
        // multiple of three.
        if (s.handicap.phrf % 3 != 0) return Refuse(F::kPhrf, "The PHRF Rating must be a multiple of three");
    }
    return std::nullopt;
}

void SaveBoatReg(const BoatRegPages& pages, const BoatRegState& s, SRecord& reg)
{
    RegSet(reg, RegField::Boat, Trim(s.sailNum));
    RegSet(reg, kRegBoatName, Trim(s.boatName));
    std::string fleets = Upper(s.fleets);
    if (s.extra)
        for (char& c : fleets) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The fleet field holds the letters, then the division digit, then the group after a comma.
    // Fleets "AB" marked Extra, with division "2" and group "Juniors", store "ab2,Juniors".
    fleets += s.division;
    if (!s.group.empty()) fleets += "," + s.group;
    RegSet(reg, kRegFleet, fleets);
    RegSet(reg, RegField::People, Trim(s.skipper));
    std::string from = s.from;
    size_t comma = from.find(',');
    // Only the part before the first comma is kept, unless the text starts with a comma, in which
    // case all of it is kept.
    if (comma != std::string::npos && comma > 0) from.resize(comma);
    RegSet(reg, kRegFrom, Trim(from));

    if (pages.contact) {
        RegSet(reg, kRegAddress, ContactLinesToText(s.address));
        if (!s.phone.empty()) RegSet(reg, kRegPhone, s.phone);
        if (!s.eMail.empty()) RegSet(reg, kRegEMail, s.eMail);
        RegSet(reg, kRegComment, ContactLinesToText(s.comment));
    }
    if (pages.handicap) RegSet(reg, RegField::BoatType, s.handicap.Write());

    // The User field itself is emptied before the five user fields are written.
    RegSet(reg, RegField::User, "");
    // Commas are escaped here and unescaped by LoadBoatRegInto, so a value holding commas comes
    // back unchanged.
    for (int i = 0; i < 5; ++i) RegSet(reg, RegUser(i + 1), ReplaceAll(s.user[i], ",", "\\,"));
}

bool SailNumberLeft(BoatRegState& s, CWendaxDoc& doc, const BoatRegPages& pages)
{
    // The pasted text is read as a whole record and the sail number box gets that record's boat
    // field; this branch does not upper-case it.
    if (s.sailNum.size() > 9 && s.sailNum.find(';') != std::string::npos) {
        SRecord pasted(s.sailNum);
        LoadBoatRegInto(s, doc, pages, pasted);
        return true;
    }
    s.sailNum = Upper(s.sailNum);
    return false;
}

bool PortsmouthCodeChanged(BoatRegState& s, CWendaxDoc& doc)
{
    // The code is turned to upper case before the lookup and stays that way in the box.
    s.handicap.napyCode = Upper(s.handicap.napyCode);
    return s.handicap.LoadReference(doc.portsmouth);
}

void PortsmouthNumberChanged(BoatRegState& s) { s.handicap.fromReference = false; }

bool SaveHandicapAsReference(BoatRegState& s, CWendaxDoc& doc) { return s.handicap.SaveAsReference(doc.portsmouth); }

std::vector<std::string> ReportGroupsFor(CWendaxDoc& doc, const std::string& fleets)
{
    std::vector<std::string> groups;
    std::string letters = Trim(fleets);
    // Only the first letter counts; a blank or non-letter start gives no groups.
    if (letters.empty() || !std::isalpha(static_cast<unsigned char>(letters[0]))) return groups;
    const SRecord* rec = doc.GetFleetRecord(16, std::toupper(static_cast<unsigned char>(letters[0])));
    if (!rec) return groups;
    for (int i = 0; i < rec->GetCount(); ++i) {
        // Entries with an empty name are skipped.
        std::string name = rec->GetStr(i, 1);
        if (!name.empty()) groups.push_back(name);
    }
    return groups;
}
