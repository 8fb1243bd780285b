#pragma once
// HandicapData: a boat's handicap and rating data (class name, PHRF rating, Portsmouth
// code and five Portsmouth numbers), read from and written to registration field 5
// ("class[,PHRF][,code][,D-PN,BN 0-1,BN 2-3,BN 4,BN 5-9]"), and the corrected time of
// an elapsed time for the wind of a start.
//
// The local Portsmouth table is the event's `portsmouth` table: one record per entry,
// field 0 the Portsmouth code, field 1 the class name, field 2 the five numbers
// "%.1f,%.1f,%.1f,%.1f,%.1f". It is passed in where needed; its search cursor moves.
//
// Typical use (Compute Finishes):
//     HandicapData hd;
//     hd.Read(RegGet(*reg, RegField::BoatType), &doc.portsmouth);
//     int corrected = hd.CorrectedTime(elapsed, windDigit);   // -1: no usable number
//     ... hd.numberUsed is the number applied, "%.1f"

#include <string>

class SRecord;
class SRtable;

class HandicapData {
public:
    // Indexes into `numbers`.
    enum { kDPN = 0, kBN01 = 1, kBN23 = 2, kBN4 = 3, kBN59 = 4, kNumbers = 5 };
    static constexpr int kMaxFieldText = 250;  // a longer field 5 text is not read

    std::string className;      // "Class / Type Name"
    int phrf = 0;               // "PHRF Rating"; 0 for none
    std::string napyCode;       // "Portsmouth (NAPY) Code:"
    bool fromReference = true;  // numbers come from the local table and are not stored with the registration
    float numbers[kNumbers] = {0, 0, 0, 0, 0};  // D-PN, BN 0-1, BN 2-3, BN 4, BN 5-9
    std::string numberUsed;                     // Portsmouth number of the last corrected time, "%.1f"

    // Fills the data from registration field 5. Numbers stored with the registration are
    // taken as they are; otherwise the code is looked up in `table` (may be null: no entry).
    // Returns 1 when something was read, 0 when the text is empty, longer than 250
    // characters, or names a code that the table lacks.
    int Read(const char* field5, SRtable* table);
    int Read(const std::string& field5, SRtable* table) { return Read(field5.c_str(), table); }

    // The registration field 5 text into `out` (replaced). Returns 1, or 0 and an empty
    // text when there is neither code nor PHRF rating.
    int Write(std::string& out) const;
    std::string Write() const
    {
        std::string s;
        Write(s);
        return s;
    }

    // Reads up to five comma-separated numbers into `numbers` in order; numbers after
    // the last one read keep their values. Returns how many were read (0 to 5).
    int ReadNumbers(const char* text);
    static int ReadNumbers(const char* text, float out[kNumbers]);

    // The five numbers as "%.1f,%.1f,%.1f,%.1f,%.1f".
    std::string NumbersText() const;

    // The Portsmouth number for a wind digit ('0'-'1' BN 0-1, '2'-'3' BN 2-3, '4' BN 4,
    // '5'-'9' BN 5-9, anything else D-PN); a 0 for the band falls back to D-PN.
    float NumberForWind(char wind) const;
    // Corrected seconds of `elapsed` for the wind digit: elapsed * 100 / PN rounded half up,
    // and sets numberUsed. -1 (numberUsed unchanged) when PN is below 30.0.
    int CorrectedTime(int elapsed, char wind);

    // The entry of the local table for `code` (sail-number style match of field 0
    // subfields or field 1, ignoring case); null when none or when the code is empty.
    static SRecord* FindReference(SRtable& table, const std::string& code);
    // Takes class name and numbers from the table entry of napyCode and sets fromReference;
    // false (data unchanged) when the table has no such entry.
    bool LoadReference(SRtable& table);
    // Puts code, class name and numbers into the local table (updating the entry of the
    // code or adding one) and sets fromReference. False, table unchanged, without a code.
    bool SaveAsReference(SRtable& table);
};
