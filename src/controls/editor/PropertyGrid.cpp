/*
 * Lays out names and values in a two-column grid and keeps the same rows as text in m_lines. The
 * size of m_lines is also the next free grid row, so the two must grow and be cleared together. A
 * bound record is kept, so that a click on the title can rebuild its rows with the other labels;
 * rows the host has added are dropped by that.
 */
#include "controls/editor/PropertyGrid.h"

#include "controls/editor/RecordRegistry.h"
#include "core/Lang.h"
#include "store/Generell.h"
#include "ui/Labels.h"
#include "ui/Notice.h"
#include "ui/PropertyFlyout.h"

#include <QEvent>
#include <QGridLayout>

namespace korvane {

PropertyGrid::PropertyGrid(const QString& title, Scrolling scrolling)
    : m_title(ui::Named("textBlockTitle", ui::Heading())),
      m_warning(ui::Named("TextBlockWarning", new Notice)),
      m_grid(new QGridLayout)
{
    m_grid->setHorizontalSpacing(theme::Padding);
    m_grid->setVerticalSpacing(6);
    m_grid->setColumnStretch(1, 1);
    m_title->setWordWrap(true);
    m_title->installEventFilter(this);
    if (scrolling == Scrolling::Own)
        ui::Column{m_title, m_warning, ui::Grow(ui::Scrolled(ui::Column{m_grid, ui::Stretch()}, 0))}.AttachTo(this);
    else
        ui::Column{m_title, m_warning, m_grid}.AttachTo(this);
    SetTitle(title);
}

void PropertyGrid::SetTitle(const QString& title)
{
    m_title->setText(title);
    m_title->setHidden(title.isEmpty());
}

void PropertyGrid::SetWarning(const QString& warning)
{
    m_warning->Show(warning, theme::Tone::Warning);
}

void PropertyGrid::AddObject(TablePtr record, bool speakingLabels)
{
    m_record = std::move(record);
    m_speakingLabels = speakingLabels;
    // A title given by the host takes precedence over the record's description.
    if (m_record && m_title->text().isEmpty())
        SetTitle(RecordRegistry::Describe(*m_record));
    ShowContent();
}

void PropertyGrid::ShowContent()
{
    // Returning before Clear keeps the rows of a host that has bound no record.
    if (!m_record)
        return;
    Clear();
    std::vector<const Column*> shown;
    for (const Column& column : m_record->Info().Properties()) {
        if (!column.secret && column.type != ColumnType::Other && (!m_speakingLabels || !column.header.isEmpty()))
            shown.push_back(&column);
    }
    // Speaking labels keep the order of the table's properties; plain names are sorted without
    // regard to case.
    if (!m_speakingLabels)
        std::ranges::stable_sort(shown, {}, [](const Column* column) { return column->name.toLower(); });
    for (const Column* column : shown)
        AddContent(m_speakingLabels ? column->Caption() : column->name, column->Get(*m_record));
}

void PropertyGrid::AddTitle(const QString& title)
{
    QLabel* label = ui::Label(title, theme::StrongFont(), theme::Accent);
    label->setContentsMargins(0, m_lines.empty() ? 0 : theme::Gap, 0, 0);
    m_grid->addWidget(label, int(m_lines.size()), 0, 1, 2);
    m_lines.push_back({.Title = title});
}

void PropertyGrid::AddContent(const QString& name, const AnyValue& value)
{
    constexpr int WidestName = 190;
    const int row = int(m_lines.size());
    // The row number is taken before this line is added. "Name" is stored as "Name:", while an
    // empty name gets no colon.
    m_lines.push_back({name.isEmpty() ? name : name + ':', Pretty(value)});
    QLabel* caption = ui::Label(m_lines.back().Name, theme::Font(), theme::TextSecondary);
    // Only a caption wider than 190 may wrap: one of 120 stays on a single line, one of 250
    // breaks.
    caption->setWordWrap(caption->sizeHint().width() > WidestName);
    caption->setAlignment(Qt::AlignTop);
    QLabel* content = ui::Paragraph(m_lines.back().Content);
    content->setAlignment(Qt::AlignTop);
    // A long path or document must not widen the panel.
    content->setMinimumWidth(80);
    m_grid->addWidget(caption, row, 0);
    m_grid->addWidget(content, row, 1);
}

void PropertyGrid::Clear()
{
    m_lines.clear();
    ui::ClearLayout(m_grid);
}

void PropertyGrid::ShowInSidePanel(QWidget* owner, const QString& panelTitle)
{
    auto* panel = new PropertyFlyout(owner, panelTitle);
    panel->SetWidth(460);
    panel->SetContent(ui::Grow(this));
    panel->ShowWindow();
}

// Picks the text by the type held: an unset time gives an empty text, a flag a translated yes or
// no, a record its display name. A value that holds no record, or a null one, yields a null
// pointer there and falls through to the general text.
QString PropertyGrid::Pretty(const AnyValue& any)
{
    const QVariant& value = any.value;
    if (value.metaType() == QMetaType::fromType<LocalTime>())
        return value.value<LocalTime>().IsSet() ? value.value<LocalTime>().ToString(u"dd.MM.yy HH:mm") : QString();
    if (value.metaType() == QMetaType::fromType<bool>())
        return Lang::GetString(value.toBool() ? "txt_yes" : "txt_no");
    if (const auto record = value.value<TablePtr>())
        return RecordRegistry::DisplayText(*record);
    return DisplayText(value);
}

// Returns false even after a flip, so the title still gets its event. Without a bound record the
// flip shows nothing, and the next AddObject sets the labelling anew.
bool PropertyGrid::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && Generell::UserIsAdministrator) {
        m_speakingLabels = !m_speakingLabels;
        ShowContent();
    }
    return false;
}

} // namespace korvane
