#pragma once
// The sort order dialog's data. The stored value: 0 none chosen, 1 to 4 a standard
// order, above 15 a custom order of three levels (key + 8 when decreasing) in bits
// 12-15, 8-11 and 4-7. Level keys: 0 none, 1 sail number, 2 fleet, 3 from / club,
// 4 skipper.

struct RegSortKeyState {
    int choice = 1;  // 0 Custom, 1 to 4 the standard orders
    int key[3] = {0, 0, 0};
    bool decreasing[3] = {false, false, false};
    bool operator==(const RegSortKeyState&) const = default;
};

RegSortKeyState LoadRegSortKey(int value);
// The value OK stores.
int RegSortKeyValue(const RegSortKeyState& state);
