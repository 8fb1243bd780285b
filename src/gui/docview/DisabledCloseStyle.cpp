#include "docview/DisabledCloseStyle.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>

// A proxy of its own over a fresh copy of the application's style (a proxy takes
// ownership of the style it wraps, so the application's own cannot be given).
DisabledCloseStyle::DisabledCloseStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void DisabledCloseStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
    if (control != CC_TitleBar || !bar || !(bar->subControls & SC_TitleBarCloseButton)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect box = subControlRect(CC_TitleBar, bar, SC_TitleBarCloseButton, widget);
    // The bar without its close box, then the box's picture in its disabled form.
    QStyleOptionTitleBar rest = *bar;
    rest.subControls &= ~SC_TitleBarCloseButton;
    rest.activeSubControls &= ~SC_TitleBarCloseButton;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    if (!box.isValid()) return;
    const QIcon icon = standardIcon(SP_TitleBarCloseButton, bar, widget);
    icon.paint(painter, box, Qt::AlignCenter, QIcon::Disabled);
}

QStyle::SubControl DisabledCloseStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                             const QPoint& pos, const QWidget* widget) const
{
    SubControl hit = QProxyStyle::hitTestComplexControl(control, option, pos, widget);
    // A press on the close box is a press on the bar's label: it moves the window.
    return control == CC_TitleBar && hit == SC_TitleBarCloseButton ? SC_TitleBarLabel : hit;
}
