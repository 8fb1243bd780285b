/*
 * Builds the widget for one user-defined registration field from its definition, and converts
 * between that widget and the field's stored string. Make filters the field kind, and the
 * constructor creates either one line edit or a row of buttons. For the radio kind, the buttons
 * are joined in an exclusive group. SetValue and Value read the same state: m_text when it is set,
 * otherwise the m_boxes list. Each edit or toggle by the user emits Changed.
 */
#include "registration/UserValueControl.h"

#include "event/CWendaxDoc.h"
#include "platform/QtConvert.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

UserValueControl* UserValueControl::Make(const UserFieldDef& def, QWidget* parent)
{
    // Only the kinds 'I', 'N', 'B' and 'R' get a control; any other kind returns null, which the
    // caller has to handle.
    if (def.kind != 'I' && def.kind != 'N' && def.kind != 'B' && def.kind != 'R') return nullptr;
    return new UserValueControl(def, parent);
}

UserValueControl::UserValueControl(const UserFieldDef& def, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (def.kind == 'I' || def.kind == 'N') {
        m_text = new QLineEdit(this);
        if (def.size > 0) m_text->setMaxLength(def.size);
        if (def.kind == 'N') m_text->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
        // Narrows short fields in proportion to their size on an 18-character scale, with a
        // 40-pixel floor: size 9 gives 100 pixels, and size 2 gives 22, raised to 40. Size 18 or
        // more keeps the default width.
        if (def.size > 0 && def.size < 18) m_text->setMaximumWidth(qMax(40, 200 * def.size / 18));
        row->addWidget(m_text);
        row->addSpacing(10);
        row->addWidget(new QLabel(ToQ(def.control), this));
        connect(m_text, &QLineEdit::textEdited, this, &UserValueControl::Changed);
    } else {
        QStringList captions = ToQ(def.control).split(',');
        m_group = def.kind == 'R' ? new QButtonGroup(this) : nullptr;
        // The button count is the field's size clamped to 1..6, so size 0 still shows one button
        // and size 10 shows six; buttons beyond the comma-separated caption list are left blank.
        int n = qBound(1, def.size, 6);
        for (int i = 0; i < n; ++i) {
            QString caption = i < captions.size() ? captions[i] : QString();
            QAbstractButton* box = def.kind == 'R' ? static_cast<QAbstractButton*>(new QRadioButton(caption, this))
                                                   : new QCheckBox(caption, this);
            if (m_group) m_group->addButton(box);
            row->addWidget(box);
            m_boxes.push_back(box);
            connect(box, &QAbstractButton::toggled, this, &UserValueControl::Changed);
        }
    }
    row->addStretch();
}

void UserValueControl::SetValue(const std::string& value)
{
    if (m_text) {
        m_text->setText(ToQ(value));
        return;
    }
    // A radio value may have no button set: the group lets go while the value is shown.
    if (m_group) m_group->setExclusive(false);
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        // Characters past the end of the value read as 'F', so a short or empty value clears the
        // remaining boxes; 'T', 'B', '1' and '3' all count as checked.
        char c = i < value.size() ? value[i] : 'F';
        m_boxes[i]->setChecked(c == 'T' || c == 'B' || c == '1' || c == '3');
    }
    if (m_group) m_group->setExclusive(true);
}

std::string UserValueControl::Value() const
{
    if (m_text) return FromQ(m_text->text());
    std::string v;
    // One 'T' or 'F' per button in creation order, so the result always has as many characters as
    // there are buttons; a value set as "1B" reads back as "TT".
    for (const QAbstractButton* box : m_boxes) v += box->isChecked() ? 'T' : 'F';
    return v;
}
