#pragma once
// A throwaway folder for report pages, and a check that a page's table and tbody tags balance.

#include "core/event/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class ReportTestFolder {
public:
    ReportTestFolder() { m_path = MakeTestFolder("wendax-rpt"); }
    ~ReportTestFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ReportTestFolder(const ReportTestFolder&) = delete;
    ReportTestFolder& operator=(const ReportTestFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Counts of opening and closing tags of `tag` ("table", "tbody"), ignoring case; an
// opening tag is "<tag" followed by '>' or a blank.
inline int TagBalance(const std::string& html, const std::string& tag, int* opened = nullptr)
{
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::string text = lower(html);
    int open = 0, close = 0;
    for (size_t p = text.find('<'); p != std::string::npos; p = text.find('<', p + 1)) {
        if (text.compare(p + 1, tag.size(), tag) == 0) {
            char after = p + 1 + tag.size() < text.size() ? text[p + 1 + tag.size()] : 0;
            if (after == '>' || after == ' ') ++open;
        } else if (text.compare(p + 1, tag.size() + 2, "/" + tag + ">") == 0) {
            ++close;
        }
    }
    if (opened) *opened = open;
    return open - close;
}
