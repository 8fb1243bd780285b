/*
 * Builds the Optional Info. page from the table OptionsPage::Boxes gives: one check box or box
 * pair per option position, gathered into group boxes across two columns, plus the reference file
 * name. Fill and Collect go through OptionsPage::Get and Set by position. Clicking a Control Type
 * box marks typesChanged, which the sheet reads on Next to rebuild its pages.
 */
#include "setup/controlOptions.h"

#include "platform/FileDialog.h"
#include "platform/QtConvert.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

controlOptions::controlOptions(QWidget* parent) : StatePage(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    layout->addLayout(columns);

    QGridLayout* grid = nullptr;
    int row = 0;
    for (const OptionsPage::Box& box : OptionsPage::Boxes()) {
        // An entry with a non-empty group starts a new group box, and the entries after it join
        // that grid until the next group. The table's first entry must name a group, otherwise
        // grid is still null.
        if (*box.group) {
            auto* group = new QGroupBox(box.group, this);
            grid = new QGridLayout(group);
            row = 0;
            // Control Types on the left, the rest on the right.
            (OptionsPage::ControlType(box.position) ? left : right)->addWidget(group);
        }
        BoxPair pair{box.position, new QCheckBox(box.caption, this), nullptr};
        grid->addWidget(pair.main, row, 0);
        if (*box.second) {
            pair.second = new QCheckBox(box.second, this);
            grid->addWidget(pair.second, row, 1);
            // The second box is usable only while its main box is checked.
            connect(pair.main, &QCheckBox::toggled, pair.second, &QCheckBox::setEnabled);
        }
        if (OptionsPage::ControlType(box.position))
            connect(pair.main, &QCheckBox::clicked, this, [this] {
                m_state.typesChanged = true;
                emit Changed();
            });
        m_boxes.push_back(pair);
        ++row;
    }
    left->addStretch(1);
    right->addStretch(1);

    auto* refBox = new QGroupBox("Reg. Reference file", this);
    auto* ref = new QHBoxLayout(refBox);
    ref->addWidget(new QLabel("Name", refBox));
    m_refFile = new QLineEdit(refBox);
    m_refFile->setMinimumWidth(300);
    ref->addWidget(m_refFile, 1);
    auto* browse = new QPushButton("Browse ...", refBox);
    ref->addWidget(browse);
    layout->addWidget(refBox);
    connect(browse, &QPushButton::clicked, this, &controlOptions::Browse);

    check = OptionsPage::Validate;
    SetState(OptionsPage::Initial());
}

void controlOptions::Browse()
{
    const QString path = FileDialog::GetOpenFileName(
        this, "Registration Reference File",
        "Wendax Data (*.ref,*.evt) (*.evt *.ref);;Registration reference (*.ref);;Event Files (*.evt)",
        m_refFile->text());
    // A cancelled dialog returns an empty path, which leaves the box as it was.
    if (!path.isEmpty()) m_refFile->setText(path);
}

void controlOptions::Load(const CWendaxDoc& doc, int) { SetState(OptionsPage::Load(doc)); }

void controlOptions::Save(CWendaxDoc& doc, int) const { OptionsPage::Save(doc, Current()); }

void controlOptions::Fill(const State& s)
{
    for (const BoxPair& b : m_boxes) {
        const FlagPair pair = OptionsPage::Get(s, b.position);
        b.main->setChecked(pair.main);
        if (b.second) {
            b.second->setChecked(pair.second);
            // Set here as well because toggled does not fire when the checked state stays the
            // same, which would leave the second box's enabled state from before.
            b.second->setEnabled(pair.main);
        }
    }
    m_refFile->setText(PathToQ(s.refFile));
}

controlOptions::State controlOptions::Collect() const
{
    State s = m_state;
    for (const BoxPair& b : m_boxes) {
        if (!b.main->isEnabled()) continue;  // a disabled box keeps its character
        // A missing second box counts as off.
        OptionsPage::Set(s, b.position, {b.main->isChecked(), b.second && b.second->isChecked()});
    }
    s.refFile = PathFromQ(m_refFile->text());
    return s;
}

QWidget* controlOptions::FieldWidget(int field) const
{
    if (field == OptionsPage::RefFile) return m_refFile;
    // An option's field id is its position in the option string.
    for (const BoxPair& b : m_boxes)
        if (b.position == field) return b.main;
    return nullptr;
}
