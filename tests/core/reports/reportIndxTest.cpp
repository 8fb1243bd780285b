// Index tables of fleets and of named pages, by link mode and table type.

#include "TempDir.h"
#include "HtmlCheck.h"

#include "event/CWendaxDoc.h"
#include "reports/RptFile.h"
#include "reports/reportIndx.h"

#include <gtest/gtest.h>

namespace {

// Four defined and active fleets whose page names are al, br, ch and dd, with 2, 4, 6 and 8 boats
// registered. Fleet 4 has an empty name and fleet 2 is made inactive afterwards.
class IndexTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.SetPathName(folder.File("ev.evt"));
        doc.SetBaseName(folder.File("ev"));
        const char* titles[] = {"Alpha;;al;", "Bravo;;br;", "Charlie;;ch;", ";;dd;"};
        for (int f = 1; f <= 4; ++f) {
            doc.control[f].flags |= kSlotDefined | kSlotActive;
            doc.control[f].title = std::make_unique<SRecord>(titles[f - 1]);
            doc.control[f].regCount = f * 2;
        }
        doc.control[2].flags &= ~kSlotActive;
        ASSERT_TRUE(w.openReport("page"));
    }

    // Returns only the text this one call appended.
    std::string Fleets(int mode, int type, const char* letters)
    {
        size_t start = w.text().size();
        fleetIndexTable(w, mode, type, letters);
        return w.text().substr(start);
    }

    TempDir folder;
    CWendaxDoc doc;
    RptFile w{doc};
};

TEST_F(IndexTableTest, FleetTablesByTypeAndLinkMode)
{
    // Mode 0 links to each fleet's page and mode -1 to an anchor on the same page. Mode 4 links to
    // race 4's page, as in al_04.htm. Type 0 writes a link per row and type 1 adds the boat count.
    // Type 2 puts two links in a row and type 3 two link-and-count pairs, padding a short row with
    // &nbsp;. Without letters only active fleets appear, so Bravo is left out. In these cases
    // "AB-CD" and "AB=CD" list only A and B, and the space in "A C" ends each row after one fleet.
    struct Case {
        int mode, type;
        const char* letters;
        const char* expected;
    } cases[] = {
        {0, 1, nullptr,
         "<table class=\"index\">\n"
         "<tr><td><a href=\"al.htm\">Alpha</a></td>\n  <td>2 Boats Registered</td></tr>\n"
         "<tr><td><a href=\"ch.htm\">Charlie</a></td>\n  <td>6 Boats Registered</td></tr>\n"
         "<tr><td><a href=\"dd.htm\"></a></td>\n  <td>8 Boats Registered</td></tr>\n"
         "</table>\n"},
        {-1, 0, "AB-CD",
         "<table class=\"index\">\n"
         "<tr><td><a href=\"#al\">Alpha</a></td></tr>\n"
         "<tr><td><a href=\"#br\">Bravo</a></td></tr>\n"
         "</table>\n"},
        {-1, 3, "AB=CD",
         "<table class=\"index\">\n"
         "<tr><td><a href=\"#al\">Alpha</a></td>\n  <td>2 Boats Registered</td>\n"
         "  <td><a href=\"#br\">Bravo</a></td>\n  <td>4 Boats Registered</td></tr>\n"
         "</table>\n"},
        {4, 2, "ABC",
         "<table class=\"index\">\n"
         "<tr><td><a href=\"al_04.htm\">Alpha</a></td>\n  <td><a href=\"br_04.htm\">Bravo</a></td></tr>\n"
         "<tr><td><a href=\"ch_04.htm\">Charlie</a></td>\n  <td>&nbsp;</td></tr>\n"
         "</table>\n"},
        {0, 3, "A C",
         "<table class=\"index\">\n"
         "<tr><td><a href=\"al.htm\">Alpha</a></td>\n  <td>2 Boats Registered</td>\n"
         "  <td>&nbsp;</td>\n  <td></td></tr>\n"
         "<tr><td><a href=\"ch.htm\">Charlie</a></td>\n  <td>6 Boats Registered</td>\n"
         "  <td>&nbsp;</td>\n  <td></td></tr>\n"
         "</table>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters ? c.letters : "(active)");
        EXPECT_EQ(Fleets(c.mode, c.type, c.letters), c.expected);
    }
}

TEST_F(IndexTableTest, NameTablesLinkNamedPages)
{
    size_t start = w.text().size();
    // Named pages link to name.htm, or to #name in mode -1. An empty name gets an &nbsp; cell
    // instead of a link.
    nameIndexTable(w, 0, 2, {"Junior", "Master", "Open"});
    nameIndexTable(w, -1, 0, {"", "Open"});
    EXPECT_EQ(w.text().substr(start),
              "<table class=\"index\">\n"
              "<tr><td><a href=\"Junior.htm\">Junior</a></td>\n  <td><a href=\"Master.htm\">Master</a></td></tr>\n"
              "<tr><td><a href=\"Open.htm\">Open</a></td>\n  <td>&nbsp;</td></tr>\n"
              "</table>\n"
              "<table class=\"index\">\n"
              "<tr><td>&nbsp;</td></tr>\n"
              "<tr><td><a href=\"#Open\">Open</a></td></tr>\n"
              "</table>\n");
}

}  // namespace
