// Publishing a results site: pages whose bytes did not change are left alone, and only
// files the pages refer to that lie inside the event folder are copied beside them.

#include "ReportEventFixture.h"
#include "platform/NativePath.h"
#include "reports/Publish.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The site folder lies inside the event folder. Fleet A has two boats, so publishing has a fleet
// page as well as the index and tmprpt pages.
class PublishTest : public ReportEventFixture {
protected:
    PublishTest()
    {
        AddFleet(1, "Laser;;laser;");
        AddBoat("101;;A;Ann;");
        AddBoat("102;;A;Bob;");
        site = folder + "/site";
    }

    // Matches the full site path, because PublishResult lists written files by path.
    bool Written(const PublishResult& r, const std::string& name) const
    {
        return std::find(r.written.begin(), r.written.end(), site + "/" + name) != r.written.end();
    }

    std::string site;
};

// The first run writes every file, puts the index last, and counts written files equal to all
// files. It also cleans up the event folder and its page list afterward.
TEST_F(PublishTest, SecondRunWritesNothingAndOnlyAChangedPageIsRewritten)
{
    PublishResult first = PublishSite(*doc, site);
    ASSERT_EQ(first.status, kReportDone);
    EXPECT_TRUE(Written(first, "index.htm"));
    EXPECT_TRUE(Written(first, "laser.htm"));
    EXPECT_TRUE(Written(first, "tmprpt.htm"));
    EXPECT_EQ(first.written.back(), site + "/index.htm");  // the index comes last
    EXPECT_EQ(static_cast<int>(first.written.size()), first.files);
    const std::string n = std::to_string(first.files);
    EXPECT_EQ(PublishSummary(first, site), n + " of " + n + " files written to " + site);
    // Nothing of the run is left in the event folder or its page list.
    EXPECT_FALSE(FileExists(PagePath("laser")));
    EXPECT_EQ(doc->reportPages.GetCount(), 0);
    EXPECT_EQ(doc->control[1].flags & kSlotHasReports, 0u);

    // Pages are back-dated so that an untouched file shows whether it was rewritten.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
    // The iteration is not recursive, so only the site's top-level entries are back-dated.
    for (const auto& e : fs::directory_iterator(NativePath(site))) fs::last_write_time(e.path(), old);
    std::string tampered = ReadAll(site + "/tmprpt.htm") + "<!-- changed by hand -->";
    std::ofstream(NativePath(site + "/tmprpt.htm"), std::ios::binary) << tampered;
    // The time is set again after the tampered write, so tmprpt.htm differs from the others only
    // in its bytes and not in its age.
    fs::last_write_time(NativePath(site + "/tmprpt.htm"), old);
    // The times as the file system keeps them (Windows in steps of 100 ns).
    const auto laserTime = fs::last_write_time(NativePath(site + "/laser.htm"));
    const auto indexTime = fs::last_write_time(NativePath(site + "/index.htm"));

    PublishResult second = PublishSite(*doc, site);
    ASSERT_EQ(second.status, kReportDone);
    EXPECT_EQ(second.written, std::vector<std::string>{site + "/tmprpt.htm"});
    EXPECT_EQ(PublishSummary(second, site), "1 of " + n + " files written to " + site);
    // The aggregate follows the field order status, written, files. An empty written list with 4
    // files gives the "No page changed" wording.
    EXPECT_EQ(PublishSummary(PublishResult{kReportDone, {}, 4}, site),
              "No page changed: 4 files in " + site + " are up to date");
    EXPECT_EQ(second.files, first.files);
    EXPECT_EQ(fs::last_write_time(NativePath(site + "/laser.htm")), laserTime);
    EXPECT_EQ(fs::last_write_time(NativePath(site + "/index.htm")), indexTime);
    EXPECT_NE(ReadAll(site + "/tmprpt.htm"), tampered);
}

// Publish time is the newest data file's time. It is at least the saved .evt time, and a race file
// dated an hour later raises it.
TEST_F(PublishTest, PagesAreDatedByTheNewestDataFile)
{
    ASSERT_TRUE(doc->SaveFile(folder + "/regatta.evt"));
    const std::time_t when = PublishDataTime(*doc);
    FileStatus st;
    ASSERT_TRUE(GetFileStatus(folder + "/regatta.evt", st));
    EXPECT_GE(when, st.modified);
    // A race file changed later dates the pages by its time.
    std::ofstream(NativePath(doc->RaceFilePath(1)), std::ios::binary) << "Race 1;\r\n";
    const auto later = fs::last_write_time(NativePath(folder + "/regatta.evt")) + std::chrono::hours(1);
    fs::last_write_time(NativePath(doc->RaceFilePath(1)), later);
    EXPECT_GT(PublishDataTime(*doc), when);
}

// The template refers to local files, a query-suffixed path, a CSS url(), a file outside the event
// folder by relative and absolute path, a symlink to that file, the .evt file and a missing file.
// Only the first three kinds are copied, keeping their subfolder, and nothing is written beside
// the outside folder.
TEST_F(PublishTest, CopiesOnlyTheTemplatesFilesFromInsideTheEventFolder)
{
    fs::create_directories(NativePath(folder + "/img"));
    fs::create_directories(NativePath(folder + "/../outside-" + FileNameOfPath(folder)));
    const std::string outside = folder + "/../outside-" + FileNameOfPath(folder) + "/secret.gif";
    std::ofstream(NativePath(outside), std::ios::binary) << "secret";
    std::ofstream(NativePath(folder + "/logo.gif"), std::ios::binary) << "GIF89a-logo";
    std::ofstream(NativePath(folder + "/img/flag.png"), std::ios::binary) << "png";
    std::ofstream(NativePath(folder + "/site.css"), std::ios::binary) << "body{}";
    std::error_code ec;
    // The error code keeps a platform that refuses symlinks from throwing. If it fails, the
    // linked.gif check still holds.
    fs::create_symlink(NativePath(outside), NativePath(folder + "/linked.gif"), ec);
    const std::string tpl =
        "#TITLE#\r\n<link rel=\"stylesheet\" href=\"site.css\">\r\n"
        "<img src=\"logo.gif\"><img src='img/flag.png?v=2'>\r\n"
        "<div style=\"background:url(logo.gif)\"></div>\r\n"
        "<img src=\"../outside-" +
        FileNameOfPath(folder) +
        "/secret.gif\">\r\n"
        "<img src=\"linked.gif\"><img src=\"" +
        outside +
        "\">\r\n"
        "<img src=\"regatta.evt\"><img src=\"missing.gif\">\r\n#MAIN#\r\n";
    std::ofstream(NativePath(folder + "/wendax.htm"), std::ios::binary) << tpl;

    PublishResult r = PublishSite(*doc, site);
    ASSERT_EQ(r.status, kReportDone);
    EXPECT_EQ(ReadAll(site + "/logo.gif"), "GIF89a-logo");
    EXPECT_EQ(ReadAll(site + "/img/flag.png"), "png");
    EXPECT_EQ(ReadAll(site + "/site.css"), "body{}");
    for (const char* absent : {"linked.gif", "secret.gif", "regatta.evt", "missing.gif"})
        EXPECT_FALSE(fs::exists(NativePath(site + "/" + absent))) << absent;
    EXPECT_FALSE(fs::exists(NativePath(folder + "/../outside-" + FileNameOfPath(folder) + "/site")));
    // Removes the folder made outside the test's temporary folder, passing an error code so
    // cleanup cannot throw.
    fs::remove_all(NativePath(FolderOfPath(outside)), ec);
}

// A query or fragment is cut off. Rejected references include pages, .evt data, any '..' step,
// absolute, drive, backslash and scheme paths, data URIs, an empty path segment and the empty
// string, and each of these gives "".
TEST(PublishableAsset, AcceptsOnlyPlainRelativeFilesOfTheSite)
{
    struct Case {
        const char* reference;
        const char* asset;
    } cases[] = {
        {"logo.gif", "logo.gif"},
        {"img/Flag.PNG", "img/Flag.PNG"},
        {"style.css?v=3", "style.css"},
        {"sort.js#top", "sort.js"},
        {"laser.htm", ""},
        {"regatta.evt", ""},
        {"../logo.gif", ""},
        {"img/../../logo.gif", ""},
        {"/etc/logo.gif", ""},
        {"C:\\logo.gif", ""},
        {"img\\logo.gif", ""},
        {"https://example.org/logo.gif", ""},
        {"data:image/gif;base64,R0lGOD", ""},
        {"img//logo.gif", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PublishableAsset(c.reference), c.asset) << c.reference;
}

}  // namespace
