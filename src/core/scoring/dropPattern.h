#pragma once

struct ScoreEntry;

// The count a drop pattern (or a qualification count pattern) gives for n races:
// "3,6,9" gives 0 up to 2 races, 1 from 3, 2 from 6, 3 from 9; "4,8=3,12" gives 1 from
// 4, 3 from 8 and 4 from 12. Thresholds are read in order; reading stops at the first
// one above n (or at 0, or at the end of the text).
int DropPatternCount(const char* pattern, int n);

// The number of races a scoring row discards from c columns: its drops, else its drop
// pattern's count; a negative value -N (N races to score) discards c - N; never c or more,
// never fewer than none.
int DiscardCount(const ScoreEntry& row, int c);

// True when a drop pattern typed on a scoring page can be stored: race counts 1 to 99 in
// increasing order, each optionally followed by "=" and a count 0 to 99, separated by ','
// (or another character that is no digit, sign, '=' or ';'; spaces may follow it); an
// empty text is no pattern.
bool DropPatternInRange(const char* pattern);
