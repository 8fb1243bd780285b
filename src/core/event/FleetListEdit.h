#pragma once
// The Fleet List Manager's data: one page per named group of fleets, the fleets a list
// may name, and how the pages go back into the event's fleet lists record.
//
// A list is stored as one field of the record: "name,Xd,letters,title" where X is 'T'
// for exclusive activation ('F' not) and d the index page format digit. An empty field
// is no list.

#include "platform/DialogCheck.h"

#include <string>
#include <vector>

class CWendaxDoc;

namespace FleetListEdit {

constexpr int kMaxLists = 8;
constexpr int kNameLimit = 12;
constexpr int kTitleLimit = 50;
constexpr int kLettersLimit = 30;

// The boxes of one page. A refusal names page p's box as p * kFieldsPerPage + box.
enum Field : int { Name, Title, Letters, Exclusive, Format, kFieldsPerPage };

// Index page formats, in the order of the page's radio buttons.
enum IndexFormat : int { SingleCol, SingleCount, DoubleCol, DoubleCount };

struct Page {
    std::string name;
    std::string letters;  // member fleet letters, with '-' and '=' as dividers
    bool exclusive = false;
    int format = SingleCount;
    std::string title;
    std::string tab = "0 ";  // the tab caption; a list added in the manager reads "0 "
    bool operator==(const Page&) const = default;
};

struct State {
    std::string available;    // a blank and the letter of every defined fleet
    std::vector<Page> pages;  // the lists in field order
    int active = 0;           // the page shown
    bool operator==(const State&) const = default;
};

// " A C ..." for the defined fleets (slot flag 0x1).
std::string AvailableFleets(const CWendaxDoc& doc);
// The event's lists, one page per field with a value; page tabs read "%d %s" with the
// field number from 1 and the name.
State Load(const CWendaxDoc& doc);

bool CanAdd(const State& state);
// Appends a new list and makes it the active page; false (nothing changes) at 8 lists.
bool AddList(State& state);
// Removes the active page; the page before it (or the first) becomes active.
void DeleteList(State& state);

// The check of one page as the user leaves it: texts that could not be stored (a ';',
// a ',' or a line break, or over their length) and member letters that are not among the
// available fleets. Fields are named for page `index`.
DialogCheck ValidatePage(const std::string& available, const Page& page, int index = 0);
// The check of OK: the active page, then the texts of every page.
DialogCheck Validate(const State& state);
// Empties the event's fleet lists and stores page i at field i for every page with a
// name; a page without a name leaves its field without a value.
void Save(CWendaxDoc& doc, const State& state);

}  // namespace FleetListEdit
