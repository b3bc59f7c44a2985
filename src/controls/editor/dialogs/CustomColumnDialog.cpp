#include "controls/editor/dialogs/CustomColumnDialog.h"

#include "controls/editor/Fields.h"
#include "store/tables/system/KorvaneTableAdditionalFields.h"

#include <QRegularExpression>

namespace korvane {

namespace {

using R = KorvaneTableAdditionalFields;

std::vector<Choice> ColumnTypes()
{
    return {{"VARCHAR", "Text"},
            {"SYSTEM.INT32", "Ganze Zahl"},
            {"SYSTEM.DATETIME", "Datum und Uhrzeit"},
            {"LABEL", "Nur Beschriftung"}};
}

} // namespace

CustomColumnDialog::CustomColumnDialog(KorvaneTableAdditionalFieldsPtr column)
    : RecordDialog("Benutzerdefinierte Spalte", column,
                   {Field(&R::ColumnName).Caption("Spaltenname"), Field(&R::ColumnHeader).Caption("Beschriftung"),
                    ChoiceField(&R::ColumnType, ColumnTypes()).Caption("Typ").Named("columnType"),
                    Field(&R::ColumnDefault).Caption("Vorgabewert"),
                    Beside({Field(&R::ColumnRow).Caption("Zeile"), Field(&R::ColumnColumn).Caption("Spalte")}),
                    Field(&R::ColumnIndexed).Caption("Mit Index")})
{
    SetPreferredSize(600);
}

QString CustomColumnDialog::Objection(const Table& draft) const
{
    static const QRegularExpression identifier(R"(\A[A-Za-z_][A-Za-z0-9_]{0,63}\z)");
    const R& column = static_cast<const R&>(draft);
    if (!identifier.match(column.ColumnName).hasMatch())
        return "Der Spaltenname darf nur Buchstaben ohne Umlaute, Ziffern und Unterstriche enthalten und nicht mit "
               "einer Ziffer beginnen.";
    // The server's answers name each row so.
    if (column.ColumnName == u"RECORD")
        return "Der Spaltenname RECORD ist vergeben.";
    if (std::ranges::none_of(ColumnTypes(), [&](const Choice& type) { return type.value.value == column.ColumnType; }))
        return "Bitte wählen Sie den Typ der Spalte.";
    return {};
}

} // namespace korvane
