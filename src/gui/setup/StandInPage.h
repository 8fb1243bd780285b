#pragma once
// A page of the property sheet that shows only its caption: it loads and saves
// nothing. It holds the place of a page whose editor is not part of the program yet.

#include "setup/SheetPage.h"

class StandInPage : public SheetPage {
    Q_OBJECT
public:
    StandInPage(const QString& caption, WizardButtons buttons, QWidget* parent = nullptr);

    QString Caption() const override { return m_caption; }
    void Load(const CWendaxDoc&, int) override {}
    bool Leave() override { return true; }
    void Save(CWendaxDoc&, int) const override {}
    WizardButtons Buttons() const override { return m_buttons; }

private:
    QString m_caption;
    WizardButtons m_buttons;
};
