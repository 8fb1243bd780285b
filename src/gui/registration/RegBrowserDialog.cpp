/*
 * Base dialog that shows five rows of a RegBrowser model around its position. Row r maps to model
 * offset r - 2, so the middle row (offset 0) is the current one. The model holds the position and
 * the search state. Every command (scroll bar, moving keys, Find, Next, row buttons) changes the
 * model and then calls Refresh, which reads everything back into the widgets. Derived dialogs
 * supply EditRow, put their own buttons into Buttons() and enable them in RefreshButtons.
 */
#include "registration/RegBrowserDialog.h"

#include "event/RegBrowser.h"
#include "platform/DialogScript.h"
#include "platform/QtConvert.h"
#include "registration/FindDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

RegBrowserDialog::RegBrowserDialog(RegBrowser& model, const QString& editCaption, const QString& middleCaption,
                                   QWidget* parent)
    : QDialog(parent), m_model(model)
{
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 1);
    m_position = new QLabel(this);
    m_position->setAlignment(Qt::AlignRight);
    left->addWidget(m_position);
    auto* grid = new QGridLayout;
    left->addLayout(grid);
    grid->addWidget(new QLabel("Sail Number", this), 0, 1);
    grid->addWidget(new QLabel("Fleet", this), 0, 2);
    grid->addWidget(new QLabel("Skipper", this), 0, 3);
    for (int r = 0; r < 5; ++r) {
        // Only the middle button gets middleCaption with its '&', so its Alt key edits the current
        // row.
        m_edit[r] = new QPushButton(r == 2 ? middleCaption : editCaption, this);
        // Without this, a focused row button could become the default and take the Enter key.
        m_edit[r]->setAutoDefault(false);
        grid->addWidget(m_edit[r], r + 1, 0);
        // Button r edits model offset r - 2, so the top button edits two rows above the position.
        connect(m_edit[r], &QPushButton::clicked, this, [this, r] { EditRow(r - 2); });
        for (int c = 0; c < 3; ++c) {
            m_cells[r][c] = new QLabel(this);
            m_cells[r][c]->setMinimumWidth(c == 2 ? 180 : 90);
            grid->addWidget(m_cells[r][c], r + 1, c + 1);
        }
    }
    m_marker = new QFrame(this);
    m_marker->setFrameShape(QFrame::Box);
    m_marker->setLineWidth(2);
    m_marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Grid row 3 is the middle data row, because row 0 holds the headings. Mouse clicks pass
    // through the frame to the Edit button under it.
    grid->addWidget(m_marker, 3, 0, 1, 4);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(4);
    outer->addWidget(m_scroll);
    // Refresh's own setValue also emits valueChanged; m_refreshing keeps that from being fed back
    // into the model.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int v) {
        if (m_refreshing) return;
        m_model.SetPosition(v);
        m_model.HideFoundMarker();
        Refresh();
    });

    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    m_buttons = new QGridLayout;
    right->addLayout(m_buttons);
    m_find = new QPushButton("Find ...", this);
    m_next = new QPushButton("Next", this);
    connect(m_find, &QPushButton::clicked, this, &RegBrowserDialog::FindCommand);
    connect(m_next, &QPushButton::clicked, this, &RegBrowserDialog::NextCommand);
    right->addWidget(m_find);
    right->addWidget(m_next);
    right->addStretch();

    auto shortcut = [this](const char* keys, auto fn) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this, fn);
    };
    shortcut("Ctrl+E", [this] { EditRow(0); });
    shortcut("Ctrl+F", [this] {
        // Shortcuts fire even when the button is disabled, so Ctrl+F checks the Find button first.
        if (m_find->isEnabled()) FindCommand();
    });
    shortcut("Ctrl+N", [this] { NextCommand(); });
}

void RegBrowserDialog::Refresh()
{
    m_refreshing = true;
    // Clamp runs before the range and position are read, so the scroll bar never gets a value
    // outside the list.
    m_model.Clamp();
    m_scroll->setRange(0, qMax(0, m_model.Last()));
    // qMax turns a negative position, as with an empty list, into 0.
    m_scroll->setValue(qMax(0, m_model.Position()));
    m_position->setText(ToQ(m_model.PositionText()));
    m_find->setEnabled(m_model.FindEnabled());
    m_next->setEnabled(m_model.NextEnabled());
    // The marker shows after a found Next until the next refresh.
    m_marker->setVisible(m_model.FoundMarker());
    m_model.HideFoundMarker();
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 3; ++c) m_cells[r][c]->setText(ToQ(m_model.RowText(r - 2, c)));
        // Rows past either end of the list have no record, so their Edit buttons are disabled.
        m_edit[r]->setEnabled(m_model.Row(r - 2) != nullptr);
    }
    RefreshButtons();
    m_refreshing = false;
}

// k is a model offset from -2 to 2, read back from the labels Refresh filled.
QString RegBrowserDialog::RowText(int k, int column) const { return m_cells[k + 2][column]->text(); }
QString RegBrowserDialog::PositionText() const { return m_position->text(); }
// isHidden reflects the explicit hide flag, so it gives the right answer even while the dialog
// itself is not shown.
bool RegBrowserDialog::FoundMarkerShown() const { return !m_marker->isHidden(); }

void RegBrowserDialog::FindCommand()
{
    FindDialog find(this);
    find.Fill(m_model.FindStart());
    if (DialogScript::Run(find) != QDialog::Accepted) return;
    // When the search succeeds, focus goes to the middle Edit button; when it fails, focus returns
    // to Find.
    bool found = m_model.Find(find.Result());
    Refresh();
    (found ? m_edit[2] : m_find)->setFocus();
}

void RegBrowserDialog::NextCommand()
{
    bool found = m_model.Next();
    Refresh();
    (found ? m_edit[2] : m_find)->setFocus();
}

void RegBrowserDialog::keyPressEvent(QKeyEvent* event)
{
    RegBrowser::Key key;
    switch (event->key()) {
    case Qt::Key_Up: key = RegBrowser::kUp; break;
    case Qt::Key_Down: key = RegBrowser::kDown; break;
    case Qt::Key_PageUp: key = RegBrowser::kPageUp; break;
    case Qt::Key_PageDown: key = RegBrowser::kPageDown; break;
    case Qt::Key_Home: key = RegBrowser::kHome; break;
    case Qt::Key_End: key = RegBrowser::kEnd; break;
    // Every key that does not move the position, such as Escape or Enter, keeps QDialog's
    // handling.
    default: QDialog::keyPressEvent(event); return;
    }
    m_model.Move(key);
    m_model.HideFoundMarker();
    Refresh();
}
