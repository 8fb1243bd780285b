/*
 * Builds the boat registration sheet as tabs: always the boat page, and the contact, handicap and
 * user pages only when ChooseBoatRegPages selects them. Widgets of absent pages stay null, and
 * Fill, Collect and FieldWidget test those pointers to skip them. Fill shows a BoatRegState with
 * m_filling set so the change handlers stay quiet. Collect starts from the last shown state and
 * overwrites what the widgets hold. Sail number, Portsmouth code and Save as Reference edits go
 * through core functions on a collected state, and the dialog refills from it when they return
 * true.
 */
#include "registration/BoatRegDialog.h"

#include "event/CWendaxDoc.h"
#include "platform/QtConvert.h"
#include "registration/UserValueControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Converts between CRLF text in the state and LF in the text boxes: "a\r\nb" shows as "a\nb", and
// CrLf turns it back.
QString Lines(const std::string& crlf) { return ToQ(crlf).replace("\r\n", "\n"); }
std::string CrLf(const QString& text)
{
    QString t = text;
    return FromQ(t.replace("\n", "\r\n"));
}

// A maxLength of 0 or less leaves Qt's default limit.
QLineEdit* Edit(int maxLength, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

}  // namespace

BoatRegDialog::BoatRegDialog(CWendaxDoc& doc, QWidget* parent) : StateDialog(parent), m_doc(doc)
{
    m_pages = ChooseBoatRegPages(doc);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    m_tabs->addTab(MakeBoatPage(), "Boat Registration");
    if (m_pages.contact) m_tabs->addTab(MakeContactPage(), "Contact Information");
    if (m_pages.handicap) m_tabs->addTab(MakeHandicapPage(), "Handicap && Rating");
    if (m_pages.userDefined) m_tabs->addTab(MakeUserPage(), ToQ(m_pages.userTabName));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The check sees the record loaded with LoadFrom, which is null for a new one.
    check = [this](const BoatRegState& s) { return ValidateBoatReg(m_doc, m_pages, s, m_loadedFrom); };
    // Fills last, after all pages exist, so Fill finds exactly the widgets of the chosen pages.
    Fill(NewBoatReg(doc));
}

QWidget* BoatRegDialog::MakeBoatPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    m_sail = Edit(0, page);
    form->addRow("Sail Number", m_sail);
    connect(m_sail, &QLineEdit::editingFinished, this, &BoatRegDialog::SailNumberDone);

    m_fleets = Edit(3, page);
    m_fleets->setAlignment(Qt::AlignCenter);
    m_fleets->setMaximumWidth(60);
    m_fleets->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z]*"), m_fleets));
    // textEdited fires only on user edits, so the setText here does not loop. The cursor is put
    // back because setText moves it to the end.
    connect(m_fleets, &QLineEdit::textEdited, this, [this](const QString& t) {
        int cursor = m_fleets->cursorPosition();
        m_fleets->setText(t.toUpper());
        m_fleets->setCursorPosition(cursor);
    });
    m_extra = new QCheckBox("Extra Registration", page);
    // Extra Registration is disabled when the event's Extras name option is 'F'.
    m_extra->setEnabled(m_doc.control[0].NameOptionAt(NameOption::Extras) != 'F');
    auto* fleetRow = new QHBoxLayout;
    fleetRow->addWidget(m_fleets);
    fleetRow->addWidget(m_extra);
    form->addRow("Fleet(s)", fleetRow);

    m_boatName = Edit(40, page);
    m_boatName->setEnabled(m_doc.OptionFlag(EventOption::RegBoatName) != 'F');
    form->addRow("Boat Name", m_boatName);

    m_group = new QComboBox(page);
    m_group->setEditable(true);
    m_groupLabel = new QLabel("Rpt. Group", page);
    form->addRow(m_groupLabel, m_group);
    // Connected after the group box exists, because FleetsChanged refills it.
    connect(m_fleets, &QLineEdit::textChanged, this, &BoatRegDialog::FleetsChanged);

    m_skipper = Edit(120, page);
    form->addRow("Skipper (s)", m_skipper);

    m_from = new QComboBox(page);
    m_from->setEditable(true);
    m_from->lineEdit()->setMaxLength(50);
    m_from->setEnabled(m_doc.OptionFlag(EventOption::RegFromClub) != 'F');
    // The club list is loaded only when the box is enabled.
    if (m_from->isEnabled())
        for (int i = 0; i < m_doc.fromList.GetCount(); ++i) m_from->addItem(ToQ(m_doc.fromList.GetStr(i)));
    form->addRow("From / Club", m_from);

    m_division = Edit(1, page);
    m_division->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]?"), m_division));
    m_division->setMaximumWidth(40);
    auto* divisionLabel = new QLabel("Start Division", page);
    const bool divisions = m_doc.control[0].eventType == kTypeStartDivisions;
    // Start Division is usable only in events of the start-divisions type.
    m_division->setEnabled(divisions);
    divisionLabel->setEnabled(divisions);
    form->addRow(divisionLabel, m_division);

    const UserFieldDef& u1 = m_doc.userFields[0];
    // User field 1 gets a framed control on this page when its option is not 'F' and its kind is
    // not blank. Make may still return null, which leaves an empty frame.
    if (m_doc.OptionFlag(EventOption::RegUserDef1) != 'F' && u1.kind != ' ') {
        auto* frame = new QGroupBox(ToQ(u1.name), page);
        auto* inner = new QVBoxLayout(frame);
        m_user1 = UserValueControl::Make(u1, frame);
        if (m_user1) inner->addWidget(m_user1);
        form->addRow(frame);
    }
    return page;
}

QWidget* BoatRegDialog::MakeContactPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    m_address = new QPlainTextEdit(page);
    m_address->setMaximumHeight(70);
    form->addRow("Mail Address", m_address);
    m_eMail = Edit(50, page);
    form->addRow("E-Mail", m_eMail);
    m_phone = Edit(13, page);
    form->addRow("Phone", m_phone);
    m_comment = new QPlainTextEdit(page);
    m_comment->setMaximumHeight(70);
    form->addRow("Comment", m_comment);
    return page;
}

QWidget* BoatRegDialog::MakeHandicapPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    m_class = Edit(30, page);
    grid->addWidget(new QLabel("Class / Type Name", page), 0, 0);
    grid->addWidget(m_class, 0, 1, 1, 4);
    m_phrf = new QSpinBox(page);
    m_phrf->setRange(-30, 400);
    auto* phrfLabel = new QLabel("PHRF Rating", page);
    grid->addWidget(phrfLabel, 1, 0);
    grid->addWidget(m_phrf, 1, 1);
    // Each handicap control is enabled by its own bit in the event type flags.
    const bool phrf = (m_pages.typeFlags & kTypePhrfDistance) != 0;
    m_phrf->setEnabled(phrf);
    phrfLabel->setEnabled(phrf);

    const bool portsmouth = (m_pages.typeFlags & kTypePortsmouth) != 0;
    m_napy = Edit(10, page);
    auto* napyLabel = new QLabel("Portsmouth (NAPY) Code:", page);
    grid->addWidget(napyLabel, 2, 0);
    grid->addWidget(m_napy, 2, 1);
    connect(m_napy, &QLineEdit::textEdited, this, &BoatRegDialog::CodeChanged);
    const char* captions[] = {"D-PN", "BN 0-1", "BN 2-3", "BN 4", "BN 5-9"};
    QList<QWidget*> portsmouthWidgets = {m_napy, napyLabel};
    for (int i = 0; i < HandicapData::kNumbers; ++i) {
        auto* label = new QLabel(captions[i], page);
        m_numbers[i] = new QDoubleSpinBox(page);
        m_numbers[i]->setRange(0, 9999);
        m_numbers[i]->setDecimals(1);
        grid->addWidget(label, 3, i);
        grid->addWidget(m_numbers[i], 4, i);
        portsmouthWidgets << label << m_numbers[i];
        // Editing a number by hand clears Use Saved Values; values set while filling do not.
        connect(m_numbers[i], &QDoubleSpinBox::valueChanged, this, [this] {
            if (!m_filling) m_useSaved->setChecked(false);
        });
    }
    m_useSaved = new QCheckBox("Use Saved Values", page);
    auto* saveRef = new QPushButton("Save as Reference", page);
    connect(saveRef, &QPushButton::clicked, this, &BoatRegDialog::SaveReference);
    grid->addWidget(m_useSaved, 5, 0, 1, 2);
    grid->addWidget(saveRef, 5, 3, 1, 2);
    portsmouthWidgets << m_useSaved << saveRef;
    for (QWidget* w : portsmouthWidgets) w->setEnabled(portsmouth);
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* BoatRegDialog::MakeUserPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (int i = 0; i < 5; ++i) {
        const UserFieldDef& def = m_doc.userFields[i];
        m_user[i] = UserValueControl::Make(def, page);
        // A field with no control still gets a row with an empty label, so all five names show.
        if (m_user[i]) form->addRow(ToQ(def.name), m_user[i]);
        else form->addRow(ToQ(def.name), new QLabel(page));
    }
    return page;
}

void BoatRegDialog::LoadFrom(const SRecord* reg)
{
    // Remembered for the check. Null means a new registration, titled "Add Boat Registration".
    m_loadedFrom = reg;
    BoatRegState s = NewBoatReg(m_doc);
    if (reg) LoadBoatRegInto(s, m_doc, m_pages, *reg);
    else s.title = "Add Boat Registration";
    Fill(s);
}

void BoatRegDialog::SetTitle(const std::string& title)
{
    m_shown.title = title;
    setWindowTitle(ToQ(title));
}

void BoatRegDialog::SaveInto(SRecord& reg) const { SaveBoatReg(m_pages, Result(), reg); }

void BoatRegDialog::Fill(const BoatRegState& s)
{
    m_filling = true;
    m_shown = s;
    setWindowTitle(ToQ(s.title));
    // An empty sail number leaves the box at Qt's unlimited 32767. Otherwise the limit is the
    // larger of 20 and its length: "12345" gives 20, and a 25-character number gives 25.
    m_sail->setMaxLength(s.sailNum.empty() ? 32767 : qMax(20, static_cast<int>(ToQ(s.sailNum).size())));
    m_sail->setText(ToQ(s.sailNum));
    m_fleets->setText(ToQ(s.fleets));
    m_extra->setChecked(s.extra);
    m_boatName->setText(ToQ(s.boatName));
    // Rebuilds the group list for the new fleets before the group text is set, because
    // FleetsChanged clears the box.
    FleetsChanged();
    m_group->setCurrentText(ToQ(s.group));
    m_skipper->setText(ToQ(s.skipper));
    m_from->setCurrentText(ToQ(s.from));
    m_division->setText(ToQ(s.division));
    if (m_user1) m_user1->SetValue(s.user[0]);
    if (m_address) {
        m_address->setPlainText(Lines(s.address));
        m_eMail->setText(ToQ(s.eMail));
        m_phone->setText(ToQ(s.phone));
        m_comment->setPlainText(Lines(s.comment));
    }
    if (m_class) FillHandicap(s.handicap);
    for (int i = 0; i < 5; ++i)
        if (m_user[i]) m_user[i]->SetValue(s.user[i]);
    m_filling = false;
}

void BoatRegDialog::FillHandicap(const HandicapData& h)
{
    // Restores the earlier flag, so a call from inside Fill does not end Fill's quiet period
    // early.
    const bool was = m_filling;
    m_filling = true;
    m_class->setText(ToQ(h.className));
    m_phrf->setValue(h.phrf);
    m_napy->setText(ToQ(h.napyCode));
    for (int i = 0; i < HandicapData::kNumbers; ++i) m_numbers[i]->setValue(h.numbers[i]);
    m_useSaved->setChecked(h.fromReference);
    m_filling = was;
}

BoatRegState BoatRegDialog::Collect() const
{
    // Starting from the shown state keeps the title and the values of absent pages.
    BoatRegState s = m_shown;
    s.sailNum = FromQ(m_sail->text());
    s.fleets = FromQ(m_fleets->text().toUpper());
    s.extra = m_extra->isChecked();
    s.boatName = FromQ(m_boatName->text());
    s.group = FromQ(m_group->currentText());
    s.skipper = FromQ(m_skipper->text());
    s.from = FromQ(m_from->currentText());
    s.division = FromQ(m_division->text());
    if (m_address) {
        s.address = CrLf(m_address->toPlainText());
        s.eMail = FromQ(m_eMail->text());
        s.phone = FromQ(m_phone->text());
        s.comment = CrLf(m_comment->toPlainText());
    }
    if (m_class) {
        s.handicap.className = FromQ(m_class->text());
        s.handicap.phrf = m_phrf->value();
        s.handicap.napyCode = FromQ(m_napy->text().toUpper());
        for (int i = 0; i < HandicapData::kNumbers; ++i)
            s.handicap.numbers[i] = static_cast<float>(m_numbers[i]->value());
        s.handicap.fromReference = m_useSaved->isChecked();
    }
    for (int i = 0; i < 5; ++i)
        if (m_user[i]) s.user[i] = m_user[i]->Value();
    // Field 1's value typed on the first page wins over the User Defined page's copy.
    if (m_user1 && m_user1->Value() != m_shown.user[0]) s.user[0] = m_user1->Value();
    return s;
}

QWidget* BoatRegDialog::FieldWidget(int field) const
{
    switch (field) {
    case BoatRegState::kSailNum: return m_sail;
    case BoatRegState::kFleets: return m_fleets;
    case BoatRegState::kBoatName: return m_boatName;
    case BoatRegState::kGroup: return m_group;
    case BoatRegState::kSkipper: return m_skipper;
    case BoatRegState::kFrom: return m_from;
    case BoatRegState::kDivision: return m_division;
    case BoatRegState::kPhrf:
        // Asking for the PHRF field also switches the tabs to the handicap page, the box's parent,
        // before returning the box.
        if (m_phrf) m_tabs->setCurrentWidget(m_phrf->parentWidget());
        return m_phrf;
    case BoatRegState::kNapy: return m_napy;
    default: return nullptr;
    }
}

void BoatRegDialog::showEvent(QShowEvent* event)
{
    StateDialog::showEvent(event);
    if (QWidget* p = parentWidget()) {
        QRect pr = p->frameGeometry();
        // Centres the sheet horizontally on the parent and puts its top 60% of the way down the
        // parent's frame: a parent top of 100 with height 500 gives y = 400.
        move(pr.center().x() - width() / 2, pr.top() + pr.height() * 6 / 10);
    }
}

void BoatRegDialog::SailNumberDone()
{
    // SailNumberLeft works on a collected copy. When it returns true the whole sheet is refilled
    // from it; otherwise only the sail box is rewritten from it, with m_filling set.
    if (m_filling) return;
    BoatRegState s = Collect();
    if (SailNumberLeft(s, m_doc, m_pages)) {
        Fill(s);
    } else {
        m_filling = true;
        m_sail->setText(ToQ(s.sailNum));
        m_filling = false;
    }
}

void BoatRegDialog::FleetsChanged()
{
    // clear() drops the typed group, so it is saved first and put back after the list is rebuilt.
    // The box stays enabled when the fleets have groups or the option is not 'F'.
    const QString keep = m_group->currentText();
    m_group->clear();
    std::vector<std::string> groups = ReportGroupsFor(m_doc, FromQ(m_fleets->text().trimmed()));
    for (const std::string& g : groups) m_group->addItem(ToQ(g));
    const bool enabled = !groups.empty() || m_doc.OptionFlag(EventOption::RegReportGroup) != 'F';
    m_group->setEnabled(enabled);
    m_groupLabel->setEnabled(enabled);
    m_group->setCurrentText(keep);
}

void BoatRegDialog::CodeChanged()
{
    if (m_filling) return;
    BoatRegState s = Collect();
    // Only the handicap page is refilled, and only when the core reports a change for the new
    // code.
    if (PortsmouthCodeChanged(s, m_doc)) FillHandicap(s.handicap);
}

void BoatRegDialog::SaveReference()
{
    BoatRegState s = Collect();
    // Save as Reference likewise refills the handicap page only when the core call returns true.
    if (SaveHandicapAsReference(s, m_doc)) FillHandicap(s.handicap);
}
