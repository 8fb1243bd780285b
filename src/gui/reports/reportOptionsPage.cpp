/*
 * One tab of report options for a kind. LayoutOf(kind) supplies the title, the tab caption and
 * each box's label and enabled state. SetOptions keeps the option string and shows it through
 * Read. Options reads the kept string again, lays the widget values over it, and writes it back
 * with Write for the same kind, so unshown parts survive. User clicks emit Edited and the Reset
 * button emits ResetClicked.
 */
#include "reports/reportOptionsPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ReportOptionsTab;

namespace {

// Checks button `id` of a group, or none when it has no such button.
void Check(QButtonGroup* group, int id)
{
    // An exclusive group will not uncheck its only checked button, so the group is briefly made
    // non-exclusive to clear it.
    if (QAbstractButton* b = group->button(id)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = group->checkedButton()) {
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

}  // namespace

reportOptionsPage::reportOptionsPage(char kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    const Layout l = LayoutOf(kind);
    setWindowTitle(QString::fromStdString(l.title));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;

    auto* left = new QVBoxLayout;
    m_boxes[RecordSelection] = new QCheckBox(this);
    left->addWidget(m_boxes[RecordSelection]);
    auto* format = new QGroupBox("Format", this);
    auto* formatLayout = new QVBoxLayout(format);
    m_format = new QButtonGroup(this);
    for (int b = FormatHdr; b <= Format3; ++b) {
        m_boxes[b] = new QRadioButton(format);
        // Format ids count from 0 at FormatHdr.
        m_format->addButton(m_boxes[b], b - FormatHdr);
        formatLayout->addWidget(m_boxes[b]);
    }
    left->addWidget(format);
    left->addStretch();
    top->addLayout(left);

    auto* columns = new QGroupBox("Columns", this);
    auto* grid = new QGridLayout(columns);
    for (int b = Time; b <= StartMessages; ++b) {
        m_boxes[b] = new QCheckBox(columns);
        const int i = b - Time;
        // Five boxes per column: box i goes to row i % 5 and column i / 5, so i = 7 lands on row
        // 2, column 1.
        grid->addWidget(m_boxes[b], i % 5, i / 5);
    }
    m_boxes[HeaderLogo] = new QCheckBox(columns);
    m_boxes[ByFleet] = new QCheckBox(columns);
    grid->addWidget(m_boxes[HeaderLogo], 5, 0);
    grid->addWidget(m_boxes[ByFleet], 5, 1);
    top->addWidget(columns);

    auto* stripes = new QGroupBox("Z Stripes", this);
    auto* stripesLayout = new QVBoxLayout(stripes);
    m_stripes = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* r = new QRadioButton(kStripeCaptions[i], stripes);
        m_stripes->addButton(r, i);
        stripesLayout->addWidget(r);
    }
    top->addWidget(stripes);
    layout->addLayout(top);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    m_reset = new QPushButton("Reset", this);
    bottom->addWidget(m_reset);
    layout->addLayout(bottom);
    layout->addStretch();

    // Every index below kBoxCount must already have a widget by this point.
    for (int b = 0; b < kBoxCount; ++b) {
        m_boxes[b]->setText(QString::fromStdString(l.label[b]));
        m_boxes[b]->setEnabled(l.enabled[b]);
        // clicked is emitted by user clicks, not by setChecked, so SetOptions does not trigger
        // Edited.
        connect(m_boxes[b], &QAbstractButton::clicked, this, &reportOptionsPage::Edited);
    }
    // The stripe radios are not in m_boxes, so their clicks reach Edited through the group.
    connect(m_stripes, &QButtonGroup::idClicked, this, &reportOptionsPage::Edited);
    connect(m_reset, &QPushButton::clicked, this, &reportOptionsPage::ResetClicked);
}

QString reportOptionsPage::Caption() const { return QString::fromStdString(LayoutOf(m_kind).tab); }

void reportOptionsPage::SetOptions(const std::string& options, bool canReset)
{
    // The string is kept so Options can write the box values over it.
    m_options = options;
    const Boxes b = Read(options);
    m_boxes[RecordSelection]->setChecked(b.recordSelection);
    Check(m_format, b.format);
    for (int box = Time; box <= StartMessages; ++box) m_boxes[box]->setChecked(b.flag[box]);
    m_boxes[HeaderLogo]->setChecked(b.logo.main);
    m_boxes[ByFleet]->setChecked(b.logo.second);
    Check(m_stripes, b.stripes);
    m_reset->setEnabled(canReset);
}

std::string reportOptionsPage::Options() const
{
    // No checked format or stripe radio keeps the value read from the kept string.
    Boxes b = Read(m_options);
    b.recordSelection = m_boxes[RecordSelection]->isChecked();
    if (m_format->checkedId() >= 0) b.format = m_format->checkedId();
    for (int box = Time; box <= StartMessages; ++box) b.flag[box] = m_boxes[box]->isChecked();
    b.logo = {m_boxes[HeaderLogo]->isChecked(), m_boxes[ByFleet]->isChecked()};
    if (m_stripes->checkedId() >= 0) b.stripes = m_stripes->checkedId();
    std::string s = m_options;
    // Write gets the page's kind with the merged boxes and rewrites `s` from them.
    Write(s, b, m_kind);
    return s;
}
