/*
 * Edits a race's two title lines, name and comment in four single-line boxes. Fill copies a
 * RacePropertiesState into them, Collect builds a new state from them, and FieldWidget maps a
 * field index to its box.
 */
#include "raceentry/RacePropertiesDialog.h"

#include "platform/QtConvert.h"
#include "raceentry/EnterKeys.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

RacePropertiesDialog::RacePropertiesDialog(QWidget* parent) : StateDialog(parent)
{
    setWindowTitle("Race Properties");
    auto* form = new QFormLayout(this);
    // The arrays run in box order: title 1, title 2, name, comment. The second title row has an
    // empty caption, so only one "Title" label shows.
    const int limits[4] = {State::kTitleLimit, State::kTitleLimit, State::kNameLimit, State::kCommentLimit};
    const char* captions[4] = {"Title", "", "Race Name / Id", "Comment"};
    for (int i = 0; i < 4; ++i) {
        m_boxes[i] = new QLineEdit(this);
        m_boxes[i]->setMaxLength(limits[i]);
        if (limits[i] == State::kTitleLimit) m_boxes[i]->setMinimumWidth(360);
        form->addRow(captions[i], m_boxes[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* b : buttons->buttons()) static_cast<QPushButton*>(b)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &RacePropertiesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    new EnterKeys(this, {m_boxes[0], m_boxes[1], m_boxes[2], m_boxes[3]});
}

void RacePropertiesDialog::Fill(const State& s)
{
    m_boxes[0]->setText(ToQ(s.title1));
    m_boxes[1]->setText(ToQ(s.title2));
    m_boxes[2]->setText(ToQ(s.raceName));
    m_boxes[3]->setText(ToQ(s.comment));
}

RacePropertiesState RacePropertiesDialog::Collect() const
{
    // The braced list fills the state by position, so the box order must match the member order of
    // RacePropertiesState.
    return {FromQ(m_boxes[0]->text()), FromQ(m_boxes[1]->text()), FromQ(m_boxes[2]->text()), FromQ(m_boxes[3]->text())};
}

QWidget* RacePropertiesDialog::FieldWidget(int field) const
{
    return field >= 0 && field < 4 ? m_boxes[field] : nullptr;
}
