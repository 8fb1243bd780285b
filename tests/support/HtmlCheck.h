#pragma once
// Checks on written report pages: the tags of a page, their nesting and balance.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace htmlcheck {

// The tags of `html` whose names are in `names`, in order, as "table" or "/table".
inline std::vector<std::string> Tags(const std::string& html, const std::vector<std::string>& names)
{
    std::vector<std::string> tags;
    for (size_t p = html.find('<'); p != std::string::npos; p = html.find('<', p + 1)) {
        size_t q = p + 1;
        bool closing = q < html.size() && html[q] == '/';
        if (closing) ++q;
        std::string name;
        while (q < html.size() && std::isalnum(static_cast<unsigned char>(html[q])))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[q++])));
        for (const std::string& n : names)
            if (n == name) tags.push_back(closing ? "/" + name : name);
    }
    return tags;
}

// Every table, thead and tbody (and, with `rows`, tr) tag of the page is closed, in order,
// inside the element that opened it.
inline ::testing::AssertionResult TablesBalance(const std::string& html, bool rows = false)
{
    std::vector<std::string> names = {"table", "thead", "tbody"};
    if (rows) names.push_back("tr");
    std::vector<std::string> open;
    int index = 0;
    for (const std::string& t : Tags(html, names)) {
        ++index;
        if (t[0] != '/') {
            open.push_back(t);
            continue;
        }
        if (open.empty() || open.back() != t.substr(1))
            return ::testing::AssertionFailure() << "tag " << index << " <" << t << "> closes "
                                                 << (open.empty() ? std::string("nothing") : "<" + open.back() + ">");
        open.pop_back();
    }
    if (!open.empty()) return ::testing::AssertionFailure() << "<" << open.back() << "> is never closed";
    return ::testing::AssertionSuccess();
}

// Opening minus closing tags of `tag` ("table", "tbody"), ignoring case; the number of
// opening tags in `opened` when given.
inline int TagBalance(const std::string& html, const std::string& tag, int* opened = nullptr)
{
    int open = 0, close = 0;
    for (const std::string& t : Tags(html, {tag})) ++(t[0] == '/' ? close : open);
    if (opened) *opened = open;
    return open - close;
}

// Number of times `part` occurs in `text`.
inline int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + part.size())) ++n;
    return n;
}

}  // namespace htmlcheck
