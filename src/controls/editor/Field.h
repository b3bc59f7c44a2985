#pragma once

#include "controls/editor/FieldBinding.h"
#include "ui/FormPanel.h"

namespace korvane {

/// Declares one input of a form: the column brings its caption, its kind of input and its storage. The input's object
/// name is the column's name. Fields.h has the inputs that a column's type does not tell.
///
///     Field(&R::Zip).Caption("PLZ").Width(80)
class Field
{
public:
    template <Scalar T, class R>
    Field(T R::* member) : Field(ColumnOf(member))
    {}
    /// Text, number, switch or date by the column's type; a select box for a relation; masked for a secret.
    explicit Field(const korvane::Column& column);
    /// For an input of one's own.
    Field(FieldBinding* binding, const QString& caption);

    /// A caption key or a German text; an empty one leaves the caption out.
    Field& Caption(const QString& caption);
    Field& Named(const QString& objectName);
    Field& ToolTip(const QString& text);
    /// Takes the form's whole width.
    Field& Wide();
    Field& Width(int pixels);
    /// A button or a unit behind the input.
    Field& With(QWidget* widget);
    Field& Unit(const QString& unit);

    Field& ReadOnly(bool readOnly = true);
    Field& VisibleToAdministrators();
    Field& EditableByAdministrators();
    /// Runs when the record has taken the user's value and before it is saved, so it may set further columns.
    Field& OnEdit(std::function<void()> action);

    /// Hands out the input, for an editor that needs it later.
    template <class Widget>
    Field& Keep(Widget*& input)
    {
        input = dynamic_cast<Widget*>(Input());
        return *this;
    }
    QWidget* Input() const { return m_binding->Input(); }
    FieldBinding* Binding() const { return m_binding; }

    /// Each is used once: as a cell of a form, or as a widget with the caption above the input.
    operator FormRow() const;
    QWidget* ToWidget() const;

private:
    QLabel* MakeCaption() const;
    QWidget* MakeLine() const;

    FieldBinding* m_binding;
    QString m_caption;
    QList<QWidget*> m_extras;
    bool m_wide = false;
    bool m_hidden = false;
};

/// The caption of an input, in the look of every field's; `tag` names the column whose caption it is.
QLabel* FieldCaption(const QString& caption, const QString& tag);

/// The fields of a tab, in as many columns as fit. `Section("Adresse")` starts a group.
struct Form : ui::Item
{
    Form(std::initializer_list<FormRow> rows) : Item(new FormPanel(rows)) {}
};
using ui::Section;

/// Several fields in one cell, such as postcode and town.
FormRow Beside(std::initializer_list<Field> fields);

} // namespace korvane
