/*
 * Lays out one fleet list page as a form and moves a FleetListEdit::Page in and out of its boxes.
 * Fill keeps the page's tab caption in m_tab, which has no box of its own, so Collect can return
 * it unchanged. Member letters are forced to upper case while typing, on Fill and on Collect.
 * FieldWidget maps a field id to the box where a refusal is shown.
 */
#include "setup/fleetList.h"

#include "platform/QtConvert.h"
#include "platform/RefusalFocus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

fleetList::fleetList(QWidget* parent) : QWidget(parent)
{
    auto* form = new QFormLayout(this);
    m_name = new QLineEdit(this);
    m_name->setMaxLength(FleetListEdit::kNameLimit);
    m_title = new QLineEdit(this);
    m_title->setMaxLength(FleetListEdit::kTitleLimit);
    m_letters = new QLineEdit(this);
    m_letters->setMaxLength(FleetListEdit::kLettersLimit);
    // The member letters are shown and kept in upper case.
    connect(m_letters, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Returns early when the text is already upper case; setText does not emit textEdited, so
        // this handler cannot loop, and the cursor is put back where the user typed.
        if (t == t.toUpper()) return;
        const int pos = m_letters->cursorPosition();
        m_letters->setText(t.toUpper());
        m_letters->setCursorPosition(pos);
    });
    m_exclusive = new QCheckBox("Activate Exclusive", this);
    form->addRow("Name", m_name);
    form->addRow("Title", m_title);
    form->addRow("List", m_letters);
    form->addRow(QString(), m_exclusive);

    auto* box = new QGroupBox("Index Page Format", this);
    auto* grid = new QGridLayout(box);
    m_format = new QButtonGroup(this);
    // Ids 0 and 1 fill column 0 and ids 2 and 3 fill column 1 (row i % 2, column i / 2), so each
    // "Name / Boat Count" sits under its column's format; id 3 lands at row 1, column 1.
    const char* captions[4] = {"Single Col.", "Name / Boat Count", "Double Col.", "Name / Boat Count"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(captions[i], box);
        m_format->addButton(b, i);
        grid->addWidget(b, i % 2, i / 2);
    }
    form->addRow(box);
}

void fleetList::Fill(const FleetListEdit::Page& page)
{
    ShowInBox(m_name, ToQ(page.name), FleetListEdit::kNameLimit);
    ShowInBox(m_title, ToQ(page.title), FleetListEdit::kTitleLimit);
    ShowInBox(m_letters, ToQ(page.letters).toUpper(), FleetListEdit::kLettersLimit);
    m_exclusive->setChecked(page.exclusive);
    // A format with no matching button id leaves the earlier choice checked.
    if (QAbstractButton* b = m_format->button(page.format)) b->setChecked(true);
    m_tab = page.tab;
}

FleetListEdit::Page fleetList::Collect() const
{
    FleetListEdit::Page p;
    p.name = FromQ(m_name->text());
    p.title = FromQ(m_title->text());
    p.letters = FromQ(m_letters->text().toUpper());
    p.exclusive = m_exclusive->isChecked();
    // With no button checked, checkedId() is -1 and the format falls back to SingleCount.
    p.format = m_format->checkedId() < 0 ? FleetListEdit::SingleCount : m_format->checkedId();
    p.tab = m_tab;
    return p;
}

QWidget* fleetList::FieldWidget(int box) const
{
    switch (box) {
    case FleetListEdit::Name: return m_name;
    case FleetListEdit::Title: return m_title;
    case FleetListEdit::Letters: return m_letters;
    case FleetListEdit::Exclusive: return m_exclusive;
    // The format group has no single widget, so its first button takes the focus.
    case FleetListEdit::Format: return m_format->button(0);
    default: return nullptr;
    }
}
