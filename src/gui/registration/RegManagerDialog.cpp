/*
 * Registration manager for one fleet or every active fleet: a RegBrowserDialog over its own
 * RegManagerModel, plus the event window's separate sort command. Each action changes the model
 * and then calls Refresh, and RefreshButtons adds the Delete button's enabled state to that
 * refresh.
 */
#include "registration/RegManagerDialog.h"

#include "event/CWendaxDoc.h"
#include "platform/DialogScript.h"
#include "platform/QtConvert.h"
#include "registration/BoatRegDialog.h"
#include "registration/RegSortKeyDialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QShortcut>

#include <memory>

RegManagerDialog::RegManagerDialog(CWendaxDoc& doc, int fleet, QWidget* parent)
    : RegBrowserDialog(m_model, "Edit ->", "&Edit ->", parent), m_doc(doc), m_model(doc, fleet)
{
    setWindowTitle(ToQ(m_model.Title()));
    auto* add = new QPushButton("Add Boats", this);
    auto* sort = new QPushButton("Sort", this);
    m_delete = new QPushButton("<=Delete", this);
    auto* done = new QPushButton("Ok - Done", this);
    Buttons()->addWidget(add, 0, 0);
    Buttons()->addWidget(sort, 1, 0);
    Buttons()->addWidget(m_delete, 2, 0);
    Buttons()->addWidget(done, 3, 0);
    connect(add, &QPushButton::clicked, this, &RegManagerDialog::AddBoats);
    connect(sort, &QPushButton::clicked, this, &RegManagerDialog::SortCommand);
    connect(m_delete, &QPushButton::clicked, this, &RegManagerDialog::DeleteCommand);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(new QShortcut(QKeySequence("Ctrl+A"), this), &QShortcut::activated, this, &RegManagerDialog::AddBoats);
    connect(new QShortcut(QKeySequence("Ctrl+S"), this), &QShortcut::activated, this, &RegManagerDialog::SortCommand);
    Refresh();
}

void RegManagerDialog::RefreshButtons() { m_delete->setEnabled(m_model.DeleteEnabled()); }

void RegManagerDialog::EditRow(int k)
{
    SRecord* reg = m_model.Row(k);
    if (!reg) return;
    BoatRegDialog sheet(m_doc, this);
    sheet.LoadFrom(reg);
    // BeginEdit precedes the sheet, and EndEdit runs on both Accept and Cancel with the outcome;
    // EditedRow follows only an accepted edit.
    m_model.BeginEdit(*reg);
    const bool ok = DialogScript::Run(sheet) == QDialog::Accepted;
    if (ok) sheet.SaveInto(*reg);
    m_model.EndEdit(*reg, ok);
    if (ok) m_model.EditedRow(k);
    Refresh();
}

void RegManagerDialog::AddBoats()
{
    BoatRegDialog sheet(m_doc, this);
    for (;;) {
        // The unique_ptr frees the blank boat on Cancel; release hands it to the model once it is
        // saved.
        std::unique_ptr<SRecord> reg(m_model.NewBoat());
        sheet.LoadFrom(reg.get());
        sheet.SetTitle("Add Boat");
        if (DialogScript::Run(sheet) != QDialog::Accepted) break;
        sheet.SaveInto(*reg);
        m_model.Added(reg.release());
        // Refreshing after each added boat updates the list behind the sheet before the next blank
        // boat is offered.
        Refresh();
    }
    Refresh();
}

void RegManagerDialog::SortCommand()
{
    // The order is asked for only when the model needs one; Cancel leaves the list unsorted.
    if (m_model.NeedsSortOrder()) {
        RegSortKeyDialog order(this);
        order.Fill(LoadRegSortKey(m_doc.regSortType));
        if (DialogScript::Run(order) != QDialog::Accepted) return;
        m_doc.regSortType = RegSortKeyValue(order.Result());
    }
    m_model.Sort();
    Refresh();
}

void RegManagerDialog::DeleteCommand()
{
    // Refresh runs only when Delete reports that it removed something.
    if (m_model.Delete()) Refresh();
}

bool SortRegistrationCommand(CWendaxDoc& doc, QWidget* parent)
{
    RegSortKeyDialog order(parent);
    order.Fill(LoadRegSortKey(doc.regSortType));
    if (DialogScript::Run(order) != QDialog::Accepted) return false;
    doc.regSortType = RegSortKeyValue(order.Result());
    // Sorts every registration of the event, not just one fleet, and marks the document modified.
    doc.registrations.Sort(doc.regSortType);
    doc.SetModified(true);
    return true;
}
