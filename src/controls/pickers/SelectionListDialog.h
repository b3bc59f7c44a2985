#pragma once

#include "core/Handler.h"
#include "store/Table.h"
#include "ui/Dialog.h"

class QStackedWidget;

namespace korvane {

class ListView4Selection;
class TemplateTexts;

/// What was picked. Both are empty when the user chose "no record".
struct RecordSelection
{
    int ResultId = 0;
    std::vector<int> Results;
};

/// The general record picker: a record list with its search and stored filters. Yields nothing when cancelled.
///
///     if (const auto picked = co_await SelectionListDialog::Pick<KorvanePerson>("KORVANEPERSON")) ...
class SelectionListDialog : public ResultDialog<RecordSelection>
{
    Q_OBJECT

public:
    /// The control name is the key of the list's templates.
    SelectionListDialog(const TableInfo& table, const QString& controlName, bool multiSelect = false);

    template <class R>
    static Task<std::optional<RecordSelection>> Pick(const QString& controlName, bool multiSelect = false)
    {
        return (new SelectionListDialog(R::StaticInfo(), controlName, multiSelect))->ShowAsync();
    }

protected:
    void OnOk() override;

private:
    Handler Initialize();
    void ShowTemplates(bool shown);
    void EnableOk();
    Handler SaveTemplates();

    const TableInfo& m_table;
    QString m_controlName;
    ListView4Selection* m_list;
    TemplateTexts* m_templates;
    QStackedWidget* m_views;
    QPushButton* m_setting;
    QPushButton* m_ok;
};

} // namespace korvane
