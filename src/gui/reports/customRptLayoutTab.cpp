/*
 * Edits a report option string character by character. Position 0's letter case is the kind box, 1
 * holds the format digit, 2 to 12 hold column flags, 16 holds the logo and by-fleet state, and 18
 * holds the stripe character. The constructor sets the captions and disables the boxes that do not
 * apply to the kind. Fill reads the string, treating missing characters as '.'. Collect pads the
 * string to 19 characters and rewrites only what the enabled widgets own.
 */
#include "reports/customRptLayoutTab.h"

#include "reports/CustomLayout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cctype>
#include <cstring>

namespace {

// Stripe button i stands for character i: '0' to '4' are buttons 0 to 4, and 'G' is "Group Name".
constexpr const char* kStripeValues = "01234G";

// The flag boxes: option position and caption.
struct FlagBox {
    int pos;
    const char* caption;
};
// Positions 11, 13 to 15 and 17 have no box, so Collect passes them through unchanged.
constexpr FlagBox kFlagBoxes[] = {{2, "Time"},         {3, "Entry Counts"},     {4, "User Defined"}, {5, "Boat Name "},
                                  {6, "Report Group"}, {7, "From Club"},        {8, "Address"},      {9, "Phone"},
                                  {10, "E Mail"},      {12, "Start / Messages"}};

// Only 'T', 'B', '1' and '3' read as checked; 'F', '0' and '.' read as unchecked.
bool On(char c) { return c == 'T' || c == 'B' || c == '1' || c == '3'; }

}  // namespace

customRptLayoutTab::customRptLayoutTab(int kind, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_kindCase = new QCheckBox(kind == kCustomSeries ? "Qualifier Only" : "Series Registered", this);
    layout->addWidget(m_kindCase);

    auto* formats = new QGroupBox("Format", this);
    auto* formatRow = new QHBoxLayout(formats);
    m_format = new QButtonGroup(this);
    const char* formatNames[] = {"Hdr Only", "1 line", "2 line", "3 line"};
    if (kind == kCustomRegistration) formatNames[2] = "Multi Row";
    if (kind == kCustomRace) {
        formatNames[1] = "Race Only";
        formatNames[2] = "Missing Only";
        formatNames[3] = "Both Sections";
    }
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(formatNames[i], formats);
        m_format->addButton(radio, i);
        formatRow->addWidget(radio);
    }
    layout->addWidget(formats);

    auto* flags = new QGroupBox("Columns", this);
    auto* grid = new QGridLayout(flags);
    int n = 0;
    for (const FlagBox& f : kFlagBoxes) {
        const char* caption = f.caption;
        if (kind == kCustomRace && f.pos == 12) caption = "Start Header";
        auto* box = new QCheckBox(caption, flags);
        m_flags[f.pos] = box;
        // Three boxes per row: the ten boxes fill rows 0 to 3.
        grid->addWidget(box, n / 3, n % 3);
        ++n;
    }
    layout->addWidget(flags);

    auto* logoRow = new QHBoxLayout;
    // The header logo and By Fleet share character 16.
    m_flags[16] = new QCheckBox("Header Logo", this);
    m_byFleet = new QCheckBox("By Fleet", this);
    logoRow->addWidget(m_flags[16]);
    logoRow->addWidget(m_byFleet);
    logoRow->addStretch();
    layout->addLayout(logoRow);

    auto* stripes = new QGroupBox("Z Stripes", this);
    auto* stripeRow = new QHBoxLayout(stripes);
    m_stripes = new QButtonGroup(this);
    const char* stripeNames[] = {"None", "Fixed", "2 line", "3 line", "4 line", "Group Name"};
    for (int i = 0; i < 6; ++i) {
        auto* radio = new QRadioButton(stripeNames[i], stripes);
        m_stripes->addButton(radio, i);
        stripeRow->addWidget(radio);
    }
    layout->addWidget(stripes);
    layout->addStretch();

    // The boxes that do not apply to the kind's report.
    auto disable = [this](std::initializer_list<int> positions) {
        for (int p : positions)
            if (m_flags[p]) m_flags[p]->setEnabled(false);
    };
    if (kind == kCustomRegistration) {
        m_kindCase->setEnabled(false);
        m_format->button(0)->setEnabled(false);
        m_format->button(3)->setEnabled(false);
        disable({2, 3, 12});
    } else if (kind == kCustomRace) {
        m_kindCase->setEnabled(false);
        m_format->button(0)->setEnabled(false);
        m_format->button(2)->setEnabled(false);
        disable({8, 9, 10});
    } else if (kind == kCustomSeries) {
        disable({2, 8, 9, 10});
    }
}

void customRptLayoutTab::Fill(const std::string& options)
{
    // Reading past the end gives '.', so a short string fills as unchecked boxes and default
    // choices.
    auto at = [&options](size_t pos) { return pos < options.size() ? options[pos] : '.'; };
    // A lowercase first character checks the box; 'r' checks it, while 'R' and '.' do not.
    m_kindCase->setChecked(std::islower(static_cast<unsigned char>(at(0))) != 0);
    char format = at(1);
    // A character outside '0'..'4' selects format 2. '4' gives id 4, which has no button, so the
    // previous check stays.
    int f = format >= '0' && format <= '4' ? format - '0' : 2;
    if (QAbstractButton* b = m_format->button(f)) b->setChecked(true);
    for (const FlagBox& box : kFlagBoxes) m_flags[box.pos]->setChecked(On(at(box.pos)));
    // 'T' means logo only and 'B' means logo by fleet; anything else clears both boxes.
    m_flags[16]->setChecked(at(16) == 'T' || at(16) == 'B');
    m_byFleet->setChecked(at(16) == 'B');
    char s = at(18);
    // 'g' is read as 'G'. strchr also finds the string's terminator for '\0', which is why `s` is
    // tested. A character not in the table selects "None".
    const char* found = std::strchr(kStripeValues, s == 'g' ? 'G' : s);
    m_stripes->button(found && s ? static_cast<int>(found - kStripeValues) : 0)->setChecked(true);
}

std::string customRptLayoutTab::Collect(const std::string& options) const
{
    std::string out = options;
    // Padding with '.' makes positions up to 18 writable.
    if (out.size() < 19) out.resize(19, '.');
    // A disabled box neither reads nor writes its character.
    if (m_kindCase->isEnabled()) {
        unsigned char c = static_cast<unsigned char>(out[0]);
        // Only the letter's case changes; a non-letter such as '.' is left as it is.
        out[0] = static_cast<char>(m_kindCase->isChecked() ? std::tolower(c) : std::toupper(c));
    }
    int format = m_format->checkedId();
    // checkedId is -1 when no radio is checked, and then the format character is kept.
    if (format >= 0 && m_format->button(format)->isEnabled()) out[1] = static_cast<char>('0' + format);
    for (const FlagBox& box : kFlagBoxes)
        if (m_flags[box.pos]->isEnabled()) out[box.pos] = m_flags[box.pos]->isChecked() ? 'T' : 'F';
    // Three states: 'F' without a logo, even if By Fleet is checked; 'B' with logo and By Fleet;
    // 'T' otherwise.
    out[16] = !m_flags[16]->isChecked() ? 'F' : m_byFleet->isChecked() ? 'B' : 'T';
    int stripes = m_stripes->checkedId();
    // Button 5 writes 'G', so a 'g' that was read back becomes 'G'.
    if (stripes >= 0) out[18] = kStripeValues[stripes];
    return out;
}
