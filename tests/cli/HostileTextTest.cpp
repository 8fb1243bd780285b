// Text from the event and race files reaches every report page as text: a tag typed into
// any name, title or list never becomes markup of the page.
#include "CliMain.h"
#include "TempDir.h"
#include "cli/CliCapture.h"
#include "reports/ReportText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace {

// Every field below holds a tag of its own name; none may survive into a page.
const char* const kEvent =
    "ConTrol;Options;;0;T3;;;X.T.TTTTTTT.... TBTTBT..F...;0;ref<xref>.ref;\r\n"
    "ConTrol;Title;@;Lakeside & <xTitle1> YC;<xTitle2>\"q;<xbase>;<xFooter>;\r\n"
    "ConTrol;Report;@;BTTTTTTTTTTT....TFG;R3TTTTTTTTTTT...TFG;S1TTTTTTTTTT....TF2;C2TTTTT..........FF0;\r\n"
    "ConTrol;ScoreCode;@;<z>(<xCodeName>)<xFormula>,4;DNF(Did Not Finish)E+1,0;\r\n"
    "ConTrol;Title;A;<xFleetA>;<xFleetA2>;a<x>;<xFleetFoot>;\r\n"
    "ConTrol;Report;A;b0TTTTTTTTTT....TFG;R3TTTTTTTTTTT...TFG;S3TTTTTTTTTT....TFG;C3TTTTT..........FG;\r\n"
    "ConTrol;Group;A;<xGroup>,<xGroupText>;\r\n"
    "ConTrol;Title;B;<xFleetB>;;bb;\r\n"
    "ConTrol;Options;B;16;T1;;0,0;\r\n"
    "ConTrol;Report;B;B1TTTTTTTTTT....BF1;R3TTTTTTTTTTT...BF1;s0TTTTTTTTTT....BF1;C1TTTTT..........FF0;\r\n"
    "ConTrol;Title;C;<xFleetC>;;cc;\r\n"
    "ConTrol;Options;C;64;F1;;0,0;\r\n"
    "ConTrol;FleetList;;<xList>,T1,AB-C,<xListTitle>;\r\n"
    "ConTrol;FromList;;<xClub>,<xClubText>;\r\n"
    "ConTrol;Divisions;;<xDiv1>;<xDiv2>;\r\n"
    "ConTrol;UserData;;<xUser1>,I30,,<xControl>;<xUser2>,B2,,<xA>,<xB>;<xUser3>,N4;;;\r\n"
    "ConTrol;PortsMouth;;<xP>;<xPClass>;1100.0,1090.0,1100.0,1110.0,1120.0;\r\n"
    "ConTrol;RaceStat;1;0,<xRaceStat>;\r\n"
    "<xSail1>,<xAlt>;<xBoat>;A,<xGroup>;<xSkip>,<xCrew>;<xClub>;<xType>,,<xP>;<xAddr><br>2nd line;<xPhone>;"
    "<xMail>;<xU1>,TF,7;<xComment>;\r\n"
    "<xSail2>;<xBoat2>;B;<xSkip2>;<xClub>;<xType2>,,<xP>;\r\n"
    "<xSail3>;<xBoat3>;C1;<xSkip3>;<xClub>;\r\n"
    "<xSail4>;<xBoat4>;b;<xSkip4>;<xClub>;\r\n";

// The race file follows the same plan: the title, start line, finish notes, status and a sail
// number that matches no registration all carry tags.
const char* const kRace =
    "ConTrol;;Title;<xRaceTitle>;<xRaceTitle2>;<xRaceBase>;<xRaceFoot>;\r\n"
    "START;ABC,1;<xEntries>;<xStartId>;2024/06/01,36000;<xLength>,<xCourse>;<xWind>,<xDir>;<xStartNote>;"
    "Warning:<xWarn>;\r\n"
    "<xSail1>;A;39600;<z>;<xFinishNote>;\r\n"
    "<xSail2>;B;39700,3364;;<xNoteB>;\r\n"
    "<xSail3>;C;39800;<xStatus>;\r\n"
    "<xUnknown>;A;39900;\r\n";

// Runs the CLI in process and captures each call's status and output.
CliRun RunCommand(const std::vector<std::string>& args) { return RunCliCaptured(args); }

std::string Lower(std::string s)
{
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The tags from data that made it into the page as markup.
std::vector<std::string> TagsFromData(const std::string& page)
{
    std::vector<std::string> found;
    // Searching a lowercased copy catches "<X" as well as "<x". Positions still match the original
    // page because tolower keeps the length, so the report quotes the page's own text.
    std::string low = Lower(page);
    // Each hit records up to 20 characters from the tag on, clipped at the page end, so a failure
    // shows which field leaked.
    for (size_t p = low.find("<x"); p != std::string::npos; p = low.find("<x", p + 1))
        found.push_back(page.substr(p, std::min<size_t>(20, page.size() - p)));
    // "<z>" has no x after the angle bracket, so it gets a search of its own. In the data it is a
    // score code name and a finish status.
    for (size_t p = low.find("<z>"); p != std::string::npos; p = low.find("<z>", p + 1)) found.push_back("<z>");
    return found;
}

}  // namespace

TEST(HostileText, NoTagFromDataSurvivesInAnyReportBody)
{
    TempDir dir;
    // Write returns the full path of the written file, which is used as the event argument.
    std::string event = dir.Write("ev.evt", kEvent);
    // Written as ev.r01 next to ev.evt; the commands below read it as race 1.
    dir.Write("ev.r01", kRace);
    // The names given with --name and --header are tags too, so text typed on the command line is
    // checked along with the text from the files.
    const std::vector<std::vector<std::string>> commands = {
        {"series"},
        {"series", "--fleet", "A"},
        {"top"},
        {"starts"},
        {"group", "--name", "<xGroup>"},
        {"group"},
        {"from", "--name", "<xClub>"},
        {"from"},
        {"subseries", "--race", "1"},
        {"index"},
        {"combined"},
        {"combined", "--name", "<xList>"},
        {"race-summary", "--race", "1"},
        {"race-fleet", "--race", "1"},
        {"race-top", "--race", "1"},
        {"registration"},
        {"registration", "--total"},
        {"registration", "--name", "<xList>"},
        {"checkin"},
        {"checkin", "--total"},
        {"checkin", "--name", "<xList>"},
        {"userdata", "--header", "<xHeader>"},
        {"userdata", "--total", "--settings", "7TTTTT"},
        {"userdata", "--name", "<xList>"},
        {"properties", "--total"},
        {"portsmouth"},
    };
    // Counts the pages actually checked, so the test cannot pass when the commands print nothing.
    int pages = 0;
    for (const auto& command : commands) {
        std::vector<std::string> args = {event};
        args.insert(args.end(), command.begin(), command.end());
        CliRun r = RunCommand(args);
        EXPECT_EQ(r.status, 0) << command[0] << ": " << r.err;
        std::istringstream paths(r.out);
        std::string path;
        // Standard output lists one written path per line. Lines that do not end in .htm are
        // skipped.
        while (std::getline(paths, path)) {
            if (path.size() < 4 || path.substr(path.size() - 4) != ".htm") continue;
            ++pages;
            // File names built from data, such as group, club and list names, must not keep a '<'
            // either.
            EXPECT_EQ(path.find('<'), std::string::npos) << path;
            std::string page = ReadAll(path);
            EXPECT_FALSE(page.empty()) << path;
            EXPECT_EQ(TagsFromData(page), std::vector<std::string>{}) << command[0] << " " << path;
        }
    }
    // The 26 commands write more than 30 pages between them, so some commands print more than one
    // page.
    EXPECT_GT(pages, 30);
}

TEST(HostileText, ClubWithAmpersandAndAnglesIsTextInTitleAndHeadings)
{
    TempDir dir;
    std::string event = dir.Write("ev.evt", kEvent);
    // registration --total writes tmprpt.htm into the event's folder.
    CliRun r = RunCommand({event, "registration", "--total"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string page = ReadAll(dir.File("tmprpt.htm"));
    // The '&' of the title becomes an entity and its tag becomes escaped text.
    EXPECT_NE(page.find("<h1>Lakeside &amp; &lt;xTitle1&gt; YC</h1>"), std::string::npos) << page;
    // A double quote becomes &quot; in body text as well.
    EXPECT_NE(page.find("<h2>&lt;xTitle2&gt;&quot;q</h2>"), std::string::npos);
    // The line break of the address format stays one.
    EXPECT_NE(page.find("&lt;xAddr&gt;<br>2nd line"), std::string::npos);
}

TEST(HtmlText, EscapesMarkupAndKeepsLineBreaks)
{
    // Each input with the output expected from Html, for body text, and from HtmlAttr, for
    // attribute values.
    struct Case {
        const char* in;
        const char* text;
        const char* attribute;
    } cases[] = {
        {"plain", "plain", "plain"},
        {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;", "&lt;script&gt;x&lt;/script&gt;"},
        {"A & \"B\" 'C'", "A &amp; &quot;B&quot; 'C'", "A &amp; &quot;B&quot; &#39;C&#39;"},
        {"one<br>two<BR/>three<Br />four", "one<br>two<BR/>three<Br />four",
         "one&lt;br&gt;two&lt;BR/&gt;three&lt;Br /&gt;four"},
        {"<br", "&lt;br", "&lt;br"},
        {"<bra>", "&lt;bra&gt;", "&lt;bra&gt;"},
    };
    for (const Case& c : cases) {
        // Html keeps <br> in any case, with or without a closing slash, while HtmlAttr escapes it
        // like any other tag. HtmlAttr also escapes the apostrophe that Html leaves. Both escape
        // "<br" without its '>' and "<bra>".
        EXPECT_EQ(rpt::Html(c.in), c.text) << c.in;
        EXPECT_EQ(rpt::HtmlAttr(c.in), c.attribute) << c.in;
    }
}
