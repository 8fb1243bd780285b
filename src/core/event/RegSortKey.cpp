/*
 * Converts the stored sort order value into the dialog's choice and three sort levels, and packs
 * them back; values 0 and 5 to 15 load as standard order 1.
 */
#include "event/RegSortKey.h"

RegSortKeyState LoadRegSortKey(int value)
{
    RegSortKeyState s;
    if (value > 15) {
        s.choice = 0;
        const int shifts[3] = {12, 8, 4};
        for (int i = 0; i < 3; ++i) {
            // Example: 0x4A10 (19024) loads as skipper, then fleet decreasing, then sail number.
            s.key[i] = (value >> shifts[i]) & 7;
            s.decreasing[i] = ((value >> shifts[i]) & 8) != 0;
        }
    } else {
        s.choice = value >= 1 && value <= 4 ? value : 1;
    }
    return s;
}

int RegSortKeyValue(const RegSortKeyState& s)
{
    if (s.choice != 0) return s.choice;
    int level[3];
    for (int i = 0; i < 3; ++i) level[i] = (s.key[i] & 7) + (s.decreasing[i] ? 8 : 0);
    return level[0] * 4096 + level[1] * 256 + level[2] * 16;
}
