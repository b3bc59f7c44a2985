#pragma once

#include "ui/Layout.h"

class QLabel;

namespace korvane {

class FormLayout;

/// One cell of a FormPanel: an input under its caption. Switches and check boxes bring their own text.
struct FormRow
{
    FormRow(QWidget* input) : input(input) {}
    FormRow(const QString& caption, const ui::Item& input);
    FormRow(const char* caption, const ui::Item& input) : FormRow(QString(caption), input) {}
    /// For callers that keep the caption to change it later.
    FormRow(QLabel* caption, const ui::Item& input) : caption(caption), input(input.ToWidget()) {}

    QLabel* caption = nullptr;
    QWidget* input;
    bool wide = false;
};

namespace ui {

/// A heading with a hairline that starts a group of fields.
FormRow Section(const QString& title);
/// A cell that takes the whole width of the form.
FormRow Wide(const Item& content);
FormRow Wide(const QString& caption, const Item& input);

} // namespace ui

/// Labelled inputs in as many columns as the width allows, filled line by line. Hiding an input hides its caption and
/// closes the gap.
///
///     new FormPanel{Section("Adresse"), {"Straße", street}, {"Ort", city}, Wide("Bemerkung", notes)}
class FormPanel : public QWidget
{
    Q_OBJECT

public:
    FormPanel(std::initializer_list<FormRow> rows = {});

    void Add(const FormRow& row);
    void Clear();
    /// Two unless told otherwise.
    void SetMaximumColumns(int columns);
    /// The width that a column needs, 240 unless told otherwise.
    void SetMinimumColumnWidth(int width);

private:
    FormLayout* m_layout;
};

} // namespace korvane
