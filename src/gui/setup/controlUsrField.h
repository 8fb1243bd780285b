#pragma once
// The User Defined Data page of the event's property sheet: the user field sheet
// (userDefSet) and the Registration Tab Name, the title of the registration editor's
// User Defined page. Its data and checks are UserFieldEdit's.

#include "event/UserFieldEdit.h"
#include "setup/SheetPage.h"

class QLineEdit;
class userDefSet;

class controlUsrField : public StatePage<UserFieldEdit::State> {
public:
    explicit controlUsrField(QWidget* parent = nullptr);

    QString Caption() const override { return "User Defined Data"; }
    WizardButtons Buttons() const override { return WizardButtons::Keep; }
    void Load(const CWendaxDoc& doc, int slot) override;
    // Reads back the inner sheet's page in front first; then the whole page.
    bool Leave() override;
    void Save(CWendaxDoc& doc, int slot) const override;

    void Fill(const State& state) override;
    State Collect() const override;

    userDefSet* Sheet() const { return m_sheet; }

protected:
    QWidget* FieldWidget(int field) const override;

private:
    userDefSet* m_sheet;
    QLineEdit* m_tabName;
};
