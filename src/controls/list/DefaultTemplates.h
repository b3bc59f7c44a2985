#pragma once

#include "store/TableInfo.h"

#include <QStringList>

namespace korvane {

/// The markup that a list starts with, before anybody has edited it. Row and header share their columns.
struct DefaultTemplates
{
    QString item;
    QString header;

    /// "Nummer: " and the number, then a line for each display property; the header is empty.
    static DefaultTemplates ForList(const TableInfo& table);
    /// The number and the display properties side by side on one line, for wide lists.
    static DefaultTemplates ForTable(const TableInfo& table);
    /// One line with the given properties and captions.
    static DefaultTemplates ForColumns(const QStringList& properties, const QStringList& captions);
    /// The row of a list in compact mode.
    static QString SmallItem();

    /// The names of the properties that the default rows show.
    static QStringList ShownProperties(const TableInfo& table);
};

/// The columns that a list shows by default and offers to search in: those marked as default fields, or else every
/// one with a caption; never the four audit columns, nor a secret.
std::vector<const Column*> DisplayProperties(const TableInfo& table);

} // namespace korvane
