#pragma once
// The custom report dialog's "Report Layout" tab: the layout's own report option string,
// edited like the report options of the custom report's kind (registration, race or
// series labels and disabled boxes; every box for the manage kind).

#include <QWidget>

#include <string>

class QButtonGroup;
class QCheckBox;

class customRptLayoutTab : public QWidget {
public:
    customRptLayoutTab(int kind, QWidget* parent = nullptr);

    void Fill(const std::string& options);
    // `options` with the characters of the enabled boxes replaced.
    std::string Collect(const std::string& options) const;

private:
    QCheckBox* m_kindCase;
    QButtonGroup* m_format;
    QCheckBox* m_flags[19] = {};  // by option position
    QCheckBox* m_byFleet;
    QButtonGroup* m_stripes;
};
