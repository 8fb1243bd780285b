#pragma once
// The one-of-a-list dialog ("Select one Item for the report"): one from/club name
// (kind 0) or one report group (kind 1) of the event's active fleets.

#include "event/SelectFromChoice.h"

#include <QDialog>

#include <string>

class CWendaxDoc;
class QListWidget;

class selectFrom : public QDialog {
    Q_OBJECT
public:
    // Collects the event's list for the kind and shows it, its first entry selected.
    selectFrom(int kind, CWendaxDoc& doc, QWidget* parent = nullptr);

    // The entry chosen on OK.
    const std::string& Text() const { return m_text; }
    QListWidget* List() const { return m_list; }

    // Keeps the dialog open (with a beep) while no entry is selected.
    void accept() override;

private:
    SelectFromChoice m_choice;
    QListWidget* m_list;
    std::string m_text;
};
