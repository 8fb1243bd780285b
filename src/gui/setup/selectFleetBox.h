#pragma once
// The one-letter box of the fleet selection dialog: shows its letter in upper case and
// refuses, with a beep, every visible character that is not a letter.

#include <QLineEdit>

class selectFleetBox : public QLineEdit {
    Q_OBJECT
public:
    explicit selectFleetBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
