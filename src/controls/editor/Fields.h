#pragma once

#include "controls/editor/Field.h"

#include <optional>

namespace korvane {

/// A column as fields name it: `&R::Name`.
struct FieldColumn
{
    template <Scalar T, class R>
    FieldColumn(T R::* member) : FieldColumn(ColumnOf(member))
    {}
    FieldColumn(const Column& column)
        : name(column.name), caption(column.Caption()), type(column.type), length(column.length), secret(column.secret)
    {}
    /// A user-defined column.
    FieldColumn(QString name, QString caption, ColumnType type)
        : name(std::move(name)), caption(std::move(caption)), type(type)
    {}

    QString name;
    QString caption;
    ColumnType type;
    int length = 0;
    bool secret = false;
};

// Text.

Field TextField(const FieldColumn& column);
/// Several lines, over the form's whole width.
Field NotesField(const FieldColumn& column, int lines = 4);
Field EmailField(const FieldColumn& column);
Field PhoneField(const FieldColumn& column);
/// A time of day in a text column, tidied to "07:30".
Field ClockField(const FieldColumn& column);
/// Suggests the entries of a list of values, and adds new ones to it.
Field SuggestField(const FieldColumn& column, const QString& lovKey);
Field FileField(const FieldColumn& column);
Field FolderField(const FieldColumn& column);
/// Something that is only shown.
Field ShownField(const QString& objectName, const QString& caption, std::function<QString(const Table&)> text);

// Numbers and switches.

/// What the column cannot hold is refused in words, and the stored value stays.
Field NumberField(const FieldColumn& column);
/// A whole number typed with a leading digit; a text that is no whole number then, such as "1a2", counts as 0.
Field WholeNumberField(const FieldColumn& column);
/// Minutes, typed as "1:30" or "1,50".
Field DurationField(const FieldColumn& column, int minimum = 0);
/// For a flag, and for a number that is 0 or 1.
Field Switch(const FieldColumn& column);
/// A whole number in a range, with its value beside it. A drag is stored when the slider is let go.
Field SliderField(const FieldColumn& column, int minimum, int maximum);

// Dates.

Field DateField(const FieldColumn& column);
Field DateTimeField(const FieldColumn& column);
/// A start and an end that keep their order.
Field PeriodField(const FieldColumn& start, const FieldColumn& end, bool withTimes = true);

// Choices. A value that is not offered, or none, shows no entry but "Bitte wählen", and stays until the user chooses.

struct Choice
{
    AnyValue value;
    QString text;
};
Field ChoiceField(const FieldColumn& column, const std::vector<Choice>& choices);
/// A drop-down of a table's rows, read once, after an entry "unbekannt" that stores `noneValue`. Without one, a value
/// that is none of the rows shows no entry and "Bitte wählen", until a row is chosen.
Field RowChoiceField(const FieldColumn& column, const TableInfo& table, std::optional<int> noneValue = 0);
/// A text picked in a SelectBoxString; `Keep` the box to give it other entries later.
Field TextChoiceField(const FieldColumn& column, const QStringList& texts = {});

// The id of another record, in a SelectBox.

/// `controlName` names the templates of the dialog's list, for a table that has no picker of its own.
Field RecordBox(const FieldColumn& column, const QString& tableName, const QString& controlName = {});
/// Picks from the table's three picker columns; only administrators may.
Field UniversalBox(const FieldColumn& column, const QString& tableName);
/// Only administrators may change it, and only to another company while one is selected.
Field CompanyBox(const FieldColumn& column);

/// The coloured marker with its note. It usually goes into the header: `AddAction(InfoField(…).Input())`.
Field InfoField(const FieldColumn& state, const FieldColumn& text);

// The table's user-defined columns; without any, nothing is shown.

/// One text box each, named "Custom.<column>", among the form's other fields.
FormRow CustomRows();
/// An input of each column's type, named after the column, in a grid of its own at the rows and columns of the
/// definitions; a column of a type without an input shows its caption only.
FormRow CustomGrid();

} // namespace korvane
