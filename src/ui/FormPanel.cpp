/*
 * Turns rows of caption and input into cells of a FormLayout. Section and Wide prepare a FormRow,
 * Add picks its span and wraps it in a FormCell, and the cell then follows the visibility of its
 * input. Since the layout skips hidden cells, hiding an input is enough to close its gap.
 */
#include "ui/FormPanel.h"

#include "ui/ElidedLabel.h"
#include "ui/FormLayout.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"

#include <QEvent>

namespace korvane {
namespace {

constexpr char HeadingProperty[] = "formHeading";

/// Holds caption and input, and is hidden and shown with the input.
class FormCell : public QWidget
{
public:
    FormCell(QLabel* caption, QWidget* input)
    {
        // A widget that was never shown counts as hidden too; the attribute tells whether somebody
        // hid it on purpose.
        if (input->isHidden() && input->testAttribute(Qt::WA_WState_ExplicitShowHide))
            hide();
        // Without a caption the input sits at the foot of its line, level with the inputs beside it.
        QBoxLayout* line = ui::Row{ui::Grow(input)}.Spacing(0).ToLayout();
        line->addStretch(0);
        ui::Column{caption ? ui::Item(caption) : ui::Stretch(), line, caption ? ui::Stretch() : ui::Item()}
            .Spacing(4)
            .AttachTo(this);
        input->installEventFilter(this);
        // A message that names the input finds its caption here; the caption lives as long as the cell.
        if (caption)
            setProperty(ui::CaptionProperty, QVariant::fromValue<QObject*>(caption));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // HideToParent arrives when the input itself is hidden, not when the whole form is, so the
        // cell does not mistake a closed window for a hidden input.
        if (event->type() == QEvent::HideToParent)
            hide();
        else if (event->type() == QEvent::ShowToParent && parentWidget() &&
                 testAttribute(Qt::WA_WState_ExplicitShowHide))
            show();
        // The event is only watched, and the input still receives it.
        return false;
    }
};

QLabel* MakeCaption(const QString& text)
{
    // Null rather than an empty label, because FormCell chooses its arrangement by whether there
    // is a caption.
    if (text.isEmpty())
        return nullptr;
    auto* caption = new ElidedLabel(text);
    caption->setFont(theme::Font(12, QFont::Medium));
    ui::SetTextColor(caption, theme::TextSecondary);
    return caption;
}

} // namespace

FormRow::FormRow(const QString& caption, const ui::Item& input) : FormRow(MakeCaption(caption), input) {}

FormRow ui::Section(const QString& title)
{
    FormRow row = Wide(Row{Label(title, theme::StrongFont(), theme::Accent), Grow(Divider())}.Spacing(12));
    // The mark sits on the widget, as a FormRow has no field for headings. Wide has set `wide` as
    // well, so Add must test the mark first.
    row.input->setProperty(HeadingProperty, true);
    return row;
}

FormRow ui::Wide(const Item& content)
{
    return Wide({}, content);
}

FormRow ui::Wide(const QString& caption, const Item& input)
{
    FormRow row(caption, input);
    row.wide = true;
    return row;
}

FormPanel::FormPanel(std::initializer_list<FormRow> rows) : m_layout(new FormLayout(this))
{
    for (const FormRow& row : rows)
        Add(row);
}

void FormPanel::Add(const FormRow& row)
{
    if (!row.input)
        return;
    // Screen readers get the caption as the input's name, unless the caller has given it one.
    if (row.caption && row.input->accessibleName().isEmpty())
        row.input->setAccessibleName(row.caption->text());
    using Span = FormLayout::Span;
    const Span span = row.input->property(HeadingProperty).toBool() ? Span::Heading
                      : row.wide                                    ? Span::Line
                                                                    : Span::Column;
    m_layout->AddCell(new FormCell(row.caption, row.input), span);
}

void FormPanel::Clear()
{
    ui::ClearLayout(m_layout);
}

void FormPanel::SetMaximumColumns(int columns)
{
    m_layout->SetMaximumColumns(columns);
}

void FormPanel::SetMinimumColumnWidth(int width)
{
    m_layout->SetMinimumColumnWidth(width);
}

} // namespace korvane
