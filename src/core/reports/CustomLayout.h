#pragma once
// A custom report layout: up to three nested levels of grouping (fleet, fleet list,
// from/club, report group or race), each with its break, index section and line counts,
// a title, a top-N limit and a report option string of its own. Layouts are named and
// kept in the event's list of custom reports, one record each:
//   0 name; 1 title; 2 top block "," option string; 3, 4 level 1 settings and text;
//   5, 6 level 2; 7, 8 level 3 (both empty when the level is not used).
// Settings strings are six characters; the characters this code does not edit are kept.

#include <string>
#include <vector>

class CWendaxDoc;
class SRecord;

// The fields of a layout's record.
enum CustomRecordField : int {
    kCustomRecName = 0,
    kCustomRecTitle = 1,
    kCustomRecTopOptions = 2,  // top block "," option string
    kCustomRecLevel1 = 3,      // a level's settings at 3 + 2 x level, its text just after
};

// The custom report kinds: manage only edits layouts.
enum CustomKind : int { kCustomManage = 0, kCustomRegistration = 1, kCustomRace = 2, kCustomSeries = 3 };

// What a level groups by (settings character 0).
enum class CustomSelection : int { NotUsed = 0, Fleet = 1, FleetList = 2, From = 3, Group = 4, Race = 5 };

// What a level writes before each of its values (settings character 2).
enum class CustomBreak : int { Continuous = 0, Page = 1, File = 2 };

constexpr int kCustomLevels = 3;
constexpr const char* kCustomTopDefault = "0-0-FF";
constexpr const char* kCustomTopEmpty = "0---FF";  // what an empty stored top block reads as
constexpr const char* kCustomLevel1Default = "1-1-FF";
constexpr const char* kCustomLevelDefault = "0-0-FF";
constexpr const char* kCustomOptionsDefault = "C1FFFFFFFFF....T 1  ";

struct CustomLevel {
    std::string settings = kCustomLevelDefault;
    std::string text;

    CustomSelection Selection() const;
    CustomBreak Break() const;
    bool Index() const { return At(4) == 'T'; }
    bool Count() const { return At(5) == 'T'; }
    void SetSelection(CustomSelection s) { Put(0, static_cast<char>('0' + static_cast<int>(s))); }
    void SetBreak(CustomBreak b) { Put(2, static_cast<char>('0' + static_cast<int>(b))); }
    void SetIndex(bool on) { Put(4, on ? 'T' : 'F'); }
    void SetCount(bool on) { Put(5, on ? 'T' : 'F'); }
    bool Used() const { return Selection() != CustomSelection::NotUsed; }

    char At(size_t pos) const { return pos < settings.size() ? settings[pos] : 0; }
    void Put(size_t pos, char c);
    bool operator==(const CustomLevel&) const = default;
};

struct CustomLayout {
    std::string name;
    std::string title;
    std::string top = kCustomTopDefault;  // character 0 the top-N digit, 5 'T' total line count
    std::string options = kCustomOptionsDefault;
    CustomLevel levels[kCustomLevels];

    CustomLayout() { levels[0].settings = kCustomLevel1Default; }

    // "Lines on a top # Rpt": 0 (no limit) to 9.
    int TopCount() const;
    void SetTopCount(int n);
    bool TotalCount() const { return top.size() > 5 && top[5] == 'T'; }
    void SetTotalCount(bool on);
    bool operator==(const CustomLayout&) const = default;
};

// A layout as read from its record (empty settings read as the defaults).
CustomLayout ReadCustomLayout(const SRecord& record);
// The record of a layout; the fields of levels 2 and 3 stay empty when they are not used.
SRecord CustomLayoutRecord(const CustomLayout& layout);

// The index of the stored layout named `name` (exactly, else ignoring case); -1 when none.
int FindCustomLayout(const CWendaxDoc& doc, const std::string& name);
// The names of the stored layouts, in list order.
std::vector<std::string> CustomLayoutNames(const CWendaxDoc& doc);

// The values a level runs over. Fleet and Fleet List give fleet letters ("A"); a level
// not used gives one empty value. A Fleet List level without a name, or naming no list,
// shows its message and gives no values.
std::vector<std::string> CustomLevelValues(CWendaxDoc& doc, const CustomLevel& level);
