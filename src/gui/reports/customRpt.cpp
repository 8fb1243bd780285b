/*
 * The custom report layout dialog. The stored layout names fill an editable combo whose first row
 * is empty. There is one customRptSub tab per level, then a customRptLayoutTab for the option
 * string, plus the top count and total count. m_state keeps the loaded state; Collect lays each
 * widget's value over it, passing each level and the options their previous values so unshown
 * characters survive. Choosing a name collects the current edits, lets ChooseCustomLayout replace
 * the layout, and refills. ValidateCustomReport is installed as the check.
 */
#include "reports/customRpt.h"

#include "platform/QtConvert.h"
#include "reports/customRptLayoutTab.h"
#include "reports/customRptSub.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

customRpt::customRpt(const CWendaxDoc& doc, int kind, QWidget* parent) : StateDialog(parent), m_doc(doc)
{
    m_state.kind = kind;
    setWindowTitle("Custom Report Description");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name = new QComboBox(this);
    m_name->setEditable(true);
    // A typed name is not added to the list; the list only ever holds state.names.
    m_name->setInsertPolicy(QComboBox::NoInsert);
    m_name->setMinimumWidth(240);
    form->addRow("Report Layout Name", m_name);
    m_title = new QLineEdit(this);
    form->addRow("Title", m_title);
    layout->addLayout(form);

    m_tabs = new QTabWidget(this);
    for (int i = 0; i < kCustomLevels; ++i) {
        // Whether the level tabs offer "Race #" depends on the kind.
        m_levels[i] = new customRptSub(i, CustomKindOffersRace(kind), m_tabs);
        m_tabs->addTab(m_levels[i], QString("level %1").arg(i));
    }
    m_options = new customRptLayoutTab(kind, m_tabs);
    m_tabs->addTab(m_options, "Report Layout");
    layout->addWidget(m_tabs);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Lines on a top # Rpt", this));
    m_top = new QSpinBox(this);
    // The top count runs from 0 to 9.
    m_top->setRange(0, 9);
    bottom->addWidget(m_top);
    m_total = new QCheckBox("Total Record Count", this);
    bottom->addWidget(m_total);
    bottom->addStretch();
    layout->addLayout(bottom);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // activated is emitted only on a user's choice, not by the clear and addItem calls in Fill, so
    // refilling cannot re-enter OnNameChosen.
    connect(m_name, &QComboBox::activated, this, [this](int row) { OnNameChosen(row); });
    check = [](const CustomReportState& s) { return ValidateCustomReport(s); };
    Fill(LoadCustomReport(doc, kind));
}

void customRpt::Fill(const CustomReportState& state)
{
    m_state = state;
    m_name->clear();
    // The empty first row stands for no stored layout; choosing it passes an empty name on.
    m_name->addItem(QString());
    for (const std::string& n : state.names) m_name->addItem(ToQ(n));
    // Set after the list is rebuilt, so the shown name need not be one of the list's entries.
    m_name->setEditText(ToQ(state.layout.name));
    m_title->setText(ToQ(state.layout.title));
    for (int i = 0; i < kCustomLevels; ++i) m_levels[i]->Fill(state.layout.levels[i]);
    m_options->Fill(state.layout.options);
    m_top->setValue(state.layout.TopCount());
    m_total->setChecked(state.layout.TotalCount());
}

CustomReportState customRpt::Collect() const
{
    CustomReportState state = m_state;
    CustomLayout& l = state.layout;
    l.name = FromQ(m_name->currentText());
    l.title = FromQ(m_title->text());
    // Each level is collected over its previous value, so characters the tab has no widget for are
    // kept.
    for (int i = 0; i < kCustomLevels; ++i) l.levels[i] = m_levels[i]->Collect(m_state.layout.levels[i]);
    l.options = m_options->Collect(m_state.layout.options);
    l.SetTopCount(m_top->value());
    l.SetTotalCount(m_total->isChecked());
    return state;
}

void customRpt::OnNameChosen(int row)
{
    // Collects first, so the current edits reach ChooseCustomLayout, which may replace the layout
    // before Fill shows the result.
    CustomReportState state = Collect();
    ChooseCustomLayout(m_doc, state, row > 0 ? FromQ(m_name->itemText(row)) : std::string());
    Fill(state);
}

QWidget* customRpt::FieldWidget(int field) const
{
    if (field == kCustomFieldName) return m_name;
    if (field == kCustomFieldTitle) return m_title;
    if (field == kCustomFieldTop) return m_top;
    if (field >= kCustomFieldLevelText && field < kCustomFieldLevelText + kCustomLevels) {
        // Switches to the level's tab, so the returned text box can be seen.
        m_tabs->setCurrentIndex(field - kCustomFieldLevelText);
        return m_levels[field - kCustomFieldLevelText]->TextBox();
    }
    if (field == kCustomFieldOptions) {
        m_tabs->setCurrentWidget(m_options);
        return m_options;
    }
    return nullptr;
}
