/*
 * Lets the user assign a registration field to each column of a CSV file, one column at a time,
 * and set the default fleet and report group. The middle group shows the current column with its
 * field list and head-line cells, and the neighbours on either side show the field each is mapped
 * to. At column A the defaults take the place of the left neighbour. m_state holds the working
 * mapping: ScrollTo saves the current field choice through Collect before it moves, and
 * ShowColumns redraws all three columns from m_state and the map's head cells. Fill sets m_filling
 * so that the scroll bar's valueChanged during loading cannot overwrite the state being loaded.
 */
#include "registration/CsvMapDialog.h"

#include "platform/QtConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

CsvMapDialog::CsvMapDialog(const CsvColumnMap& map, QWidget* parent) : StateDialog(parent), m_map(map)
{
    setWindowTitle("Map CSV Colums to Registration Data");
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QGridLayout;
    layout->addLayout(columns);

    // Left: the left neighbour's cells, or (at column A) the defaults.
    m_leftColumn = new QWidget(this);
    auto* left = new QVBoxLayout(m_leftColumn);
    m_sideName[0] = new QLabel(m_leftColumn);
    left->addWidget(m_sideName[0]);
    for (int line = 0; line < CsvMapState::kHeadLines; ++line)
        left->addWidget(m_cells[0][line] = new QLabel(m_leftColumn));
    m_defaults = new QWidget(this);
    auto* defaults = new QFormLayout(m_defaults);
    m_defaultFleet = new QLineEdit(m_defaults);
    // The fleet takes only letters, at most three, and is uppercased as the user types.
    m_defaultFleet->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z]*"), m_defaultFleet));
    m_defaultFleet->setMaxLength(3);
    // textEdited fires only on user edits, and setText does not emit it, so the uppercase rewrite
    // does not call itself again.
    connect(m_defaultFleet, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_defaultFleet->setText(t.toUpper()); });
    m_defaultFleet->setMinimumWidth(60);
    m_defaultGroup = new QLineEdit(m_defaults);
    m_defaultGroup->setMinimumWidth(100);
    defaults->addRow("Default Fleet", m_defaultFleet);
    defaults->addRow("Default Report Group", m_defaultGroup);
    columns->addWidget(m_leftColumn, 0, 0);
    // The left column and the defaults share grid cell (0,0); ShowColumns makes exactly one of
    // them visible.
    columns->addWidget(m_defaults, 0, 0);

    m_middle = new QGroupBox(this);
    auto* middle = new QVBoxLayout(m_middle);
    m_list = new QComboBox(m_middle);
    for (int i = 0; i < CsvColumnMap::kNames; ++i) m_list->addItem(CsvColumnMap::Name(i));
    middle->addWidget(m_list);
    for (int line = 0; line < CsvMapState::kHeadLines; ++line)
        middle->addWidget(m_cells[1][line] = new QLabel(m_middle));
    columns->addWidget(m_middle, 0, 1);

    auto* rightColumn = new QWidget(this);
    auto* right = new QVBoxLayout(rightColumn);
    m_sideName[1] = new QLabel(rightColumn);
    right->addWidget(m_sideName[1]);
    for (int line = 0; line < CsvMapState::kHeadLines; ++line)
        right->addWidget(m_cells[2][line] = new QLabel(rightColumn));
    columns->addWidget(rightColumn, 0, 2);

    auto* headers = new QVBoxLayout;
    for (int line = 0; line < CsvMapState::kHeadLines; ++line) {
        m_header[line] = new QCheckBox(QString("Header %1").arg(line + 1), this);
        // Header boxes for head lines past the file's head-line count are disabled.
        m_header[line]->setEnabled(line < map.HeadLineCount());
        headers->addWidget(m_header[line]);
    }
    columns->addLayout(headers, 0, 3);

    m_scroll = new QScrollBar(Qt::Horizontal, this);
    // qMax keeps the range at 0..0 if LastColumn is negative.
    m_scroll->setRange(0, qMax(0, map.LastColumn()));
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(2);
    connect(m_scroll, &QScrollBar::valueChanged, this, &CsvMapDialog::ScrollTo);
    layout->addWidget(m_scroll);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Fill(map.State());
}

void CsvMapDialog::Fill(const CsvMapState& s)
{
    m_filling = true;
    m_state = s;
    // A stored column past the file is clamped: with LastColumn 5, a stored 12 becomes 5.
    m_state.column = qBound(0, s.column, qMax(0, m_map.LastColumn()));
    m_defaultFleet->setText(ToQ(s.defaultFleet));
    m_defaultGroup->setText(ToQ(s.defaultGroup));
    for (int line = 0; line < CsvMapState::kHeadLines; ++line) m_header[line]->setChecked(s.header[line]);
    // setValue emits valueChanged, so ScrollTo runs here, but it returns at once because m_filling
    // is set.
    m_scroll->setValue(m_state.column);
    ShowColumns();
    m_filling = false;
}

CsvMapState CsvMapDialog::Collect() const
{
    CsvMapState s = m_state;
    // Only the current column's entry comes from the combo; the other columns keep what ScrollTo
    // already saved into m_state.
    s.map[s.column] = m_list->currentIndex();
    // Uppercased again because text set by Fill never passes through the textEdited handler.
    s.defaultFleet = FromQ(m_defaultFleet->text().toUpper());
    s.defaultGroup = FromQ(m_defaultGroup->text());
    for (int line = 0; line < CsvMapState::kHeadLines; ++line) s.header[line] = m_header[line]->isChecked();
    return s;
}

void CsvMapDialog::ScrollTo(int column)
{
    if (m_filling) return;
    // The choice of the column being left is kept.
    m_state = Collect();
    m_state.column = qBound(0, column, qMax(0, m_map.LastColumn()));
    ShowColumns();
}

void CsvMapDialog::ShowColumns()
{
    const int c = m_state.column;
    m_middle->setTitle(ToQ(CsvColumnMap::ColumnTitle(c)));
    // The combo has no connected signal, so moving its selection here does not change the state.
    m_list->setCurrentIndex(m_state.map[c]);
    m_leftColumn->setVisible(c != 0);
    m_defaults->setVisible(c == 0);
    // At c = 0 the columns shown are -1, 0 and 1; -1 does not exist, so its cells are blanked
    // while the defaults take its place.
    const int shown[3] = {c - 1, c, c + 1};
    for (int k = 0; k < 3; ++k) {
        const int col = shown[k];
        const bool exists = col >= 0 && col <= m_map.LastColumn();
        // k / 2 maps the left slot (k = 0) to m_sideName[0] and the right slot (k = 2) to
        // m_sideName[1]; the middle shows its name through the combo instead.
        if (k != 1) m_sideName[k / 2]->setText(exists ? CsvColumnMap::Name(m_state.map[col]) : "");
        for (int line = 0; line < CsvMapState::kHeadLines; ++line)
            m_cells[k][line]->setText(exists ? ToQ(m_map.HeadCell(line, col)) : QString());
    }
}
