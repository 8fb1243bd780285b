// The template language: line and inline placeholders, the fleet section, the logo line
// and long lines, run through ReportTemplate alone.

#include "ReportEventFixture.h"

#include "reports/ReportTemplate.h"
#include "reports/DefaultTemplate.h"

#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds TemplateData from an event title record and a fleet record. As the cases below show, the
// event fields feed HEADER1, HEADER2, CLASS and FOOTER2, and the fleet fields feed HEADER3,
// HEADER4, CLASS and FOOTER1. The clock is fixed so date and time output is predictable.
class TemplatePassTest : public ::testing::Test {
protected:
    TemplatePassTest() : eventTitle("Spring Regatta;Lake Club;spring;Results are provisional")
    {
        data.title = "tmprpt";
        // data holds pointers, so the records must outlive every pass.
        data.eventTitle = &eventTitle;
        data.now = FixedTime();
    }

    // Runs the head pass of a template and returns what it wrote.
    std::string Head(const std::string& text, int kind = 0)
    {
        // Head loads the template anew on each call, so every case starts from its first line.
        tpl.Load(text);
        std::string out;
        tpl.Pass(out, kind, data);
        return out;
    }

    SRecord eventTitle;
    SRecord fleetTitle{"Lasers;Full rig;laser;Fleet footer"};
    TemplateData data;
    ReportTemplate tpl;
};

TEST_F(TemplatePassTest, LinePlaceholdersWriteElementsOnlyForNonEmptyTexts)
{
    struct Case {
        const char* line;
        int fleet;
        const char* expected;
    };
    // A line made of one placeholder alone writes a whole element, or nothing when its text is
    // empty. Fleet fields are empty on fleet 0, and the fleet's class becomes the h3 id. #FLEET#
    // writes nothing and #MAIN# ends the pass before the next line. A CR LF line end and a missing
    // last line end both come out as one LF.
    const Case cases[] = {
        {"#TITLE#\n", 0, "<title>tmprpt</title>\n"},
        {"#HEADER1#\n", 0, "<h1>Spring Regatta</h1>\n"},
        {"#HEADER2#\n", 0, "<h2>Lake Club</h2>\n"},
        {"#FOOTER2#\n", 0, "<h6>Results are provisional</h6>\n"},
        {"#HEADER3#\n", 0, ""},
        {"#HEADER3#\n", 1, "<h3 id='laser'>Lasers</h3>\n"},
        {"#HEADER4#\n", 0, ""},
        {"#HEADER4#\n", 1, "<h4>Full rig</h4>\n"},
        {"#FOOTER1#\n", 0, ""},
        {"#FOOTER1#\n", 1, "<h4>Fleet footer</h4>\n"},
        {"#FLEET#\n", 1, ""},
        {"#MAIN#\nafter\n", 0, ""},
        {"#HEADER1#\r\n", 0, "<h1>Spring Regatta</h1>\n"},
        {"#HEADER1#", 0, "<h1>Spring Regatta</h1>\n"},  // the last line without a line end
    };
    for (const Case& c : cases) {
        data.fleet = c.fleet;
        // Fleet 0 runs without a fleet record.
        data.fleetTitle = c.fleet ? &fleetTitle : nullptr;
        EXPECT_EQ(Head(c.line), c.expected) << c.line;
    }
}

TEST_F(TemplatePassTest, EmptyTitleFieldsWriteNoElement)
{
    SRecord empty;
    // An empty record and a null pointer both leave every event field empty.
    data.eventTitle = &empty;
    EXPECT_EQ(Head("#HEADER1#\n#HEADER2#\n#FOOTER2#\n"), "");
    data.eventTitle = nullptr;
    // #CLASS# with text after it is inline, so it becomes empty and the rest of the line stays.
    EXPECT_EQ(Head("#HEADER1#\n#CLASS# x\n"), " x\n");
    // With an empty class field, the h3 gets no id.
    SRecord noBase("Lasers;;;");
    data.fleet = 3;
    data.fleetTitle = &noBase;
    EXPECT_EQ(Head("#HEADER3#\n"), "<h3>Lasers</h3>\n");
}

TEST_F(TemplatePassTest, InlinePlaceholdersReplaceOnlyTheFirstHash)
{
    struct Case {
        const char* line;
        const char* expected;
    };
    // Only the text after the first '#' is checked for a placeholder name. A later placeholder, an
    // unknown name, FLEET written inline and a lone '#' all stay as written.
    const Case cases[] = {
        {"<p>#TITLE#</p>\n", "<p>tmprpt</p>\n"},
        {"a #HEADER1# b\n", "a Spring Regatta b\n"},
        {"#HEADER2#!\n", "Lake Club!\n"},
        {"#HEADER3#.\n", ".\n"},
        {"#FOOTER2#.\n", "Results are provisional.\n"},
        {"#CLASS#.htm\n", "spring.htm\n"},
        {"On #DATE# at #TIME#\n", "On 06/07/24 at #TIME#\n"},
        {"#TIME#\n", "14:05:09\n"},
        {" &nbsp; - &nbsp; #DATETIME#</div>\n", " &nbsp; - &nbsp; Fri Jun  7 14:05:09 2024</div>\n"},
        {"body { color:#000 }\n", "body { color:#000 }\n"},
        {"#HEADER1# \n", "Spring Regatta \n"},  // a blank after it: not a line placeholder
        {"<!--#FLEET#-->\n", "<!--#FLEET#-->\n"},
        {"no hash here\n", "no hash here\n"},
        {"trailing #\n", "trailing #\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Head(c.line), c.expected) << c.line;
}

TEST_F(TemplatePassTest, FleetInlinePlaceholdersFollowTheCurrentFleet)
{
    // With a fleet record, the inline fleet placeholders take its fields and CLASS switches from
    // the event's class to the fleet's.
    data.fleet = 2;
    data.fleetTitle = &fleetTitle;
    EXPECT_EQ(Head("[#HEADER3#]\n[#HEADER4#]\n[#FOOTER1#]\n[#CLASS#]\n"),
              "[Lasers]\n[Full rig]\n[Fleet footer]\n[laser]\n");
    // A fleet without a title record shows nothing, not the event's base.
    data.fleetTitle = nullptr;
    EXPECT_EQ(Head("[#CLASS#]\n"), "[]\n");
}

TEST_F(TemplatePassTest, HeaderOneWithTrailingBlankAndEmptyTitleStaysInline)
{
    SRecord empty;
    data.eventTitle = &empty;
    // The trailing blank keeps the placeholder inline, so the empty title leaves only the blank.
    EXPECT_EQ(Head("#HEADER1# \n"), " \n");
}

TEST_F(TemplatePassTest, LogoLineFollowsPositionSixteenOfTheKind)
{
    struct Case {
        int kind;
        char option;
        int fleet;
        const char* expected;
    };
    // Position sixteen comes through logoOption, which is asked with the kind. 'T' puts the
    // event's class in the image name, and 'B' the fleet's class unless the fleet is 0. Other
    // letters drop the line.
    const Case cases[] = {
        {0, 'T', 0, ""},  // kind 0 never shows a logo
        {1, 'T', 0, " <img src=\"spring.gif\" />\n"},
        {1, 'T', 2, " <img src=\"spring.gif\" />\n"},  // 'T': the event's logo
        {3, 'B', 2, " <img src=\"laser.gif\" />\n"},   // 'B': the fleet's logo
        {3, 'B', 0, " <img src=\"spring.gif\" />\n"},  // 'B' on fleet 0: the event's
        {1, 'F', 0, ""},
        {2, '.', 0, ""},
    };
    for (const Case& c : cases) {
        data.fleet = c.fleet;
        data.fleetTitle = c.fleet ? &fleetTitle : nullptr;
        // askedKind stays -1 when logoOption is never called, which the kind 0 case relies on.
        int askedKind = -1;
        data.logoOption = [&](int kind) {
            askedKind = kind;
            return c.option;
        };
        // The #LOGO# mark itself is removed; the rest of the line is inline text whose first '#'
        // gets the class.
        EXPECT_EQ(Head("#LOGO# <img src=\"#.gif\" />\n", c.kind), c.expected) << c.kind << c.option;
        if (c.kind != 0) { EXPECT_EQ(askedKind, c.kind); }
    }
    data.logoOption = [](int) { return 'T'; };
    EXPECT_EQ(Head("#LOGO#<b>logo</b>\n", 1), "<b>logo</b>\n");  // no '#': the rest unchanged
    EXPECT_EQ(Head("#LOGO#x#y#\n", 1), "xspringy#\n");           // only the first '#' is replaced
}

TEST_F(TemplatePassTest, MainStopsThePassAndTheTailGoesOn)
{
    // Pass returns true when it stopped at #MAIN#, leaving the rest for a second pass that returns
    // false at the end.
    tpl.Load("a\n#MAIN#\nb\n");
    std::string out;
    EXPECT_TRUE(tpl.Pass(out, 0, data));
    EXPECT_EQ(out, "a\n");
    // The caller's body goes between head and tail.
    out += "BODY\n";
    EXPECT_FALSE(tpl.Pass(out, 0, data));
    EXPECT_EQ(out, "a\nBODY\nb\n");
}

TEST_F(TemplatePassTest, TemplateWithoutMainIsWrittenWholeByTheHead)
{
    tpl.Load("a\nb\n");
    std::string out;
    EXPECT_FALSE(tpl.Pass(out, 0, data));
    EXPECT_EQ(out, "a\nb\n");
    // The head consumed the whole template, so the tail pass adds nothing.
    EXPECT_TRUE(tpl.AtEnd());
    EXPECT_FALSE(tpl.Pass(out, 0, data));
    EXPECT_EQ(out, "a\nb\n");
}

TEST_F(TemplatePassTest, FleetSectionRepeatsWithEachFleet)
{
    tpl.Load("top\n#FLEET#\n#HEADER3#\n<p>#HEADER4#</p>\n#MAIN#\nend\n");
    // The fleet section is only known once a pass has read past the #FLEET# line.
    EXPECT_FALSE(tpl.HasFleetSection());
    std::string out;
    tpl.Pass(out, 0, data);
    // The head pass on fleet 0 skips the empty HEADER3 line but keeps the inline HEADER4 wrapper.
    EXPECT_EQ(out, "top\n<p></p>\n");
    ASSERT_TRUE(tpl.HasFleetSection());
    SRecord titles[3] = {SRecord("Alpha;a2;al;"), SRecord("Beta;b2;be;"), SRecord("Gamma;g2;;")};
    for (int f = 0; f < 3; ++f) {
        data.fleet = f + 1;
        data.fleetTitle = &titles[f];
        // SeekFleetSection rewinds to just after #FLEET#; each pass then runs to #MAIN# using that
        // fleet's record.
        ASSERT_TRUE(tpl.SeekFleetSection());
        tpl.Pass(out, 0, data);
        out += "body\n";
    }
    // After the last fleet, the pass goes on past #MAIN# to the tail.
    tpl.Pass(out, 0, data);
    EXPECT_EQ(out,
              "top\n<p></p>\n"
              "<h3 id='al'>Alpha</h3>\n<p>a2</p>\nbody\n"
              "<h3 id='be'>Beta</h3>\n<p>b2</p>\nbody\n"
              "<h3>Gamma</h3>\n<p>g2</p>\nbody\n"
              "end\n");
}

TEST_F(TemplatePassTest, SeveralFleetLinesStartTheSectionAtTheLastOne)
{
    // Each #FLEET# line moves the section start, so the seek lands after the second one.
    tpl.Load("#FLEET#\none\n#FLEET#\ntwo\n#MAIN#\n");
    std::string out;
    tpl.Pass(out, 0, data);
    out.clear();
    tpl.SeekFleetSection();
    tpl.Pass(out, 0, data);
    EXPECT_EQ(out, "two\n");
}

TEST_F(TemplatePassTest, LongLinesAreHandledInPiecesOf509)
{
    // kPiece is 509. A longer line is processed in pieces of that size, and each piece is treated
    // like a line of its own.
    std::string filler(ReportTemplate::kPiece, 'x');
    // The placeholder after 509 characters starts a piece of its own and is a line placeholder.
    EXPECT_EQ(Head(filler + "#HEADER1#\n"), filler + "<h1>Spring Regatta</h1>\n");
    // Inside the first piece only the first '#' counts; the second piece has its own first '#'.
    std::string first = "#TITLE#" + std::string(ReportTemplate::kPiece - 7, 'y');
    // The 7 characters of #TITLE# plus kPiece - 7 of filler fill the first piece exactly, so
    // #CLASS# opens the second piece and is replaced there.
    EXPECT_EQ(Head(first + "#CLASS#\n"), "tmprpt" + std::string(ReportTemplate::kPiece - 7, 'y') + "spring\n");
    std::string exact(ReportTemplate::kPiece, 'z');
    // A line exactly one piece long passes unchanged.
    EXPECT_EQ(Head(exact + "\n"), exact + "\n");
}

TEST(DefaultTemplate, EqualsTheResourceFileByteForByte)
{
    std::string resource;
    // The built-in default must match the shipped resource file.
    ASSERT_TRUE(ReadWholeFile(std::string(WENDAX_RESOURCES) + "/wendax.htm", resource));
    EXPECT_EQ(resource, kDefaultTemplate);
}

TEST(DefaultTemplate, HasItsFixedLinesInPlace)
{
    std::string text = kDefaultTemplate;
    std::vector<std::string> lines;
    size_t start = 0;
    // Splits on CR LF only; start reaches the text's size only if the last line also ends in CR
    // LF.
    for (size_t nl; (nl = text.find("\r\n", start)) != std::string::npos; start = nl + 2)
        lines.push_back(text.substr(start, nl - start));
    EXPECT_EQ(start, text.size());  // every line ends in CR LF
    // The table-sorting script (kScriptLines lines) follows the commented script line.
    const size_t kScriptLines = 60;
    // 98 template lines plus the script lines.
    ASSERT_EQ(lines.size(), 98u + kScriptLines);
    EXPECT_EQ(lines[0], "<!DOCTYPE html>");
    EXPECT_EQ(lines[2], "#TITLE#");
    EXPECT_EQ(lines[5], "<style>");
    EXPECT_EQ(lines[75], "</style>");
    EXPECT_EQ(lines[78], "#LOGO# <img src=\"#.gif\" />");
    EXPECT_EQ(lines[82], "<!--#FLEET#-->");
    EXPECT_EQ(lines[87], "#MAIN#");
    EXPECT_EQ(lines[91], "<!--<script src=\"tableUtil.js\">sortable</script>-->");
    EXPECT_EQ(lines[92], "<script>");
    EXPECT_EQ(lines[91 + kScriptLines], "</script>");
    for (size_t i = 92; i <= 91 + kScriptLines; ++i) {
        // Script lines stay plain text to the template language: no placeholder, no long line.
        EXPECT_EQ(lines[i].find('#'), std::string::npos) << lines[i];
        EXPECT_LE(lines[i].size(), 509u);
    }
    EXPECT_EQ(lines[95 + kScriptLines], " &nbsp; - &nbsp; #DATETIME#</div>");
    EXPECT_EQ(lines[96 + kScriptLines], "</body></html>");
    // The final entry is an empty line that ends in CR LF.
    EXPECT_EQ(lines[97 + kScriptLines], "");
}

TEST_F(TemplatePassTest, DefaultTemplateHeadAndTail)
{
    // 'F' on kind 1 drops the logo line, and the empty footer field drops the h6 line.
    data.logoOption = [](int) { return 'F'; };
    SRecord noFooter("Spring Regatta;Lake Club;spring;");
    data.eventTitle = &noFooter;
    tpl.Load(kDefaultTemplate);
    std::string head;
    ASSERT_TRUE(tpl.Pass(head, 1, data));
    EXPECT_NE(head.find("<title>tmprpt</title>\n"), std::string::npos);
    // The default's FLEET mark sits inside an HTML comment, so it is inline text. It is written as
    // is and opens no fleet section.
    EXPECT_NE(head.find("<body><div class=\"header\">\n<h1>Spring Regatta</h1>\n<h2>Lake Club</h2>\n\n"
                        "<!--#FLEET#-->\n</div>\n\n"),
              std::string::npos);
    EXPECT_EQ(head.find("<img"), std::string::npos);
    // CR LF line ends come out as LF.
    EXPECT_EQ(head.find('\r'), std::string::npos);
    EXPECT_FALSE(tpl.HasFleetSection());
    std::string tail;
    EXPECT_FALSE(tpl.Pass(tail, 0, data));
    EXPECT_EQ(tail.find("<h6>"), std::string::npos);
    EXPECT_NE(tail.find(" &nbsp; - &nbsp; Fri Jun  7 14:05:09 2024</div>\n</body></html>\n"), std::string::npos);
}

}  // namespace
