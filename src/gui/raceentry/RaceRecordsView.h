#pragma once
// A read-only list of a race file's title, check-ins and records; it stands in for the
// race entry and race status windows until they are connected.

#include "docview/CView.h"

class CRaceDoc;
class QPlainTextEdit;

class RaceRecordsView : public CView {
    Q_OBJECT
public:
    RaceRecordsView(CRaceDoc* doc, int type, QWidget* parent = nullptr);

    CRaceDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    QSize InitialFrameSize() const override { return QSize(560, 380); }
    // The text shown.
    QString Text() const;

private:
    void Fill();

    int m_type;
    QPlainTextEdit* m_text;
};
