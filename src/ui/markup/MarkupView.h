#pragma once

#include "ui/markup/Markup.h"

#include <QWidget>

namespace korvane {

/// Shows one template, as high as it needs to be. Lists paint their rows with Markup itself.
class MarkupView : public QWidget
{
public:
    explicit MarkupView(QWidget* parent = nullptr);

    void Show(Markup markup, Bindings bindings = {});

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Markup m_markup;
    Bindings m_bindings;
};

} // namespace korvane
