#pragma once
// scoreTab: a table of score codes (status and penalty codes and the place table)
// with the small formula language that turns a place and a status into points.

#include <string>
#include <vector>

// One score code: a three-character code right-aligned ("DNF", " 12", "###"),
// its name, its formula and its flags (1 not an entry, 2 not excludable, 4 holds place).
struct ScoreCode {
    char code[4] = {0, 0, 0, 0};
    std::string name;
    std::string formula;
    int flags = 0;

    bool IsBlank() const { return code[0] == 0; }
    // Reads the text form "DNF(Did Not Finish)E+1,0"; returns false (entry left blank) when it has none.
    bool Read(const char* text);
    static constexpr size_t kMaxText = 255;  // characters of an entry that Read takes
    // Appends the text form "%3s(%s)%s,%x" (without the list's ';').
    void Write(std::string& out) const;
    // Shortens the formula, then the name, so that the written form is at most kMaxText long.
    void FitWrittenForm();
};

class scoreTab {
public:
    scoreTab() = default;
    explicit scoreTab(const char* listText) { AddText(listText); }

    void AddText(const char* listText);      // appends each entry of a ';'-separated list
    void AppendCopy(const scoreTab& other);  // appends a copy of each of its entries
    void AppendBuiltin(int method);          // the builtin list of a scoring method 0 to 6
    void Format(std::string& out) const;     // every entry in text form, each followed by ';'
    std::string Text() const
    {
        std::string s;
        Format(s);
        return s;
    }

    // Scoring methods of the builtin lists.
    enum {
        kLowPoint = 0,         // "Std. Low Point - A4"
        kSeriesLowPoint = 1,   // "Series Low Point - A9"
        kBonusPoint = 2,       // "Bonus Point"
        kOpti = 3,             // "Opti - White,Blue,Red"
        kLowPointAverage = 4,  // "Low Point Average"
        kHighPoint = 5,        // "High Point"
        kHighPointPercent = 6  // "High Point Percentage"
    };
    // Result flags besides the entry's own (1 not an entry, 2 not excludable, 4 holds place).
    enum { kFlagNotEntry = 1, kFlagNotExcludable = 2, kFlagHoldPlace = 4, kFlagError = 0x20, kFlagManual = 0x40 };
    static constexpr int kFormulaLimit = 95;  // characters of a formula that are evaluated

    void SetSeriesCounts(int r, int x)
    {
        m_R = r;
        m_X = x;
    }
    void SetRaceCounts(int e, int f)
    {
        m_E = e;
        m_F = f;
    }
    // Points of one result: an empty status scores the place through the place table
    // (place 0 is "DNC"); a status scores its entry's formula. ResultFlags() tells what
    // the call found.
    float Score(int place, const char* status);
    // Points of place n from the place table (entries "  1" ... and "###"); sets P to n.
    float PlaceValue(int n);
    // Value of a formula in the current context; outside the place table a formula that
    // reads E, F, R or X is converted through the place table. Adds to the result flags.
    float Evaluate(const char* formula, bool insidePlaceTable);
    void ClearResultFlags() { m_flags = 0; }

    // The evaluation context.
    int GetP() const { return m_P; }
    int GetE() const { return m_E; }
    int GetF() const { return m_F; }
    int GetR() const { return m_R; }
    int GetX() const { return m_X; }
    void SetP(int p) { m_P = p; }
    int ResultFlags() const { return m_flags; }
    // The hold-place bit (4 or 0) of the first entry with this code; 1 when none matches.
    int HoldsPlace(const char* code) const;

    int GetCount() const { return static_cast<int>(m_codes.size()); }
    const ScoreCode& Entry(int i) const { return m_codes[i]; }
    ScoreCode& Entry(int i) { return m_codes[i]; }
    void Add(const ScoreCode& c) { m_codes.push_back(c); }
    void RemoveAll() { m_codes.clear(); }

private:
    const ScoreCode* Find(const char* code) const;  // first non-blank entry with this code, ignoring case
    float EvaluateText(const std::string& text, bool insidePlaceTable);

    std::vector<ScoreCode> m_codes;
    int m_P = 0, m_E = 0, m_F = 0, m_R = 0, m_X = 0;
    int m_flags = 0;
};
