/*
 * Maps each lowercased key text to the registrations carrying it, in insertion order. Build fills
 * the map from a table, Add and Remove maintain it, and Matches looks a key up after folding it
 * the same way.
 */
#include "event/RegistrationIndex.h"

#include "records/SRecord.h"
#include "records/SRtable.h"

#include <algorithm>
#include <cctype>

std::string RegistrationIndex::KeyOf(std::string_view text)
{
    std::string k(text);
    // Folds case byte by byte with the C library's current locale; stored keys and looked-up keys
    // pass through the same fold, so they compare alike.
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

void RegistrationIndex::Build(const SRtable& table)
{
    m_keys.clear();
    for (const SRecord* r : table) Add(r);
}

void RegistrationIndex::Add(const SRecord* reg)
{
    if (!reg) return;
    // The texts SRecord::MatchesBoat compares: subfields 1 and 2 of field 0 and the whole field 1.
    std::string_view f0 = reg->Field(0) ? reg->Field(0) : "";
    std::string keys[3] = {KeyOf(srec::Subfield(f0, 1)), KeyOf(srec::Subfield(f0, 2)),
                           reg->Field(1) ? KeyOf(reg->Field(1)) : std::string()};
    for (int i = 0; i < 3; ++i) {
        if (keys[i].empty()) continue;
        // A key equal to an earlier key of the same registration is skipped. For example, when the
        // sail number and the boat name are both "wind", the registration appears only once under
        // "wind".
        if ((i > 0 && keys[i] == keys[0]) || (i > 1 && keys[i] == keys[1])) continue;  // once per registration
        m_keys[keys[i]].push_back(reg);
    }
}

void RegistrationIndex::Remove(const SRecord* reg)
{
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), reg), list.end());
        // Every key's list is scanned, because the registration's current fields may no longer
        // give the keys it was added under; lists left empty are dropped from the map.
        it = list.empty() ? m_keys.erase(it) : std::next(it);
    }
}

std::vector<const SRecord*> RegistrationIndex::Matches(std::string_view key) const
{
    if (key.empty()) return {};
    auto it = m_keys.find(KeyOf(key));
    return it == m_keys.end() ? std::vector<const SRecord*>() : it->second;
}
