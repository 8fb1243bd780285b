/*
 * Gives a caption-only page one centred label showing its caption; the caption and button choice
 * are kept only for the overrides.
 */
#include "setup/StandInPage.h"

#include <QLabel>
#include <QVBoxLayout>

StandInPage::StandInPage(const QString& caption, WizardButtons buttons, QWidget* parent)
    : SheetPage(parent), m_caption(caption), m_buttons(buttons)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
