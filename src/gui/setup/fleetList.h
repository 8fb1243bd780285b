#pragma once
// One page of the fleet list sheet ("List Item"): the list's name, title, member
// letters, exclusive activation and index page format.

#include "event/FleetListEdit.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

class fleetList : public QWidget {
public:
    explicit fleetList(QWidget* parent = nullptr);

    void Fill(const FleetListEdit::Page& page);
    FleetListEdit::Page Collect() const;
    // The box of a FleetListEdit::Field.
    QWidget* FieldWidget(int box) const;

private:
    QLineEdit* m_name;
    QLineEdit* m_title;
    QLineEdit* m_letters;
    QCheckBox* m_exclusive;
    QButtonGroup* m_format;
    std::string m_tab;
};
