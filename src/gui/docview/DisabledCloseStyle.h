#pragma once
// The title bar of a child frame whose window cannot be closed by itself (the event
// window closes with its document): the close box is drawn disabled and does not
// react to the mouse. The rest of the frame is drawn by the application's style.

#include <QProxyStyle>

class DisabledCloseStyle : public QProxyStyle {
public:
    DisabledCloseStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& pos,
                                     const QWidget* widget = nullptr) const override;
};
