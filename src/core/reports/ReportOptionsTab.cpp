/*
 * Converts between a report option string and the states of one tab's boxes. LayoutOf gives each
 * kind its labels and enabled boxes. Read turns the string into Boxes. Write reads the string
 * again, compares it with the edited Boxes and puts only changed, enabled values back. At and Put
 * treat positions past the end of the string as '.', so a short string reads as defaults and grows
 * with '.' padding when written.
 */
#include "reports/ReportOptionsTab.h"

#include "event/OptionFlags.h"

#include <cctype>

namespace ReportOptionsTab {

const char* const kStripeCaptions[6] = {"None", "Fixed", "2 line", "3 line", "4 line", "Group Name"};

namespace {

constexpr char kStripeChars[] = "01234G";

// Past the end this gives '.': '.' is not On, reads as format 2 and as stripes 0.
char At(const std::string& s, int pos) { return pos < static_cast<int>(s.size()) ? s[pos] : '.'; }

void Put(std::string& s, int pos, char c)
{
    // Writing past the end pads with '.'; e.g. a 10-character string that gets position 16 set has
    // '.' at 10..15.
    if (static_cast<int>(s.size()) <= pos) s.resize(pos + 1, '.');
    s[pos] = c;
}

// 'T', 'B', '1' and '3' read as set; 'F', '.' and anything else read as clear.
bool On(char c) { return c == 'T' || c == 'B' || c == '1' || c == '3'; }

int Pos(ReportOption o) { return static_cast<int>(o); }

}  // namespace

int PositionOf(Box box)
{
    switch (box) {
    case RecordSelection: return Pos(ReportOption::RType);
    case FormatHdr:
    case Format1:
    case Format2:
    case Format3: return Pos(ReportOption::Format);
    case StartMessages: return Pos(ReportOption::StartRecord);
    case HeaderLogo:
    case ByFleet: return Pos(ReportOption::HeaderLogo);
    // Time..EMail map in order from FinishTime, e.g. Phone is Time + 7, so position FinishTime +
    // 7.
    default: return Pos(ReportOption::FinishTime) + (box - Time);  // Time .. EMail: 2 .. 10
    }
}

Layout LayoutOf(char kind)
{
    // The labels are in Box order; each kind then overrides some of them.
    static const char* const kLabels[kBoxCount] = {
        "Series Registered", "Hdr Only",    "1 line",       "2 line",    "3 line",  "Time",  "Entry Counts",
        "User Defined",      "Boat Name ",  "Report Group", "From Club", "Address", "Phone", "E Mail",
        "Start / Messages",  "Header Logo", "By Fleet"};
    Layout l;
    for (int b = 0; b < kBoxCount; ++b) {
        l.label[b] = kLabels[b];
        l.enabled[b] = true;
    }
    auto disable = [&l](std::initializer_list<Box> boxes) {
        for (Box b : boxes) l.enabled[b] = false;
    };
    // Any kind other than 'a', 'b' or 'c', 'd' included, gets the check-in layout.
    switch (kind) {
    case 'a':
        l.tab = "Registration";
        l.title = "Registration Report control";
        l.label[Format2] = "Multi Row";
        disable({RecordSelection, FormatHdr, Format3, Time, EntryCounts, StartMessages});
        break;
    case 'b':
        l.tab = "Race";
        l.title = "Race Report control";
        l.label[Format1] = "Race Only";
        l.label[Format2] = "Missing Only";
        l.label[Format3] = "Both Sections";
        l.label[StartMessages] = "Start Header";
        disable({RecordSelection, FormatHdr, Format2, Address, Phone, EMail});
        break;
    case 'c':
        l.tab = "Series";
        l.title = "Series Score Report control";
        l.label[RecordSelection] = "Qualifier Only";
        disable({Time, Address, Phone, EMail});
        break;
    default:
        l.tab = "CheckIn";
        l.title = "Checkin Report control";
        l.label[FormatHdr] = "2 Col";
        l.label[Format1] = "4 Col";
        l.label[Format2] = "8 Col";
        l.label[Format3] = "12 Col";
        l.label[UserDefined] = "Skipper Name";
        disable({Time, ReportGroup, FromClub, Address, Phone, EMail, StartMessages});
        break;
    }
    return l;
}

Boxes Read(const std::string& s)
{
    Boxes b;
    // A '.' or any non-letter reads as not selected.
    b.recordSelection = std::islower(static_cast<unsigned char>(At(s, 0))) != 0;
    const char f = At(s, Pos(ReportOption::Format));
    // '0'..'3' give 0..3, '4' gives -1 (no button), anything else gives 2.
    b.format = f >= '0' && f <= '3' ? f - '0' : f == '4' ? -1 : 2;
    for (int box = Time; box <= StartMessages; ++box) b.flag[box] = On(At(s, PositionOf(static_cast<Box>(box))));
    b.logo = ReadFlagPair(At(s, Pos(ReportOption::HeaderLogo)));
    const char z = At(s, Pos(ReportOption::Stripes));
    b.stripes = z >= '0' && z <= '4' ? z - '0' : (z == 'G' || z == 'g') ? 5 : 0;
    return b;
}

void Write(std::string& s, const Boxes& b, char kind)
{
    // Comparing with the current string means an untouched box keeps its character, e.g. a 'B' or
    // '1' flag that reads as set.
    const Boxes was = Read(s);
    const Layout l = LayoutOf(kind);
    if (l.enabled[RecordSelection] && b.recordSelection != was.recordSelection) {
        const unsigned char c = static_cast<unsigned char>(At(s, 0));
        // Only the case of the existing character changes; a non-letter stays as it is.
        Put(s, 0, static_cast<char>(b.recordSelection ? std::tolower(c) : std::toupper(c)));
    }
    // FormatHdr + format picks the button of the new value; e.g. format 2 is Format2, which the
    // race kind disables, so it is not written. -1 is never written.
    if (b.format != was.format && b.format >= 0 && b.format <= 3 && l.enabled[FormatHdr + b.format])
        Put(s, Pos(ReportOption::Format), static_cast<char>('0' + b.format));
    for (int box = Time; box <= StartMessages; ++box)
        if (l.enabled[box] && b.flag[box] != was.flag[box])
            Put(s, PositionOf(static_cast<Box>(box)), b.flag[box] ? 'T' : 'F');
    if (l.enabled[HeaderLogo] && !(b.logo == was.logo)) Put(s, Pos(ReportOption::HeaderLogo), WriteFlagPair(b.logo));
    // Stripes ignore the layout; index 5 writes 'G'.
    if (b.stripes != was.stripes && b.stripes >= 0 && b.stripes <= 5)
        Put(s, Pos(ReportOption::Stripes), kStripeChars[b.stripes]);
}

}  // namespace ReportOptionsTab
