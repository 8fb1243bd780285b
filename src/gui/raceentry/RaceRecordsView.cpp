/*
 * Shows a race document as plain text, one line per item, in a read-only, unwrapped, fixed-width
 * box. The first update and every later one rebuild the whole text through Fill, which also
 * retitles the frame.
 */
#include "raceentry/RaceRecordsView.h"

#include "docview/CChildFrame.h"
#include "platform/QtConvert.h"
#include "race/CRaceDoc.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

RaceRecordsView::RaceRecordsView(CRaceDoc* doc, int type, QWidget* parent) : CView(doc, parent), m_type(type)
{
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
}

CRaceDoc* RaceRecordsView::GetDocument() const { return static_cast<CRaceDoc*>(m_doc); }

QString RaceRecordsView::Text() const { return m_text->toPlainText(); }

void RaceRecordsView::OnInitialUpdate() { Fill(); }

void RaceRecordsView::OnUpdate(int) { Fill(); }

void RaceRecordsView::Fill()
{
    CRaceDoc* doc = GetDocument();
    if (!doc) return;
    QStringList lines;
    if (doc->title) lines << "Title: " + ToQ(doc->title->Join());
    // Check-in slots 0 to 26 are labelled by character arithmetic: slot 0 gives '@', slot 1 'A'
    // and slot 26 'Z'. Empty slots are skipped.
    for (int f = 0; f < 27; ++f)
        if (doc->checkIn[f]) lines << QString("CheckIn %1: ").arg(QChar('@' + f)) + ToQ(doc->checkIn[f]->Join());
    for (const auto& r : doc->records) lines << ToQ(r->Join());
    if (lines.isEmpty()) lines << "(no records)";
    m_text->setPlainText(lines.join('\n'));
    if (CChildFrame* frame = Frame()) {
        // Type 153 gets the status title; every other type gets the result editor title.
        const QString kind = m_type == 153 ? "Race Status Display + Edit" : "Race Result Editor";
        frame->setWindowTitle(QString("%1 => %2").arg(kind, QFileInfo(PathToQ(doc->PathName())).fileName()));
    }
}
