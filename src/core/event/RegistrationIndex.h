#pragma once
// An index of registrations by the keys the duplicate check of the registration
// editor compares: sail number, alternate number and boat name, ignoring case. A
// lookup gives the same registrations, in the same order, as a scan of the table
// with search type 0, at the cost of one hash lookup instead of a pass over the
// table; so checking n imported boats costs O(n), not O(n * table size).
//
// The index holds the keys of each registration as they were when it was added:
// a registration whose keys change afterwards must be removed and added again.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SRecord;
class SRtable;

class RegistrationIndex {
public:
    // Every registration of the table, in table order.
    void Build(const SRtable& table);
    // Appends a registration behind every registration already indexed.
    void Add(const SRecord* reg);
    void Remove(const SRecord* reg);
    void Clear() { m_keys.clear(); }

    // The registrations whose sail number, alternate number or boat name equals
    // `key` ignoring case, in the order they were added.
    std::vector<const SRecord*> Matches(std::string_view key) const;

private:
    static std::string KeyOf(std::string_view text);

    std::unordered_map<std::string, std::vector<const SRecord*>> m_keys;
};
