// wendax-cli publish on a copy of the demo regatta: every link of the site reaches a file
// of the site, every page is reached from the index, and a second run writes nothing.

#include "TempDir.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Each test publishes from its own copy of the demo event in a temp folder.
class PublishCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& entry : fs::directory_iterator(fs::path(WENDAX_RESOURCES) / "demo"))
            fs::copy_file(entry.path(), fs::path(dir.Path()) / entry.path().filename());
    }

    // Runs the CLI binary in the temp folder. printed receives the standard output lines, which
    // are the files written. It is cleared first, so a run that prints nothing leaves it empty.
    int Publish(const std::string& target, std::vector<std::string>& printed, std::string& err)
    {
        int status = RunProgram({WENDAX_CLI_PATH, "demo.evt", "publish", target}, dir.Path(), dir.File("cli.out"),
                                dir.File("cli.err"));
        std::istringstream out(ReadAll(dir.File("cli.out")));
        printed.clear();
        for (std::string line; std::getline(out, line);) printed.push_back(line);
        err = ReadAll(dir.File("cli.err"));
        return status;
    }

    TempDir dir;
};

// The href values of a page, entities of the attribute decoded.
std::vector<std::string> Links(const std::string& html)
{
    std::vector<std::string> links;
    // Scans every "href=" in the page. A value without a quote right after the '=' is skipped.
    for (size_t p = html.find("href="); p != std::string::npos; p = html.find("href=", p + 1)) {
        char quote = html[p + 5];
        if (quote != '"' && quote != '\'') continue;
        size_t end = html.find(quote, p + 6);
        // The value runs to the next matching quote. Only "&amp;" is decoded, back to "&".
        std::string link = html.substr(p + 6, end - p - 6);
        for (size_t a; (a = link.find("&amp;")) != std::string::npos;) link.replace(a, 5, "&");
        links.push_back(link);
    }
    return links;
}

TEST_F(PublishCliTest, IndexReachesEveryPageWithNoBrokenLinkAndASecondRunWritesNothing)
{
    std::vector<std::string> printed;
    std::string err;
    ASSERT_EQ(Publish("out", printed, err), 0) << err;
    const std::string site = dir.File("out");
    ASSERT_FALSE(printed.empty());
    // The index is the last file printed.
    EXPECT_EQ(printed.back(), site + "/index.htm");
    // A sample of series, race, registration and combined pages that must be among the written
    // files.
    for (const char* page : {"laser.htm", "pyhcp.htm", "keel.htm", "laser_01.htm", "keel_06.htm", "pyhcp_03.htm",
                             "tmprpt.htm", "demo.htm", "Dinghies.htm"})
        EXPECT_NE(std::find(printed.begin(), printed.end(), site + "/" + page), printed.end()) << page;

    // Walk the site from the index: every local link names a file of the site, an anchor
    // names an id of its page.
    std::set<std::string> reached{"index.htm"};
    // A breadth-first walk. reached holds every page already queued, so each page is read once.
    std::deque<std::string> todo{"index.htm"};
    while (!todo.empty()) {
        std::string page = todo.front();
        todo.pop_front();
        std::string html = ReadAll(site + "/" + page);
        for (const std::string& link : Links(html)) {
            // Absolute web links leave the site and are not checked.
            if (link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0) continue;
            size_t hash = link.find('#');
            std::string file = link.substr(0, hash);
            // A link of only "#id" points into the current page.
            std::string target = file.empty() ? page : file;
            ASSERT_TRUE(fs::is_regular_file(fs::path(site) / target)) << page << " links " << link;
            if (hash != std::string::npos) {
                std::string id = link.substr(hash + 1);
                std::string html2 = ReadAll(site + "/" + target);
                // An id may be written with single or double quotes, since the pages use both
                // styles.
                EXPECT_TRUE(html2.find("id='" + id + "'") != std::string::npos ||
                            html2.find("id=\"" + id + "\"") != std::string::npos)
                    << page << " links " << link;
            }
            // insert returns true only the first time, so each page is queued once.
            if (reached.insert(target).second) todo.push_back(target);
        }
    }
    for (const std::string& path : printed) {
        // Printed paths are the site folder, "/" and the name. Removing that prefix gives the name
        // the walk stored.
        std::string name = path.substr(site.size() + 1);
        EXPECT_TRUE(reached.count(name)) << name << " is not reached from the index";
    }
    // Only the site is in the folder.
    for (const auto& e : fs::directory_iterator(site))
        EXPECT_NE(std::find(printed.begin(), printed.end(), site + "/" + e.path().filename().string()), printed.end())
            << e.path();

    // Records the modification time of every file before the second run, to prove the unchanged
    // site is left untouched.
    std::map<std::string, fs::file_time_type> times;
    for (const auto& e : fs::directory_iterator(site)) times[e.path().string()] = e.last_write_time();
    ASSERT_EQ(Publish("out", printed, err), 0) << err;
    // Nothing printed means no file was rewritten.
    EXPECT_TRUE(printed.empty()) << printed.front();
    for (const auto& e : fs::directory_iterator(site)) EXPECT_EQ(times[e.path().string()], e.last_write_time());
}

TEST_F(PublishCliTest, AFolderThatCannotBeMadeIsAnError)
{
    // A plain file named "taken" keeps the folder taken/site from being created.
    dir.Write("taken", "a file, not a folder");
    std::vector<std::string> printed;
    std::string err;
    // Failing to make the folder is exit status 1, with a message that starts with "wendax: ".
    EXPECT_EQ(Publish("taken/site", printed, err), 1);
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(err.rfind("wendax: ", 0), 0u) << err;

    // Leaving out the target folder is a usage error, exit status 2.
    int status =
        RunProgram({WENDAX_CLI_PATH, "demo.evt", "publish"}, dir.Path(), dir.File("cli.out"), dir.File("cli.err"));
    EXPECT_EQ(status, 2);
    EXPECT_NE(ReadAll(dir.File("cli.err")).find("publish needs a folder"), std::string::npos);
}

}  // namespace
