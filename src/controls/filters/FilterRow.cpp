/*
 * One row of the filter editor: a field with a comparison and a value, or a field with a sort
 * direction. Choosing a field refills the comparisons, and field and comparison together decide
 * which of three value inputs shows: text, date or period. Value reads the input that applies, and
 * Item turns the row into a FilterItem. SetFilterItem goes the other way and depends on the same
 * chain, so it sets the field first, then the comparison, then the value. Typed text brings up
 * stored values of the column, and columns with a relation table also offer a picker.
 */
#include "controls/filters/FilterRow.h"

#include "controls/filters/FlyoutContentRelation.h"
#include "core/Lang.h"
#include "ui/Buttons.h"
#include "ui/DateInput.h"
#include "ui/Flyout.h"
#include "ui/Icons.h"
#include "ui/Inputs.h"
#include "ui/TypedInput.h"

#include <QtWidgets>

namespace korvane {
namespace {

// This many values are asked for; at most the number below shows at once, and the rest is reached
// by scrolling.
constexpr int MostSuggestions = 30;
constexpr int MostVisibleSuggestions = 7;
/// Fewer rows below the value than these open the suggestions above it, where there is more room.
constexpr int MinimumRowsBelow = 3;
constexpr int SortButtonWidth = 124;

/// Leaves the width to the row's shares, so that the rows line up whatever they hold.
template <class Input>
Input* Shared(Input* input)
{
    input->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    input->setMinimumWidth(80);
    input->setMaximumWidth(QWIDGETSIZE_MAX);
    return input;
}

QString Placeholder(const Column* column, const QString& compareWord)
{
    if (column && column->type == ColumnType::Boolean)
        return "1 = Ja, 0 = Nein";
    return compareWord == u"IN" ? "Werte, getrennt durch |" : "Wert";
}

/// The value of a condition, which a command that uses the filter asks first: what the field cannot be compared with
/// is said there, before anything is sent.
class ValueEdit : public QLineEdit, public Refusable
{
public:
    explicit ValueEdit(std::function<QString()> refusal) : m_refusal(std::move(refusal))
    {
        setObjectName("textblockFrom");
        setAccessibleName("Wert");
        // Typing takes the message back at once. The value is judged again when the input loses
        // focus or a command asks.
        connect(this, &QLineEdit::textEdited, this, [this] { ui::ShowRefusal(this, {}); });
    }

    bool FinishOrRefuse() override
    {
        // The input is disabled when no field is chosen or the comparison needs no value; whatever
        // text is left in it must not block a command then.
        ui::ShowRefusal(this, isEnabled() ? m_refusal() : QString());
        return ui::RefusalOf(this).isEmpty();
    }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        // The list of suggestions takes the focus as a popup while the value is still being
        // entered, so that is no time to judge it.
        if (event->reason() != Qt::PopupFocusReason)
            FinishOrRefuse();
        QLineEdit::focusOutEvent(event);
    }

private:
    std::function<QString()> m_refusal;
};

/// Read as the server reads a number: digits with a comma or a point, and a sign.
bool IsNumber(const QString& text)
{
    // Accepts "12", "-3,5", ",5" and "7.", but neither "1.234,5", which has two separators, nor
    // "1e3".
    static const QRegularExpression number(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)$)");
    return number.match(text.trimmed()).hasMatch();
}

/// Read as the server reads a yes or a no.
bool IsSwitchValue(const QString& text)
{
    const QString word = text.trimmed().toLower();
    return word == u"1" || word == u"0" || word == u"true" || word == u"false";
}

/// The items of a list as the server splits it: between bars where there are any, else between commas; in brackets or
/// in quotes too.
QStringList ListItems(QString list)
{
    list = list.trimmed();
    if (list.startsWith('(') && list.endsWith(')'))
        list = list.mid(1, list.size() - 2);
    // A bar anywhere makes commas part of the items: "1,5|2" gives "1,5" and "2", while "(1, 2)"
    // loses its brackets and gives "1" and "2".
    QStringList items = list.split(list.contains('|') ? '|' : ',');
    for (QString& item : items)
        item = item.trimmed().remove('\'');
    return items;
}

} // namespace

FilterRow::FilterRow(Kind kind, const QString& tableName, std::vector<filters::Field> fields)
    : m_kind(kind), m_tableName(tableName), m_fields(std::move(fields))
{
    m_field = Shared(ui::ComboBox("comboFields"));
    m_field->setPlaceholderText("Feld wählen");
    m_field->setMaxVisibleItems(16);
    // Entries are added in the order of m_fields, because ChosenColumn uses the box's index as an
    // index into it. Sorting the box or adding an entry in front would pick wrong columns.
    for (const filters::Field& field : m_fields)
        m_field->addItem(field.caption, field.column->name);
    m_compare = Shared(ui::ComboBox("comboCompare"));
    BuildValueInputs();
    m_sort = ui::OnClick(ui::Button("btnSort", {}), this, [this] { SetDescending(!m_descending); });
    m_sort->setFixedWidth(SortButtonWidth);
    auto* add = ui::OnClick(ui::IconButton("btnAddRow", "add", "Zeile hinzufügen"), this, &FilterRow::AddRow);
    m_remove = ui::OnClick(ui::IconButton("btnRemoveRow", "close", "Zeile entfernen"), this, &FilterRow::RemoveRow);
    // The hidden button keeps its room, so a row without it still lines up with the others.
    QSizePolicy keepsItsPlace = m_remove->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    m_remove->setSizePolicy(keepsItsPlace);

    // Hidden widgets take no room in a Qt layout, so the value input that is shown gets the share
    // of 4.
    ui::Row{ui::Grow(m_field, 4),
            ui::Grow(m_compare, 3),
            ui::Grow(m_text, 4),
            ui::Grow(m_date, 4),
            ui::Grow(m_expression, 4),
            m_sort,
            ui::Row{add, m_remove}.Spacing(0)}
        .AttachTo(this);
    m_compare->setVisible(kind == Kind::Condition);
    m_sort->setVisible(kind == Kind::Sort);

    // Connected after the fields are filled in, so that filling does not run SetFields on a
    // half-built row. The call below then sets the first state.
    connect(m_field, &QComboBox::currentIndexChanged, this, &FilterRow::SetFields);
    connect(m_compare, &QComboBox::currentIndexChanged, this, &FilterRow::ShowValueInput);
    SetDescending(false);
    SetFields();
}

void FilterRow::BuildValueInputs()
{
    m_text = Shared(new ValueEdit([this] { return ValueRefusal(); }));
    m_text->installEventFilter(this);
    m_find = m_text->addAction(ui::Icon("search"), QLineEdit::TrailingPosition);
    m_find->setToolTip("Aus der Liste wählen");
    m_suggestions = new QStringListModel(this);
    ui::Suggestions(m_text, m_suggestions);
    connect(m_find, &QAction::triggered, this, &FilterRow::PickRelation);
    connect(m_text, &QLineEdit::textEdited, this, &FilterRow::Suggest);

    m_date = Shared(ui::DateEdit("datepickerFrom"));
    m_date->SetDate(LocalTime::Today().ToQDate());
    m_expression = Shared(ui::ComboBox("comboDateExpressions"));
    m_expression->setPlaceholderText("Zeitraum wählen");
    // The translated text is only shown; the key is the entry's data and becomes the condition's
    // value.
    for (const QString& key : filters::DateExpressions())
        m_expression->addItem(Lang::GetString(key), key);
}

bool FilterRow::eventFilter(QObject*, QEvent* event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    // Return opens the picker only where the search icon shows. Returning true ends the key press
    // here, so it does not go on to the dialog.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !m_find->isVisible())
        return false;
    PickRelation();
    return true;
}

const Column* FilterRow::ChosenColumn() const
{
    // No choice is index -1 and gives null, which callers must rule out before they use the
    // column.
    return m_field->currentIndex() < 0 ? nullptr : m_fields[m_field->currentIndex()].column;
}

QString FilterRow::CompareWord() const
{
    return m_compare->currentData().toString();
}

void FilterRow::SetFields()
{
    const Column* column = ChosenColumn();
    // A pending lookup belongs to the previous field: its values would be offered for the new one.
    m_suggestionLoad.Cancel();
    m_suggestions->setStringList({});
    m_compare->clear();
    m_compare->setEnabled(column);
    if (column) {
        for (const filters::Operator& compare : filters::OperatorsFor(column->type))
            m_compare->addItem(Lang::GetString(compare.captionKey), compare.word);
        // If the type has no "=", findData gives -1 and no comparison is chosen, so CompareWord is
        // empty.
        m_compare->setCurrentIndex(m_compare->findData("="));
    }
    m_find->setVisible(column && !column->relationTable.isEmpty());
    // Called directly as well, since the change signal of the comparison box does not come when
    // its index stays the same, as when it was empty and stays empty.
    ShowValueInput();
}

void FilterRow::ShowValueInput()
{
    const Column* column = ChosenColumn();
    const bool isCondition = m_kind == Kind::Condition;
    const bool isDate = column && column->type == ColumnType::DateTime;
    const bool isExpression = CompareWord() == QStringView(filters::DateExpression);
    m_text->setVisible(isCondition && !isDate);
    // Comparisons whose word ends in "EMPTY" need no value, so the input stays in place but takes
    // none.
    m_text->setEnabled(column && !CompareWord().endsWith("EMPTY"));
    m_text->setPlaceholderText(m_text->isEnabled() ? Placeholder(column, CompareWord()) : QString());
    // A date column shows either the calendar date or the list of periods, depending on the
    // comparison.
    m_date->setVisible(isCondition && isDate && !isExpression);
    m_expression->setVisible(isCondition && isExpression);
}

void FilterRow::SetDescending(bool descending)
{
    m_descending = descending;
    m_sort->setText(descending ? "absteigend" : "aufsteigend");
    m_sort->setIcon(ui::Icon(descending ? "arrow_downward" : "arrow_upward"));
}

void FilterRow::SetRemoveButtonVisible(bool visible)
{
    m_remove->setVisible(visible);
}

void FilterRow::SetFilterItem(const FilterItem& item)
{
    // The change signal runs SetFields at once, which fills the comparisons for this field. The
    // search for the comparison below would miss without it.
    m_field->setCurrentIndex(m_field->findData(item.FieldName));
    if (m_kind == Kind::Sort)
        return SetDescending(item.Sort == u"DESC");
    // A word that the field does not offer leaves the comparison that SetFields chose.
    if (const int index = m_compare->findData(item.CompareName); index >= 0)
        m_compare->setCurrentIndex(index);

    const Column* column = ChosenColumn();
    // A date column stores either an ISO date or the key of a period in the same value, so text
    // that does not parse as a time is looked up as a key.
    if (!column || column->type != ColumnType::DateTime)
        m_text->setText(item.Value);
    else if (const auto date = LocalTime::Parse(item.Value))
        m_date->SetDate(date->ToQDate());
    else
        m_expression->setCurrentIndex(m_expression->findData(item.Value));
}

QString FilterRow::Value() const
{
    if (CompareWord() == QStringView(filters::DateExpression))
        return m_expression->currentData().toString();
    // Needs a chosen field; Item checks for one before it calls this.
    if (ChosenColumn()->type == ColumnType::DateTime)
        return m_date->Date().toString(Qt::ISODate);
    return m_text->text();
}

QString FilterRow::ValueRefusal() const
{
    const Column* column = ChosenColumn();
    const bool isNumber = column && (column->type == ColumnType::Integer || column->type == ColumnType::Double);
    const bool isSwitch = column && column->type == ColumnType::Boolean;
    const QString compare = CompareWord();
    // These comparisons do not match the value against a number or a switch, so any text may
    // stand.
    if ((!isNumber && !isSwitch) || compare == u"LIKE" || compare.endsWith("EMPTY") || compare.startsWith("IS"))
        return {};
    const QString value = m_text->text().trimmed();
    // Only IN takes a list. With a number field, "3|x|5" is refused for "x" under IN, while "="
    // treats "1|2" as one item and refuses it whole. Empty items pass, so a blank value is not
    // refused.
    for (const QString& item : compare == u"IN" ? ListItems(value) : QStringList{value}) {
        if (item.isEmpty())
            continue;
        if (isNumber && !IsNumber(item))
            return QString("„%1“ ist keine Zahl, und „%2“ wird mit Zahlen verglichen.")
                .arg(item, m_field->currentText());
        if (isSwitch && !IsSwitchValue(item))
            return QString("„%1“ geht hier nicht: „%2“ wird mit 1 (ja) oder 0 (nein) verglichen.")
                .arg(item, m_field->currentText());
    }
    return {};
}

std::optional<FilterItem> FilterRow::Item() const
{
    // A row without a field, or with a period comparison but no period chosen, yields no item. An
    // empty text value does yield one.
    if (!ChosenColumn() || (CompareWord() == QStringView(filters::DateExpression) && Value().isEmpty()))
        return std::nullopt;
    FilterItem item;
    item.FieldName = ChosenColumn()->name;
    item.FieldHeader = m_field->currentText();
    item.CompareName = CompareWord();
    item.IsSortItem = m_kind == Kind::Sort;
    // A null string is turned into an empty one here, which Qt tells apart.
    item.Value = item.IsSortItem || Value().isEmpty() ? QString("") : Value();
    if (item.IsSortItem)
        item.Sort = m_descending ? "DESC" : "ASC";
    return item;
}

// The text is taken by value, because a reference could outlive the signal's argument while the
// coroutine waits. The field is there, as the input is disabled without one.
Handler FilterRow::Suggest(QString typed)
{
    co_await m_suggestionLoad.Begin();
    m_suggestions->setStringList({});
    const QStringList values =
        co_await Table::GetDistinctValues(m_tableName, ChosenColumn()->name, typed, MostSuggestions);
    m_suggestions->setStringList(values);
    // No list opens once the user has moved on, or when the only value found is the one already
    // typed.
    if (m_text->hasFocus() && !values.isEmpty() && values != QStringList{typed})
        OpenSuggestions();
}

/// The suggestions open below the value as far as the scrolled body around it reaches, or above the value where fewer
/// fit below: they never lie over the buttons beneath the body, where a click meant for "Anwenden" would take one.
void FilterRow::OpenSuggestions()
{
    QCompleter* completer = m_text->completer();
    QAbstractItemView* popup = completer->popup();
    QScrollArea* area = nullptr;
    for (QWidget* parent = m_text->parentWidget(); parent && !area; parent = parent->parentWidget())
        area = qobject_cast<QScrollArea*>(parent);
    // sizeHintForRow gives -1 for a missing row; the lower bound keeps the divisions below from a
    // zero or negative height.
    const int rowHeight = std::max(popup->sizeHintForRow(0), 1);
    // As much as the completer adds to its rows.
    const int frame = 6;
    const QRect input = m_text->rect();
    if (!area)
        return completer->complete(input);
    // The visible part of the scrolled body in the value's own coordinates, so its top is negative
    // when there is room above.
    const QRect body(m_text->mapFromGlobal(area->viewport()->mapToGlobal(QPoint())), area->viewport()->size());
    // With rows of 20, the value's bottom at 23 and the body's at 75, (75 - 23 - 6) / 20 gives 2
    // rows. With the value's top at 0 and the body's at -200, 9 fit above.
    const int below = (body.bottom() - input.bottom() - frame) / rowHeight;
    const int above = (input.top() - body.top() - frame) / rowHeight;
    const int wanted = int(m_suggestions->rowCount());
    // Two rows below are too few for 10 values, since 2 < 3 and 9 > 2, so the list goes up. For 2
    // values they suffice and it stays below.
    const bool upwards = below < std::min(wanted, MinimumRowsBelow) && above > below;
    // At least one row shows even where none fits; the 9 of the example are cut to 7.
    completer->setMaxVisibleItems(std::clamp(upwards ? above : below, 1, MostVisibleSuggestions));
    if (!upwards)
        return completer->complete(input);
    // The list is placed under the rectangle given: one that ends where the value begins puts it right above.
    const int height = std::min(wanted, completer->maxVisibleItems()) * rowHeight + frame;
    // Continuing the example, the list is 7 * 20 + 6 = 146 high. For a value 24 high the rectangle
    // starts at -169 and its bottom is at -146, one list height above the value.
    completer->complete(QRect(input.left(), input.top() - height - input.height() + 1, input.width(), input.height()));
}

// Reached by the search icon or by Return while it shows, and SetFields shows it only for a field
// with a relation table, so ChosenColumn is not null here.
void FilterRow::PickRelation()
{
    auto* picker = new FlyoutContentRelation;
    picker->SetMultiSelect(CompareWord() == u"IN");
    picker->SetTableName(ChosenColumn()->relationTable);
    auto* flyout = new Flyout(picker, theme::Gap);
    flyout->setObjectName("flyoutSelectRelation");
    flyout->SetPreferredSize(380, 380);
    // The picked text replaces what was typed. setText does not emit textEdited, so it starts no
    // lookup of suggestions.
    connect(picker, &FlyoutContentRelation::MultiOkPressed, m_text, &QLineEdit::setText);
    connect(picker, &FlyoutContentRelation::MultiOkPressed, flyout, &Flyout::Close);
    connect(picker, &FlyoutContentRelation::CancelPressed, flyout, &Flyout::Close);
    flyout->ShowAt(m_text);
}

} // namespace korvane
