#pragma once

#include "store/Table.h"

class QWidget;

namespace korvane {

class RecordEditor;

/// What the program knows about a table by its name: its German titles, how its records are named, and its editor.
/// Through it a list or panel opens any record without knowing the feature that edits it.
class RecordRegistry
{
public:
    /// "Kunde" and "Kunden"; the table's name for a table without titles.
    static QString Title(const QString& tableName);
    static QString PluralTitle(const QString& tableName);
    static QString Icon(const QString& tableName);
    /// The class name of the table's list page, for `Navigator::Navigate`; empty without one.
    static QString PageName(const QString& tableName);

    /// What users call the record: "Anna Berg". Columns that the role may not see are left out.
    static QString DisplayText(const Table& record);
    /// For messages: "Mitarbeiter „Anna Berg“".
    static QString Describe(const Table& record);

    template <class View>
    static void RegisterEditor()
    {
        RegisterEditor(View::R::StaticInfo().Name(), [] { return new View; });
    }
    static void RegisterEditor(const QString& tableName, std::function<RecordEditor*()> create);
    static bool HasEditor(const QString& tableName);
    /// Null for a table without an editor.
    static RecordEditor* CreateEditor(const QString& tableName);

    /// The row with its user-defined columns; null when there is no such table or row.
    static Task<TablePtr> Read(QString tableName, int id);

    /// Shows the record's editor in a dialog, and ends when that is closed and its changes are stored. Nothing happens
    /// for a table without an editor.
    static Task<> OpenInDialog(TablePtr record);
    /// The same by id; the user is told when the record is gone.
    static Task<> OpenInDialog(QString tableName, int id);
    /// The same in a side panel of the owner's window.
    static Task<> OpenInSidePanel(QWidget* owner, TablePtr record);
};

} // namespace korvane
