#pragma once
// scoreFun: the totals and discard strategy of a scoring method, over the first
// `columns` results of a row. Low point methods (0 to 4) rank lower totals ahead
// (sign +1), high point methods (5 and 6) higher totals (sign -1).

#include "scoring/raceScore.h"

#include <memory>
#include <vector>

class scoreFun {
public:
    // `entries` is E of every column (used by the percentage method); it must outlive the strategy.
    scoreFun(int columns, const std::vector<int>& entries) : m_columns(columns), m_entries(entries) {}
    virtual ~scoreFun() = default;

    // The strategy of a method 0 to 6 (any other method scores like method 0).
    static std::unique_ptr<scoreFun> Make(int method, int columns, const std::vector<int>& entries);

    virtual int Sign() const { return 1; }
    virtual float Total(const raceScore& row) const = 0;
    // Marks one race discarded; false when no race qualifies.
    virtual bool DiscardOne(raceScore& row) const = 0;
    // The scores the "# 1, 2, 3 score..." tie-break compares, best first; `all` includes discarded races.
    virtual std::vector<float> OrderedScores(const raceScore& row, bool all) const = 0;

    int Columns() const { return m_columns; }

protected:
    // Discards the first excludable, not yet discarded result (entries only when asked) with
    // the highest points above `bound` (or, with `highest` false, the lowest below it).
    bool DiscardExtreme(raceScore& row, bool entriesOnly, bool highest, float bound) const;
    int Count(const raceScore& row) const { return m_columns < row.Slots() ? m_columns : row.Slots(); }
    int EntriesOf(int column) const { return column < static_cast<int>(m_entries.size()) ? m_entries[column] : 0; }

    int m_columns;
    const std::vector<int>& m_entries;
};
