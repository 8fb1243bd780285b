#pragma once
// The five-row registration browser that the manager and the import dialog share:
// sail number, fleet and skipper of the rows around the position, an Edit button per
// row, the position text, the scroll bar, the moving keys, Find ... and Next.

#include <QDialog>

class QGridLayout;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class RegBrowser;

class RegBrowserDialog : public QDialog {
public:
    // `editCaption` captions the rows' buttons ("Edit ->"); the middle one gets an '&'.
    RegBrowserDialog(RegBrowser& model, const QString& editCaption, const QString& middleCaption, QWidget* parent);

    // The commands (buttons and keys call these; tests too).
    virtual void EditRow(int k) = 0;
    void FindCommand();
    void NextCommand();
    void Refresh();

    QString RowText(int k, int column) const;
    QString PositionText() const;
    bool FoundMarkerShown() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Buttons of the derived dialog go into this column.
    QGridLayout* Buttons() const { return m_buttons; }
    QPushButton* FindButton() const { return m_find; }
    QPushButton* NextButton() const { return m_next; }
    // Enables the derived dialog's own buttons after a refresh.
    virtual void RefreshButtons() {}

private:
    RegBrowser& m_model;
    QLabel* m_cells[5][3];
    QPushButton* m_edit[5];
    QLabel* m_position;
    QScrollBar* m_scroll;
    QFrame* m_marker;
    QPushButton* m_find;
    QPushButton* m_next;
    QGridLayout* m_buttons;
    bool m_refreshing = false;
};
