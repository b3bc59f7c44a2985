#pragma once

#include "controls/filters/FilterVocabulary.h"
#include "core/Handler.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStringListModel;

namespace korvane {

class DateInput;

/// One line of the filter editor: a condition (field, operator, value) or a sort item (field, direction).
class FilterRow : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Condition, Sort };

    FilterRow(Kind kind, const QString& tableName, std::vector<filters::Field> fields);

    void SetFilterItem(const FilterItem& item);
    /// Nothing while the row is incomplete.
    std::optional<FilterItem> Item() const;
    void SetRemoveButtonVisible(bool visible);

signals:
    void AddRow();
    void RemoveRow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildValueInputs();
    const Column* ChosenColumn() const;
    QString CompareWord() const;
    QString Value() const;
    /// Why the typed value cannot be compared with the field; empty where it can.
    QString ValueRefusal() const;
    void SetFields();
    void ShowValueInput();
    void SetDescending(bool descending);
    Handler Suggest(QString typed);
    void OpenSuggestions();
    void PickRelation();

    Kind m_kind;
    QString m_tableName;
    std::vector<filters::Field> m_fields;
    bool m_descending = false;

    QComboBox* m_field;
    QComboBox* m_compare;
    QLineEdit* m_text;
    QAction* m_find;
    QStringListModel* m_suggestions;
    DateInput* m_date;
    QComboBox* m_expression;
    QPushButton* m_sort;
    QWidget* m_remove;
    LatestLoad m_suggestionLoad;
};

} // namespace korvane
