#pragma once
// The report option strings: one short flag string per report kind (registration 'a',
// race 'b', series 'c', check-in 'd'), kept for the event and optionally for each fleet,
// and the lookup of the string in force for a fleet.

class CWendaxDoc;

constexpr int kReportOptionLength = 19;

// Built-in defaults by kind code.
constexpr const char* kRegistrationOptionsDefault = "B1..FFFFFFF.....FF0";
constexpr const char* kRaceOptionsDefault = "R3T.FFFF.FF.F...FF0";
constexpr const char* kSeriesOptionsDefault = "S2.F.FFF........FF2";
constexpr const char* kCheckinOptionsDefault = "C2.FFF..........FF0";

// Names of the positions 0 to 17 (the properties report lists them).
extern const char* const kReportOptionNames[18];

// The field of the report control record of a kind code 'a'..'d' (0..3); -1 for another code.
int ReportOptionField(int kindCode);
// The built-in default of a kind code; null for another code.
const char* DefaultReportOptions(int kindCode);
// The kind code of a writer report kind 1..4 ('a'..'d'); 0 for another kind.
inline char ReportKindCode(int kind) { return kind >= 1 && kind <= 4 ? static_cast<char>('a' + kind - 1) : 0; }

// The option string in force for a kind and a fleet (0 the event, 1..26, or a letter
// 'A'..'Z' / 'a'..'z' / '@'). A fleet without its own report options uses the event's; a
// fleet whose own record lacks the kind's string uses the event's answer; the event without
// its own string uses the built-in default. Null for an unknown kind or fleet.
const char* reportOptions(const CWendaxDoc& doc, int kindCode, int fleet);
